#pragma once

// The animated game logo on the title and battle screens: it appears, then either stays with a
// slow pulse or leaves again after a moment.

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>

namespace engine {
class TextureRect;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class CorvalonIIILogo : public engine::Control {
public:
    // Authored lengths at playback speed 1, in seconds.
    static constexpr double APPEAR_LENGTH = 2.0;
    static constexpr double STAY_LENGTH = 3.0;
    static constexpr double DISAPPEAR_WAIT = 6.0;

    explicit CorvalonIIILogo(std::string name = "CorvalonIIILogo");
    ~CorvalonIIILogo() override;

    bool disappearAfter = true;
    bool isStatic = false;
    // Seconds until doLogoStay once the appear animation starts the timer.
    double timerWait = 0.8;

    void doLogoAppear();
    void doLogoVisible();
    void doStartTimer();
    void doLogoStay();
    engine::Task<> doLogoDisappear(bool force = false);

    void enterTree() override;

    // The animation each player runs now ("" when stopped), for screens and tests.
    [[nodiscard]] const std::string& getMainAnimation() const { return mainAnim_; }
    [[nodiscard]] const std::string& getSecondAnimation() const { return secondAnim_; }
    [[nodiscard]] double getMainSpeed() const { return mainSpeed_; }
    [[nodiscard]] engine::TextureRect* getPicture() const { return picture_; }

private:
    void playMain(const std::string& name, float from, float to, double length, bool thenStay);

    engine::TextureRect* picture_ = nullptr;
    std::shared_ptr<engine::Timer> timer_;
    std::shared_ptr<engine::Tween> main_;
    std::string mainAnim_;
    std::string secondAnim_;
    double mainSpeed_ = 1.0;
};

}  // namespace game
