#pragma once

// The banner that names a first-blood battle at its end. It fades in, stays a moment and
// removes itself.
//
// Node tree: "Banner" with "DaysText".

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <string_view>

namespace engine {
class Label;
}

namespace game {

class FirstBloodPanel : public engine::Control {
public:
    static constexpr std::string_view SCENE_NAME = "FirstBloodPanel";
    static constexpr double SHOW_TIME = 2.5;

    FirstBloodPanel();
    ~FirstBloodPanel() override;

    engine::Task<> showPanel();
    void endPanel();

    void ready() override;

private:
    engine::Label* daysText_ = nullptr;
};

}  // namespace game
