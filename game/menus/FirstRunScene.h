#pragma once

// Shown at start-up on desktop builds until the player has once pressed start on the title
// screen: choose full screen or a window, open the settings, then go on.

#include "game/framework/BaseScene.h"

#include <string_view>

namespace engine {
class Label;
}

namespace game {

class FirstRunScene : public BaseScene {
public:
    static constexpr std::string_view BUTTON_FULL_SCREEN = "ButtonFullScreen";
    static constexpr std::string_view BUTTON_WINDOWED = "ButtonWindowed";
    static constexpr std::string_view BUTTON_SETTINGS = "ButtonSettings";
    static constexpr std::string_view BUTTON_READY = "ButtonReady";

    FirstRunScene();

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

private:
    JEXButton* fullScreen_ = nullptr;
    JEXButton* windowed_ = nullptr;
    JEXButton* settings_ = nullptr;
    JEXButton* ready_ = nullptr;
};

}  // namespace game
