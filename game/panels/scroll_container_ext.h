#pragma once

// A scroll area that follows a drag anywhere on the window (touch and mouse alike) and, on
// release, flicks on in the drag's direction by how fast the pointer moved in its last 100 ms.

#include "engine/ui/ScrollContainer.h"

#include <memory>
#include <vector>

namespace engine {
class Tween;
}

namespace game {

class scroll_container_ext : public engine::ScrollContainer {
public:
    static constexpr double FLICK_WINDOW_MS = 100.0;
    static constexpr double MAX_FLICK_SECONDS = 0.3;
    static constexpr double FLICK_STRENGTH = 15.0;

    explicit scroll_container_ext(std::string name = "scroll_container_ext");

    bool swiping = false;
    engine::Vec2 swipe_start;
    engine::Vec2 swipe_mouse_start;
    std::vector<double> swipe_mouse_times;
    std::vector<engine::Vec2> swipe_mouse_positions;

    // Every mouse event of the window, also those outside the container.
    bool input(const engine::InputEvent& event) override;

    // The flick a release at `release` makes: its duration (0: none) and scroll change.
    struct Flick {
        double duration = 0;
        engine::Vec2 scrollBy;
    };
    [[nodiscard]] Flick flickFor(engine::Vec2 release, double nowMs) const;

private:
    [[nodiscard]] double nowMs() const;
    std::shared_ptr<engine::Tween> flickTween_;
};

}  // namespace game
