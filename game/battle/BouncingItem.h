#pragma once

// A piece flung off a fighter: a picture of a lost limb, a torn-out heart or a broken-off
// armour piece. It flies backwards and up, spins, bounces on the arena's floor over its shadow
// and goes: a limb piece vanishes after 120 frames, an armour piece fades from then, a heart
// bleeds (blood setting on) for 600 frames and then fades. One that enters a chasm drops
// through the floor and goes 100 frames later.
//
// Children: "RigidBody2D" (the body) with "BounceSprite" (and its "BloodParticles"), "Shadow",
// "AnimationPlayer" ("FadeOutBoucingItem").

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/render/Node2D.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class AnimationPlayer;
class CollisionObject2D;
class Particles;
class RigidBody2D;
class Sprite;
}  // namespace engine

namespace game {

class ArenaServices;

class BouncingItem : public engine::Node2D {
public:
    static constexpr std::string_view FADE_ANIMATION = "FadeOutBoucingItem";
    static constexpr float SHADOW_Y = 580.0f;
    static constexpr std::int64_t REMOVAL_DELAY = 100;

    explicit BouncingItem(std::string name = "BouncingItem");

    std::int64_t lifeSpan = 0;
    std::int64_t maxLifeSpan = 120;
    bool isActive = false;
    bool isLimb = false;
    bool isHeart = false;
    bool hitChasm = false;
    ArenaServices* arena = nullptr;
    engine::Particles* bloodParticles = nullptr;

    engine::RigidBody2D* body = nullptr;
    engine::Sprite* bounceSprite = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::AnimationPlayer* animationPlayer = nullptr;

    // Flings the picture of whichNode from pos. A tint colour (iCol) makes a limb piece, tinted
    // unless it is the heart; bCol colours the heart's blood. `ground` is the arena's "Ground"
    // (its chasm areas, and the floor made when missing); none for a piece without a floor.
    void setupItem(ArenaServices* _arena, engine::Node* whichNode, engine::Vec2 pos, bool facingLeft, double itemScale,
                   std::string_view iCol = "", std::string_view bCol = "", engine::Node* ground = nullptr);
    void doHitChasm(engine::CollisionObject2D* entered);

    void physicsProcess(double delta) override;

private:
    std::vector<engine::ScopedConnection> contacts_;
};

}  // namespace game
