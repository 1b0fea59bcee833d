/*
 * Runs a particle emitter over a fixed pool of slots. A step in process() first emits new
 * particles, then ages and moves the live ones, then checks whether the emitter is done, and last
 * refreshes the copy that draw() shows when a refresh rate is set. Random numbers are drawn only
 * while a particle is born, so the same seed and settings give the same births. Positions are kept
 * in canvas space or in the node's own space, and birth and drawing must agree on which.
 */
#include "engine/render/Particles.h"

#include "engine/render/Canvas.h"

#include <cmath>

namespace engine {

namespace {
// Each emitter gets its own generator so drawing never disturbs the game's random sequence.
constexpr std::uint64_t FIRST_SEED = 0x5EED;
std::uint64_t gNextSeed = FIRST_SEED;
constexpr float DOT_SIZE = 4.0f;
}  // namespace

// Seeds follow construction order: the first emitter gets FIRST_SEED, the next FIRST_SEED + 1.
// Creating emitters in another order changes their particles.
Particles::Particles(std::string name) : Node2D(std::move(name)), random_(gNextSeed++) {
    setProcess(true);
    particles_.resize(static_cast<std::size_t>(amount_));
}

void Particles::restartSeeds() { gNextSeed = FIRST_SEED; }

void Particles::setAmount(int n) {
    // At least one slot always exists. Shrinking drops the slots at the end even if their
    // particles are alive; growing adds dead ones.
    amount_ = std::max(1, n);
    particles_.resize(static_cast<std::size_t>(amount_));
}

void Particles::setEmitting(bool on) {
    if (on && !emitting_) {
        cycleTime_ = 0;
        emitAccumulator_ = 0;
        emittedThisCycle_ = 0;
    }
    emitting_ = on;
    // Switching on an emitter that is already on keeps its cycle running but cancels a pending
    // finishCycle().
    stopAfterCycle_ = false;
    if (on) finishedSent_ = false;
}

void Particles::finishCycle() {
    if (emitting_) stopAfterCycle_ = true;
}

void Particles::restart() {
    for (auto& p : particles_) p.alive = false;
    // Cleared first so that setEmitting() sees a change from off to on and resets the cycle
    // counters.
    emitting_ = false;
    setEmitting(true);
}

int Particles::getAliveCount() const {
    int n = 0;
    for (const auto& p : particles_) n += p.alive ? 1 : 0;
    return n;
}

float Particles::range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random_.randReal()); }

void Particles::spawn() {
    Particle* slot = nullptr;
    for (auto& p : particles_)
        if (!p.alive) {
            slot = &p;
            break;
        }
    // Counted even when no slot is free: that birth is lost, not retried, and the all-at-once loop
    // in process() needs the count to rise to end.
    ++emittedThisCycle_;
    if (slot == nullptr) return;
    Transform2D g = localCoords_ ? Transform2D{} : getGlobalTransform();
    Vec2 local{extents_.x > 0 ? range(-extents_.x, extents_.x) : 0.0f, extents_.y > 0 ? range(-extents_.y, extents_.y) : 0.0f};
    float angle = direction_.angle() + degToRad(range(-spread_, spread_));
    float speed = range(velocityMin_, velocityMax_);
    Vec2 dir{std::cos(angle), std::sin(angle)};
    slot->position = g.apply(local);
    // Normalizing drops the node's scale, so it turns or mirrors the direction but leaves the
    // speed alone.
    slot->velocity = g.applyVector(dir).normalized() * speed;
    slot->rotation = 0;
    slot->spin = degToRad(range(spinMin_, spinMax_));
    slot->age = 0;
    // With lifetime 2, randomness 0.5 and a draw of 0.5, the life is 2 * (1 - 0.25) = 1.5 seconds.
    slot->life = lifetime_ * (1.0f - randomness_ * static_cast<float>(random_.randReal()));
    slot->scale = range(scaleMin_, scaleMax_);
    slot->alive = true;
}

void Particles::process(double delta) {
    const float dt = static_cast<float>(delta);
    if (emitting_) {
        // Births fill the first part of the cycle: lifetime 2 and explosiveness 0.5 give a window
        // of 1 second, so 8 particles come 0.125 s apart. Near zero the window cannot be divided
        // by, hence the separate branch.
        const double window = lifetime_ * (1.0 - explosiveness_);
        if (window <= 1e-6) {
            while (emittedThisCycle_ < amount_) spawn();
        } else {
            emitAccumulator_ += delta * amount_ / window;
            while (emitAccumulator_ >= 1.0 && emittedThisCycle_ < amount_) {
                emitAccumulator_ -= 1.0;
                spawn();
            }
        }
        cycleTime_ += delta;
        if (cycleTime_ >= lifetime_) {
            // Subtracting instead of zeroing carries the overshoot into the next cycle, so cycles
            // do not drift with the step length.
            cycleTime_ -= lifetime_;
            emittedThisCycle_ = 0;
            emitAccumulator_ = 0;
            if (oneShot_ || stopAfterCycle_) {
                emitting_ = false;
                stopAfterCycle_ = false;
            }
        }
    }
    for (auto& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity_ * dt;
        if (damping_ > 0) {
            float v = p.velocity.length();
            // Damping takes a fixed speed per second and stops at zero, so it never reverses a
            // particle: speed 10, damping 30 and a step of 0.1 leave 7.
            if (v > 0) p.velocity = p.velocity * (std::max(0.0f, v - damping_ * dt) / v);
        }
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    if (!emitting_ && !finishedSent_ && getAliveCount() == 0) {
        // Set before the signal goes out, so a handler that calls restart() arms it again.
        finishedSent_ = true;
        finished.emit();
    }
    if (refreshRate_ <= 0) return;
    sinceDrawn_ += delta;
    const double period = 1.0 / refreshRate_;
    if (sinceDrawn_ + 1e-9 >= period) {
        drawn_ = particles_;
        sinceDrawn_ = std::fmod(sinceDrawn_, period);
    }
}

void Particles::draw(Canvas& canvas) {
    Transform2D itemToStage = canvas.getTransform();
    // The canvas transform already includes this node's own placement. For particles in canvas
    // space the inverse takes it out again, so they stay put when the emitter moves.
    Transform2D space = localCoords_ ? itemToStage : itemToStage * getGlobalTransform().inverse();
    for (const auto& p : refreshRate_ > 0 ? drawn_ : particles_) {
        if (!p.alive) continue;
        float t = p.age / p.life;
        Color c = color_;
        if (ramp_) {
            Color r = ramp_->sample(t);
            c = {c.r * r.r, c.g * r.g, c.b * r.b, c.a * r.a};
        }
        float s = p.scale * lerp(1.0f, scaleEnd_, t);
        canvas.setTransform(space * Transform2D::make(p.position, p.rotation, {s, s}));
        if (texture_) {
            Vec2 size{static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
            canvas.drawTextureRect(texture_, {size * -0.5f, size}, {}, c);
        } else {
            canvas.drawRect({{-DOT_SIZE * 0.5f, -DOT_SIZE * 0.5f}, {DOT_SIZE, DOT_SIZE}}, c);
        }
    }
    canvas.setTransform(itemToStage);
}

}  // namespace engine
