/*
 * Shakes the parent camera by gliding its offset from one random point to the next. start() sets
 * two timers: the repeating one calls newShake() for each step, and the single one calls
 * durationEnded() to bring the camera back to rest. Every move goes through moveOffsetTo(), which
 * keeps at most one tween writing the offset.
 */
#include "game/misc/ScreenShake.h"

#include "game/tomes/TomeOfKnowledge.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera2D.h"

namespace game {

ScreenShake::ShakeSettings ScreenShake::settingsFor(int shakeSize) {
    using S = TomeOfKnowledge::shakeSizes;
    // MEDIUM, for example, lasts 0.3 s at 20 steps a second: a step every 0.05 s, about six in
    // all.
    switch (shakeSize) {
        case S::TINY: return {0.2, 12, 12};
        case S::MEDIUM: return {0.3, 20, 20};
        case S::BIG: return {0.4, 30, 30};
        case S::HUGE: return {0.5, 40, 40};
        case S::SMALL:
        default: return {0.2, 15, 16};
    }
}

ScreenShake::ScreenShake() : engine::Node("ScreenShake") {}

engine::Camera2D* ScreenShake::camera() const { return dynamic_cast<engine::Camera2D*>(getParent()); }

bool ScreenShake::isShaking() const { return frequency_ && !frequency_->isStopped(); }

void ScreenShake::start(int shakeSize) {
    const ShakeSettings s = settingsFor(shakeSize);
    duration = s.duration;
    frequency = s.frequency;
    amplitude = s.amplitude;
    engine::SceneTree* tree = getTree();
    if (!tree || !camera()) return;
    // The new shake replaces the running one outright.
    if (duration_) duration_->stop();
    if (frequency_) frequency_->stop();
    duration_ = tree->createTimer(duration, this);
    duration_->timeout.connect(this, [this] { durationEnded(); });
    frequency_ = tree->createTimer(1.0 / frequency, this, true);
    frequency_->timeout.connect(this, [this] { newShake(); });
    // The timer first fires after a full period, so the first step is made by hand.
    newShake();
}

void ScreenShake::newShake() {
    const double x = random_.randRange(-amplitude, amplitude);
    // Vertical movement is a tenth of the horizontal: an amplitude of 20 gives x within 20 and y
    // within 2.
    const double y = random_.randRange(-amplitude / 10, amplitude / 10);
    moveOffsetTo({static_cast<float>(x), static_cast<float>(y)});
}

void ScreenShake::moveOffsetTo(engine::Vec2 to) {
    engine::Camera2D* cam = camera();
    if (!cam) return;
    // The old tween would otherwise go on pulling the offset towards its own target.
    if (tween_) tween_->kill();
    tween_ = createTween();
    tween_->tweenProperty<engine::Vec2>([cam] { return cam->getOffset(); }, [cam](engine::Vec2 o) { cam->setOffset(o); },
                                        to, 1.0 / frequency)
        .setTrans(engine::Trans::SINE)
        .setEase(engine::Ease::IN_OUT);
}

void ScreenShake::durationEnded() {
    moveOffsetTo({0, 0});
    // Another step would kill the tween that leads back to rest.
    if (frequency_) frequency_->stop();
}

}  // namespace game
