#pragma once

// A compass needle that turns to face a heading, the short way round.

#include "engine/render/Sprite.h"

#include <memory>

namespace engine {
class Tween;
}

namespace game {

class Compass : public engine::Sprite {
public:
    static constexpr double TURN_SECONDS = 0.05;

    Compass();
    // Turns the needle to minus nextAngle degrees.
    void updateCompass(double nextAngle);

private:
    std::shared_ptr<engine::Tween> turn_;
};

}  // namespace game
