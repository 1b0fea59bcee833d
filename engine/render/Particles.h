#pragma once

// CPU particles on the tree clock: `amount` particles spread over each `lifetime` cycle
// (or all at once with explosiveness 1), thrown along `direction` within `spread` degrees,
// pulled by gravity, scaled and coloured over their life. Particles live in canvas space
// unless local coordinates are on, so a moving emitter leaves a trail.

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/render/Node2D.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class Particles : public Node2D {
public:
    explicit Particles(std::string name = "Particles");

    void setEmitting(bool on);
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    // Stops emitting once the current cycle has been emitted; live particles end their lives.
    void finishCycle();
    // Starts a fresh cycle, dropping the particles alive now.
    void restart();

    void setAmount(int n);
    [[nodiscard]] int getAmount() const { return amount_; }
    void setLifetime(float s) { lifetime_ = std::max(0.01f, s); }
    [[nodiscard]] float getLifetime() const { return lifetime_; }
    void setOneShot(bool on) { oneShot_ = on; }
    [[nodiscard]] bool isOneShot() const { return oneShot_; }
    void setExplosiveness(float e) { explosiveness_ = std::clamp(e, 0.0f, 1.0f); }
    void setRandomness(float r) { randomness_ = std::clamp(r, 0.0f, 1.0f); }

    void setDirection(Vec2 d) { direction_ = d; }
    [[nodiscard]] Vec2 getDirection() const { return direction_; }
    void setSpread(float degrees) { spread_ = degrees; }
    [[nodiscard]] float getSpread() const { return spread_; }
    void setInitialVelocity(float lo, float hi) { velocityMin_ = lo; velocityMax_ = hi; }
    [[nodiscard]] float getInitialVelocityMin() const { return velocityMin_; }
    [[nodiscard]] float getInitialVelocityMax() const { return velocityMax_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    [[nodiscard]] Vec2 getGravity() const { return gravity_; }
    void setDamping(float d) { damping_ = std::max(0.0f, d); }
    void setAngularVelocity(float lo, float hi) { spinMin_ = lo; spinMax_ = hi; }
    // Size factor at birth (random in [lo, hi]) and the factor it reaches at the end of its life.
    void setScale(float lo, float hi) { scaleMin_ = lo; scaleMax_ = hi; }
    void setScaleEnd(float factor) { scaleEnd_ = factor; }
    void setColor(Color c) { color_ = c; }
    void setColorRamp(GradientPtr ramp) { ramp_ = std::move(ramp); }
    // Births spread over a rectangle of half-size `extents` (zero: one point).
    void setEmissionExtents(Vec2 extents) { extents_ = extents; }
    void setTexture(TexturePtr t) { texture_ = std::move(t); }
    void setLocalCoords(bool on) { localCoords_ = on; }
    void setSeed(std::uint64_t seed) { random_.setSeed(seed); }
    [[nodiscard]] std::uint64_t getSeed() const { return random_.seed(); }
    // Emitters made from now on are seeded as in a fresh run: a second world draws its dots
    // as the first did.
    static void restartSeeds();

    [[nodiscard]] int getAliveCount() const;

    // How often the drawn particles catch up with the moving ones (0: every frame). Slow
    // drifting particles on a screen waiting for the player need few refreshes a second, and the
    // screen rests between them instead of being drawn again each frame. The motion itself still
    // runs every step, so nothing but the drawing changes.
    void setRefreshRate(float perSecond) { refreshRate_ = std::max(0.0f, perSecond); }

    // Emitted once when emitting has stopped and the last particle has died.
    Signal<> finished;

    void process(double delta) override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float life = 1;
        float scale = 1;
        bool alive = false;
    };

    void spawn();
    float range(float lo, float hi);

    std::vector<Particle> particles_;
    std::vector<Particle> drawn_;  // what draw() shows while a drawn rate is set
    double sinceDrawn_ = 0;
    float refreshRate_ = 0;
    Random random_;
    TexturePtr texture_;
    GradientPtr ramp_;
    Color color_;
    Vec2 direction_{1, 0};
    Vec2 gravity_{0, 98};
    Vec2 extents_;
    float lifetime_ = 1.0f;
    float explosiveness_ = 0;
    float randomness_ = 0;
    float spread_ = 45.0f;
    float velocityMin_ = 0, velocityMax_ = 0;
    float damping_ = 0;
    float spinMin_ = 0, spinMax_ = 0;
    float scaleMin_ = 1, scaleMax_ = 1, scaleEnd_ = 1;
    double cycleTime_ = 0;
    double emitAccumulator_ = 0;
    int emittedThisCycle_ = 0;
    int amount_ = 8;
    bool emitting_ = true;
    bool stopAfterCycle_ = false;
    bool oneShot_ = false;
    bool localCoords_ = false;
    bool finishedSent_ = false;
};

}  // namespace engine
