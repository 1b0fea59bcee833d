#pragma once

// What the player is holding right now (keys, mouse buttons, pointer position, window focus),
// polled any frame, plus tree-wide notices: a mouse release anywhere, a swipe, focus changes.

#include "engine/core/InputEvent.h"
#include "engine/core/Signal.h"

#include <set>

namespace engine {

class Input {
public:
    // A swipe is a press and release at least this far apart, within SWIPE_TIME seconds.
    static constexpr float SWIPE_DISTANCE = 60.0f;
    static constexpr double SWIPE_TIME = 0.6;

    static Input& get();
    static void reset();

    // Updates the state from one event; `time` is the tree clock. Returns a swipe event to
    // deliver as well when this release ends one.
    [[nodiscard]] bool update(const InputEvent& event, double time, InputEvent& swipe);

    [[nodiscard]] bool isKeyPressed(std::int32_t key) const { return keys_.contains(key); }
    [[nodiscard]] bool isMouseButtonPressed(int button) const { return buttons_.contains(button); }
    [[nodiscard]] Vec2 getMousePosition() const { return mouse_; }
    [[nodiscard]] bool isWindowFocused() const { return focused_; }

    Signal<Vec2, int> mouseReleased;  // position, button
    Signal<Vec2, Vec2> swiped;        // start, end
    Signal<bool> focusChanged;

private:
    std::set<std::int32_t> keys_;
    std::set<int> buttons_;
    Vec2 mouse_;
    Vec2 pressAt_;
    double pressTime_ = 0;
    bool focused_ = true;
};

}  // namespace engine
