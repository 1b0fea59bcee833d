#pragma once

// The lobby's challenge box: the prompt form while the player's own challenge waits for an
// answer (one button, to withdraw it), the question form when another player challenges
// (accept or decline). It answers through its three signals and hides itself; the lobby acts.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class ChallengeBox : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "ChallengeBox";
    static constexpr std::string_view BUTTON_YES = "ButtonYes";
    static constexpr std::string_view BUTTON_NO = "ButtonNo";

    ChallengeBox();
    ~ChallengeBox() override;

    void doShowPanel(bool show);
    void initPanel(const std::string& heading, const std::string& text, const std::string& firstButton,
                   const std::string& secondButton, bool promptBox = false);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void challengeAccepted();
    void challengeDeclined();
    void challengeCancelled();

    engine::Signal<> challengeAcceptedSignal;
    engine::Signal<> challengeDeclinedSignal;
    engine::Signal<> challengeCancelledSignal;

    bool isPromptBox = false;
    bool challengePanelShowing = false;

    [[nodiscard]] engine::Label* heading() const { return heading_; }
    [[nodiscard]] engine::Label* text() const { return text_; }

private:
    engine::Label* heading_ = nullptr;
    engine::Label* text_ = nullptr;
    JEXButton* yes_ = nullptr;
    JEXButton* no_ = nullptr;
};

}  // namespace game
