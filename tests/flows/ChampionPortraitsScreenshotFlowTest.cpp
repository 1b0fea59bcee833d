// A picture of a training battle on the arena screen, for looking at the dummy's portrait on
// its panel.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/ScreenshotStage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ChampionPortraitsScreenshot = harness::ScreenshotStage;

// Builds a training battle by hand, with hero, dummy, arena, hour and rules, then opens the arena
// screen and saves a picture of it; apart from loading the dummy it asserts nothing itself.
TEST_F(ChampionPortraitsScreenshot, TrainingDummyPanel) {
    auto& gv = game::GlobalVars::get();
    gv.createNewGameData();
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    auto dummy = std::make_shared<game::GladiatorObject>();
    // An empty result counts as a failed load, just like false.
    ASSERT_TRUE(game::SaveGamesData::get().doLoadGladiator(game::TomeOfChampions::TRAINING_DUMMY, *dummy, true).value_or(false));
    // Opponent, arena, hour and rules are all in the game data before open(), since the scene is
    // built from them.
    g.enemyGladiatorObject = dummy;
    g.arenaName = std::string(game::TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA);
    g.dailyArena = g.arenaName;
    g.currentHour = 12;
    g.dailyArenaRules = {"RULE_STANDARD"};
    open(game::SceneNames::ARENA_SCENE);
    // Gives the screen ninety frames to build up before the picture is taken.
    frames(90);
    shot("arena_training_dummy.png");
}

}  // namespace
