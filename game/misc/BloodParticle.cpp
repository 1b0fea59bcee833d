/*
 * Builds a small physics body whose alpha animation doubles as its lifetime: when that animation
 * finishes, the drop queues its own removal. The constructor makes the body, sprite and animation,
 * setup gives the drop its colour, scale, velocity and chasm listeners, and entering the tree
 * starts the clock. A chasm hit only moves the same animation forward, so both ways out end in the
 * one finished handler.
 */
#include "game/misc/BloodParticle.h"

#include "game/battle/ArenaGround.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area2D.h"
#include "engine/render/Sprite.h"

namespace game {

BloodParticle::BloodParticle(std::string name) : engine::RigidBody2D(std::move(name)) {
    engine::CollisionShape shape = engine::CollisionShape::circle(3);
    shape.friction = 1.0f;
    addShape(shape);
    setMass(0.05f);
    ArenaGround::makeDebris(*this);
    picture = createChild<engine::Sprite>("Sprite");
    picture->setTexturePath(DROP_PICTURE);
    lifeAnimation = createChild<engine::AnimationPlayer>("LifeAnimation");
    auto life = std::make_shared<engine::Animation>();
    life->setLength(LIFE_SECONDS);
    // The second key holds the alpha at 1 up to 2.8 s; without it the drop would fade evenly from
    // birth. The fade takes the last 0.7 s.
    life->track(".", "modulate:a").add(0, 1.0f).add(CHASM_SKIP_TO, 1.0f).add(LIFE_SECONDS, 0.0f);
    lifeAnimation->addAnimation(std::string(LIFE_ANIMATION), std::move(life));
    lifeAnimation->animationFinished.connect(this, [this](const std::string&) { queueFree(); });
}

void BloodParticle::setup(Gladiator* whichGladiator, bool splatter) {
    const GladiatorObject* record = whichGladiator ? whichGladiator->myGladiatorObject.get() : nullptr;
    if (splatter) {
        // Most drops fly out behind the fighter.
        const double vy = JEXUtils::randomBetween(-0.5 * RandomVelocity, RandomVelocity, true);
        const bool faceLeft = record && record->facingLeft();
        // With RandomVelocity at 500, a fighter facing left gives vx from -125 to 500, mostly to
        // the right, and any other gives -500 to 125. A missing fighter or record counts as not
        // facing left.
        const double vx = faceLeft ? JEXUtils::randomBetween(-0.25 * RandomVelocity, RandomVelocity, true)
                                   : JEXUtils::randomBetween(-RandomVelocity, 0.25 * RandomVelocity, true);
        launchVelocity = {static_cast<float>(vx), static_cast<float>(vy)};
    } else {
        launchVelocity = {0, 250};
    }
    picture->setModulate(colorFromHtml(record ? record->bloodColorHex : "ffff0000"));
    dropScale = static_cast<float>(JEXUtils::randomBetween(0.1, 1.0, true));
    picture->setScale({dropScale, dropScale});
    setLinearVelocity(launchVelocity);

    // The arena is reached through its services interface and cast across to a node to find
    // "Ground". If a step gives null, the drop just gets no chasm listeners.
    auto* screen = whichGladiator ? dynamic_cast<ArenaServices*>(whichGladiator->arena) : nullptr;
    auto* arenaNode = dynamic_cast<engine::Node*>(screen);
    engine::Node* ground = arenaNode ? arenaNode->getNode("Ground") : nullptr;
    if (screen && screen->hasChasm && ground) {
        chasmLeft_ = ArenaGround::chasmArea(*ground, true)->bodyEntered.connect(
            this, [this](engine::CollisionObject2D* b) { doProjectileHitChasm(b); });
        chasmRight_ = ArenaGround::chasmArea(*ground, false)->bodyEntered.connect(
            this, [this](engine::CollisionObject2D* b) { doProjectileHitChasm(b); });
    }
}

void BloodParticle::enterTree() {
    engine::RigidBody2D::enterTree();
    // A drop that enters the tree again with "Life" still current is not started over.
    if (lifeAnimation->getCurrentAnimation().empty()) lifeAnimation->play(LIFE_ANIMATION);
}

void BloodParticle::doProjectileHitChasm(engine::CollisionObject2D* entered) {
    // The areas report whatever body enters, so each drop has to pick itself out. The flag keeps a
    // second entry from winding a running fade back to 2.8 s.
    if (entered != this || hitChasm) return;
    hitChasm = true;
    lifeAnimation->seek(CHASM_SKIP_TO, true);
}

}  // namespace game
