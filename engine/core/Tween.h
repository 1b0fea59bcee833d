#pragma once

// Animates values over time through setters, on the tree's clock. A tween is a list of steps
// run one after another; the tweeners of one step run side by side (parallel()). It starts on
// the next frame, stops for good when its owner node dies, and emits `finished` at its end.
//
//   auto tw = node->createTween();
//   tw->tweenProperty<Vec2>([=] { return n->position; }, [=](Vec2 p) { n->position = p; },
//                           {100, 0}, 0.5).setTrans(Trans::BACK).setEase(Ease::OUT);
//   tw->parallel().tweenValue<float>([=](float a) { n->modulate.a = a; }, 1.0f, 0.0f, 0.5);
//   tw->tweenCallback([=] { n->queueFree(); });

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Node;

// One animated value (or a pause, or a call) inside a tween.
class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener& setTrans(Trans trans) { trans_ = trans; return *this; }
    Tweener& setEase(Ease ease) { ease_ = ease; return *this; }
    // Seconds after the step starts before this one begins.
    Tweener& setDelay(double seconds) { delay_ = seconds; return *this; }

protected:
    explicit Tweener(double duration) : duration_(duration) {}

private:
    friend class Tween;
    virtual void begin() {}
    virtual void apply(double /*eased*/) {}
    void rewind() {
        started_ = false;
        done_ = false;
        rewound();
    }
    virtual void rewound() {}

    double duration_ = 0.0;
    double delay_ = 0.0;
    Trans trans_ = Trans::LINEAR;
    Ease ease_ = Ease::IN_OUT;
    bool started_ = false;
    bool done_ = false;
};

namespace detail {
inline float tweenLerp(float a, float b, double t) { return lerp(a, b, static_cast<float>(t)); }
inline double tweenLerp(double a, double b, double t) { return lerp(a, b, t); }
inline Vec2 tweenLerp(Vec2 a, Vec2 b, double t) { return lerp(a, b, static_cast<float>(t)); }
inline Color tweenLerp(const Color& a, const Color& b, double t) { return lerp(a, b, static_cast<float>(t)); }
}  // namespace detail

template <typename T>
class PropertyTweener : public Tweener {
public:
    PropertyTweener(std::function<T()> get, std::function<void(T)> set, std::optional<T> from, T to,
                    double duration, bool angle)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)), from_(from), to_(to), angle_(angle) {}

    // Start here instead of the value read when the step begins.
    PropertyTweener& from(T value) { from_ = value; return *this; }
    PropertyTweener& setTrans(Trans trans) { Tweener::setTrans(trans); return *this; }
    PropertyTweener& setEase(Ease ease) { Tweener::setEase(ease); return *this; }
    PropertyTweener& setDelay(double seconds) { Tweener::setDelay(seconds); return *this; }

private:
    void begin() override { start_ = from_ ? *from_ : (get_ ? get_() : to_); }
    void apply(double eased) override {
        if (!set_) return;
        if constexpr (std::is_same_v<T, float>) {
            if (angle_) {
                set_(start_ + angleDifference(start_, to_) * static_cast<float>(eased));
                return;
            }
        }
        set_(detail::tweenLerp(start_, to_, eased));
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    std::optional<T> from_;
    T to_;
    T start_{};
    bool angle_ = false;
};

class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Signal<> finished;

    // Goes from the getter's value when its step starts (or from()) to `to`.
    template <typename T>
    PropertyTweener<T>& tweenProperty(std::type_identity_t<std::function<T()>> get,
                                      std::type_identity_t<std::function<void(T)>> set, T to, double duration) {
        return add(std::make_unique<PropertyTweener<T>>(std::move(get), std::move(set), std::nullopt, to, duration,
                                                        false));
    }
    // From a fixed value to another, through a setter only.
    template <typename T>
    PropertyTweener<T>& tweenValue(std::type_identity_t<std::function<void(T)>> set, T from, T to, double duration) {
        return add(std::make_unique<PropertyTweener<T>>(nullptr, std::move(set), from, to, duration, false));
    }
    // An angle in radians, turning the short way round.
    PropertyTweener<float>& tweenRotation(std::function<float()> get, std::function<void(float)> set, float to,
                                          double duration) {
        return add(std::make_unique<PropertyTweener<float>>(std::move(get), std::move(set), std::nullopt, to,
                                                            duration, true));
    }
    Tweener& tweenInterval(double seconds);
    Tweener& tweenCallback(std::function<void()> fn);

    // The next tweener joins the step of the previous one.
    Tween& parallel() {
        joinNext_ = true;
        return *this;
    }
    // With true, every following tweener joins the current step (until chain()).
    Tween& setParallel(bool on = true) {
        allParallel_ = on;
        return *this;
    }
    // The next tweener starts a new step.
    Tween& chain() {
        joinNext_ = false;
        allParallel_ = false;
        forceNewStep_ = true;
        return *this;
    }
    // Defaults for tweeners added after this call.
    Tween& setTrans(Trans trans) {
        trans_ = trans;
        return *this;
    }
    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }

    void play() {
        if (!killed_ && !finished_) running_ = true;
    }
    void pause() { running_ = false; }
    // Halts and rewinds; play() starts it over.
    void stop();
    // Ends it for good, without `finished`.
    void kill() {
        killed_ = true;
        running_ = false;
    }
    [[nodiscard]] bool isRunning() const { return running_; }
    // False once killed or once its owner node is gone.
    [[nodiscard]] bool isValid() const { return !killed_ && !ownerGone(); }
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] double getTotalElapsed() const { return elapsed_; }

    // Advances by `delta` seconds; false once it is over (finished or killed). The tree calls it.
    bool advance(double delta);

private:
    friend class SceneTree;

    template <typename W>
    W& add(std::unique_ptr<W> w) {
        w->trans_ = trans_;
        w->ease_ = ease_;
        W& ref = *w;
        bool join = !steps_.empty() && !forceNewStep_ && (joinNext_ || allParallel_);
        if (!join) steps_.emplace_back();
        steps_.back().push_back(std::move(w));
        joinNext_ = false;
        forceNewStep_ = false;
        return ref;
    }
    bool ownerGone() const { return hasOwner_ && ownerLife_.expired(); }
    bool runStep(std::vector<std::unique_ptr<Tweener>>& step, double& stepLength);

    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::size_t current_ = 0;
    double stepElapsed_ = 0.0;
    double elapsed_ = 0.0;
    Trans trans_ = Trans::LINEAR;
    Ease ease_ = Ease::IN_OUT;
    bool joinNext_ = false;
    bool allParallel_ = false;
    bool forceNewStep_ = false;
    bool running_ = true;
    bool killed_ = false;
    bool finished_ = false;

    // Set by the tree.
    Node* owner_ = nullptr;
    std::weak_ptr<void> ownerLife_;
    bool hasOwner_ = false;
    std::uint64_t firstFrame_ = 0;
};

}  // namespace engine
