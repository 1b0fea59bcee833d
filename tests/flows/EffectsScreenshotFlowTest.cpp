// Pictures of the effects layer in a fight, for looking at: bursts and sheets on both fighters
// in the heat of the infernal caverns, and a storm over the cliffs.

#include "game/battle/ArenaScene.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/misc/FXCanvas.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTime.h"

#include "engine/core/SceneTree.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

namespace {

using EffectsScreenshot = harness::ArenaStage;
using game::GlobalVars;
using FX = game::SpecialFX::effects;

// A new game whose next battle is at noon in this arena and weather.
void prepareFight(std::string_view arenaName, int weather) {
    harness::newNoonFight(arenaName).weather = weather;
}

TEST_F(EffectsScreenshot, EffectsPlayingInTheArena) {
    prepareFight(game::TomeOfArenas::arenas::ARENA_THE_INFERNAL_CAVERNS, game::TomeOfTime::HEATWAVE);
    auto* arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    frames(200);
    ASSERT_NE(arena->heroGladiator, nullptr);
    arena->doVisualFX(FX::HOLY_HEAL, arena->heroGladiator);
    arena->doVisualFX(FX::KNIGHTLY_RESOLVE, arena->heroGladiator);
    arena->doVisualFX(FX::METEOR_SHOWER, arena->enemyGladiator);
    frames(20);
    arena->doVisualFX(FX::IMMOLATED, arena->enemyGladiator);
    // The rest of a fight's show in the same picture: status rows, splats, the log and a shot.
    game::GladiatorObject& heroRecord = *arena->heroGladiator->myGladiatorObject;
    game::GladiatorObject& enemyRecord = *arena->enemyGladiator->myGladiatorObject;
    heroRecord.myStatusEffects->addStatusEffectByName("extra_strength", false, 5, 4);
    heroRecord.myStatusEffects->addStatusEffectByName("hastened", false, 2, 3);
    enemyRecord.myStatusEffects->addStatusEffectByName("immolated", true, 6, 3);
    splatBlowAndTick(*arena);
    arena->doFightLog(heroRecord.characterName + " casts a fire ball.", arena->heroGladiator);
    arena->doFightLog(enemyRecord.characterName + " is set alight.", arena->enemyGladiator);
    arena->createProjectile(arena->heroGladiator->weaponNode, arena->heroGladiator, nullptr, arena->enemyGladiator,
                            nullptr, game::TomeOfSkills::FIRE_BALL_3);
    frames(8);
    arena->hideCommandBar();
    shot("effects.png");
    arena->doVisualFX(FX::LIGHTNING_BOLT, arena->enemyGladiator, 3);
    arena->doVisualFX(FX::POISONED, arena->heroGladiator);
    frames(5);
    arena->hideCommandBar();
    shot("effects_bolt.png");

    prepareFight(game::TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE, game::TomeOfTime::STORM);
    arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    frames(200);
    arena->doVisualFX(FX::BLUE_FLASH, arena->heroGladiator);
    arena->doVisualFX(FX::GALE, arena->heroGladiator);
    auto* fx = arena->getNode<game::FXCanvas>("FXCanvas");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isStormy);
    fx->doLightningFlash();
    const engine::Vec2 hit = arena->enemyGladiator->getGlobalPosition();
    arena->doEffect(game::ArenaScene::Effects::SHOCKWAVE, {hit.x, hit.y - 150}, 3);
    frames(3);
    arena->hideCommandBar();
    shot("effects_storm.png");
    frames(15);
    shot("effects_shockwave.png");
}

}  // namespace
