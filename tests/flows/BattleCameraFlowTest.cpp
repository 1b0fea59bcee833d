// The battle camera on the arena screen: it is set up with the chosen type, frames the fighters
// by it, watches the fighter whose round begins, follows a shot and comes back when it lands,
// follows the player when the fighters stand far apart, and shakes under the setting.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleCameraController.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/ScreenShake.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "support/GameWorld.h"

#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using game::ArenaScene;
using game::CameraTypes;
using game::GameData;
using game::GlobalVars;

// Sets up a battle through the game's own data, opens the arena and reads the camera's type,
// position, focus and shake back from the live scene. The order in open matters: the game data
// comes first, then both fighters and the day's fields, and the scene last, so that it finds them
// ready. The tests then move a fighter or a shot by hand, step frames so the camera can react, and
// compare. Settings and game data sit in singletons, so a value changed there outlives the
// fixture.
class BattleCameraFlow : public ::testing::Test {
protected:
    // A regular battle on the Cliffs with the camera type the game was saved with.
    ArenaScene* open(int cameraType, bool shakeSetting = true) {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        game::SettingsData::get().doScreenShake = shakeSetting;
        GlobalVars::get().createNewGameData();
        GameData& g = game();
        g.setupNewGladiatorObject(true);
        if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
        g.setupNewGladiatorObject(false);
        g.arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        g.currentHour = 12;
        g.battlesFoughtToday = 3;
        g.dailyArenaRules = {"RULE_STANDARD"};
        g.battleCameraType = cameraType;
        // The cast gives null when the opened scene is not an ArenaScene, so the tests assert the
        // pointer before using it.
        return dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
    }
    // The developer mode starts the battle at once with the player's round, which waits for
    // the player's command.
    ArenaScene* openInPlayersRound(int cameraType) {
        GlobalVars::get().zenMaster = true;
        ArenaScene* arena = open(cameraType);
        world.advanceSeconds(1.0);
        return arena;
    }
    GameData& game() { return *GlobalVars::get().gameData; }
    // The shake test ends its last pass with the setting off; without this reset a later test in
    // the same process could start with shakes disabled.
    void TearDown() override { game::SettingsData::get().doScreenShake = true; }

    harness::GameWorld world;
};

TEST_F(BattleCameraFlow, TheArenaFramesTheFightersByTheChosenType) {
    enum class Framed { MIDPOINT, HERO, ENEMY };
    struct Row {
        int type;
        Framed framed;
        const char* why;
    };
    const Row rows[] = {
        {CameraTypes::CLASSIC, Framed::MIDPOINT, "classic"},
        {CameraTypes::ACTION, Framed::MIDPOINT, "action"},
        {CameraTypes::FOLLOW_HERO, Framed::HERO, "follow the player"},
        {CameraTypes::FOLLOW_ENEMY, Framed::ENEMY, "follow the opponent"},
        {CameraTypes::ZOOMED_OUT, Framed::MIDPOINT, "zoomed out"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ArenaScene* arena = open(r.type);
        ASSERT_NE(arena, nullptr);
        world.stepFrames(3);
        game::BattleCameraController* camera = arena->camera;
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->isCurrent());
        EXPECT_DOUBLE_EQ(camera->mediumRange, 800);
        // The ACTION row holds only while the fighters' starting gap is too small to switch the
        // camera to the player, as a gap of 1500 does in the next test.
        EXPECT_EQ(camera->getCameraType(), r.type);
        const float hx = arena->heroGladiator->getPosition().x;
        const float ex = arena->enemyGladiator->getPosition().x;
        EXPECT_DOUBLE_EQ(arena->gladiatorDistanceX, std::abs(ex - hx)) << "the camera's measure";
        // With the player at x 400 and the opponent at 700, MIDPOINT wants 550, HERO 400 and ENEMY
        // 700.
        const float want = r.framed == Framed::HERO ? hx : r.framed == Framed::ENEMY ? ex : (hx + ex) / 2;
        EXPECT_FLOAT_EQ(camera->getPosition().x, want);
        // The view may pass each arena edge by 100: edges at 0 and 2000 give limits of -100 and
        // 2100.
        EXPECT_FLOAT_EQ(camera->getLimitLeft(), static_cast<float>(arena->arenaLeftX - 100));
        EXPECT_FLOAT_EQ(camera->getLimitRight(), static_cast<float>(arena->arenaRightX + 100));
    }
}

TEST_F(BattleCameraFlow, TheRoundsFighterIsWatchedAndFarApartThePlayerIsFollowed) {
    ArenaScene* arena = openInPlayersRound(CameraTypes::ACTION);
    ASSERT_NE(arena, nullptr);
    game::BattleAI* ai = arena->getBattleAI();
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(ai->battleInProgress);
    ASSERT_EQ(ai->activeGladiator, arena->heroGladiator);
    EXPECT_EQ(arena->camera->focusGladiator.get(), arena->heroGladiator)
        << "its round's start asks the camera to watch it";

    // The opponent walks far off: the focused fighter is followed, and the view goes with it.
    arena->camera->clearFocus();
    arena->heroGladiator->isActiveGladiator = true;
    const engine::Vec2 h = arena->heroGladiator->getPosition();
    // The same y keeps the gap purely horizontal, and 1500 lies well past the mediumRange of 800,
    // so a camera opened as ACTION reports FOLLOW_HERO instead.
    arena->enemyGladiator->setPosition({h.x + 1500, h.y});
    world.stepFrames(2);
    EXPECT_DOUBLE_EQ(arena->gladiatorDistanceX, 1500);
    EXPECT_EQ(arena->camera->getCameraType(), CameraTypes::FOLLOW_HERO);
    EXPECT_FLOAT_EQ(arena->camera->getPosition().x, h.x);
    // The position is compared exactly, but the screen centre also carries the shake: 12 is the
    // tiny shake's amplitude and 0.5 is slack. With the player at 600, 587.5 to 612.5 passes.
    EXPECT_NEAR(arena->camera->getScreenCenter().x, h.x, 12.0f + 0.5f) << "at most a tiny shake off";
}

TEST_F(BattleCameraFlow, AShotIsFollowedAndItsLandingBringsTheCameraBack) {
    ArenaScene* arena = openInPlayersRound(CameraTypes::CLASSIC);
    ASSERT_NE(arena, nullptr);
    auto* shot = arena->createChild<engine::Node2D>("TestShot");
    const engine::Vec2 h = arena->heroGladiator->getPosition();
    shot->setPosition({h.x + 40, h.y - 200});
    arena->camera->trackProjectile(shot);
    // One frame after each move must be enough for the camera to stand exactly at the shot's x, so
    // any smoothing or lag in the tracking would fail here.
    for (float dx : {60.0f, 120.0f, 200.0f}) {
        shot->setPosition({h.x + dx, h.y - 150});
        world.stepFrames(1);
        EXPECT_EQ(arena->camera->getCameraType(), CameraTypes::PROJECTILE);
        EXPECT_FLOAT_EQ(arena->camera->getPosition().x, h.x + dx);
    }
    // A thrown item that misses does nothing more than bring the camera back.
    auto thrown = std::make_shared<game::InventoryItem>();
    arena->doProjectileHit(arena->enemyGladiator, false, false, thrown);
    // Read before another frame is stepped, so the hit call itself has to restore the type.
    EXPECT_EQ(arena->camera->getCameraType(), CameraTypes::CLASSIC);
    EXPECT_EQ(arena->camera->focusGladiator.get(), arena->enemyGladiator);
    // queueFree removes the node later, so a frame is stepped before the last check. The camera
    // must then stand at the midpoint, although the hit put its focus on the opponent.
    shot->queueFree();
    world.stepFrames(1);
    const float mid = (arena->heroGladiator->getPosition().x + arena->enemyGladiator->getPosition().x) / 2;
    EXPECT_FLOAT_EQ(arena->camera->getPosition().x, mid);
}

TEST_F(BattleCameraFlow, TheSetUpShakeObeysTheSetting) {
    for (bool setting : {true, false}) {
        SCOPED_TRACE(setting ? "shake on" : "shake off");
        ArenaScene* arena = open(CameraTypes::ACTION, setting);
        ASSERT_NE(arena, nullptr);
        game::ScreenShake* shake = arena->camera->screenShake();
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->isShaking(), setting) << "the tiny shake of the set-up";
        if (setting) {
            EXPECT_DOUBLE_EQ(shake->amplitude, 12);
        }
        // A new shake is asked for while the first may still run. With the setting off the request
        // must start nothing; with it on, the shake must be over within 0.6 seconds and leave no
        // offset behind.
        arena->doScreenShake(game::TomeOfKnowledge::shakeSizes::HUGE);
        EXPECT_EQ(shake->isShaking(), setting);
        world.advanceSeconds(0.6);
        EXPECT_FALSE(shake->isShaking());
        EXPECT_FLOAT_EQ(arena->camera->getOffset().x, 0);
    }
}

}  // namespace
