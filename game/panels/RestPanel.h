#pragma once

// The rest step at the campfire. It never asks: showing it confirms at once (the night starts)
// and it removes itself at the end of that frame. Its NO answer would send the hero back to
// the hub.

#include "game/framework/BaseScene.h"

#include <string>
#include <string_view>

namespace game {

class RestPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "RestPanel";

    RestPanel();
    ~RestPanel() override;

    void initPanel();
    void showPanel(bool doShow = true);
    void confirmationAccepted();
    void confirmationCancelled();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

private:
    bool answered_ = false;
};

}  // namespace game
