/*
 * Turns the needle with a short rotation tween; a new heading kills the turn still running, and 90
 * degrees becomes a target of about -1.57 radians.
 */
#include "game/panels/Compass.h"

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

#include <numbers>

namespace game {

Compass::Compass() { setName("Compass"); }

void Compass::updateCompass(double nextAngle) {
    if (turn_) turn_->kill();
    const auto target = static_cast<float>(-nextAngle * std::numbers::pi / 180.0);
    turn_ = createTween();
    turn_->tweenRotation([this] { return getRotation(); }, [this](float r) { setRotation(r); }, target, TURN_SECONDS)
        .setTrans(engine::Trans::QUAD)
        .setEase(engine::Ease::IN_OUT);
}

}  // namespace game
