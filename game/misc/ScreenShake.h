#pragma once

// A camera's shake: five sizes, each a fixed duration, frequency and amplitude, played as random
// offsets of the camera it is a child of ("ScreenShake"). A new shake always takes over the one
// running; the offset ends at (0, 0) one period after the duration.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

#include <memory>

namespace engine {
class Camera2D;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class ScreenShake : public engine::Node {
public:
    // One size's numbers: seconds, steps a second, pixels.
    struct ShakeSettings {
        double duration;
        double frequency;
        double amplitude;
    };
    // The numbers of a shake size (TomeOfKnowledge::shakeSizes); any other size shakes as SMALL.
    [[nodiscard]] static ShakeSettings settingsFor(int shakeSize);

    ScreenShake();

    double duration = 0;
    double frequency = 0;
    double amplitude = 0;
    int priority = 0;

    void start(int shakeSize);
    // A shake is under way (until its last step back to rest has begun).
    [[nodiscard]] bool isShaking() const;
    // The repeating step timer ("Frequency") and the one-run length timer ("Duration").
    [[nodiscard]] const std::shared_ptr<engine::Timer>& frequencyTimer() const { return frequency_; }
    [[nodiscard]] const std::shared_ptr<engine::Timer>& durationTimer() const { return duration_; }

private:
    [[nodiscard]] engine::Camera2D* camera() const;
    void newShake();
    void moveOffsetTo(engine::Vec2 to);
    void durationEnded();

    std::shared_ptr<engine::Timer> duration_;
    std::shared_ptr<engine::Timer> frequency_;
    std::shared_ptr<engine::Tween> tween_;
    // Its own draws, so a shake never moves the battle's random sequence.
    engine::Random random_{0x5EED5A4Bull};
};

}  // namespace game
