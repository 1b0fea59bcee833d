#pragma once

// The swipe area that aims the player's jump: while it listens, one pointer drag (press, then
// release) gives the jump's direction (length 1) and speed (twice the drag's length in pixels).
// A tap without movement, or a release without a press, is ignored and it keeps listening.

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <optional>

namespace engine {
class Label;
}

namespace game {

class SwipeDetector : public engine::Control {
public:
    SwipeDetector();

    // direction, speed
    engine::Signal<engine::Vec2, double> swipeFinished;

    // Shows it and makes it listen, or hides and silences it.
    void doShow(bool allow);
    [[nodiscard]] bool isListening() const { return listening_; }
    [[nodiscard]] engine::Label* getSwipeLabel() const { return label_; }

    void ready() override;
    bool input(const engine::InputEvent& event) override;

private:
    engine::Label* label_ = nullptr;
    bool listening_ = false;
    std::optional<engine::Vec2> pressedAt_;
};

}  // namespace game
