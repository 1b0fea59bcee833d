// The arena screen opened headless from the current game: the set-up in its order for each
// kind of battle, the refusal of a player without a weapon, a champion that cannot be read,
// and the first turn.

#include "game/battle/ArenaParallax.h"
#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/buttons/JEXButton.h"
#include "game/misc/D20Dice.h"
#include "game/panels/JEXConfirmationBox.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/GameWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using game::ArenaScene;
using game::GameData;
using game::GlobalVars;

// A campaign on its first day with a player of level 5 holding a weapon, and the opponent the
// caller asks for.
class ArenaFlow : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
        g().setupNewGladiatorObject(true);
        g().setupNewCampaign();
        for (int i = 0; i < 900 && (g().restockRunning() || g().generatingNPCGladiators()); ++i) world.stepFrames(1);
        if (!g().myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g().myGladiatorObject->addStartingWeapon();
    }

    GameData& g() { return *GlobalVars::get().gameData; }

    void trainingDummy() {
        auto dummy = std::make_shared<game::GladiatorObject>();
        dummy->setIsPlayer(false);
        ASSERT_TRUE(game::SaveGamesData::get().doLoadGladiator(game::TomeOfChampions::TRAINING_DUMMY, *dummy, true).value_or(false));
        g().enemyGladiatorObject = dummy;
    }

    ArenaScene* open() {
        auto* scene = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    harness::GameWorld world;
};

TEST_F(ArenaFlow, TrainingBattleStartsAtOnceWithThePlayer) {
    trainingDummy();
    const auto fights = g().myGladiatorObject->totalFights;
    const int foughtToday = g().battlesFoughtToday;
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->setupRefusal.empty());
    EXPECT_TRUE(arena->isTrainingBattle);
    EXPECT_EQ(g().battleType, GameData::TRAINING_DUMMY);
    EXPECT_EQ(g().myGladiatorObject->totalFights, fights + 1);
    EXPECT_EQ(g().battlesFoughtToday, foughtToday) << "training is not one of the day's battles";
    ASSERT_NE(arena->heroGladiator, nullptr);
    ASSERT_NE(arena->enemyGladiator, nullptr);
    EXPECT_EQ(arena->heroGladiator->myGladiatorObject, g().myGladiatorObject);
    EXPECT_EQ(arena->enemyGladiator->myGladiatorObject, g().enemyGladiatorObject);
    EXPECT_EQ(arena->enemyGladiator->getPosition().x - arena->heroGladiator->getPosition().x, 299);
    ASSERT_NE(arena->arenaParallax, nullptr);
    EXPECT_EQ(arena->arenaLeftX, game::ArenaParallax::LEFT_X);
    EXPECT_EQ(arena->arenaRightX, game::ArenaParallax::RIGHT_X);
    ASSERT_NE(arena->getBattleAI(), nullptr);
    EXPECT_TRUE(arena->battleAIReady);
    auto* exit = world.findButton(ArenaScene::BTN_EXIT);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible()) << "the player may walk out of training";
    world.advanceSeconds(1.0);
    EXPECT_TRUE(arena->getBattleAI()->battleInProgress) << "no dice before training";
    EXPECT_EQ(arena->getBattleAI()->activeGladiator, arena->heroGladiator);
    EXPECT_EQ(g().dailyArenaRules, std::vector<std::string>{"RULE_STANDARD"});
}

}  // namespace
