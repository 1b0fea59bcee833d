#pragma once

// The older plain button without routing data; its press plays a click. No screen uses it.

#include "engine/ui/Button.h"

#include <any>
#include <vector>

namespace game {

class MenuButton : public engine::Button {
public:
    enum class bType { RECTANGLE = 0, ROUND = 1 };

    explicit MenuButton(std::string name = "MenuButton", std::string text = {});

    std::vector<std::any> params;
    bType buttonType = bType::RECTANGLE;

    void _on_MenuButton_pressed();
};

}  // namespace game
