#pragma once

// The plain camera of screens outside the arena: it stands where it is put and offers the same
// shake as the battle camera, under the same screen-shake setting.

#include "engine/render/Camera2D.h"

namespace game {

class ScreenShake;

class SceneCameraController : public engine::Camera2D {
public:
    SceneCameraController();

    // Does nothing while the player's screen-shake setting is off.
    void doScreenShake(int shakeSize);
    [[nodiscard]] ScreenShake* screenShake() const { return shake_; }

private:
    ScreenShake* shake_ = nullptr;
};

}  // namespace game
