// Pictures of the battle camera for looking at: the opponent followed from afar, the player
// followed when the fighters stand far apart, the zoomed-out view and a huge shake.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleCameraController.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BattleCameraScreenshot = harness::ArenaStage;
using game::CameraTypes;

// Stages a fresh fight for each row, moves the opponent to a set distance from the player and
// saves a picture once the camera has had time to react; the one check made here is that the arena
// opened, as the pictures are judged by eye.
TEST_F(BattleCameraScreenshot, FollowingZoomedOutAndShaking) {
    struct Shot {
        int type;
        float apart;
        bool hugeShake;
        const char* file;
    };
    const Shot shots[] = {
        {CameraTypes::ACTION, 299, false, "camera_action.png"},
        {CameraTypes::FOLLOW_ENEMY, 600, false, "camera_follow_enemy.png"},
        {CameraTypes::ACTION, 1400, false, "camera_far_apart_follows_player.png"},
        {CameraTypes::ZOOMED_OUT, 900, false, "camera_zoomed_out.png"},
        {CameraTypes::ACTION, 299, true, "camera_huge_shake.png"},
    };
    for (const Shot& s : shots) {
        // The type has to be set before the arena opens, because the camera is set up from it
        // then.
        harness::newNoonFight("ARENA_CLIFFS_OF_CARNAGE", {.developerMode = true}).battleCameraType = s.type;
        open(game::SceneNames::ARENA_SCENE);
        frames(60);
        auto* arena = currentArena();
        ASSERT_NE(arena, nullptr);
        const engine::Vec2 h = arena->heroGladiator->getPosition();
        arena->enemyGladiator->setPosition({h.x + s.apart, h.y});
        frames(10);
        if (s.hugeShake) {
            arena->doScreenShake(game::TomeOfKnowledge::shakeSizes::HUGE);
            // Four frames catch the view in mid-shake; a wait of 0.6 seconds, as in the flow test,
            // would show it at rest.
            frames(4);
        }
        shot(s.file);
    }
}

}  // namespace
