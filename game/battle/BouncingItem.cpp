/*
 * Throws a heart, a limb or another picture through the arena as a physics body, with a shadow
 * that slides along the floor beneath it. The constructor builds the nodes, but physicsProcess
 * does nothing until setupItem has picked the launch by kind and set isActive. From then on one
 * tick counter, lifeSpan, decides when the item fades and is freed. doHitChasm brings the end
 * closer by moving that counter.
 */
#include "game/battle/BouncingItem.h"

#include "game/battle/ArenaGround.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace game {

namespace {

// Ties the fade's length to the removal countdown, taking 60 physics ticks as one second, so that
// the item is freed as the fade ends.
constexpr double FADE_SECONDS = static_cast<double>(BouncingItem::REMOVAL_DELAY) / 60.0;

// The shadow lies slanted on the floor: its horizontal axis dips by half the item's scale.
class SlantedShadow : public engine::Sprite {
public:
    using engine::Sprite::Sprite;
    float slant = 0;
    [[nodiscard]] engine::Transform2D getTransform() const override {
        engine::Transform2D t = engine::Sprite::getTransform();
        // Added to the finished transform, so the dip does not turn with the shadow's rotation.
        t.b += slant;
        return t;
    }
};

}  // namespace

BouncingItem::BouncingItem(std::string name) : engine::Node2D(std::move(name)) {
    setPhysicsProcess(true);
    body = createChild<engine::RigidBody2D>("RigidBody2D");
    engine::CollisionShape shape = engine::CollisionShape::circle(14);
    shape.restitution = 0.45f;
    shape.friction = 0.7f;
    body->addShape(shape);
    ArenaGround::makeDebris(*body);
    // The picture hangs on the body and follows its flight and spin, whereas the shadow is the
    // item's own child and has to be moved by physicsProcess.
    bounceSprite = body->createChild<engine::Sprite>("BounceSprite");
    bloodParticles = bounceSprite->createChild<engine::Particles>("BloodParticles");
    bloodParticles->setEmitting(false);
    bloodParticles->setAmount(40);
    bloodParticles->setLifetime(0.8f);
    bloodParticles->setDirection({0, 1});
    bloodParticles->setSpread(40);
    bloodParticles->setInitialVelocity(20, 80);
    bloodParticles->setGravity({0, 600});
    bloodParticles->setScale(1.0f, 2.0f);
    shadow = addChild(std::make_unique<SlantedShadow>("Shadow"));
    shadow->setModulate({0, 0, 0, 0.35f});
    animationPlayer = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fade = std::make_shared<engine::Animation>();
    fade->setLength(FADE_SECONDS);
    fade->track(".", "modulate:a").add(0, 1.0f).add(FADE_SECONDS, 0.0f);
    animationPlayer->addAnimation(std::string(FADE_ANIMATION), std::move(fade));
}

void BouncingItem::setupItem(ArenaServices* _arena, engine::Node* whichNode, engine::Vec2 pos, bool facingLeft,
                             double itemScale, std::string_view iCol, std::string_view bCol, engine::Node* ground) {
    arena = _arena;
    isLimb = !iCol.empty();
    // An itemScale of 1 gives 0.5 here: the picture is scaled 0.5 by 0.5, the shadow 0.5 by 0.15,
    // and the slant is 0.25.
    const auto scale = static_cast<float>(itemScale * 0.5);
    // A heart given an item colour sets both flags, so the heart is tested first and the limb
    // steps below exclude it.
    isHeart = whichNode && whichNode->getName() == "heart";
    double across = 0, up = 0;
    if (isHeart) {
        across = static_cast<double>(JEXUtils::randomBetween(-100, 100));
        up = static_cast<double>(JEXUtils::randomBetween(-700, -350));
        maxLifeSpan = 600;
    } else if (isLimb) {
        across = static_cast<double>(JEXUtils::randomBetween(300, 350));
        up = static_cast<double>(JEXUtils::randomBetween(-300, -250));
    } else {
        across = static_cast<double>(JEXUtils::randomBetween(110, 350));
        up = static_cast<double>(JEXUtils::randomBetween(-250, -50));
    }
    if (isHeart && GlobalVars::get().settings().doBloodFX) {
        bloodParticles->setColor(colorFromHtml(bCol.empty() ? "ffff0000" : bCol));
        bloodParticles->setEmitting(true);
    }
    // Away from the side the fighter faces.
    if (!facingLeft) across = -across;
    // For a fighter facing right, a drawn 320 across and -280 up become -1280 and -1120, with a
    // spin of -128.
    if (isLimb && !isHeart) {
        bounceSprite->setModulate(colorFromHtml(iCol));
        across *= 4;
        up *= 4;
    }
    body->setPosition(pos);
    body->setLinearVelocity({static_cast<float>(across), static_cast<float>(up)});
    body->setAngularVelocity(static_cast<float>(0.1 * across));

    // Null or a node that is not a sprite leaves both textures as they are.
    if (auto* picture = dynamic_cast<engine::Sprite*>(whichNode)) {
        bounceSprite->setTexture(picture->getTexture());
        shadow->setTexture(picture->getTexture());
        bounceSprite->setFlipH(picture->isFlippedH());
    }
    bounceSprite->setScale({scale, scale});
    shadow->setScale({scale, scale * 0.3f});
    // The cast holds because the constructor makes shadow a SlantedShadow.
    static_cast<SlantedShadow*>(shadow)->slant = scale * 0.5f;
    shadow->setPosition({pos.x, SHADOW_Y});

    isActive = true;
    if (ground) {
        (void)ArenaGround::contactArea(*ground);
        if (arena && arena->hasChasm)
            for (bool left : {true, false})
                contacts_.push_back(ArenaGround::chasmArea(*ground, left)->bodyEntered.connect(
                    this, [this](engine::CollisionObject2D* b) { doHitChasm(b); }));
    }
}

void BouncingItem::doHitChasm(engine::CollisionObject2D* entered) {
    // Other bodies may enter the areas too; only this item's first entry counts.
    if (entered != body || hitChasm) return;
    hitChasm = true;
    // The next tick counts on to maxLifeSpan + 1 and passes the equality test there, so no fade
    // starts: the item falls on for REMOVAL_DELAY ticks and is then freed.
    lifeSpan = maxLifeSpan;
    // Deferred because this runs inside a physics signal, where shapes should not be changed
    // directly.
    body->setShapeDisabledDeferred(0, true);
}

void BouncingItem::physicsProcess(double /*delta*/) {
    if (!isActive) return;
    shadow->setPosition({body->getPosition().x, SHADOW_Y});
    shadow->setRotation(body->getRotation());
    lifeSpan += 1;
    // Tested for equality so that the ending starts once. A limb is freed here without a fade; a
    // heart, at tick 600, or another item fades and stays for REMOVAL_DELAY more ticks.
    if (lifeSpan == maxLifeSpan) {
        if (isLimb || isHeart) bloodParticles->finishCycle();
        if (isLimb && !isHeart) {
            isActive = false;
            queueFree();
            return;
        }
        animationPlayer->play(FADE_ANIMATION);
    }
    if (lifeSpan >= maxLifeSpan + REMOVAL_DELAY) {
        isActive = false;
        queueFree();
    }
}

}  // namespace game
