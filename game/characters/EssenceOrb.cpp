/*
 * Builds the orb from two sprites, two particle emitters and one animation, then ties its opacity
 * to the fighter's essence. setupOrb binds the fighter and starts the appearance, but process
 * waits for orbReady before it reads the record. Running out of essence leads to destroyOrb, which
 * can also be called from outside; orbDestroyed makes the break happen once.
 */
#include "game/characters/EssenceOrb.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

namespace {

constexpr engine::Color ESSENCE_BLUE{0.45f, 0.65f, 1.0f, 1};

// One recipe serves two emitters: a one-shot burst that throws 40 particles out at once, and a
// slow cloud of 16 that drifts upwards. Both start switched off.
engine::Particles* makeParticles(engine::Node& parent, const char* name, bool burst) {
    auto* p = parent.createChild<engine::Particles>(name);
    p->setAmount(burst ? 40 : 16);
    p->setLifetime(burst ? 0.9f : 1.4f);
    p->setOneShot(burst);
    p->setExplosiveness(burst ? 1.0f : 0.0f);
    p->setSpread(180);
    p->setInitialVelocity(burst ? 160.0f : 12.0f, burst ? 320.0f : 30.0f);
    p->setGravity({0, burst ? 200.0f : -20.0f});
    p->setEmissionExtents({burst ? 10.0f : 70.0f, burst ? 10.0f : 90.0f});
    p->setScale(burst ? 3.0f : 2.0f, burst ? 6.0f : 4.0f);
    p->setScaleEnd(0.2f);
    p->setColor(ESSENCE_BLUE);
    p->setEmitting(false);
    return p;
}

}  // namespace

EssenceOrb::EssenceOrb() : engine::Node2D("EssenceOrb") {
    glow_ = createChild<engine::Sprite>("EssenceOrbGlow");
    glow_->setTexturePath(GLOW_PICTURE);
    orb_ = createChild<engine::Sprite>("EssenceOrbSprite");
    orb_->setTexturePath(ORB_PICTURE);
    orbParticles_ = makeParticles(*this, "OrbParticles", false);
    explosion_ = makeParticles(*this, "ExplosionParticles", true);
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto appear = std::make_shared<engine::Animation>(0.5);
    // Tracks find their targets by the child names given above, so a renamed sprite needs its
    // track renamed too.
    appear->track("EssenceOrbSprite", "scale").add(0, engine::Vec2{0.2f, 0.2f}).add(0.35, engine::Vec2{1.1f, 1.1f}).add(0.5, engine::Vec2{1, 1});
    appear->track("EssenceOrbGlow", "modulate:a").add(0, 0.0f).add(0.5, 1.0f);
    player_->addAnimation("Appear", std::move(appear));
    setProcess(true);
}

EssenceOrb::~EssenceOrb() = default;

void EssenceOrb::fitToFighter() {
    const Gladiator* g = myGladiator.get();
    const engine::Skeleton* rig = g != nullptr ? g->skeleton() : nullptr;
    // The rig's y scale is negative for an upright fighter, hence the absolute value. A rig at -1
    // gives 1.7, the same as no rig.
    const float s = (rig != nullptr ? std::abs(rig->getScale().y) : 1.0f) + 0.7f;
    setScale({s, s});
}

void EssenceOrb::setupOrb(Gladiator* _gladiator) {
    myGladiator = engine::NodeHandle<Gladiator>(_gladiator);
    fitToFighter();
    // Starting at the limit lets the first ready frame through, as 31 > 30.
    counter = counterMax;
    orbParticles_->setEmitting(true);
    explosion_->setEmitting(false);
    JEXSoundManager::get().playSFX("EssenceOrbCreate");
    player_->play("Appear");
}

double EssenceOrb::nextAlpha(double alpha, double target) {
    double a = alpha + (target > alpha ? 0.01 : target < alpha ? -0.01 : 0.0);
    // Snapping ends the fade early: toward 0.5, an alpha of 0.8 becomes 0.79, but 0.58 steps to
    // 0.57 and lands on 0.5. A target of 0 stops at MIN_ALPHA.
    if (std::abs(a - target) < 0.1) a = target;
    return std::clamp(a, MIN_ALPHA, 1.0);
}

void EssenceOrb::process(double /*delta*/) {
    if (!orbReady) return;
    if (++counter <= counterMax) return;
    if (orbDestroyed) return;
    Gladiator* g = myGladiator.get();
    if (g == nullptr || !g->myGladiatorObject) return;
    const GladiatorObject& record = *g->myGladiatorObject;
    essencePerc = JEXUtils::getPercent(record.currentEssence, record.maxEssence);
    eAlphaNext = essencePerc / 100.0;
    eAlpha = nextAlpha(eAlpha, eAlphaNext);
    fitToFighter();
    setModulate({1, 1, 1, static_cast<float>(eAlpha)});
    // The break depends on the essence itself, since the opacity stays at 0.2 or above.
    if (essencePerc == 0) destroyOrb();
}

void EssenceOrb::destroyOrb() {
    if (orbDestroyed) return;
    orbDestroyed = true;
    orb_->hide();
    glow_->hide();
    // The fade sits on the parent node, so it is lifted here or the explosion would be drawn faded
    // too.
    setModulate({1, 1, 1, 1});
    orbParticles_->setEmitting(false);
    if (Gladiator* g = myGladiator.get(); g != nullptr && g->myGladiatorObject) {
        GladiatorObject& record = *g->myGladiatorObject;
        // Clearing the shield calls back into this orb, which is broken already.
        if (record.myStatusEffects) record.myStatusEffects->clearStatusEffect(TomeOfStatusEffects::statusEffectTypes::ESSENCE_SHIELD);
        record.currentEssence = 0;
    }
    JEXSoundManager::get().playSFX("EssenceOrbBreak");
    explosion_->restart();
    explosion_->setEmitting(true);
    removeAfterBurst();
}

engine::Task<> EssenceOrb::removeAfterBurst() {
    // The burst's particles live 0.9 seconds, so one second lets them finish before the node goes.
    co_await engine::delay(1.0);
    queueFree();
}

}  // namespace game
