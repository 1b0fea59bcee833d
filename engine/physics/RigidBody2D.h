#pragma once

// A body moved by the physics world: gravity (scaled per body), impulses and velocities in
// pixel units. Its node follows the body after every step; moving the node by hand moves the
// body there on the next step. The mass is 1 kg unless set, whatever the shapes' size.

#include "engine/physics/CollisionObject2D.h"

namespace engine {

class RigidBody2D : public CollisionObject2D {
public:
    explicit RigidBody2D(std::string name = "RigidBody2D") : CollisionObject2D(std::move(name)) {}

    [[nodiscard]] BodyKind bodyKind() const override { return BodyKind::DYNAMIC; }

    void setMass(float kilograms);
    [[nodiscard]] float getMass() const { return mass_; }
    void setGravityScale(float scale);
    [[nodiscard]] float getGravityScale() const { return gravityScale_; }
    // Pixels per second.
    void setLinearVelocity(Vec2 velocity);
    [[nodiscard]] Vec2 getLinearVelocity() const;
    // Radians per second, clockwise on screen.
    void setAngularVelocity(float radiansPerSecond);
    [[nodiscard]] float getAngularVelocity() const;
    // Changes the velocity by impulse / mass (px/s); `offset` from the node's origin, in
    // canvas directions, adds spin.
    void applyImpulse(Vec2 impulse, Vec2 offset = {});
    void applyTorqueImpulse(float impulse);
    // A body that has come to rest sleeps until something touches it.
    [[nodiscard]] bool isSleeping() const;

protected:
    void bodyCreated() override;
    void shapesChanged() override;

private:
    // Kept here too, so values set before the body exists apply when it is made.
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace engine
