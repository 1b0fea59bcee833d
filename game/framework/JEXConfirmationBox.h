#pragma once

// A modal question with one or two answer buttons, opened by any screen through
// BaseScene::doJEXConfirmationBox. The answer goes out on SignalManager (confirmYes, confirmNo,
// confirmPrompt) to every listener; each listener acts only on a box it opened itself. While a
// box is open GlobalVars::jexConfirmationPromptShowing is set, so Escape leaves the settings
// overlay alone.

#include "game/framework/BaseScene.h"

#include <string>
#include <string_view>

namespace engine {
class ColorRect;
class Label;
class Panel;
}  // namespace engine

namespace game {

class JEXConfirmationBox : public BaseScene {
public:
    static constexpr std::string_view BUTTON_YES = "ButtonYes";
    static constexpr std::string_view BUTTON_NO = "ButtonNo";
    static constexpr std::string_view SCENE_NAME = "JEXConfirmationBox";
    // How far right the single button of a prompt box moves.
    static constexpr float PROMPT_SHIFT = 110.0f;

    JEXConfirmationBox();
    ~JEXConfirmationBox() override;

    bool isPromptBox = false;

    void initPanel(const std::string& hText = "", const std::string& mText = "", const std::string& oText1 = "",
                   const std::string& oText2 = "", bool promptBox = false);
    void setOpaque(bool isOpaque);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    // A box freed before it was answered (with its screen) must not leave the flag set.
    void exitTree() override;

    [[nodiscard]] JEXButton* getButtonYes() const { return buttonYes_; }
    [[nodiscard]] JEXButton* getButtonNo() const { return buttonNo_; }
    [[nodiscard]] engine::Label* getHeaderLabel() const { return header_; }
    [[nodiscard]] engine::Label* getMainLabel() const { return main_; }
    [[nodiscard]] engine::ColorRect* getBackdrop() const { return backdrop_; }
    [[nodiscard]] bool isAnswered() const { return answered_; }

private:
    engine::ColorRect* backdrop_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* main_ = nullptr;
    JEXButton* buttonYes_ = nullptr;
    JEXButton* buttonNo_ = nullptr;
    bool armed_ = false;
    bool answered_ = false;
};

}  // namespace game
