#pragma once

// A place on the skills screen's battle-bar ring onto which a dragged skill button is dropped.
// It remembers its bar position and where the ring put it.

#include "engine/ui/Control.h"

#include <string>

namespace game {

class DropHolder : public engine::Control {
public:
    static constexpr std::string_view GROUP = "DropGroup";

    explicit DropHolder(int slot, std::string name) : engine::Control(std::move(name)), dropSlot(slot) {
        addToGroup(GROUP);
        setMouseFilter(engine::MouseFilter::IGNORE);
    }

    int dropSlot = 0;
    engine::Vec2 startPos;
};

}  // namespace game
