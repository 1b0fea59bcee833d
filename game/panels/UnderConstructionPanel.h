#pragma once

// A notice that a place is not open yet; any of its buttons ends the adventure that led here.

#include "game/framework/BaseScene.h"

namespace engine {
class Label;
}

namespace game {

class UnderConstructionPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "UnderConstructionPanel";

    UnderConstructionPanel();

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

private:
    engine::Label* text_ = nullptr;
    JEXButton* buttonOK_ = nullptr;
};

}  // namespace game
