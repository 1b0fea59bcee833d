#pragma once

// The first screen the program opens. It brings the global state up in a fixed order (the
// current game before the game mode, the mode before the settings record is bound, the
// settings file last) and then moves on to the first-run or publisher screen. It is a plain
// screen: it reports no sceneIsReady, and runs once per launch.

#include "engine/ui/Control.h"

#include <string_view>

namespace game {

class GamePortalScene : public engine::Control {
public:
    static constexpr std::string_view SCENE_NAME = "GamePortalScene";
    // Fade time of the change to the next screen, and of the developer-mode shortcut.
    static constexpr double NEXT_FADE = 0.5;
    static constexpr double DEVELOPER_FADE = 5;

    // Whether start-up seeds the random generator from the clock. Off when a seed was given on
    // the command line or by a test, so a run can be repeated.
    static bool seedFromClock;

    GamePortalScene();

    void enterTree() override;

    // The start-up order itself (called once, on entering the tree).
    void runStartup();

private:
    bool started_ = false;
};

}  // namespace game
