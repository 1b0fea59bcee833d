// Pictures of the battle's cut-scenes for looking at: an inspired and a stressed fighter, and
// the moon flight of the final champion's battle.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CutScenesScreenshot = harness::ArenaStage;

// A new game whose next battle is a regular one or the final champion's, started at once.
void newBattle(bool finalChampion) {
    game::GameData& g = harness::newNoonFight(finalChampion ? "ARENA_ULTRATUS_ARENA" : "ARENA_CLIFFS_OF_CARNAGE", {.developerMode = true});
    if (finalChampion) g.enemyGladiatorObject->championID = game::TomeOfChampions::ULTRATUS_OMEGA;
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
        auto* arena = currentArena();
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
    auto* arena = currentArena();
    ASSERT_NE(arena, nullptr);
    game::Gladiator* champion = arena->enemyGladiator;
    champion->myGladiatorObject->currentHealth = 0;
    game::routines::checkForDeath(*champion, false);
    frames(60);
    shot("cutscene_champion_falls.png");
    frames(60 * 3 + 60 + 30);
    shot("cutscene_moon_flight.png");
}

}  // namespace
