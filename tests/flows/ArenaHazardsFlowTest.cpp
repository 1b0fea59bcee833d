// The arena's rules panel, its hazards (chasm and spikes) and the battle's d20 panel, on a
// screen opened headless for a regular battle.

#include "game/battle/ArenaParallax.h"
#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/D20Dice.h"
#include "game/misc/Spike.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTime.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ArenaScene;
using game::GameData;
using game::GlobalVars;
using engine::tr;

// Opens a headless arena and checks its rules panel, chasm, spikes, d20 dice and camera button,
// mostly against tables of expected values. The open helper builds new game data with two
// gladiators, writes the arena, rules and camera type into it, and only then opens the scene,
// whose set-up depends on them. Tests then set fields on the arena, its AI or the game data and
// call the set-up or tick methods directly, so no fight has to be played out. GoogleTest builds a
// new fixture for each test, but the game data, game mode and signals are reached through
// singletons that outlast it.
class ArenaHazards : public ::testing::Test {
protected:
    // A regular battle in `arenaName` under the day's `rules`, past its set-up.
    ArenaScene* open(std::string_view arenaName, std::vector<std::string> rules) {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        // Has to run before the first game() call, which dereferences the gameData pointer.
        GlobalVars::get().createNewGameData();
        GameData& g = game();
        g.setupNewGladiatorObject(true);
        // Adds a starting weapon only when the hero's set-up left none equipped.
        if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
        g.setupNewGladiatorObject(false);
        g.arenaName = std::string(arenaName);
        g.currentHour = 12;
        g.battlesFoughtToday = 3;
        g.dailyArenaRules = std::move(rules);
        g.battleCameraType = cameraType;
        // Comes last because the scene's hazards follow the arena name and rules written above.
        // The cast gives null when the opened scene is not an ArenaScene, so callers assert on the
        // result first.
        auto* arena = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        return arena;
    }
    // Looks the data up on each call instead of caching it, since open makes new game data and a
    // reference kept from before a second open would be out of date.
    GameData& game() { return *GlobalVars::get().gameData; }
    // Collects the spikes of one scene-tree group. The tests use "spikes", "spikesLeft" and
    // "spikesRight"; nodes in a group that are not a Spike are skipped.
    std::vector<game::Spike*> spikes(std::string_view group) {
        std::vector<game::Spike*> out;
        for (engine::Node* n : world.tree().getNodesInGroup(group))
            if (auto* s = dynamic_cast<game::Spike*>(n)) out.push_back(s);
        return out;
    }

    // The camera type the opened game was saved with.
    int cameraType = 3;
    harness::GameWorld world;
};

// Runs its rows on a single arena: each pass rewrites the panel's inputs and calls setupRulesPanel
// again. A new input needs a reset in the loop, or its value leaks into the rows after it.
TEST_F(ArenaHazards, RulesPanelNamesTheRulesInForce) {
    ArenaScene* arena = open("ARENA_CLIFFS_OF_CARNAGE", {"RULE_STANDARD"});
    ASSERT_NE(arena, nullptr);
    auto* panel = arena->uiNode("RulesPanel");
    ASSERT_NE(panel, nullptr);
    enum class Kind { REGULAR, TRAINING, CHAMPION, BOSS_RUSH };
    struct Row {
        std::vector<std::string> rules;
        double temperature;
        Kind kind;
        int round;  // survival or boss-rush round
        std::string expected;
        bool shown;
        const char* why;
    };
    const std::string fb = tr("RULE_FIRST_BLOOD");
    // The expected text is built from the same translation keys as the panel's, so rewording a
    // translation does not break the rows.
    const std::string freezing = tr("TEMPERATURE_FREEZING") + " : " + tr("FREEZING_NORMAL");
    const std::string heat = tr("TEMPERATURE_HEAT_WAVE") + " : " + tr("HEAT_WAVE_NORMAL");
    // Text and visibility are checked apart. The champion row expects the first-blood text to be
    // written while the panel stays hidden, whereas the plain standard row expects an empty text
    // as well. The time-limit row lists its rules in the opposite order to the expected lines,
    // which proves that the panel sorts them itself.
    const Row rows[] = {
        {{"RULE_STANDARD"}, 0, Kind::REGULAR, 0, "", false, "nothing special: the panel stays hidden"},
        {{"RULE_FIRST_BLOOD"}, 0, Kind::REGULAR, 0, fb, true, "one rule"},
        {{"RULE_TIME_LIMIT_20", "RULE_FIRST_BLOOD"}, 0, Kind::REGULAR, 0, fb + "\n" + tr("RULE_TIME_LIMIT_20"), true,
         "rules in the panel's own order, each on its line"},
        {{"RULE_SURVIVAL"}, 0, Kind::REGULAR, 2,
         tr("SURVIVAL_ROUND") + " 2 " + tr("OF") + " 4.", true, "the survival round of four"},
        {{"RULE_FIRST_BLOOD"}, -0.6, Kind::REGULAR, 0, freezing + "\n" + fb, true, "the cold comes first"},
        {{"RULE_STANDARD"}, 0.5, Kind::REGULAR, 0, heat, true, "a heat wave at exactly 0.5"},
        {{"RULE_FIRST_BLOOD"}, -0.6, Kind::TRAINING, 0, freezing, true, "training shows only the temperature"},
        {{"RULE_FIRST_BLOOD"}, 0, Kind::CHAMPION, 0, fb, false, "a champion battle never shows the panel"},
        {{"RULE_STANDARD"}, 0, Kind::BOSS_RUSH, 7, tr("BOSS_RUSH_ROUND_X") + " VII | " + tr("DIFF_NORMAL") + " | ", true,
         "boss-rush rounds in Roman numerals"},
        {{"RULE_STANDARD"}, 0, Kind::BOSS_RUSH, 101, tr("BOSS_RUSH_ROUND_X") + " 101 | " + tr("DIFF_NORMAL") + " | ", true,
         "past a hundred in plain digits"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        GameData& g = game();
        g.dailyArenaRules = r.rules;
        g.temperature = r.temperature;
        // Only regular rows pass their round on as a survival round. The boss-rush rows read
        // theirs from bossRushTotalRounds, so 7 becomes VII and 101 stays in digits.
        g.currentSurvivalRound = r.kind == Kind::REGULAR ? r.round : 0;
        g.bossRushTotalRounds = r.round;
        g.bossDifficultyLevel = 3;
        g.arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        // A training row sets both this flag and the battle type below. Its first-blood rule then
        // drops out of the expected text and only the freezing line remains.
        arena->isTrainingBattle = r.kind == Kind::TRAINING;
        g.setBattleType(r.kind == Kind::TRAINING   ? GameData::TRAINING_DUMMY
                        : r.kind == Kind::CHAMPION ? GameData::ARENA_CHAMPION_BATTLE
                                                   : GameData::REGULAR_BATTLE);
        game::GameModes::get().setGameMode(r.kind == Kind::BOSS_RUSH ? game::GameModes::gameModes::BOSS_RUSH
                                                                     : game::GameModes::gameModes::SOLO_CORVALON3);
        arena->setupRulesPanel();
        std::string expected = r.expected;
        // The boss-rush line ends with the current time, which is known only at run time, so it is
        // appended here and not stored in the table.
        if (r.kind == Kind::BOSS_RUSH) expected += game::TomeOfTime::getCurrentTime(true, false);
        EXPECT_EQ(arena->rulesPanelText(), expected);
        EXPECT_EQ(panel->isVisible(), r.shown);
    }
    EXPECT_TRUE(arena->isSurvivalBattle) << "set by the survival and boss-rush rows, never cleared";
    // The game mode belongs to a singleton, so the last row's boss rush would otherwise carry over
    // into later tests in the same process.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
}

// Sets the AI's remaining turns by hand and rebuilds the panel, so the thresholds are reached
// without playing any turns.
TEST_F(ArenaHazards, TurnsLeftCountDownAndTintThePanel) {
    ArenaScene* arena = open("ARENA_CLIFFS_OF_CARNAGE", {"RULE_TIME_LIMIT_20"});
    ASSERT_NE(arena, nullptr);
    game::BattleAI* ai = arena->getBattleAI();
    ASSERT_NE(ai, nullptr);
    auto* background = dynamic_cast<engine::CanvasItem*>(arena->uiNode("RulesPanel/Background"));
    ASSERT_NE(background, nullptr);
    struct Row {
        std::int64_t left;
        bool counted;
        engine::Color tint;
        const char* why;
    };
    const engine::Color white{1, 1, 1, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    // The order of the rows matters. At 0 the panel leaves its tint alone, so the red expected
    // there is the one set by the row for 1; moved to the front, that row would no longer find
    // red.
    const Row rows[] = {
        {20, true, white, "a long way to go"},   {7, true, white, "still calm"},
        {6, true, yellow, "yellow from six"},    {4, true, yellow, "yellow down to four"},
        {3, true, red, "red from three"},        {1, true, red, "the last counted turn"},
        {0, false, red, "the last turn shows no count and keeps its colour"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ai->turnsRemaining = r.left;
        arena->setupRulesPanel();
        // The separator and label are part of the suffix, so a count of 0 cannot match the end of
        // a text that finishes in 20.
        const std::string count = " | " + tr("TURNS_LEFT") + " : " + std::to_string(r.left);
        const std::string& text = arena->rulesPanelText();
        EXPECT_EQ(text.ends_with(count), r.counted) << text;
        EXPECT_EQ(background->getModulate(), r.tint);
    }
}

// A chasm needs both an arena that has one and the chasm rule; the second and third rows each take
// away one of the two.
TEST_F(ArenaHazards, TheChasmOpensOnlyWhereTheArenaHasOne) {
    struct Row {
        std::string_view arena;
        std::vector<std::string> rules;
        bool chasm;
        const char* why;
    };
    const Row rows[] = {
        {"ARENA_CLIFFS_OF_CARNAGE", {"RULE_CHASM"}, true, "a chasm arena under the chasm rule"},
        {"ARENA_CLIFFS_OF_CARNAGE", {"RULE_STANDARD"}, false, "no rule, no chasm"},
        {"ARENA_ULTRATUS_ARENA", {"RULE_CHASM"}, false, "an arena without a chasm ignores the rule"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Each row opens the arena anew, because the chasm is decided while the scene is set up.
        ArenaScene* arena = open(r.arena, r.rules);
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->hasChasm, r.chasm);
        auto* left = arena->getNode<engine::Node2D>("Ground/Hazards/ChasmLeft");
        auto* right = arena->getNode<engine::Node2D>("Ground/Hazards/ChasmRight");
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->isVisible(), r.chasm);
        // Read after open, which creates a new enemy. SHOVE is expected only together with a
        // chasm, so the skill must not appear in the other two arenas.
        const auto* skills = game().enemyGladiatorObject->mySkills.get();
        EXPECT_EQ(skills->checkForSkill(game::TomeOfSkills::SHOVE), r.chasm) << "the computer learns to push";
        if (r.chasm) {
            EXPECT_EQ(arena->arenaChasmLeftX, game::ArenaParallax::CHASM_LEFT_X);
            EXPECT_EQ(arena->arenaChasmRightX, game::ArenaParallax::CHASM_RIGHT_X);
            // The nodes are placed by offsets from the chasm's edges, 380 to the left of the left
            // edge and 80 to the left of the right one, so a node's position is not the edge
            // itself.
            EXPECT_EQ(left->getPosition().x, game::ArenaParallax::CHASM_LEFT_X - 380);
            EXPECT_EQ(right->getPosition().x, game::ArenaParallax::CHASM_RIGHT_X - 80);
        } else {
            EXPECT_EQ(arena->arenaChasmLeftX, -100000) << "beyond any position: no fighter is ever next to it";
            EXPECT_EQ(arena->arenaChasmRightX, 100000);
        }
    }
}

TEST_F(ArenaHazards, SpikesRiseOnTheirCountdownAndBloodyTheirSide) {
    ArenaScene* arena = open("ARENA_ULTRATUS_ARENA", {"RULE_SPIKES"});
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->hasSpikes);
    // The four rows lie symmetrically around this centre, one fifth of arenaRightX: an inner pair
    // 540 away and an outer pair 2040 away.
    const double c = arena->arenaRightX * 0.2;
    EXPECT_EQ(arena->spikesPosLeftX, c - 540);
    EXPECT_EQ(arena->spikesPosRightX, c + 540);
    EXPECT_EQ(arena->spikesPosLeftX2, c - 2040);
    EXPECT_EQ(arena->spikesPosRightX2, c + 2040);
    // The countdown is drawn while frames run, so it can be checked only after stepping; its value
    // varies between 2 and 12.
    world.stepFrames(2);
    EXPECT_GE(arena->spikesCountdown, 2);
    EXPECT_LE(arena->spikesCountdown, 12);

    // Before the battle runs, only a forced tick moves the clock.
    const std::int64_t before = arena->spikesCountdown;
    arena->updateHazardSpikes();
    EXPECT_EQ(arena->spikesCountdown, before);
    // From here on plain ticks count as well as forced ones.
    arena->getBattleAI()->battleInProgress = true;

    // Replaces the varying countdown with a known one: the first tick takes 2 to 1 and changes
    // nothing, the second reaches 0, raises the spikes and sets the countdown to 2 again.
    arena->spikesCountdown = 2;
    arena->updateHazardSpikes();
    EXPECT_FALSE(arena->spikesUp) << "one tick short";
    arena->updateHazardSpikes();
    ASSERT_TRUE(arena->spikesUp) << "the tick that reaches exactly 0 raises them";
    EXPECT_EQ(arena->spikesCountdown, 2);
    for (game::Spike* s : spikes("spikes")) EXPECT_TRUE(s->spikesAreUp);

    game::Gladiator* hero = arena->heroGladiator;
    hero->setPosition({static_cast<float>(c), hero->getPosition().y});
    EXPECT_FALSE(arena->checkHitSpikes(hero)) << "between the rows";
    // Stands 100 beyond the outer right row, which still counts as a hit. The hit marks the inner
    // right row too, although the hero is 1600 away from it.
    hero->setPosition({static_cast<float>(c + 2040 + 100), hero->getPosition().y});
    EXPECT_TRUE(arena->checkHitSpikes(hero)) << "in the far right row";
    for (game::Spike* s : spikes("spikesRight")) EXPECT_TRUE(s->bloodied()) << "both right rows are bloodied";
    for (game::Spike* s : spikes("spikesLeft")) EXPECT_FALSE(s->bloodied());

    // The countdown still stands at 2, so a plain tick would not bring it to 0; forcing lowers the
    // spikes at once.
    arena->updateHazardSpikes(true);
    EXPECT_FALSE(arena->spikesUp) << "a forced tick lowers them";
    for (game::Spike* s : spikes("spikes")) EXPECT_FALSE(s->spikesAreUp);
    EXPECT_FALSE(arena->checkHitSpikes(hero)) << "lowered spikes hurt nobody";
    world.stepFrames(2);
    EXPECT_GE(arena->spikesCountdown, 2) << "a new countdown, a frame later";
    EXPECT_LE(arena->spikesCountdown, 12);
}

TEST_F(ArenaHazards, TheDicePanelStopsOnceAndPaysANaturalTwenty) {
    ArenaScene* arena = open("ARENA_CLIFFS_OF_CARNAGE", {"RULE_STANDARD"});
    ASSERT_NE(arena, nullptr);
    struct Row {
        // Empty for the first-turn dice and set for a chasm save. The header test below asks
        // whether a value is present, so false still selects ROLL_NEEDED.
        std::optional<bool> special;
        std::int64_t needed, roll;
        std::int64_t shownNeeded;
        std::string result;
        std::int64_t stars;
        const char* why;
    };
    // The needed number is clamped to 1 to 20 before the roll is compared with it. For example, 25
    // becomes 20, so a 19 is BAD and a 20 is GOOD, while -3 becomes 1 and even a roll of 1 is
    // enough.
    const Row rows[] = {
        {std::nullopt, 11, 11, 11, "GOOD", 0, "the number needed is enough"},
        {std::nullopt, 11, 10, 11, "BAD", 0, "one short"},
        {std::nullopt, -3, 1, 1, "GOOD", 0, "needed below 1 counts as 1"},
        {std::nullopt, 25, 19, 20, "BAD", 0, "needed above 20 counts as 20"},
        {std::nullopt, 25, 20, 20, "GOOD", 2, "a natural 20 on the first turn pays two stars"},
        {false, 9, 20, 9, "GOOD", 0, "never stars on a chasm save"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auto* dice = arena->getUILayer()->addChild(std::make_unique<game::D20Dice>());
        dice->setAsBattleDice(true, r.special);
        dice->startRolling(r.needed, r.roll);
        EXPECT_EQ(dice->diceRollNeeded, r.shownNeeded);
        const std::string key = r.special ? "ROLL_NEEDED" : "ROLL_DICE";
        EXPECT_EQ(dice->headerText(), engine::format(tr(key), {std::to_string(r.shownNeeded)}));
        int announced = 0;
        std::string heard;
        auto slot = game::SignalManager::get().d20DiceRolled.connect([&](const std::string& res) {
            ++announced;
            heard = res;
        });
        // Taken before the dice stop, so the later comparison measures only what this roll paid,
        // whatever earlier rows added.
        const std::int64_t stars = game().myGladiatorObject->stars;
        dice->stopRolling();
        // The second stop must change nothing: the signal is still heard once and the stars are
        // paid once.
        dice->stopRolling();
        EXPECT_EQ(dice->result(), r.result);
        EXPECT_EQ(dice->bonusStarsShowing(), r.stars > 0);
        world.advanceSeconds(1.0);
        EXPECT_EQ(announced, 1) << "pressed twice, stopped once";
        EXPECT_EQ(heard, r.result);
        EXPECT_EQ(game().myGladiatorObject->stars, stars + r.stars);
        // The slot captures this pass's local variables by reference, so it must be gone before
        // they go out of scope, as the signal itself lives on.
        slot.disconnect();
    }
}

// The camera button steps through the camera types, at most once in twenty drawn frames; the
// zoomed-out type (kept from a saved game) stops the depth scrolling and shows the wide-screen
// bars until the button moves on to the classic camera.
TEST_F(ArenaHazards, TheCameraButtonStepsTypesAndLocksForTwentyFrames) {
    // Has to be set before open, which copies it into the game data.
    cameraType = 6;
    ArenaScene* arena = open("ARENA_CLIFFS_OF_CARNAGE", {"RULE_STANDARD"});
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(0.5);
    ASSERT_TRUE(world.pressButton(game::D20Dice::BUTTON_ROLL));
    world.advanceSeconds(1.5);
    ASSERT_TRUE(arena->uiNode("CameraControl")->isVisible()) << "back once the dice are done";
    EXPECT_FALSE(arena->arenaParallax->parallaxOn());
    EXPECT_TRUE(arena->uiNode("WideScreenBars")->isVisible());
    ASSERT_TRUE(world.pressButton(ArenaScene::BTN_CAMERA));
    EXPECT_EQ(game().battleCameraType, 1);
    EXPECT_TRUE(arena->arenaParallax->parallaxOn());
    EXPECT_FALSE(arena->uiNode("WideScreenBars")->isVisible());
    world.stepFrames(17);  // past the screen's own quarter-second press gate
    // The press result is not asserted, because the point is that the camera type stays at 1.
    world.pressButton(ArenaScene::BTN_CAMERA);
    EXPECT_EQ(game().battleCameraType, 1) << "a second press within twenty frames does nothing";
    // With the 17 frames above this makes 21, just past the lock of twenty, so the next press
    // moves from 1 to 3 and skips 2.
    world.stepFrames(4);
    ASSERT_TRUE(world.pressButton(ArenaScene::BTN_CAMERA));
    EXPECT_EQ(game().battleCameraType, 3) << "cinema is never chosen by the button";
}

}  // namespace
