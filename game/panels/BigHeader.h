#pragma once

// The large two-line heading of the level-up night and other screens: it fades in, can swap
// its texts with a short fade, and fades out again.

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Tween;
}  // namespace engine

namespace game {

class BigHeader : public engine::Control {
public:
    // Authored lengths at speed 1, in seconds.
    static constexpr double APPEAR_LENGTH = 0.6;
    static constexpr double FADE_TEXT_LENGTH = 0.3;

    BigHeader();
    ~BigHeader() override;

    engine::Task<> showHeader(std::string main, std::string sub, bool doFadeIn = true);
    engine::Task<> setText(std::string main, std::string sub, bool doFadeIn = true);
    void hideHeader();
    void setAnimSpeed(double a);

    [[nodiscard]] engine::Label* getMainText() const { return main_; }
    [[nodiscard]] engine::Label* getSubText() const { return sub_; }
    [[nodiscard]] double getAnimSpeed() const { return speed_; }

private:
    void play(float from, float to, double length);

    engine::Label* main_ = nullptr;
    engine::Label* sub_ = nullptr;
    std::shared_ptr<engine::Tween> anim_;
    double speed_ = 1.0;
};

}  // namespace game
