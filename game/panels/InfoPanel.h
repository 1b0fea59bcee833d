#pragma once

// A framed panel with a heading and a body of fixed text, for the title screen's credits and
// patch notes (and the frame of its social links).

#include "game/framework/BaseScene.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class InfoPanel : public BaseScene {
public:
    // The place the title screen gives its information panels.
    static constexpr float PANEL_X = 830;
    static constexpr float PANEL_Y = 190;
    static constexpr float PANEL_W = 420;
    static constexpr float PANEL_H = 420;

    InfoPanel(std::string sceneName, std::string headingKey, std::string bodyKey);

    void doSceneReady() override;

    [[nodiscard]] engine::Label* getHeading() const { return heading_; }
    [[nodiscard]] engine::Label* getBody() const { return body_; }

private:
    std::string headingKey_;
    std::string bodyKey_;
    engine::Label* heading_ = nullptr;
    engine::Label* body_ = nullptr;
};

}  // namespace game
