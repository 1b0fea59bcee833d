// Pictures of what flies in a fight, for looking at: a fire ball and an arrow in flight, and
// the blood of a huge hit with its splashes.

#include "game/battle/ArenaScene.h"
#include "game/battle/Projectile.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/SceneTree.h"

#include "support/ScreenshotStage.h"

#include <gtest/gtest.h>

namespace {

using ProjectileScreenshot = harness::ScreenshotStage;
using game::GlobalVars;

TEST_F(ProjectileScreenshot, ShotsInFlightAndBlood) {
    auto& gv = GlobalVars::get();
    gv.createNewGameData();
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    g.setupNewGladiatorObject(false, false, true);
    g.arenaName = std::string(game::TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA);
    g.dailyArena = g.arenaName;
    g.currentHour = 12;
    g.battlesFoughtToday = 3;
    g.dailyArenaRules = {"RULE_STANDARD"};
    open(game::SceneNames::ARENA_SCENE);
    frames(45);
    press("ButtonRoll");
    frames(200);
    auto* arena = dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene());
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
