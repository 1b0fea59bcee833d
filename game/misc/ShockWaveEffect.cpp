/*
 * Plays a shock wave as a small state machine: expanding, then fading, then idle after reset().
 * process() advances it in steps counted by calls, and applyLook() copies size and strength to the
 * ring sprite after each change.
 */
#include "game/misc/ShockWaveEffect.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <memory>

namespace game {

ShockWaveEffect::ShockWaveEffect(std::string name) : engine::Node2D(std::move(name)) {
    ring_ = createChild<engine::Sprite>("Ring");
    ring_->setTexturePath(RING_PICTURE);
    ring_->setMaterial(std::make_shared<engine::Material>(std::string(DISTORTION_PROGRAM)));
    setProcess(true);
    // A newly made effect plays one wave of its own where it stands.
    expanding = true;
    applyLook();
}

void ShockWaveEffect::reset() {
    size = 0.0;
    strength = maxOffsetStrength;
    expanding = false;
    fading = false;
    applyLook();
}

void ShockWaveEffect::doShockwave(engine::Vec2 pos, double pwr) {
    // Must come first, since reset() clears the expanding flag set below.
    reset();
    power = pwr * 0.025;
    setPosition(pos);
    expanding = true;
}

void ShockWaveEffect::process(double /*delta*/) {
    if (expanding) {
        if (size < maxSize) {
            // With pwr 1 the step is 0.025, so reaching 3.0 takes about 120 calls.
            size += power;
        } else {
            expanding = false;
            fading = true;
        }
    }
    if (fading) {
        strength -= offsetDecreaseSpeed;
        // From 0.578 in steps of 0.05, the twelfth step goes below 0.01 and ends the wave.
        if (strength <= 0.01) reset();
    }
    applyLook();
}

void ShockWaveEffect::applyLook() {
    const auto s = static_cast<float>(size);
    ring_->setScale({s, s});
    const bool live = expanding || fading;
    ring_->setVisible(live && size > 0);
    ring_->getMaterial()->setShaderParam("offsetStrength", static_cast<float>(std::max(0.0, strength)));
    ring_->setModulate({1, 1, 1, static_cast<float>(std::clamp(strength / maxOffsetStrength, 0.0, 1.0) * 0.6)});
}

}  // namespace game
