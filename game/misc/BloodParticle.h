#pragma once

// One drop of blood: a small body tinted in the fighter's blood colour, sprayed out of a wound
// or let fall from a stump. Its life animation ("Life", 3.5 s) fades it from 2.8 s on and
// removes it at the end; a drop that falls into a chasm skips to the fade.

#include "engine/core/Signal.h"
#include "engine/physics/RigidBody2D.h"

#include <string_view>

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace game {

class Gladiator;

class BloodParticle : public engine::RigidBody2D {
public:
    static constexpr std::string_view LIFE_ANIMATION = "Life";
    static constexpr double LIFE_SECONDS = 3.5;
    static constexpr double CHASM_SKIP_TO = 2.8;
    static constexpr std::string_view DROP_PICTURE = "graphics/misc/bloodsplats/blood_drop.png";

    explicit BloodParticle(std::string name = "BloodParticle");

    double RandomVelocity = 500.0;
    bool hitChasm = false;
    // The velocity and scale set-up gave, for the tests and the debug panel.
    engine::Vec2 launchVelocity;
    float dropScale = 1.0f;

    engine::Sprite* picture = nullptr;
    engine::AnimationPlayer* lifeAnimation = nullptr;

    // Colour, size and velocity before the drop is added; listens to the chasm when the
    // fighter's arena has one.
    void setup(Gladiator* whichGladiator, bool splatter);
    void doProjectileHitChasm(engine::CollisionObject2D* entered);

    void enterTree() override;

private:
    engine::ScopedConnection chasmLeft_;
    engine::ScopedConnection chasmRight_;
};

}  // namespace game
