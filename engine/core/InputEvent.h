#pragma once

// One input event as the platform layer hands it to the scene tree. Positions are in logical
// stage coordinates (1280x720), already scaled from the window. Extend with new fields or kinds
// as the platform grows; nodes read only what their kind fills in.

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace engine {

enum class InputEventType : std::uint8_t {
    MOUSE_BUTTON,
    MOUSE_MOTION,
    MOUSE_WHEEL,
    TOUCH,
    KEY,
    TEXT,
    SWIPE,         // a quick drag: position is where it ended, relative is the whole movement
    WINDOW_FOCUS,  // pressed: the window gained focus; released: it lost it
};

struct InputEvent {
    InputEventType type = InputEventType::MOUSE_BUTTON;
    Vec2 position;          // mouse and touch
    Vec2 relative;          // motion since the last event; wheel steps in y
    int button = 0;         // 1 left, 2 middle, 3 right (SDL's numbering)
    bool pressed = false;   // buttons, keys, touch down
    bool repeat = false;    // a key held down
    std::int32_t key = 0;   // SDL key code
    std::int64_t touchId = 0;
    bool drag = false;      // TOUCH: the finger moved while down (relative holds the motion)
    std::string text;       // TEXT: UTF-8 typed text
};

}  // namespace engine
