/*
 * Turns pointer events into clicks and toggles. guiInput keeps the hold in pressing_ and inside_,
 * and a release that counts ends in pressButton. getDrawMode derives the look from the same flags.
 */
#include "engine/ui/BaseButton.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    setFocusMode(FocusMode::NONE);
    setDefaultCursorShape(CursorShape::POINTING_HAND);
}

void BaseButton::setDisabled(bool on) {
    disabled_ = on;
    // Ends a hold in progress without buttonUp; the release that follows makes no click.
    if (on) pressing_ = false;
}

void BaseButton::setPressed(bool on) {
    // An unchanged state returns early, so a toggled handler may set the same state again without
    // looping.
    if (!toggleMode_ || toggled_ == on) return;
    toggled_ = on;
    toggled.emit(on);
}

DrawMode BaseButton::getDrawMode() const {
    if (disabled_) return DrawMode::DISABLED;
    // Dragging off while held drops the pressed look, but a toggled button stays down.
    bool down = (pressing_ && inside_) || toggled_;
    bool hover = isHovered();
    if (down) return hover && toggled_ && !pressing_ ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
    return hover ? DrawMode::HOVER : DrawMode::NORMAL;
}

void BaseButton::pressButton() {
    if (disabled_) return;
    if (toggleMode_) {
        toggled_ = !toggled_;
        toggled.emit(toggled_);
    }
    pressed.emit();
}

bool BaseButton::guiInput(const InputEvent& event) {
    Control::guiInput(event);
    if (event.type == InputEventType::MOUSE_MOTION) {
        inside_ = hasPoint(event.position);
        return false;
    }
    if (event.type != InputEventType::MOUSE_BUTTON || event.button != 1) return false;
    if (disabled_) return true;  // a disabled button still keeps the click from what lies beneath
    if (event.pressed) {
        pressing_ = true;
        inside_ = true;
        pressAt_ = event.position;
        buttonDown.emit();
        return true;
    }
    if (!pressing_) return false;
    pressing_ = false;
    buttonUp.emit();
    // A press at (10, 10) released at (25, 10) moved 15, so it counts even outside the button.
    bool tap = event.position.distanceTo(pressAt_) <= TAP_SLOP;
    if (hasPoint(event.position) || tap) pressButton();
    return true;
}

void BaseButton::mouseExit() {
    inside_ = false;
    Control::mouseExit();
}

}  // namespace engine
