#pragma once

// A drop-down option list whose open item list can be dragged up and down with a finger when it
// is taller than the screen. While dragging, the items are disabled so the lift selects nothing.

#include "engine/ui/OptionButton.h"

#include <memory>
#include <vector>

namespace engine {
class Timer;
}

namespace game {

class ScrollOptionButtonItems : public engine::OptionButton {
public:
    // How long after the finger lifts the items take input again.
    static constexpr double REENABLE_SECONDS = 0.1;

    explicit ScrollOptionButtonItems(std::string name = "ScrollOptionButtonItems");

    // The open item list, or nullptr while it is closed.
    engine::Control* popup = nullptr;
    // The screen the list must stay within, in stage pixels.
    engine::Vec2 scrSz;

    bool input(const engine::InputEvent& event) override;

private:
    void disableItems();
    void enableItems();

    // Items this drag disabled (those disabled before stay so).
    std::vector<int> disabledByDrag_;
    std::shared_ptr<engine::Timer> reenable_;
};

}  // namespace game
