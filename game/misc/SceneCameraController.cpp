/*
 * Gives a camera its own ScreenShake child and reads the player's setting at each request, so
 * switching it off blocks new shakes but leaves a running one.
 */
#include "game/misc/SceneCameraController.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/ScreenShake.h"

namespace game {

SceneCameraController::SceneCameraController() : engine::Camera2D("Camera2D") {
    shake_ = addChild(std::make_unique<ScreenShake>());
}

void SceneCameraController::doScreenShake(int shakeSize) {
    if (!GlobalVars::get().settings().doScreenShake) return;
    if (shake_) shake_->start(shakeSize);
}

}  // namespace game
