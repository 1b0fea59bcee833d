#pragma once

// The orb around a fighter whose essence shield is up. Once ready it fades with the fighter's
// essence (never below a fifth), and when the essence runs out or the shield ends it breaks:
// the shield effect is cleared, the essence emptied, and after its burst the orb removes
// itself. Made by the fighter as its own child when it raises the shield.
//
// Elements: "EssenceOrbSprite", "EssenceOrbGlow", "OrbParticles", "ExplosionParticles" and the
// "AnimationPlayer" with "Appear".

#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

#include <string_view>

namespace engine {
class AnimationPlayer;
class Particles;
class Sprite;
}  // namespace engine

namespace game {

class Gladiator;

class EssenceOrb : public engine::Node2D {
public:
    static constexpr int counterMax = 30;
    static constexpr std::string_view ORB_PICTURE = "graphics/ui/misc/essence_orb.png";
    static constexpr std::string_view GLOW_PICTURE = "graphics/ui/misc/essence_orb_glow.png";
    static constexpr double MIN_ALPHA = 0.2;

    EssenceOrb();
    ~EssenceOrb() override;

    engine::NodeHandle<Gladiator> myGladiator;
    int counter = 0;
    double essencePerc = 100;
    bool orbReady = false;
    bool orbDestroyed = false;
    double eAlpha = 1.0;
    double eAlphaNext = 1.0;

    void setupOrb(Gladiator* _gladiator);
    void setOrbReady() { orbReady = true; }
    void destroyOrb();
    // One step of the fade toward a target opacity.
    [[nodiscard]] static double nextAlpha(double alpha, double target);

    [[nodiscard]] engine::Sprite* getOrbSprite() const { return orb_; }
    [[nodiscard]] engine::Sprite* getGlow() const { return glow_; }
    [[nodiscard]] engine::Particles* getOrbParticles() const { return orbParticles_; }
    [[nodiscard]] engine::Particles* getExplosionParticles() const { return explosion_; }

    void process(double delta) override;

private:
    void fitToFighter();
    engine::Task<> removeAfterBurst();

    engine::Sprite* orb_ = nullptr;
    engine::Sprite* glow_ = nullptr;
    engine::Particles* orbParticles_ = nullptr;
    engine::Particles* explosion_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
};

}  // namespace game
