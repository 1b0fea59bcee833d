#pragma once

// What every button shares: pressed on release over the button (or a touch tap that moved
// less than TAP_SLOP pixels), toggle mode, disabled, and the look it should draw now.

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

enum class DrawMode { NORMAL, HOVER, PRESSED, DISABLED, HOVER_PRESSED };

class BaseButton : public Control {
public:
    static constexpr float TAP_SLOP = 20.0f;

    explicit BaseButton(std::string name = "BaseButton");

    void setDisabled(bool on);
    [[nodiscard]] bool isDisabled() const { return disabled_; }
    void setToggleMode(bool on) { toggleMode_ = on; }
    [[nodiscard]] bool isToggleMode() const { return toggleMode_; }
    // The toggled state; emits toggled when it changes (not pressed).
    void setPressed(bool on);
    [[nodiscard]] bool isPressed() const { return toggled_; }
    // Held down right now.
    [[nodiscard]] bool isPressing() const { return pressing_; }
    [[nodiscard]] DrawMode getDrawMode() const;
    // Acts as a click would (for scripted input and tests); ignored while disabled.
    void pressButton();

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> buttonDown;
    Signal<> buttonUp;

    bool guiInput(const InputEvent& event) override;
    void mouseExit() override;

private:
    Vec2 pressAt_;
    bool disabled_ = false;
    bool toggleMode_ = false;
    bool toggled_ = false;
    bool pressing_ = false;
    bool inside_ = false;
};

}  // namespace engine
