#pragma once

// A colour-tint layer for a screen or a backdrop layer. Its set-up starts the day-night cycle
// animation and hides the layer, so it tints nothing; screens still call it so that a future
// tint has one place to live.

#include "engine/render/Node2D.h"

namespace game {

class DayNightModulator : public engine::Node2D {
public:
    explicit DayNightModulator(std::string name = "DayNightModulator");

    bool isOverworld = false;

    void setupDayNight();
};

}  // namespace game
