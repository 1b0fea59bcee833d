// Pictures of the battle's cut-scenes for looking at: an inspired and a stressed fighter, and
// the moon flight of the final champion's battle.

#include "game/battle/ArenaScene.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CutScenesScreenshot = harness::ScreenshotStage;
using game::GlobalVars;

// A new game whose next battle is a regular one or the final champion's, started at once.
void newBattle(bool finalChampion) {
    auto& gv = GlobalVars::get();
    gv.createNewGameData();
    gv.zenMaster = true;
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    g.myGladiatorObject->characterLevel = 10;
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    g.setupNewGladiatorObject(false, false, true);
    if (finalChampion) g.enemyGladiatorObject->championID = game::TomeOfChampions::ULTRATUS_OMEGA;
    g.arenaName = finalChampion ? "ARENA_ULTRATUS_ARENA" : "ARENA_CLIFFS_OF_CARNAGE";
    g.currentHour = 12;
    g.battlesFoughtToday = 3;
    g.dailyArenaRules = {"RULE_STANDARD"};
}

TEST_F(CutScenesScreenshot, SpiritStatesAndTheMoonFlight) {
    struct Spirit {
        const char* type;
        double spirit;
        const char* file;
    };
    for (const Spirit& s : {Spirit{"galvanized", 100, "cutscene_spirit_inspired.png"},
                            Spirit{"anguished", -100, "cutscene_spirit_stressed.png"}}) {
        newBattle(false);
        open(game::SceneNames::ARENA_SCENE);
        frames(60);
        auto* arena = dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene());
        ASSERT_NE(arena, nullptr);
        game::GladiatorObject& g = *arena->heroGladiator->myGladiatorObject;
        g.spiritType = s.type;
        g.currentSpirit = s.spirit;
        arena->doSpiritCutScene(arena->heroGladiator);
        frames(30);
        shot(s.file);
    }
    newBattle(true);
    open(game::SceneNames::ARENA_SCENE);
    frames(60);
    auto* arena = dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    game::Gladiator* champion = arena->enemyGladiator;
    champion->myGladiatorObject->currentHealth = 0;
    champion->checkForDeath(false);
    frames(60);
    shot("cutscene_champion_falls.png");
    frames(60 * 3 + 60 + 30);
    shot("cutscene_moon_flight.png");
}

}  // namespace
