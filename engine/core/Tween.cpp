/*
 * Plays a tween's steps in order as the clock advances. advance() adds time to the current step
 * and runStep() passes it to that step's tweeners, each of which begins once its delay is over and
 * then receives eased progress. Callbacks and setters may kill the tween or end its owner, so both
 * are checked again before the next tweener is touched.
 */
#include "engine/core/Tween.h"

#include <algorithm>

namespace engine {

namespace {

// Sums of 1/60 s steps drift below round numbers; a step that is this close counts as done.
constexpr double EPSILON = 1e-9;

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double seconds) : Tweener(seconds) {}
};

class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> fn) : Tweener(0.0), fn_(std::move(fn)) {}

private:
    void begin() override {
        if (fn_) fn_();
    }
    std::function<void()> fn_;
};

}  // namespace

Tweener& Tween::tweenInterval(double seconds) { return add(std::make_unique<IntervalTweener>(seconds)); }

Tweener& Tween::tweenCallback(std::function<void()> fn) {
    return add(std::make_unique<CallbackTweener>(std::move(fn)));
}

void Tween::stop() {
    running_ = false;
    current_ = 0;
    stepElapsed_ = 0.0;
    elapsed_ = 0.0;
    // Cleared so that play() works again after the end; killed_ is kept, so a killed tween cannot
    // be revived.
    finished_ = false;
    for (auto& step : steps_)
        for (auto& w : step) w->rewind();
}

bool Tween::runStep(std::vector<std::unique_ptr<Tweener>>& step, double& stepLength) {
    stepLength = 0.0;
    for (auto& w : step) {
        if (killed_ || ownerGone()) return false;
        // Measured before the done_ test, since finished tweeners still count towards the step's
        // length.
        stepLength = std::max(stepLength, w->delay_ + w->duration_);
        if (w->done_) continue;
        double local = stepElapsed_ - w->delay_;
        if (local < -EPSILON) continue;
        if (!w->started_) {
            w->started_ = true;
            w->begin();
            if (killed_ || ownerGone()) return false;
        }
        double progress = 1.0;
        // With a delay of 0.2 and a duration of 0.5, 0.45 s into the step gives 0.25 / 0.5 = 0.5.
        // The last call passes exactly 1.0.
        if (w->duration_ > 0.0 && local < w->duration_ - EPSILON) progress = std::max(0.0, local / w->duration_);
        else w->done_ = true;
        w->apply(ease(progress, w->trans_, w->ease_));
    }
    return true;
}

bool Tween::advance(double delta) {
    if (killed_ || finished_ || ownerGone()) return false;
    if (!running_) return true;
    elapsed_ += delta;
    double left = delta;
    while (current_ < steps_.size()) {
        stepElapsed_ += left;
        double stepLength = 0.0;
        if (!runStep(steps_[current_], stepLength)) return false;
        if (stepElapsed_ < stepLength - EPSILON) return true;
        // The time past this step's end carries into the next, so later values stay exact.
        left = std::max(0.0, stepElapsed_ - stepLength);
        stepElapsed_ = 0.0;
        ++current_;
    }
    // Set before the emit, so a handler already sees isFinished() as true.
    finished_ = true;
    running_ = false;
    finished.emit();
    return false;
}

}  // namespace engine
