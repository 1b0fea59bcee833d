#pragma once

// The visible flight of a ranged attack: an arrow, a gun's shot, a thrown weapon, a spell bolt
// or the emptied bottle a fighter tosses after drinking. It flies from the shooter at the
// target on the arena's physics world, notices whether it struck the target, the ground or a
// chasm, and reports exactly once through SignalManager::projectileHitSomething; the arena
// resolves the attack on that report, so the shooter's round waits for it.
//
// The root stays at the arena's origin, so the body's position is an arena position (the
// camera follows `body`). Children: "RigidBody2D" (the body) with "BounceSprite", "Shadow",
// "AnimationPlayer" ("FadeOutBoucingItem").
//
// Besides the landing rules every shot reports a miss as soon as it falls into a chasm or
// leaves the arena before any contact, so a round never waits for a shot that is gone.

#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
class Gladiator;
class InventoryItem;

class Projectile : public engine::Node2D {
public:
    static constexpr std::string_view FADE_ANIMATION = "FadeOutBoucingItem";
    static constexpr float SHADOW_Y = 570.0f;
    // Past the floor's bounds by this much (or this far below the stage) a shot has left.
    static constexpr double LEAVE_MARGIN = 640.0;
    static constexpr double LEAVE_BELOW_Y = 1200.0;

    explicit Projectile(std::string name = "Projectile");

    // --- life ---
    std::int64_t lifeSpan = 0;
    std::int64_t maxLifeSpan = 1000;
    std::int64_t finalLifeSpan = 180;
    bool isActive = false;

    // --- what flies ---
    engine::Vec2 startPos;
    engine::NodeHandle<Gladiator> aimingGladiator;
    engine::NodeHandle<Gladiator> targetGladiator;
    ArenaServices* arena = nullptr;
    std::shared_ptr<InventoryItem> weaponItem;
    std::shared_ptr<InventoryItem> extraItem;
    std::int64_t skillID = 0;
    double xVel = 0;
    double yVel = 0;
    engine::Vec2 vel;
    double rotAmt = 0;
    double rotRand = 0;
    bool isThrowingWeapon = false;
    bool isItem = false;
    bool isArrow = false;
    bool isPotion = false;
    bool isSpell = false;
    bool isGun = false;  // the weapon is a gun (a thrown gun too)
    bool isFire = false;
    bool isFrost = false;
    bool isPoison = false;
    bool isNecrotic = false;
    bool flyingLeft = false;
    engine::Vec2 muzzleOffset;

    // --- contacts and the report ---
    bool hitTarget = false;
    bool hitGround = false;
    bool hitChasm = false;
    bool leftArena = false;
    bool throwSignal = false;
    bool destroyed = false;

    // --- looks ---
    std::string projectileTexture;
    bool additiveDrawing = false;
    bool pictureShown = true;
    engine::NodeHandle<engine::Particles> particleSystem;
    bool particlesTrackBullet = true;
    double particleAmount = 0;
    double particleScale = 1;
    double particleVelocity = 0;
    double particleLifeSpan = 1;
    // The spell's rank from its name ("FIRE_BALL_3" is 3), 0 for none.
    int spellRank = 0;

    engine::RigidBody2D* body = nullptr;
    engine::Sprite* bounceSprite = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::AnimationPlayer* animationPlayer = nullptr;

    // Launches a shot from `pos` by aGlad at tGlad: a skill id makes a spell bolt, else an item
    // a thrown item, else a weapon shot. `ground` is the arena's "Ground". A thrown item stays
    // inert for one idle frame, until its draw arrives.
    void setupItem(ArenaServices* _arena, engine::Node* ground, engine::Vec2 pos, std::shared_ptr<InventoryItem> wItem,
                   Gladiator* aGlad, Gladiator* tGlad, std::shared_ptr<InventoryItem> eItem = nullptr,
                   std::int64_t _skillID = 0);

    void doHitTarget(engine::CollisionObject2D* entered);
    void doProjectileHitGround(engine::CollisionObject2D* entered);
    void doProjectileHitChasm(engine::CollisionObject2D* entered);
    void destroyProjectile();

    void physicsProcess(double delta) override;

    // The rank a skill key carries ("POISON_CLOUD_1" is 1), 0 for none.
    [[nodiscard]] static int rankOf(std::string_view skillName);

private:
    void launchSpell(double distance);
    void launchWeaponShot(double distance);
    engine::Task<> launchThrownItem(engine::NodeHandle<Gladiator> shooter);
    // Steps 5 to 9 of the launch, once the speeds are known.
    void finishLaunch();
    void makeTrail(std::string_view trailName);
    void report(bool struck, bool bounceOnGround);
    void checkLeftArena();
    [[nodiscard]] bool overChasm() const;

    engine::NodeHandle<engine::Node> ground_;
    std::vector<engine::ScopedConnection> contacts_;
    std::string trailName_;
};

}  // namespace game
