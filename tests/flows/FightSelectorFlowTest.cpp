// The arena entrance opened headless on a campaign day: the day's five opponents, the keeper's
// first line, the no-weapon refusal, a pick that walks into the arena with that opponent, the
// survival day's run, and leaving to the hub.

#include "game/battle/ArenaScene.h"
#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/FightSelectorScene.h"
#include "game/panels/ArenaRulesPanel.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfTime.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"
#include "support/HoverReason.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

namespace {

using game::FightSelectorScene;
using game::GameData;
using game::GlobalVars;

// A campaign on its first day: a level-3 player with a weapon and the day's five opponents made.
class FightSelectorFlow : public ::testing::Test {
protected:
    // Opponents must exist before anything else runs, because entry() dereferences the optional
    // list without a check. Level 3 against a champion of level 8 in chapter 1 gives an ordinary
    // day: past the newcomer's greeting, not yet ready for the champion and not the final battle.
    // Tests that loop over rows call this again by hand to begin each row afresh.
    void SetUp() override {
        harness::startCampaignDayWithOpponents(world);
        ASSERT_TRUE(g().npcGladiatorsData.has_value());
        ASSERT_EQ(g().npcGladiatorsData->size(), 5U);
        hero().characterLevel = 3;
        g().championLevel = 8;
        g().currentChapter = 1;
    }

    // Looked up on each call instead of being kept, so that a test that runs SetUp again reads the
    // game data current at that moment.
    GameData& g() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *g().myGladiatorObject; }
    // Slots count from 1, like the button names and the scene's accessors, while the list counts
    // from 0: entry(5) reads index 4. The flags in todaysFightsArray are used directly and stay
    // zero-based, so slot 2 is index 1 there. Returning the shared pointer lets tests check that
    // two places hold the very same record, not just equal ones.
    std::shared_ptr<game::GladiatorObject> entry(int slot) { return (*g().npcGladiatorsData)[static_cast<std::size_t>(slot - 1)]; }

    // A fatal assertion cannot be used in a function that returns a value, so a failed cast is
    // recorded here and null goes back to the caller. Tests that use the result therefore assert
    // on it first.
    FightSelectorScene* open() {
        auto* scene = dynamic_cast<FightSelectorScene*>(world.openScene(game::SceneNames::FIGHT_SELECTOR_SCENE));
        EXPECT_NE(scene, nullptr);
        world.advanceSeconds(1.5);  // the buttons come after the keeper's first line
        return scene;
    }
    // The pause lets a button that has just appeared or been pressed accept the next press. A
    // failed assertion leaves only this helper, so the test itself carries on with the failure
    // recorded.
    void press(std::string_view name) {
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    // Null counts as not shown, so the result of a lookup by name can be passed in directly.
    static bool shown(const game::JEXButton* b) { return b != nullptr && b->isVisibleInTree(); }
    // Stricter than shown: a visible but disabled button fails here, which is how the tests tell a
    // refused fight button from an open one.
    static bool usable(const game::JEXButton* b) { return shown(b) && !b->isDisabled(); }

    harness::GameWorld world;
};

TEST_F(FightSelectorFlow, ShowsTheDaysFiveOpponentsAndHidesTheOnesFoughtToday) {
    // Index 1 is slot 2, so 5 - 1 = 4 opponents remain and the loop below expects only n == 2 to
    // be hidden.
    hero().todaysFightsArray = {false, true, false, false, false};
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->availableGladiators, 4);
    EXPECT_TRUE(scene->slotButtonBox()->isVisible());
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const bool fought = n == 2;
        // Caption and record are checked for the fought slot as well: the scene still fills it in
        // and only withholds it from view.
        EXPECT_EQ(scene->pickButton(n)->getText(), entry(n)->characterName);
        EXPECT_EQ(scene->figure(n)->myGladiatorObject, entry(n));
        EXPECT_EQ(scene->figure(n)->isVisible(), !fought);
        EXPECT_EQ(shown(scene->invisibleButton(n)), !fought);
        EXPECT_EQ(shown(scene->pickButton(n)), !fought);
        EXPECT_EQ(scene->infoBox(n)->isVisible(), !fought);
        EXPECT_EQ(scene->infoLine(n), engine::tr("LEVEL") + " " + std::to_string(entry(n)->characterLevel) + " " +
                                          entry(n)->getCharacterClassNameTitle(false, true));
    }
    EXPECT_NE(scene->pickButton(1)->getText(), scene->pickButton(5)->getText());
    EXPECT_EQ(entry(5)->characterLevel, entry(1)->characterLevel + 5) << "the day's spread of levels";
    EXPECT_FALSE(usable(scene->fightButton())) << "nothing picked yet";
    EXPECT_FALSE(usable(scene->versusButton()));
    EXPECT_FALSE(scene->rulesPanel()->denied()->isVisible());
    EXPECT_EQ(scene->rulesPanel()->heading()->getText(), "Today's Arena rule : " + engine::tr(g().arenaName));

    struct Heading {
        const char* locale;
        const char* start;
        const char* why;
    };
    // Each opening carries its own spacing and punctuation up to the arena name, such as the
    // French space before the colon, so a heading glued together from an English word order would
    // not match.
    const Heading headings[] = {
        {"tr", "Bugünün arena kuralı: ", "Turkish: one phrase, the colon after it"},
        {"pl", "Dzisiejsza zasada areny: ", "Polish: the adjective agrees with the rule"},
        {"fr", "Règle de l'arène du jour : ", "French: of the day after the noun"},
    };
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.why);
        engine::translation().setLocale(h.locale);
        // The panel is set up again after each change of locale so that the heading is built in
        // the new language. The arena name on the expected side is translated under the same
        // locale.
        scene->rulesPanel()->setupPanel(g().arenaData, std::nullopt);
        EXPECT_EQ(scene->rulesPanel()->heading()->getText(), h.start + engine::tr(g().arenaName));
    }
    // The locale belongs to the shared translation object, so it is put back for the tests that
    // follow. The checks in the loop are not fatal, so a mismatch there does not skip this line.
    engine::translation().setLocale("en");
}

TEST_F(FightSelectorFlow, AShortListShowsOnlyTheOpponentsItHolds) {
    // Slots 1 to 3 keep their opponents and slots 4 and 5 have no entry. No fight is flagged,
    // which is why the count below is still 5: it follows the flags, not the length of the list.
    g().npcGladiatorsData->resize(3);
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->availableGladiators, 5) << "missing slots still count as available";
    for (int n = 4; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(scene->figure(n)->isVisible());
        EXPECT_FALSE(scene->infoBox(n)->isVisible());
        EXPECT_FALSE(shown(scene->pickButton(n)));
        EXPECT_FALSE(shown(scene->invisibleButton(n)));
    }
    EXPECT_TRUE(shown(scene->pickButton(3)));
}

// One day's state and the line the keeper should greet it with. An empty expected text stands for
// the champion line, which needs the champion's name from the game data of that row and so can
// only be put together inside the loop.
struct KeeperLine {
    int level;
    int championLevel;
    int chapter;
    bool allFought;
    std::string expected;
    const char* why;
};

TEST_F(FightSelectorFlow, TheKeepersFirstLineFollowsTheDayAndTheLadder) {
    const std::string starter = engine::tr("GRAAG_QUOTE_STARTER");
    const std::string noFights = engine::format(engine::tr("SHOPKEEPER_FIGHT_SELECTOR_NO_FIGHTS"),
                                                {engine::tr("ARENA_ULTRATUS_ARENA")});
    // The rows also fix which line wins when several would fit. Row four is row three with chapter
    // 24 in place of 10, and row five is row two with chapter 24 in place of 1; both switch to the
    // final battle line.
    const KeeperLine rows[] = {
        {1, 8, 1, false, starter, "a newcomer hears the starter line"},
        {3, 8, 1, true, noFights, "every slot fought today"},
        {30, 28, 10, false, "", "ready for the champion"},
        {30, 28, 24, false, engine::tr("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE"), "the final battle, whatever the level"},
        {3, 8, 24, true, engine::tr("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE"), "the final battle outranks no fights"},
    };
    for (const KeeperLine& row : rows) {
        SCOPED_TRACE(row.why);
        // A fresh day for each row, so nothing from the row before leaks in. The row's own values
        // have to come after it, since SetUp writes the level, the champion level and the chapter
        // itself.
        SetUp();
        hero().characterLevel = row.level;
        g().championLevel = row.championLevel;
        g().currentChapter = row.chapter;
        // Must be the same arena that was put into the expected no-fights text above.
        g().arenaName = "ARENA_ULTRATUS_ARENA";
        hero().todaysFightsArray = std::vector<bool>(5, row.allFought);
        FightSelectorScene* scene = open();
        ASSERT_NE(scene, nullptr);
        const std::string expected = row.expected.empty()
                                         ? engine::format(engine::tr("READY_TO_CHALLENGE_CHAMPION"), {engine::tr(g().championName)})
                                         : row.expected;
        EXPECT_EQ(scene->keeperText(), expected);
        // The rules panel goes by the flags alone: in the last row the keeper speaks of the final
        // battle, yet the panel is hidden because all five slots are fought.
        EXPECT_EQ(scene->rulesPanel()->isVisible(), !row.allFought);
        if (row.allFought) {
            for (int n = 1; n <= 5; ++n) EXPECT_FALSE(shown(scene->invisibleButton(n)));
        }
    }
}

TEST_F(FightSelectorFlow, AnEmptyQuoteOfTheDayFallsBackToTheBattleCry) {
    // The quote has to be emptied before the scene opens, since the keeper's first line is chosen
    // on opening.
    game::TomeOfTime::get().graagQuote.clear();
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->keeperText(), FightSelectorScene::FALLBACK_LINE);
}

TEST_F(FightSelectorFlow, WithoutAWeaponBothFightButtonsRefuseWithTheReason) {
    // Both hands are emptied, because a weapon left in either one would still count as armed and
    // there would be no refusal.
    hero().myInventory->unequipWeapon(false);
    hero().myInventory->unequipWeapon(true);
    ASSERT_FALSE(hero().myInventory->hasAnyWeaponEquipped());
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->passedArenaEntranceRulesArray.first);
    ASSERT_TRUE(scene->rulesPanel()->denied()->isVisible()) << "the refusal shows from the start";
    const std::string reason = engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC");
    EXPECT_EQ(scene->rulesPanel()->denied()->getText(), engine::tr("RULE_DENIED") + " [ " + reason + " ]");
    // A refusal disables both fight buttons, so each round picks slot 2 again, and the usable
    // check proves that the pick reopened them. The sounds are cleared after the pick so that the
    // error sound can only come from the fight button.
    for (std::string_view fight : {FightSelectorScene::BTN_TO_BATTLE, FightSelectorScene::BTN_BEFORE_BATTLE}) {
        SCOPED_TRACE(fight);
        press("ButtonGladiator2");
        EXPECT_TRUE(usable(world.findButton(fight))) << "picking works";
        world.clearSounds();
        press(fight);
        EXPECT_EQ(scene->keeperText(), engine::tr("RULE_DENIED") + "\n\n" + reason);
        EXPECT_TRUE(world.playedSound("button_error"));
        EXPECT_FALSE(usable(scene->fightButton()));
        EXPECT_FALSE(usable(scene->versusButton()));
        EXPECT_EQ(harness::hoverReason(scene->fightButton()), reason) << "the refused button says why on hover";
        // Three seconds is the wait after which other tests find the next scene open, so still
        // being here shows that no change was under way.
        world.advanceSeconds(3);
        EXPECT_EQ(world.currentSceneName(), game::SceneNames::FIGHT_SELECTOR_SCENE);
        EXPECT_FALSE(hero().todaysFightsArray[1]) << "nothing is flagged";
    }
}

TEST_F(FightSelectorFlow, BeforeAPickBothFightButtonsKeepTheirCaptionsAndSayWhy) {
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // Disabled must not mean blank: the caption keeps its text at full opacity, and hovering gives
    // the reason.
    for (game::JEXButton* b : {scene->fightButton(), scene->versusButton()}) {
        SCOPED_TRACE(b->getName());
        EXPECT_TRUE(b->isDisabled());
        EXPECT_FALSE(b->getText().empty());
        EXPECT_FLOAT_EQ(b->getLabel()->getModulate().a, 1.0f) << "the caption shows";
        EXPECT_EQ(harness::hoverReason(b), engine::tr("PICK_AN_OPPONENT_FIRST"));
    }
    press("ButtonGladiator2");
    for (game::JEXButton* b : {scene->fightButton(), scene->versusButton()}) {
        SCOPED_TRACE(b->getName());
        EXPECT_TRUE(usable(b));
        EXPECT_FALSE(game::SignalManager::get().hasToolTip(b)) << "an open way needs no reason";
    }
}

TEST_F(FightSelectorFlow, APickWalksOutAndTheFightButtonEntersTheArenaAgainstIt) {
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    press("ButtonGladiator2");
    world.advanceSeconds(0.6);
    EXPECT_TRUE(scene->walkedOut(2));
    // A larger y is lower on the screen, so a picked figure steps towards the viewer. Figure 1 is
    // never picked in this test and serves as the resting height.
    EXPECT_GT(scene->figure(2)->getPosition().y, scene->figure(1)->getPosition().y);
    // Every slot can be picked through two buttons, the captioned one and the invisible one; this
    // test uses one of each to show that both lead to the same selection.
    press("ButtonInvisGladiator4");
    world.advanceSeconds(0.6);
    EXPECT_FALSE(scene->walkedOut(2)) << "the earlier pick walks back";
    EXPECT_EQ(scene->figure(2)->getPosition().y, scene->figure(1)->getPosition().y);
    EXPECT_TRUE(scene->walkedOut(4));
    EXPECT_EQ(scene->selectedGladiatorNum, 4);
    EXPECT_EQ(g().enemyGladiatorObject, entry(4));
    EXPECT_TRUE(scene->keeperText().starts_with(entry(4)->characterName + ". "));
    EXPECT_TRUE(scene->keeperText().ends_with(engine::tr("ARE_YOU_READY_TO_FIGHT")));
    EXPECT_TRUE(usable(scene->versusButton()));

    // Copied before the fight starts, so the last check compares against the name the player
    // picked, whatever happens to the record during the scene change.
    const std::string enemyName = entry(4)->characterName;
    press(FightSelectorScene::BTN_TO_BATTLE);
    // The pick and its flag are stored on the press itself, before the arena opens. Slot 4 sets
    // index 3.
    EXPECT_EQ(g().fightSelectedGladiatorNum, 4);
    EXPECT_TRUE(hero().todaysFightsArray[3]);
    world.advanceSeconds(3);
    ASSERT_EQ(world.currentSceneName(), game::SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(world.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->enemyGladiator, nullptr);
    // Compares pointers: the record made for the day goes into the arena itself, not as a copy.
    EXPECT_EQ(arena->enemyGladiator->myGladiatorObject, entry(4));
    EXPECT_EQ(g().enemyGladiatorObject->characterName, enemyName);
}

TEST_F(FightSelectorFlow, PickingTheSameSlotAgainDoesNotWalkAgainAndTheVersusButtonAsksForTheVersusScreen) {
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    press("ButtonGladiator3");
    world.advanceSeconds(0.6);
    // Measured once the 0.6 seconds have let the walk finish. A second walk would add to this
    // height, so the later comparison can be exact.
    const float y = scene->figure(3)->getPosition().y;
    press("ButtonInvisGladiator3");
    world.advanceSeconds(0.6);
    EXPECT_EQ(scene->figure(3)->getPosition().y, y) << "no second walk";
    EXPECT_TRUE(scene->walkedOut(3));
    EXPECT_EQ(scene->lastSelectedGladiatorNum, 3);
    press(FightSelectorScene::BTN_BEFORE_BATTLE);
    EXPECT_EQ(g().fightSelectedGladiatorNum, 3);
    EXPECT_TRUE(hero().todaysFightsArray[2]);
    EXPECT_EQ(g().enemyGladiatorObject, entry(3));
    world.advanceSeconds(3);
    // The versus button stores the same pick and flag as the fight button and differs only in the
    // scene it leads to.
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_INTRO_SCENE);
}

TEST_F(FightSelectorFlow, ASurvivalDayRunsAllFiveFromTheFirstWithoutAPick) {
    g().arenaName = "ARENA_THE_BONE_PIT";
    // The rule makes the day a survival day and must be in place before the scene opens, as the
    // scene reads it on opening.
    g().dailyArenaRules = {"RULE_SURVIVAL"};
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isSurvivalBattle);
    EXPECT_EQ(g().maxSurvivalRound, 5);
    EXPECT_EQ(scene->keeperText(),
              engine::format(engine::tr("SURVIVAL_RULES"), {engine::utf8::toLower(engine::tr(hero().characterClassName))}));
    EXPECT_TRUE(usable(scene->fightButton())) << "the fight button is ready at once";
    EXPECT_FALSE(shown(scene->versusButton()));
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(shown(scene->invisibleButton(n)));
        EXPECT_FALSE(scene->infoBox(n)->isVisible());
    }
    press(FightSelectorScene::BTN_TO_BATTLE);
    EXPECT_EQ(g().fightSelectedGladiatorNum, 0);
    EXPECT_EQ(hero().todaysFightsArray, (std::vector<bool>{false, false, false, false, true}))
        << "with no pick the last slot's flag is set";
    // The run starts at round 1 of 5 against the opponent in slot 1, with no pick involved.
    EXPECT_EQ(g().currentSurvivalRound, 1);
    EXPECT_EQ(g().enemyGladiatorObject, entry(1));
    world.advanceSeconds(3);
    EXPECT_EQ(world.currentSceneName(), game::SceneNames::ARENA_SCENE);
}

TEST_F(FightSelectorFlow, LeavingPassesAnHourOrBeginsANewDayWhenNoFightsRemain) {
    struct Row {
        bool allFought;
        bool newDay;
        const char* why;
    };
    for (const Row row : {Row{false, false, "fights remain: one hour"}, Row{true, true, "none remain: a new day"}}) {
        SCOPED_TRACE(row.why);
        SetUp();
        hero().todaysFightsArray = std::vector<bool>(5, row.allFought);
        // Any value other than zero would do: it makes the reset on leaving visible.
        g().currentSurvivalRound = 3;
        // Day and hour are noted before the exit so that the checks measure the step taken,
        // whatever time SetUp starts at.
        const std::int64_t day = g().currentDay;
        const int hour = g().currentHour;
        engine::LogCapture console;
        open();
        press(FightSelectorScene::BTN_EXIT);
        EXPECT_EQ(g().currentSurvivalRound, 0);
        if (row.newDay) {
            EXPECT_EQ(g().currentDay, day + 1);
            // The new day hands back all five fights, so the flags that were all set are all clear
            // again.
            EXPECT_EQ(hero().todaysFightsArray, std::vector<bool>(5, false));
        } else {
            EXPECT_EQ(g().currentDay, day);
            EXPECT_EQ(g().currentHour, hour + 1);
        }
        world.advanceSeconds(3);
        EXPECT_EQ(world.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE) << "back to the hub";
    }
}

TEST_F(FightSelectorFlow, AnExitThatEndsTheDayLeadsToTheCampfire) {
    g().currentHour = 22;
    open();
    press(FightSelectorScene::BTN_EXIT);
    // An hour added to 22 would give 23. Reading 1 shows that the exit ended the day instead of
    // just passing an hour.
    EXPECT_EQ(g().currentHour, 1);
    bool throughTheHub = false;
    bool atTheCampfire = false;
    // Steps one frame at a time and notes the scene name before each step, since a brief stop at
    // the hub would be missed by a single look at the end. The loop ends at the campfire or after
    // 240 frames, so a scene change that never comes fails the test instead of hanging it.
    for (int frame = 0; frame < 240 && !atTheCampfire; ++frame) {
        const std::string& next = GlobalVars::get().currentSceneName;
        throughTheHub = throughTheHub || next == game::SceneNames::BATTLE_CARAVAN_SCENE;
        atTheCampfire = next == game::SceneNames::CAMPFIRE_SCENE;
        world.stepFrames(1);
    }
    EXPECT_TRUE(atTheCampfire);
    EXPECT_FALSE(throughTheHub) << "straight to the campfire, not through the hub of a day that is over";
}

TEST_F(FightSelectorFlow, TheArenaKeeperTalksFromHisSmallPortrait) {
    FightSelectorScene* scene = open();
    ASSERT_NE(scene, nullptr);
    game::Shopkeeper* keeper = scene->getShopkeeper();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->shopType, "FIGHT_SELECTOR");
    EXPECT_TRUE(keeper->isFightSelector);
    EXPECT_TRUE(keeper->miniPortrait()->isVisible());
    EXPECT_FALSE(keeper->portrait()->isVisible());
    EXPECT_FALSE(keeper->discountHeader()->isVisible()) << "no discount at the arena entrance";
    // The scene holds the whole line at once while the bubble types it out letter by letter, so
    // the two texts agree only after a wait.
    world.advanceSeconds(2.0);
    EXPECT_EQ(keeper->bubbleLabel()->getText(), scene->keeperText()) << "the day's line, typed out";
    press("ButtonGladiator3");
    world.advanceSeconds(3.0);
    EXPECT_EQ(keeper->bubbleLabel()->getText(), scene->keeperText()) << "the pick's summary";
    EXPECT_TRUE(scene->keeperText().starts_with(entry(3)->characterName + ". "));
}

}  // namespace
