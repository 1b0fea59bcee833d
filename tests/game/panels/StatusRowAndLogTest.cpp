// The fighter's status row (icons follow the effects borne, their names, tooltips, cooldown
// rings and sheen), the two-line fight log and the statistics pop-up.

#include "game/panels/FightLog.h"
#include "game/panels/MiniStatsPopup.h"
#include "game/panels/StatusEffectIcon.h"
#include "game/panels/StatusEffectsPanel.h"

#include "../characters/GladiatorTestWorld.h"

#include "game/characters/StatusEffectSystem.h"
#include "game/globals/SceneNames.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureProgressBar.h"

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::StatusEffect;
using game::StatusEffectIcon;
using game::StatusEffectsPanel;

// Gives the tests one fresh record named Varro. Rows, panels and pop-ups are bound to this shared
// record, so a test changes its fields or effects and then looks at what the panel shows.
class StatusRowAndLog : public game::test::GladiatorTestWorld {
protected:
    void SetUp() override {
        // The base set-up runs first, as the record is made with its helper. The translations are
        // loaded because the tests compare with literal English text such as "Strength".
        GladiatorTestWorld::SetUp();
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
        record = makeRecord();
        record->characterName = "Varro";
    }

    // The cooldown is what remains of the effect and cooldownMax its full length; an effect may
    // start one above that length, as the ring test shows.
    static StatusEffect effect(std::string kind, std::int64_t amt, std::int64_t cooldown, std::int64_t cooldownMax) {
        StatusEffect e;
        e.statusEffectType = std::move(kind);
        e.amt = amt;
        e.cooldown = cooldown;
        e.cooldownMax = cooldownMax;
        return e;
    }

    // Returns the live list, not a copy. Editing it doesn't redraw a row by itself: the tests emit
    // statusEffectChanged afterwards.
    std::vector<StatusEffect>& borne() { return record->myStatusEffects->statusEffectsArray; }

    std::shared_ptr<game::GladiatorObject> record;
};

TEST_F(StatusRowAndLog, TheRowShowsTheEffectsBorneInListOrderUpToTen) {
    auto* row = world->root().addChild(std::make_unique<StatusEffectsPanel>());
    // Called before setupStatusEffects() on purpose, since a row must cope with having no record.
    row->updateStatusEffects();
    EXPECT_EQ(row->shownCount(), 0u) << "no record bound: nothing shows";

    row->setupStatusEffects(record);
    EXPECT_EQ(row->shownCount(), 0u) << "no effects, an empty row";

    const auto& kinds = game::TomeOfStatusEffects::allStatusEffectTypes();
    // The index starts at 1, passing over the first kind in the tome, so the eleven effects use
    // entries 1 to 11 and the tome must hold at least twelve.
    for (int i = 0; i < 11; ++i) borne().push_back(effect(std::string(kinds[static_cast<std::size_t>(i) + 1]), 2, 3, 3));
    game::SignalManager::get().statusEffectChanged.emit();
    // An ASSERT, because the loop below reads slots 0 to 9 and would make no sense with fewer
    // shown.
    ASSERT_EQ(row->shownCount(), 10u) << "the eleventh effect has no slot";
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(row->getSlot(i)->isVisible());
        EXPECT_EQ(row->getSlot(i)->getName(), "StatusEffect" + std::to_string(i));
        EXPECT_EQ(row->getSlot(i)->shownType(), borne()[i].statusEffectType);
    }

    // Any fighter's change redraws every row.
    borne().erase(borne().begin(), borne().begin() + 9);
    // Nine of the eleven are gone, so the former tenth and eleventh move up to slots 0 and 1, and
    // slot 2, used a moment ago, must be hidden again.
    game::SignalManager::get().statusEffectChanged.emit();
    EXPECT_EQ(row->shownCount(), 2u);
    EXPECT_EQ(row->getSlot(0)->shownType(), borne()[0].statusEffectType);
    EXPECT_FALSE(row->getSlot(2)->isVisible());
}

TEST_F(StatusRowAndLog, AnIconNamesItsEffectAndFillsItsDescriptionFromIt) {
    // Adds two invented effects to the translations already loaded. The keys are STATUS_ plus the
    // kind in capitals, with _DESC for the description. The second text names its placeholders in
    // reverse order, so filling them from left to right would give the wrong sentence.
    engine::translation().loadCsv("key,en\nSTATUS_ONEHOLE,One Hole\nSTATUS_ONEHOLE_DESC,Holds %s.\n"
                                  "STATUS_TWOHOLE,Two Holes\nSTATUS_TWOHOLE_DESC,%2$s rounds of %1$s.\n", "test");
    struct Case {
        StatusEffect e;
        std::string name;
        std::string description;
        const char* why;
    };
    // The first placeholder takes the amount and the second cooldownMax, not the rounds left:
    // twohole with amount 7, cooldown 2 and length 3 reads "3 rounds of 7." The prefixes extra_
    // and penalty_ turn into + and - in the name.
    const Case cases[] = {
        {effect("extra_defence", 8, 3, 3), "+Defence", "Defence raised by 8.", "a stat bonus"},
        {effect("penalty_stamina", 4, 2, 3), "-Stamina", "Stamina lowered by 4.", "a stat penalty"},
        {effect("frozen", 5, 2, 3), "Frozen", "Frozen solid (5) and unable to move for 3 rounds.",
         "two placeholders: the amount and the full length"},
        {effect("normal", 5, 2, 3), "Normal", "No effect.", "no placeholder: the text as it stands, amount or not"},
        {effect("onehole", 7, 2, 3), "One Hole", "Holds 7.", "one placeholder: the amount"},
        {effect("twohole", 7, 2, 3), "Two Holes", "3 rounds of 7.", "placeholders by position"},
        {effect("battle_rage", 2, 2, 3), "Battle Rage", "Battle rage (2) for 3 rounds.", "the name is capitalised"},
    };
    // One icon serves the whole table, so each row must fully replace the one before it.
    auto* icon = world->root().addChild(std::make_unique<StatusEffectIcon>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const StatusEffectIcon::Texts t = StatusEffectIcon::texts(c.e);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.description, c.description);
        icon->setStatusEffectSprite(c.e);
        EXPECT_EQ(icon->getLabel()->getText(), c.name);
        EXPECT_TRUE(game::SignalManager::get().hasToolTip(icon)) << "hovering shows the name and description";
    }
    EXPECT_EQ(StatusEffectIcon::iconPicture("frozen"), "graphics/ui/icons/status_effects/icon_frozen.png");

    // An effect without a kind leaves the icon as it was.
    icon->setStatusEffectSprite(effect("", 1, 1, 1));
    // This is the kind from the last row of the table, so a row added after it changes the
    // expected value here.
    EXPECT_EQ(icon->shownType(), "battle_rage");
}

TEST_F(StatusRowAndLog, TheCooldownRingFillsAsTheEffectRunsDownAndANewSelfCastEffectShines) {
    struct Case {
        std::int64_t cooldown, cooldownMax;
        double ringValue, ringMax;
        bool ringShown, sheen;
        const char* why;
    };
    // The ring shows the turns used up, cooldownMax - cooldown: 5 - 1 = 4 of 5. A self-cast 4 of 3
    // would give -1 and is held at 0. The sheen depends on cooldown being above cooldownMax, so
    // 101 of 100 shines while 100 of 100 does not. Effects of length 100 have their ring hidden
    // and set to 1 of 1.
    const Case cases[] = {
        {4, 3, 0, 3, true, true, "self-cast: one above its length, not yet a turn lost"},
        {3, 3, 0, 3, true, false, "cast by the opponent: starts at its length, never shines"},
        {2, 3, 1, 3, true, false, "one turn gone"},
        {1, 5, 4, 5, true, false, "nearly run out"},
        {100, 100, 1, 1, false, false, "a lasting effect hides its ring"},
        {101, 100, 1, 1, false, true, "a lasting self-cast effect shines once too"},
    };
    // The icon is reused, so a sheen or hidden ring from one row must be undone by the next. The
    // last row leaves the sheen playing, which the check after the loop relies on.
    auto* icon = world->root().addChild(std::make_unique<StatusEffectIcon>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        icon->setStatusEffectSprite(effect("hastened", 1, c.cooldown, c.cooldownMax));
        EXPECT_EQ(icon->getCooldownProgress()->getMax(), c.ringMax);
        EXPECT_EQ(icon->getCooldownProgress()->getValue(), c.ringValue);
        EXPECT_EQ(icon->getCooldownProgress()->isVisible(), c.ringShown);
        EXPECT_EQ(icon->getSheen()->isVisible(), c.sheen);
        if (c.sheen) {
            EXPECT_EQ(icon->getSheen()->getAnimation(), "sheen");
        }
    }
    // The sheen hides once it has played.
    world->advanceSeconds(1.0);
    EXPECT_FALSE(icon->getSheen()->isVisible());
}

TEST_F(StatusRowAndLog, TheFightLogWritesItsTwoLinesInTurn) {
    auto* log = world->root().addChild(std::make_unique<game::FightLog>());
    game::Gladiator* fighter = addActor();
    // The log takes the name from the fighter's record, so the lines below begin with "Varro".
    fighter->myGladiatorObject = record;
    EXPECT_EQ(game::FightLog::logLine("Varro", "Quick Attack : Head"),
              "[right][color=#47b9f5]Varro: [/color] Quick Attack : Head[/right]");
    // The plain text has two spaces after the colon, one from inside the colour tag and one from
    // after it. The image tag in the name must come through as ordinary characters and not be read
    // as markup.
    EXPECT_EQ(engine::richTextPlain(game::FightLog::logLine("[img]x.png[/img]Varro", "Rest")), "[img]x.png[/img]Varro:  Rest")
        << "an online opponent's name is shown as written";

    log->doFightLog("Quick Attack : Head", fighter);
    log->doFightLog("Rest", fighter);
    EXPECT_EQ(log->getLine(1)->getParsedText(), "Varro:  Quick Attack : Head");
    EXPECT_EQ(log->getLine(2)->getParsedText(), "Varro:  Rest");
    EXPECT_EQ(log->gLog, 1) << "the next line written is the first again";
    log->doFightLog("Drink Potion", fighter);
    EXPECT_EQ(log->getLine(1)->getParsedText(), "Varro:  Drink Potion") << "the third replaces the first";
    EXPECT_EQ(log->getLine(2)->getParsedText(), "Varro:  Rest");
    EXPECT_EQ(log->getAnimationPlayer()->getAssignedAnimation(), "Action1Appear");
}

TEST_F(StatusRowAndLog, ThePopUpListsTheStatisticsAndTurnsThroughSkillsTalentsAndItems) {
    auto* popup = world->root().addChild(std::make_unique<game::MiniStatsPopup>());
    // The fraction is above one half, so rounding would give 15 and the check can tell it from
    // cutting.
    record->totalStrength = 14.7;
    record->totalCharisma = 3;
    popup->setupPanel(record, true);
    EXPECT_EQ(popup->statLabel(1)->getText(), "Strength");
    EXPECT_EQ(popup->statValue(1)->getText(), "14") << "cut to whole numbers";
    EXPECT_EQ(popup->statLabel(8)->getText(), "Charisma");
    EXPECT_EQ(popup->statValue(8)->getText(), "3");

    // This refused hover must not use up a phase either: the loop below still expects the first
    // one, skills, on its first showing.
    game->inCombat = false;
    popup->onHover(true);
    EXPECT_FALSE(popup->isVisible()) << "outside a battle hovering shows nothing";

    game->inCombat = true;
    // Taken from the same function the pop-up's text is compared with, so the test checks the
    // order of the phases, 1, 2, 3 and 1 again, and not the wording.
    const std::string summaries[] = {game::MiniStatsPopup::summaryText(*record, 1), game::MiniStatsPopup::summaryText(*record, 2),
                                     game::MiniStatsPopup::summaryText(*record, 3), game::MiniStatsPopup::summaryText(*record, 1)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        popup->onHover(true);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getSkillsText()->getText(), summaries[i]) << "skills, talents, items, skills again";
        popup->onHover(false);
        EXPECT_FALSE(popup->isVisible());
    }
    // Four showings used phases 1, 2, 3 and 1, so 2 is next. Had hiding counted as well, the phase
    // would have moved eight times.
    EXPECT_EQ(popup->rollPhase, 2) << "hiding does not move the phase";

    record->isTrainingDummy = true;
    // Set before setupPanel(), whose false argument here makes the pop-up end up at rightPosition.
    popup->rightPosition = {170, 200};
    popup->setupPanel(record, false);
    popup->showPanel(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->getSkillsPanel()->isVisible()) << "a dummy shows the statistics alone";
    EXPECT_EQ(popup->getPosition(), popup->rightPosition);
}

TEST_F(StatusRowAndLog, TheFighterPanelBindsItsRowAndShowsItOnlyInABattle) {
    // A single effect lets the test tell binding from visibility: the row must count one effect in
    // both scenes, even where it is hidden.
    borne().push_back(effect("immolated", 3, 2, 3));
    for (bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "elsewhere");
        // The scene name is set before setup_panel(), so the panel is set up with the scene
        // already known.
        game::GlobalVars::get().currentSceneName = std::string(arena ? game::SceneNames::ARENA_SCENE : game::SceneNames::TITLE_SCENE);
        auto* panel = world->root().addChild(std::make_unique<game::CharacterMiniPanel>());
        panel->setup_panel(record);
        StatusEffectsPanel* row = panel->getStatusEffectsPanel();
        EXPECT_EQ(row->myGladiatorObject, record);
        EXPECT_EQ(row->shownCount(), 1u);
        EXPECT_EQ(row->isVisible(), arena);
        // Frees this pass's panel and steps a frame, so that it is out of the way before the next
        // scene's panel is made.
        panel->queueFree();
        world->stepFrames(1);
    }
}

}  // namespace
