#pragma once

// The title screen's community links: six buttons, each opening its page in the browser.

#include "game/panels/InfoPanel.h"

#include <string_view>

namespace game {

class SocialPanel : public InfoPanel {
public:
    struct Link {
        std::string_view buttonName;
        std::string_view labelKey;
        std::string_view url;
    };
    static const Link LINKS[6];

    SocialPanel();

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
};

}  // namespace game
