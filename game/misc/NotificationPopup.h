#pragma once

// The toast shown by Transition::doNotification: a short line that appears, stays a moment and
// removes itself. The error look is orange text with the error sound.

#include "engine/ui/Control.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Panel;
class Tween;
}  // namespace engine

namespace game {

class NotificationPopup : public engine::Control {
public:
    // Appear, stay and fade, in seconds.
    static constexpr double APPEAR_TIME = 0.25;
    static constexpr double STAY_TIME = 2.5;
    static constexpr double FADE_TIME = 0.5;

    NotificationPopup();
    ~NotificationPopup() override;

    bool isError = false;

    void doNotification(const std::string& sText, bool _isError = false);
    // Run by the appear animation: the sound and the error tint.
    void playSFX();
    void doKillPopup();

    [[nodiscard]] engine::Label* getTextLabel() const { return text_; }

private:
    engine::Panel* background_ = nullptr;
    engine::Label* text_ = nullptr;
    std::shared_ptr<engine::Tween> appear_;
};

}  // namespace game
