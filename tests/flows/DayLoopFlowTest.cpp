// A whole campaign day, headless, from a new campaign made from a stock record: the hub's new
// day, the arena entrance, a fight through the arena, back to the hub three hours later, the
// campfire and the next day with its pay and its new opponents; a lost fight that forces the
// rest; and a survival run of five fights that ends at the campfire.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/menus/CampfireScene.h"
#include "game/menus/FightSelectorScene.h"
#include "game/panels/D20Dice.h"
#include "game/panels/DoomsdayClock.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/panels/YouMustRestPanel.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ArenaScene;
using game::GlobalVars;
using game::SceneNames;

class DayLoopFlow : public ::testing::Test {
protected:
    void SetUp() override {
        harness::startCampaignDay(world);
        hero().characterName = "Aurelia";
    }

    game::GameData& g() { return *GlobalVars::get().gameData; }
    game::GladiatorObject& hero() { return *g().myGladiatorObject; }
    // Lets the background work (restock, the day's opponents) finish.
    void settle() {
        harness::settleCampaign(world, g());
    }
    void press(std::string_view name) {
        world.advanceSeconds(0.3);
        ASSERT_TRUE(world.pressButton(name)) << name;
    }
    std::vector<std::string> opponentNames() {
        std::vector<std::string> names;
        if (g().npcGladiatorsData)
            for (const auto& o : *g().npcGladiatorsData) names.push_back(o ? o->characterName : "");
        return names;
    }
    game::BattleCaravanScene* hub() { return dynamic_cast<game::BattleCaravanScene*>(world.tree().getCurrentScene()); }
    ArenaScene* arena() { return dynamic_cast<ArenaScene*>(world.tree().getCurrentScene()); }

    // The hub from its arrival to the column, through the new-day panel when it greets.
    void arriveAtHub() {
        awaitScene(SceneNames::BATTLE_CARAVAN_SCENE);
        world.advanceSeconds(2.0);
        settle();
        ASSERT_NE(hub(), nullptr);
        if (hub()->getNewDayPanel()->isVisible()) press("ButtonBeginNewDay");
        world.stepFrames(2);
        ASSERT_TRUE(hub()->getButtonsContainer()->isVisible());
    }
    // From the column through the arena entrance into the arena against slot `pick` (0: none).
    void enterArena(int pick) {
        press("ButtonFightSelector");
        awaitScene(SceneNames::FIGHT_SELECTOR_SCENE);
        world.advanceSeconds(1.5);
        if (pick > 0) {
            press("ButtonGladiator" + std::to_string(pick));
            world.advanceSeconds(0.6);
        }
        press(game::FightSelectorScene::BTN_TO_BATTLE);
        awaitScene(SceneNames::ARENA_SCENE);
    }
    // The fight from the first-turn roll to its end, decided by one blow: the loser's health
    // runs out and the arena's own end of battle follows. Then out through the exit.
    void fightAndLeave(bool playerWins) {
        ArenaScene* a = arena();
        ASSERT_NE(a, nullptr);
        // The day's first fight opens with the arena's introduction; the roll comes after it.
        bool rolled = false;
        for (int i = 0; i < 60 * 30 && !rolled; ++i) {
            world.stepFrames(1);
            rolled = world.pressButton(game::D20Dice::BUTTON_ROLL);
        }
        ASSERT_TRUE(rolled);
        world.advanceSeconds(1.0);
        game::Gladiator* loser = playerWins ? a->enemyGladiator : a->heroGladiator;
        loser->myGladiatorObject->currentHealth = 0;
        game::routines::checkForDeath(*loser, false);
        ASSERT_TRUE(a->battleIsOver);
        if (playerWins) {
            for (int i = 0; i < 600 && !a->getSpareOrKillPanel(); ++i) world.stepFrames(1);
            ASSERT_NE(a->getSpareOrKillPanel(), nullptr);
            press(game::SpareOrKillPanel::BUTTON_SPARE);
        }
        for (int i = 0; i < 60 * 30 && !a->exitButtonsShown; ++i) world.stepFrames(1);
        ASSERT_TRUE(a->exitButtonsShown);
        // No level-up is due in these days, so the roads stay the day's own.
        hero().currentXP = 0;
        hero().readyToLevelUp = false;
        press(ArenaScene::BTN_EXIT);
        world.advanceSeconds(3.0);
    }
    // Steps until that screen is current (at most ten seconds).
    void awaitScene(std::string_view name) {
        for (int i = 0; i < 600 && world.currentSceneName() != name; ++i) world.stepFrames(1);
        ASSERT_EQ(world.currentSceneName(), name);
    }
    void passTheNight() {
        awaitScene(SceneNames::CAMPFIRE_SCENE);
        world.advanceSeconds(game::CampfireScene::LONG_NIGHT_TIME + 2.5);
    }

    harness::GameWorld world;
};

TEST_F(DayLoopFlow, AWonFightReturnsThreeHoursLaterAndTheCampfireBeginsThePaidNextDay) {
    ASSERT_EQ(g().currentDay, 1);
    g().currentHour = 10;  // a morning spent in town
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    arriveAtHub();
    auto* clock = hub()->getDoomsdayClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisible()) << "the clock is back with the column";
    EXPECT_EQ(clock->label("ChampionsRemain")->getText(), "24");
    const std::vector<std::string> firstOpponents = opponentNames();
    ASSERT_EQ(firstOpponents.size(), 5U);

    enterArena(2);
    EXPECT_EQ(arena()->enemyGladiator->myGladiatorObject->characterName, firstOpponents[1]);
    fightAndLeave(true);
    EXPECT_EQ(hero().fightsWon, 1);
    EXPECT_EQ(g().currentHour, 13) << "a fight costs three hours";
    EXPECT_TRUE(hero().todaysFightsArray[1]);
    arriveAtHub();
    EXPECT_EQ(g().currentDay, 1) << "the same day goes on";
    EXPECT_EQ(opponentNames(), firstOpponents) << "no new opponents the same day";

    const std::int64_t gold = hero().gold;
    const std::int64_t stars = hero().stars;
    (void)hub()->doCampfireRoad();
    awaitScene(SceneNames::CAMPFIRE_SCENE);
    world.stepFrames(2);
    EXPECT_EQ(g().currentHour, game::CampfireScene::BEDTIME_HOUR) << "resting moves the clock on to the night";
    passTheNight();
    awaitScene(SceneNames::BATTLE_CARAVAN_SCENE);
    world.advanceSeconds(1.0);
    EXPECT_EQ(g().currentDay, 2);
    EXPECT_EQ(g().currentHour, 6);
    EXPECT_TRUE(hub()->getNewDayPanel()->isVisible()) << "the new day greets";
    EXPECT_FALSE(hub()->getDoomsdayClock()->isVisible()) << "the clock waits behind the new-day panel";
    EXPECT_EQ(hero().gold, gold + 100) << "the fight ended in the afternoon: the day's pay";
    EXPECT_EQ(hero().stars, stars + 2);
    settle();
    const std::vector<std::string> secondOpponents = opponentNames();
    ASSERT_EQ(secondOpponents.size(), 5U);
    EXPECT_NE(secondOpponents, firstOpponents) << "a new day, new opponents";
    EXPECT_EQ(hero().todaysFightsArray, std::vector<bool>(5, false));
    press("ButtonBeginNewDay");
    EXPECT_TRUE(hub()->getDoomsdayClock()->isVisible());
}

TEST_F(DayLoopFlow, ALostFightForcesTheRest) {
    g().currentHour = 8;
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    arriveAtHub();
    enterArena(5);
    fightAndLeave(false);
    EXPECT_EQ(hero().fightsLost, 1);
    awaitScene(SceneNames::CAMPFIRE_SCENE);
    auto* fire = dynamic_cast<game::CampfireScene*>(world.tree().getCurrentScene());
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->getYouMustRestPanel()->isVisible());
    EXPECT_EQ(fire->getYouMustRestPanel()->mainText()->getText(), engine::tr("YOUR_DAY_IS_OVER"));
    EXPECT_EQ(g().currentDay, 1) << "the panel comes before any rest";
    press("ButtonExit");
    passTheNight();
    EXPECT_EQ(world.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(g().currentDay, 2);
    EXPECT_FALSE(g().enforcedSlumber);
}

TEST_F(DayLoopFlow, ASurvivalRunOfFiveFightsEndsAtTheCampfire) {
    g().arenaName = "ARENA_THE_BONE_PIT";
    g().dailyArenaRules = {"RULE_SURVIVAL"};
    g().currentHour = 9;
    world.openScene(SceneNames::BATTLE_CARAVAN_SCENE);
    arriveAtHub();
    const std::vector<std::string> opponents = opponentNames();
    ASSERT_EQ(opponents.size(), 5U);
    enterArena(0);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        awaitScene(SceneNames::ARENA_SCENE);
        world.advanceSeconds(1.0);
        EXPECT_EQ(g().currentSurvivalRound, round);
        EXPECT_EQ(arena()->enemyGladiator->myGladiatorObject->characterName, opponents[static_cast<std::size_t>(round - 1)]);
        fightAndLeave(true);
    }
    EXPECT_EQ(hero().fightsWon, 5);
    EXPECT_EQ(g().currentSurvivalRound, 0);
    passTheNight();
    EXPECT_EQ(world.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(g().currentDay, 2) << "one night after the run";
    EXPECT_FALSE(g().enforcedSlumber);
}

}  // namespace
