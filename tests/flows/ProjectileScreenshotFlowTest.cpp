// Pictures of what flies in a fight, for looking at: a fire ball and an arrow in flight, and
// the blood of a huge hit with its splashes.

#include "game/battle/ArenaScene.h"
#include "game/battle/Projectile.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

namespace {

using ProjectileScreenshot = harness::ArenaStage;

TEST_F(ProjectileScreenshot, ShotsInFlightAndBlood) {
    harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA, {.playerLevel = 1});
    ASSERT_NE(openAndRoll(), nullptr);
    frames(200);
    auto* arena = currentArena();
    ASSERT_NE(arena, nullptr);
    game::Gladiator* hero = arena->heroGladiator;
    game::Gladiator* enemy = arena->enemyGladiator;
    // Far enough apart that the shots are seen on their way.
    enemy->setPosition({hero->getPosition().x + 900, enemy->getPosition().y});
    arena->createProjectile(hero->weaponNode, hero, nullptr, enemy, nullptr, game::TomeOfSkills::FIRE_BALL_3);
    auto bow = enemy->myGladiatorObject->myInventory->addItemToInventoryByID(10401);
    arena->createProjectile(enemy->weaponNode, enemy, bow, hero);
    frames(4);
    shot("projectile_in_flight.png");
    arena->doBloodSplat(game::TomeOfKnowledge::shakeSizes::HUGE, enemy, nullptr, true);
    frames(12);
    shot("blood_huge_hit.png");
}

}  // namespace
