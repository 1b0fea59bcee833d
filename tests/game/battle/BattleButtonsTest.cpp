/*
 * Drives the battle command bar through a simulated arena and checks what it offers, what it
 * refuses and which commands it sends. The tests that show the bar build a fresh
 * CommandBarTestWorld, change the player's record, the arena or the settings, and then open the
 * bar, usually with begin(). A change made once the bar is open needs another showCommandBar call
 * before the page reflects it. Presses go through press or pressSkill, and the commands that
 * result are collected by name in w.pressed, which stays empty while a press merely changes the
 * page. The sound log is a singleton, so it is cleared before the press whose sound is checked.
 */
#include "game/panels/BattleButtons.h"

#include "CommandBarTestWorld.h"

#include "game/battle/BattleAI.h"
#include "game/battle/SwipeDetector.h"
#include "game/characters/Gladiator.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/panels/TimeLeftBar.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/InputEvent.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::BattleButton;
using game::BattleButtons;
using game::ButtonPhases;
using game::GladiatorObject;
using game::TomeOfSkills;
using game::test::CommandBarTestWorld;
using S = game::TomeOfSkills::skills;

// Matches key anywhere in a logged path, over all that was played since the log was last cleared.
// An earlier sound counts as well, so callers clear the log first.
bool soundPlayed(std::string_view key) {
    for (const auto& record : engine::AudioMixer::get().playLog())
        if (record.path.find(key) != std::string::npos) return true;
    return false;
}

// Items of distinct kinds that the record may use in the arena, until it holds n of them.
int usableItems(GladiatorObject& g) {
    int n = 0;
    // Null entries and skills without an item are both passed over, so only real items are
    // counted.
    for (const auto& s : g.mySkills->setupActiveSkills(ButtonPhases::USE_ITEMS, true))
        if (s && s->item) ++n;
    return n;
}

// Adds items until n are usable and returns the number reached, which is below n when the item
// data runs out. Callers must compare the result with what they asked for.
int giveItems(CommandBarTestWorld& w, int n) {
    for (const game::ItemRow& row : w.game().itemData) {
        // Counted afresh before each row instead of tallying additions, because an added item need
        // not raise the number of usable ones.
        if (usableItems(w.player()) >= n) break;
        if (row.itemType == "magic" && row.itemSkill != 0) (void)w.player().myInventory->addItemToInventoryByID(row.ID);
    }
    return usableItems(w.player());
}

// --- phases ---

TEST(CommandBarPhases, UniversalCommandsSitOnTheirButtons) {
    CommandBarTestWorld w;
    w.begin();
    // Button 11 is not in this list; OncePerBattleSkillsAreNotOfferedAgain covers it as the place
    // of the species skill.
    const std::vector<std::pair<int, std::string>> expected{
        {1, "USE_SKILL"},    {2, "REST"},         {3, "WALK_BACKWARD"}, {4, "WALK_FORWARD"},
        {5, "JUMP"},         {6, "ATTACK_QUICK"}, {7, "ATTACK_MEDIUM"}, {8, "ATTACK_POWER"},
        {9, "HOLY_HEAL"},    {10, "ATTACK_LEAP"}, {12, "USE_ITEM"},
    };
    for (const auto& [k, key] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(w.skillOn(k), key);
        EXPECT_EQ(w.bar->getButton(k)->buttonName, std::to_string(k));
    }
    EXPECT_TRUE(w.bar->buttonsShowing);
    EXPECT_EQ(w.bar->getButton(6)->getIcon()->getTexture() != nullptr, true);
    EXPECT_EQ(w.bar->getButton(6)->getText(), "Quick Attack");
    // The page buttons belong to the item pages, so none may show on the universal page.
    for (int page = 1; page <= BattleButtons::PAGE_BUTTONS; ++page) EXPECT_FALSE(w.bar->getPageButton(page)->isVisible());
}

// The fighter's own sign picks holy or unholy, and comparing it with the opponent's sign picks
// heal or smite. For 0 against -1 the fighter counts as good and the opponent as evil, which gives
// HOLY_SMITE.
TEST(CommandBarPhases, ButtonNineFollowsBothAlignments) {
    struct Case {
        std::int64_t own, opponent;
        bool automaton;
        std::string expected;
        const char* why;
    };
    const Case cases[] = {
        {10, 5, false, "HOLY_HEAL", "good against good heals"},
        {0, -1, false, "HOLY_SMITE", "zero counts as good; good smites evil"},
        {-3, 0, false, "UNHOLY_SMITE", "evil smites good"},
        {-3, -8, false, "UNHOLY_HEAL", "evil against evil heals"},
        {10, 5, true, "", "an automaton gets nothing on button nine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        w.player().alignmentValue = c.own;
        w.enemy().alignmentValue = c.opponent;
        // The alignments of this case equal those of the first one, 10 and 5, so the species alone
        // accounts for the empty button.
        if (c.automaton) w.player().speciesNum = game::TomeOfSpecies::SPECIES_AUTOMATON;
        w.begin();
        EXPECT_EQ(w.skillOn(9), c.expected);
    }
}

// Each flag is raised while the bar is already open, and the bar is then shown again, as it would
// be in the next round of the same battle.
TEST(CommandBarPhases, OncePerBattleSkillsAreNotOfferedAgain) {
    struct Case {
        std::function<void(GladiatorObject&)> used;
        int button;
        const char* why;
    };
    const Case cases[] = {
        {[](GladiatorObject& g) { g.usedHolySkillThisBattle = true; }, 9, "a holy skill was used"},
        {[](GladiatorObject& g) { g.usedSpecialSkillThisBattle = true; }, 11, "the species skill was used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        w.begin();
        // Without this check the test would also pass for a skill that had never been on the
        // button.
        ASSERT_NE(w.skillOn(c.button), "") << "offered before it is used";
        c.used(w.player());
        w.arena.showCommandBar(true, true);
        EXPECT_EQ(w.skillOn(c.button), "");
    }
}

TEST(CommandBarPhases, SkillsPageHasABackButtonAndTheBattleBar) {
    CommandBarTestWorld w;
    GladiatorObject& g = w.player();
    g.mySkills->addSkill(S::FIRE_BALL_1);
    g.mySkills->addSkill(S::TAUNT);
    // Position 2 of the battle bar stays empty. Button 3 must therefore be blank, and TAUNT must
    // keep its place on button 4 instead of moving up.
    ASSERT_TRUE(g.mySkills->addSkillToBattleBar(S::FIRE_BALL_1, 1));
    ASSERT_TRUE(g.mySkills->addSkillToBattleBar(S::TAUNT, 3));
    // Facing left makes mirroring visible: facingLeft has to drop on the skills page and come back
    // on the universal one.
    g.facingDirection = "left";
    w.begin();
    // Sounds logged while the bar opened must not satisfy the searches below.
    engine::AudioMixer::get().clearPlayLog();
    ASSERT_TRUE(w.pressSkill("USE_SKILL"));
    EXPECT_EQ(w.bar->buttonPhase, ButtonPhases::USE_SKILL);
    EXPECT_TRUE(soundPlayed("button_warfare_select"));
    EXPECT_TRUE(w.pressed.empty()) << "opening a page sends no command";
    EXPECT_EQ(w.skillOn(1), "Back");
    EXPECT_FALSE(w.bar->getButton(1)->isDisabled());
    EXPECT_EQ(w.skillOn(2), "FIRE_BALL_1") << "bar position 1 on button 2";
    EXPECT_EQ(w.skillOn(3), "");
    EXPECT_EQ(w.skillOn(4), "TAUNT");
    EXPECT_FALSE(w.bar->facingLeft) << "only the universal page is mirrored";

    // Button 1 now carries Back, and the same button has to hold USE_SKILL again once the press
    // has restored the universal page.
    ASSERT_TRUE(w.press(w.bar->getButton(1)));
    EXPECT_EQ(w.bar->buttonPhase, ButtonPhases::UNIVERSAL);
    EXPECT_TRUE(soundPlayed("button_universal_select"));
    EXPECT_EQ(w.skillOn(1), "USE_SKILL");
    EXPECT_TRUE(w.bar->facingLeft);
    EXPECT_TRUE(w.bar->getButton(1)->getIcon() != nullptr);
}

TEST(CommandBarPhases, ACommandHidesTheBarAndIsSent) {
    CommandBarTestWorld w;
    w.begin();
    ASSERT_TRUE(w.pressSkill("ATTACK_QUICK"));
    EXPECT_EQ(w.pressed, std::vector<std::string>{"ATTACK_QUICK"});
    EXPECT_FALSE(w.bar->buttonsShowing);
    // The choice outlives the hiding: selectedSkill still names the command after the buttons are
    // gone.
    EXPECT_EQ(w.bar->selectedSkill->skillName, "ATTACK_QUICK");
    for (int k = 1; k <= BattleButtons::BUTTON_COUNT; ++k) EXPECT_FALSE(w.bar->getButton(k)->isVisible()) << k;
}

// --- refusals ---

TEST(CommandBarRefusals, DisabledButtonsShowWhy) {
    // An empty setup means the record is left as prepared, and it is tested before the call
    // because calling an empty std::function throws.
    struct Case {
        int skillID;
        std::function<void(GladiatorObject&)> setup;
        bool enabled;
        std::string reasonKey;  // "" when nothing is refused
        const char* why;
    };
    const Case cases[] = {
        {S::FIRE_BALL_1, {}, true, "", "usable: enabled, its description as the tip"},
        {S::FIRE_BALL_1, [](GladiatorObject& g) { g.mySkills->getSkill(S::FIRE_BALL_1)->cooldown = 2; }, false,
         "CANNOT_USE_COOLDOWN", "cooling down"},
        {S::FIRE_BALL_1, [](GladiatorObject& g) { g.currentEssence = 5; }, false, "CANNOT_USE_NOT_ENOUGH_ESSENCE",
         "short of essence"},
        {S::FIRE_BALL_1,
         [](GladiatorObject& g) {
             // Both values are 5, so the gladiator is full and the skill is allowed. The case
             // before has the same 5 essence against a maximum of 1000 and is refused.
             g.maxEssence = 5;
             g.currentEssence = 5;
         },
         true, "", "short of essence but full: a full gladiator may use anything"},
        {S::TAUNT, [](GladiatorObject& g) { g.lostHead = true; }, false, "CANNOT_USE_SONIC",
         "the rules' own refusal: no head, no sonic skill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        GladiatorObject& g = w.player();
        // Ample essence to begin with, so a shortage can come only from a case's setup.
        g.maxEssence = g.currentEssence = 1000;
        g.mySkills->addSkill(c.skillID);
        ASSERT_TRUE(g.mySkills->addSkillToBattleBar(c.skillID, 1));
        // Runs after addSkill, because the cooldown case looks the skill up in the record, and
        // before begin(), so that the page is built from the changed record.
        if (c.setup) c.setup(g);
        w.begin();
        ASSERT_TRUE(w.pressSkill("USE_SKILL"));
        // Position 1 of the battle bar, shifted by one because button 1 is Back.
        BattleButton* b = w.bar->getButton(2);
        ASSERT_TRUE(b != nullptr && b->isVisible()) << "a refused skill is still shown";
        EXPECT_EQ(!b->isDisabled(), c.enabled);
        const std::string tip = CommandBarTestWorld::tooltipOf(b);
        if (c.reasonKey.empty()) {
            // An enabled button must not carry the refusal text, yet its tip may not be empty
            // either.
            EXPECT_EQ(tip.find(engine::tr("CANNOT_USE")), std::string::npos) << tip;
            EXPECT_FALSE(tip.empty());
        } else {
            // Lets the game format the reason itself and reads the result back from GlobalVars, so
            // the expected opening of the tip is not spelled out here.
            game::GlobalVars::get().doReasonCannotUse(engine::tr(c.reasonKey));
            const std::string shown = game::GlobalVars::get().reasonCannotUse;
            EXPECT_NE(tip.find(engine::tr(c.reasonKey).substr(0, 12)), std::string::npos) << tip;
            // rfind with position 0 tests for a prefix: the tip has to begin with the formatted
            // reason up to and including its first closing bracket.
            EXPECT_EQ(tip.rfind(shown.substr(0, shown.find(')') + 1), 0), 0u) << "in the refusal's red form: " << tip;
            // Emptied so that the check after the press speaks for that press alone.
            w.pressed.clear();
            EXPECT_FALSE(w.press(b)) << "a disabled button gives no press";
            EXPECT_TRUE(w.pressed.empty());
        }
    }
}

// --- item pages ---

TEST(CommandBarItems, PageButtonsAppearForEveryFurtherPage) {
    struct Case {
        int items, pageButtons;
        const char* why;
    };
    // A page holds eleven items, since button 1 is taken by Back. The result is the number of
    // pages, except that a single page needs no page buttons and gives 0. So 11 gives 0, 12 gives
    // 2 and 23, being 11 + 11 + 1, gives 3.
    const Case cases[] = {
        {0, 0, "no items"},
        {11, 0, "eleven fit on one page"},
        {12, 2, "the twelfth opens a second page: two page buttons"},
        {22, 2, "two full pages"},
        {23, 3, "the twenty-third needs a third page"},
        {33, 3, "three full pages"},
        {34, 4, "a fourth page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BattleButtons::pageButtonsFor(c.items), c.pageButtons);
    }
}

// Walks through all the pages and gathers the item names. The right total together with no repeats
// means that each item appears exactly once.
TEST(CommandBarItems, EveryItemIsReachableOnSomePage) {
    for (int wanted : {11, 12, 23}) {
        SCOPED_TRACE(wanted);
        CommandBarTestWorld w;
        const int given = giveItems(w, wanted);
        // Fewer kinds in the data would leave the pages this checks untested: that is a failure.
        ASSERT_GE(given, wanted) << "the data offers only " << given << " usable item kinds";
        w.begin();
        engine::AudioMixer::get().clearPlayLog();
        ASSERT_TRUE(w.pressSkill("USE_ITEM"));
        EXPECT_TRUE(soundPlayed("button_use_item_select"));
        EXPECT_EQ(w.bar->buttonPhase, ButtonPhases::USE_ITEMS);
        EXPECT_EQ(w.bar->totalInvItems, wanted);
        EXPECT_EQ(w.skillOn(1), "Back");
        std::vector<std::string> seen;
        // pageButtonsFor gives 0 for a single page, which still has to be visited once. With 11
        // items the loop below runs for page 1 alone.
        const int pages = std::max(1, BattleButtons::pageButtonsFor(wanted));
        for (int page = 1; page <= BattleButtons::PAGE_BUTTONS; ++page)
            EXPECT_EQ(w.bar->getPageButton(page)->isVisible(), page <= BattleButtons::pageButtonsFor(wanted)) << page;
        for (int page = 1; page <= pages; ++page) {
            // USE_ITEM has already opened page 1, so a page button is pressed from the second page
            // on.
            if (page > 1) {
                ASSERT_TRUE(w.press(w.bar->getPageButton(page)));
            }
            EXPECT_TRUE(w.pressed.empty());
            // Starts at 2 because button 1 is Back and carries no item.
            for (int k = 2; k <= BattleButtons::BUTTON_COUNT; ++k) {
                BattleButton* b = w.bar->getButton(k);
                // The last page may be partly filled: with 23 items the third page holds a single
                // one, and the other buttons are skipped.
                if (b->isVisible() && b->skill) {
                    EXPECT_TRUE(b->skill->item != nullptr);
                    seen.push_back(b->skill->skillName);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), wanted);
        // std::unique finds equal neighbours only, so the names must be sorted before it can
        // reveal a repeat.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "no item shown twice";
    }
}

TEST(CommandBarItems, AnItemPressIsSentWithItsItem) {
    CommandBarTestWorld w;
    ASSERT_EQ(giveItems(w, 1), 1);
    w.begin();
    ASSERT_TRUE(w.pressSkill("USE_ITEM"));
    BattleButton* b = w.bar->getButton(2);
    ASSERT_TRUE(b->skill && b->skill->item);
    EXPECT_NE(b->getText().find(engine::tr(b->skill->item->itemName)), std::string::npos) << b->getText();
    // Copied before the press, so the comparison does not depend on what the button holds
    // afterwards.
    const std::string key = b->skill->skillName;
    ASSERT_TRUE(w.press(b));
    EXPECT_EQ(w.pressed, std::vector<std::string>{key});
}

// --- the jump swipe ---

TEST(CommandBarSwipe, OneDragGivesDirectionAndSpeed) {
    struct Case {
        std::vector<std::pair<bool, engine::Vec2>> events;  // pressed?, position
        bool finished;
        engine::Vec2 direction;
        double speed;
        const char* why;
    };
    // The first drag runs from (100, 100) to (400, 500), an offset of (300, 400) with length 500.
    // Divided by its length it gives the direction (0.6, 0.8), and doubling the length gives the
    // speed 1000.
    const Case cases[] = {
        {{{true, {100, 100}}, {false, {400, 500}}}, true, {0.6f, 0.8f}, 1000, "a drag of 500 px: speed twice its length"},
        {{{true, {100, 100}}, {false, {100, 100}}}, false, {}, 0, "a tap without movement keeps listening"},
        {{{false, {300, 300}}}, false, {}, 0, "a release without a press is ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::SwipeDetector swipe;
        // Stays empty unless the signal fires, which separates no swipe at all from a swipe with
        // zero values.
        std::optional<std::pair<engine::Vec2, double>> got;
        swipe.swipeFinished.connect([&got](engine::Vec2 d, double s) { got = {d, s}; });
        swipe.doShow(true);
        for (const auto& [down, at] : c.events) {
            engine::InputEvent e;
            e.type = engine::InputEventType::MOUSE_BUTTON;
            e.button = 1;
            e.pressed = down;
            e.position = at;
            swipe.input(e);
        }
        EXPECT_EQ(got.has_value(), c.finished);
        // A finished swipe ends the listening. After a tap or a stray release the detector must
        // still wait for a real drag.
        EXPECT_EQ(swipe.isListening(), !c.finished);
        if (got) {
            EXPECT_NEAR(got->first.x, c.direction.x, 1e-4);
            EXPECT_NEAR(got->first.y, c.direction.y, 1e-4);
            EXPECT_NEAR(got->second, c.speed, 1e-6);
        }
    }
}

// Follows a jump from the button to the fight log. Pressing JUMP only opens the detector; the hero
// acts when a press and a release have given it a drag.
TEST(CommandBarSwipe, ChoosingJumpOpensTheSwipeAndTheSwipeJumps) {
    CommandBarTestWorld w;
    auto& root = w.world().root();
    game::Gladiator* hero = root.addChild(game::makeGladiator("Hero"));
    game::Gladiator* enemy = root.addChild(game::makeGladiator("Enemy"));
    hero->setPosition({400, 620});
    enemy->setPosition({880, 620});
    hero->skinGladiator(w.playerPtr());
    enemy->skinGladiator(w.enemyPtr());
    hero->isPlayer = true;
    enemy->isPlayer = false;
    for (game::Gladiator* g : {hero, enemy}) g->arena = &w.arena;
    // Each fighter must know its opponent, and the arena must know both, before the AI is asked to
    // carry out an action.
    hero->myEnemyGladiator = enemy;
    enemy->myEnemyGladiator = hero;
    w.arena.heroGladiator = hero;
    w.arena.enemyGladiator = enemy;
    auto* ai = root.addChild(std::make_unique<game::BattleAI>());
    ai->setup(&w.arena);
    // Each skill the bar emits is acted out by the hero at once, so the fight log shows when the
    // jump is really sent. The connection has to exist before the button is pressed.
    w.bar->battleButtonPressed.connect(w.bar->tracker(), [ai, hero](game::SkillPtr s) { ai->doAction(s, hero); });
    w.begin(false);

    ASSERT_TRUE(w.pressSkill("JUMP"));
    EXPECT_TRUE(w.bar->swipeDetectorShowing);
    EXPECT_TRUE(w.bar->getSwipeDetector()->isVisible());
    EXPECT_EQ(w.bar->getSwipeDetector()->getSwipeLabel()->getText(), "Swipe to jump");
    EXPECT_TRUE(w.arena.fightLog.empty()) << "nothing happens before the swipe";

    engine::InputEvent e;
    e.type = engine::InputEventType::MOUSE_BUTTON;
    e.button = 1;
    e.pressed = true;
    e.position = {600, 300};
    // The press only marks where the drag starts. The same event object is then reused for the
    // release with a new position, 50 px to the right and 120 px down.
    w.bar->getSwipeDetector()->input(e);
    e.pressed = false;
    e.position = {650, 420};  // downward and short: still a jump
    w.bar->getSwipeDetector()->input(e);
    EXPECT_FALSE(w.bar->swipeDetectorShowing);
    EXPECT_FALSE(w.bar->getSwipeDetector()->isVisible());
    ASSERT_FALSE(w.arena.fightLog.empty()) << "the hero acts on the swipe";
    EXPECT_EQ(w.arena.fightLog.back(), engine::tr("JUMP"));
    hero->battleOver = enemy->battleOver = true;
    // The fighters hold plain pointers to the arena inside w, so these are cleared before the
    // world is torn down.
    hero->arena = enemy->arena = nullptr;
}

// --- the move timer ---

TEST(CommandBarTimer, ExpiriesRestTwiceThenSurrender) {
    struct Case {
        std::string script;  // 'e' an expiry, 'p' the player presses WALK_FORWARD
        std::vector<std::string> sent;
        const char* why;
    };
    // In "epee" the first expiry rests, and the press then sets the tally back to zero. The two
    // later expiries count as first and second and rest again, where an unbroken third would
    // surrender.
    const Case cases[] = {
        {"eee", {"REST", "REST", "SURRENDER"}, "the third expiry in a row surrenders"},
        {"epee", {"REST", "WALK_FORWARD", "REST", "REST"}, "a press of the player starts the tally again"},
    };
    constexpr int TICKS = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        // The clock runs in multiplayer battles; SoloBattlesNeverCountOrForce checks that it
        // stands still otherwise.
        w.arena.multiplayer = true;
        w.player().maxTimeLeftToMakeMove = TICKS;
        // The bar is initialised directly instead of through begin(), because the loop shows it
        // anew for each step. The time limit is set before this call.
        w.bar->doInitBattleButtons();
        for (char step : c.script) {
            w.arena.showCommandBar(true, true);
            ASSERT_TRUE(w.bar->timeBarShowing);
            ASSERT_TRUE(w.bar->getTimeLeftBar()->isVisible());
            w.player().currentTimeLeftToMakeMove = TICKS;  // a new round starts the count afresh
            if (step == 'e') {
                // One frame takes one tick. After 29 of the 30 the bar must still be open, and the
                // thirtieth closes it.
                w.world().stepFrames(TICKS - 1);
                EXPECT_TRUE(w.bar->buttonsShowing) << "one tick before the end";
                w.world().stepFrames(1);
            } else {
                // Only 5 of the 30 ticks have passed, so this press comes well before the expiry.
                w.world().stepFrames(5);
                ASSERT_TRUE(w.pressSkill("WALK_FORWARD"));
            }
            EXPECT_FALSE(w.bar->buttonsShowing);
            EXPECT_FALSE(w.bar->timeBarShowing);
            // Frames with the bar hidden must not cause another expiry. An extra command sent here
            // would show up in the final comparison.
            w.world().stepFrames(20);
        }
        EXPECT_EQ(w.pressed, c.sent);
    }
}

TEST(CommandBarTimer, SoloBattlesNeverCountOrForce) {
    CommandBarTestWorld w;
    w.player().maxTimeLeftToMakeMove = 10;
    w.begin();
    // Six times the limit of 10, so a running clock would have expired by now.
    w.world().stepFrames(60);
    EXPECT_TRUE(w.pressed.empty());
    EXPECT_TRUE(w.bar->buttonsShowing);
    EXPECT_FALSE(w.bar->timeBarShowing);
    // The count is untouched, which shows that the clock never ran rather than that its expiry was
    // ignored.
    EXPECT_EQ(w.player().currentTimeLeftToMakeMove, 10);
}

// oathBreaker forces a surrender by two routes. Online the clock's next tick triggers it without a
// press, while in a solo battle, which has no clock, the player's next command is replaced.
TEST(CommandBarTimer, AMarkedRecordSurrendersAtItsPressOrNextTick) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online: the next tick surrenders" : "solo: the next press surrenders");
        CommandBarTestWorld w;
        w.arena.multiplayer = online;
        w.begin();
        w.player().oathBreaker = true;
        w.arena.showCommandBar(true, true);
        if (online) {
            w.world().stepFrames(1);
        } else {
            ASSERT_TRUE(w.pressSkill("ATTACK_QUICK"));
        }
        // Exactly one entry: the ATTACK_QUICK that was pressed in the solo case must not be sent
        // beside the surrender.
        EXPECT_EQ(w.pressed, std::vector<std::string>{"SURRENDER"});
    }
}

// --- layout, distance, hiding ---

TEST(CommandBarLayout, RingClockwiseMirroredOrFlat) {
    struct Case {
        int button;
        bool facingLeft;
        bool zoomedOut;
        engine::Vec2 corner;  // the button's top-left corner relative to the bar
        const char* why;
    };
    // Buttons are 88 px wide, so a centre lies 44 px in from the corner. Button 1 is centred at
    // (0, -220) and button 4 at (220, 0): a ring of radius 220 with 30 degrees from one button to
    // the next. The flat row has columns 104 px apart starting at -640 + 34 = -606, so column 3
    // stands at -606 + 208 = -398.
    const Case cases[] = {
        {1, false, false, {-44, -264}, "button 1 at the top"},
        {4, false, false, {176, -44}, "a quarter clockwise: right"},
        {7, false, false, {-44, 176}, "half way: bottom"},
        {4, true, false, {-264, -44}, "mirrored: a quarter anticlockwise"},
        {1, false, true, {-640 + 104 * 2 + 34, 150}, "flat row: button 1 in column 3"},
        {12, false, true, {-640 + 34, 150}, "flat row: button 12 in column 1"},
        {2, true, true, {-640 + 34, 150}, "flat row facing left: button 2 in column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        if (c.facingLeft) w.player().facingDirection = "left";
        if (c.zoomedOut) w.game().battleCameraType = game::CameraTypes::ZOOMED_OUT;
        w.begin();
        const BattleButton* b = w.bar->getButton(c.button);
        EXPECT_NEAR(b->getPosition().x, c.corner.x, 0.5);
        EXPECT_NEAR(b->getPosition().y, c.corner.y, 0.5);
        EXPECT_NEAR(b->getScale().x, c.zoomedOut ? 0.9 : 1.0, 1e-4);
        // For a fighter facing right both sides are false. Facing left, the icon must be visible
        // exactly when the bar reports itself as mirrored.
        EXPECT_EQ(b->getIcon()->isVisible() && c.facingLeft, w.bar->facingLeft && c.facingLeft);
        // The swoosh goes with the ring and is hidden when the buttons stand in a flat row.
        EXPECT_EQ(w.bar->getCircularSwoosh()->isVisible(), !c.zoomedOut);
    }
}

// Gives the usable items whose shown names are longest, so the item page carries the longest
// captions the game can put on the ring.
void giveLongestNamedItems(CommandBarTestWorld& w, std::size_t n) {
    // Holds pointers to the game's own rows rather than copies, so itemData must not be resized
    // while the list is in use.
    std::vector<const game::ItemRow*> rows;
    for (const game::ItemRow& row : w.game().itemData)
        if (row.itemType == "magic" && row.itemSkill != 0) rows.push_back(&row);
    // Sorts by the length of the translated name, longest first. Being stable, the sort keeps rows
    // of equal length in data order, so the same items are picked on every run.
    std::stable_sort(rows.begin(), rows.end(), [](const game::ItemRow* a, const game::ItemRow* b) {
        return engine::tr(a->itemName).size() > engine::tr(b->itemName).size();
    });
    for (const game::ItemRow* row : rows) {
        // Rows whose item does not become usable do not count towards n, and the next longest name
        // then takes their place.
        if (static_cast<std::size_t>(usableItems(w.player())) >= n) break;
        (void)w.player().myInventory->addItemToInventoryByID(row->ID);
    }
}

// A rectangle from its top-left to its bottom-right corner. The comparisons are strict, so boxes
// that merely touch along an edge do not overlap.
struct Box {
    float x0, y0, x1, y1;
    [[nodiscard]] bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Measures captions as they are drawn. Each must fit its own label in width, height and number of
// lines, stay within the stage and keep clear of the other buttons and captions.
TEST(CommandBarLayout, CaptionsFitAndClearEveryOtherButton) {
    struct Case {
        bool facingLeft, zoomedOut, items;
        float barX;  // where the bar stands on the 1280-pixel stage
        const char* why;
    };
    const Case cases[] = {
        {false, false, false, 640, "the ring's commands"},
        {false, false, true, 640, "the ring's item page, longest names"},
        {true, false, true, 640, "mirrored ring, longest names"},
        {false, true, true, 640, "flat row, longest names"},
        {false, false, false, 330, "a fighter near the stage's left edge: its captions stay on the stage"},
        {true, false, false, 950, "and near the right edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        if (c.facingLeft) w.player().facingDirection = "left";
        if (c.zoomedOut) w.game().battleCameraType = game::CameraTypes::ZOOMED_OUT;
        // Eleven items fill the page, so every button beside Back carries a long caption.
        if (c.items) giveLongestNamedItems(w, 11);
        // Set before the bar opens, so that the captions are laid out for this place on the stage.
        w.bar->setPosition({c.barX, 420});
        w.begin();
        if (c.items) {
            ASSERT_TRUE(w.pressSkill("USE_ITEM"));
        }
        // The three vectors grow together, one entry for each visible button, so one index means
        // the same button in all of them.
        std::vector<Box> buttons, captions;
        std::vector<std::string> names;
        auto& fonts = engine::Fonts::get();
        for (int k = 1; k <= BattleButtons::BUTTON_COUNT; ++k) {
            const BattleButton* b = w.bar->getButton(k);
            if (!b->isVisible()) continue;
            const engine::Vec2 at = b->getPosition();
            const float scale = b->getScale().x;
            // Boxes are kept relative to the bar. In the flat row the scale of 0.9 shrinks a
            // button to 79.2 px.
            buttons.push_back({at.x, at.y, at.x + 88 * scale, at.y + 88 * scale});
            engine::Label* label = b->getLabel();
            const engine::Vec2 l = label->getPosition();
            const engine::Vec2 size = label->getSize();
            // The label's position and size are in the button's own units, so both are scaled
            // before the button's position is added.
            captions.push_back({at.x + l.x * scale, at.y + l.y * scale, at.x + (l.x + size.x) * scale,
                                at.y + (l.y + size.y) * scale});
            names.push_back(label->getText());
            EXPECT_LE(label->getLineCount(), 2) << label->getText();
            // Wraps with the label's own style and width, so the lines measured here are those
            // that the label has to show.
            for (const auto& line : fonts.wrap(label->getText(), label->getFontStyle(), static_cast<int>(size.x))) {
                const float width = static_cast<float>(fonts.measure(line, label->getFontStyle()).w);
                EXPECT_LE(width, size.x) << line;
                // Where the line's letters stand on the stage, by the caption's alignment.
                const float boxLeft = c.barX + at.x + l.x * scale;
                const bool toRight = label->getHorizontalAlignment() == engine::HAlign::LEFT;
                const bool centred = label->getHorizontalAlignment() == engine::HAlign::CENTER;
                // Left-aligned text starts at the box's left edge, centred text after half of the
                // spare width and right-aligned text after all of it. A 60 px line in a 100 px box
                // at scale 1 starts 0, 20 or 40 px in.
                const float start = toRight ? boxLeft : centred ? boxLeft + (size.x - width) * scale / 2 : boxLeft + (size.x - width) * scale;
                EXPECT_GE(start, 0) << line << " runs off the stage's left edge";
                EXPECT_LE(start + width * scale, 1280) << line << " runs off the stage's right edge";
            }
            EXPECT_LE(static_cast<float>(fonts.lineHeight(label->getFontStyle()) * label->getLineCount()), size.y)
                << label->getText();
        }
        // Guards against a nearly empty bar, on which the overlap checks would pass with little to
        // compare.
        ASSERT_GE(buttons.size(), 9u);
        for (std::size_t i = 0; i < captions.size(); ++i)
            for (std::size_t j = 0; j < buttons.size(); ++j) {
                // A caption is not held against its own button, which it may touch or cover.
                if (i == j) continue;
                EXPECT_FALSE(captions[i].overlaps(buttons[j])) << names[i] << " runs over the button of " << names[j];
                EXPECT_FALSE(captions[i].overlaps(captions[j])) << names[i] << " runs over " << names[j];
            }
    }
}

TEST(CommandBarLayout, DistanceToTheEnemyInFeetOrMetres) {
    struct Case {
        double distance;
        bool metric;
        bool heroOnLeft;
        std::string text;
        const char* why;
    };
    // 200 units make a metre: 1000 units are 5 m or 16.4 ft, shown as 16 ft, and 100 units are 0.5
    // m, which rounds up to 1 m.
    const Case cases[] = {
        {1000, false, true, "16 ft to the enemy", "16.4 feet rounded"},
        {1000, true, false, "5 m to the enemy", "metric"},
        {100, true, true, "1 m to the enemy", "half a metre rounds up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        w.game().battleCameraType = game::CameraTypes::FOLLOW_ENEMY;
        // The settings live in the GlobalVars singleton and outlast this world, so the unit is set
        // in each case rather than left to a default.
        game::GlobalVars::get().settings().useMetricSystem = c.metric;
        game::Gladiator* hero = w.world().root().addChild(game::makeGladiator("Hero"));
        game::Gladiator* enemy = w.world().root().addChild(game::makeGladiator("Enemy"));
        hero->setPosition({c.heroOnLeft ? 100.0f : 900.0f, 620});
        enemy->setPosition({c.heroOnLeft ? 900.0f : 100.0f, 620});
        w.arena.heroGladiator = hero;
        w.arena.enemyGladiator = enemy;
        // The text follows this value, not the nodes, which stand 800 px apart in every case.
        // Their positions decide only which way the arrow points.
        w.arena.distance = c.distance;
        w.begin();
        for (int i = 0; i < 3; ++i) w.bar->updatePos({300, 500});
        EXPECT_NEAR(w.bar->getGlobalPosition().x, 640, 0.01) << "the first three positions are ignored";
        w.bar->updatePos({300, 500});
        EXPECT_NEAR(w.bar->getGlobalPosition().x, 300, 0.01);
        EXPECT_EQ(w.bar->getFarAwayText()->getText(), c.text);
        EXPECT_TRUE(w.bar->getFarAwayPanel()->isVisible());
        // The arrow is turned by flipping its vertical scale: -1 when the enemy stands to the
        // right of the hero, 1 when it stands to the left.
        EXPECT_EQ(w.bar->getDistanceArrow()->getScale().y, c.heroOnLeft ? -1.0f : 1.0f);
        // The arena's pointers to the two nodes are dropped before the world and its nodes are
        // destroyed.
        w.arena.heroGladiator = w.arena.enemyGladiator = nullptr;
    }
}

TEST(CommandBarLayout, OtherCamerasHideTheDistance) {
    CommandBarTestWorld w;
    w.begin();
    // Four calls, because the first three positions are ignored. With fewer, the panel could be
    // hidden merely because no position had been taken yet.
    for (int i = 0; i < 4; ++i) w.bar->updatePos({300, 500});
    EXPECT_FALSE(w.bar->getFarAwayPanel()->isVisible());
}

TEST(CommandBar, HidesItselfWhenItsFighterDies) {
    CommandBarTestWorld w;
    w.begin();
    ASSERT_TRUE(w.bar->buttonsShowing);
    w.player().isDead = true;
    // The bar looks for a death at intervals rather than at the moment the flag is set, so a whole
    // interval has to pass.
    w.world().stepFrames(BattleButtons::DEATH_CHECK_FRAMES);
    EXPECT_FALSE(w.bar->buttonsShowing);
}

TEST(CommandBar, TagInButtonOnlyWithALivingPartnerAgainstARealOpponent) {
    struct Case {
        int battleType;
        bool partnerDead;
        bool shown;
        const char* why;
    };
    // The second case differs from the first only in the partner's death and the third only in the
    // battle type, so each condition is shown to hide the button by itself.
    const Case cases[] = {
        {game::GameData::REGULAR_BATTLE, false, true, "a tag-team battle with a partner"},
        {game::GameData::REGULAR_BATTLE, true, false, "the partner is dead"},
        {game::GameData::TRAINING_DUMMY, false, false, "against a training dummy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CommandBarTestWorld w;
        w.game().dailyArenaRules = {"RULE_TAG_TEAM"};
        w.game().setBattleType(c.battleType);
        auto partner = game::testing::RulesTestWorld::makeGladiator();
        partner->characterName = "Partner";
        if (c.partnerDead) partner->currentHealth = 0;
        if (c.partnerDead) partner->isDead = true;
        // The partner and the tag-team rule must be in place before begin(), which is when the bar
        // decides whether to show the button.
        w.game().teamMateMyGladiatorObject = partner;
        std::vector<bool> tagged;
        w.bar->doTagInTeamMate.connect(w.bar->tracker(), [&tagged](bool hero) { tagged.push_back(hero); });
        w.begin();
        EXPECT_EQ(w.bar->getSwitchButton()->isVisible(), c.shown);
        // A hidden button has no caption or press to check, so these cases end here.
        if (!c.shown) continue;
        EXPECT_EQ(w.bar->getSwitchButton()->getText(), "Tag in Partner");
        ASSERT_TRUE(w.press(w.bar->getSwitchButton()));
        // Tagging travels by its own signal, fired once with true for the hero's side, and is not
        // sent as a battle command.
        EXPECT_EQ(tagged, std::vector<bool>{true});
        EXPECT_TRUE(w.pressed.empty());
    }
}

}  // namespace
