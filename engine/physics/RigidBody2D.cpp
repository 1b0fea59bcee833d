/*
 * Carries settings between the node's fields and its Box2D body, converting pixels to metres for
 * linear values. Setters store the value first and pass it on if a body exists; bodyCreated()
 * replays the stored values on a new one. Velocity getters read the live body, since stepping does
 * not update the fields.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

void RigidBody2D::bodyCreated() {
    b2Body* b = body();
    if (!b) return;
    b->SetGravityScale(gravityScale_);
    b->SetLinearVelocity(b2Vec2(toMetres(velocity_.x), toMetres(velocity_.y)));
    b->SetAngularVelocity(angularVelocity_);
    shapesChanged();
}

void RigidBody2D::shapesChanged() {
    b2Body* b = body();
    if (!b) return;
    // The shapes give the shape of the mass; the mass itself is ours.
    b2MassData data;
    // With mass_ 1 and shapes weighing 4, ratio is 0.25, so the inertia is quartered too and spin
    // stays in proportion. Without shape mass there is nothing to scale, and dividing would fail.
    b->GetMassData(&data);
    if (data.mass > 0.0f) {
        float ratio = mass_ / data.mass;
        data.I *= ratio;
        data.mass = mass_;
        b->SetMassData(&data);
    }
}

void RigidBody2D::setMass(float kilograms) {
    // Zero or less becomes 0.001, keeping the division in applyImpulse() finite.
    mass_ = kilograms > 0.0f ? kilograms : 0.001f;
    shapesChanged();
}

void RigidBody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = body()) {
        b->SetGravityScale(scale);
        // A sleeping body is not integrated, so new gravity would go unnoticed.
        b->SetAwake(true);
    }
}

void RigidBody2D::setLinearVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = body()) b->SetLinearVelocity(b2Vec2(toMetres(v.x), toMetres(v.y)));
}

Vec2 RigidBody2D::getLinearVelocity() const {
    if (b2Body* b = body()) return {toPixels(b->GetLinearVelocity().x), toPixels(b->GetLinearVelocity().y)};
    return velocity_;
}

void RigidBody2D::setAngularVelocity(float w) {
    angularVelocity_ = w;
    if (b2Body* b = body()) b->SetAngularVelocity(w);
}

float RigidBody2D::getAngularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity();
    return angularVelocity_;
}

void RigidBody2D::applyImpulse(Vec2 impulse, Vec2 offset) {
    b2Body* b = body();
    if (!b) {
        velocity_ += impulse / mass_;
        return;
    }
    b2Vec2 point = b->GetPosition() + b2Vec2(toMetres(offset.x), toMetres(offset.y));
    b->ApplyLinearImpulse(b2Vec2(toMetres(impulse.x), toMetres(impulse.y)), point, true);
}

void RigidBody2D::applyTorqueImpulse(float impulse) {
    // Angular impulse holds length squared, hence two conversions: 10000 becomes 1.
    if (b2Body* b = body()) b->ApplyAngularImpulse(toMetres(toMetres(impulse)), true);
}

bool RigidBody2D::isSleeping() const {
    b2Body* b = body();
    return b && !b->IsAwake();
}

}  // namespace engine
