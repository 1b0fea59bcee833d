#pragma once

// The closing page of a finished campaign: it awards the top-difficulty achievement, saves
// the finished game, shows the closing words and leads back to the title screen.
//
// Node tree: "Background", "Gladiator", "DescriptionBubble" with "Label", "UILayer"
// ("ButtonToBattle").

#include "game/menus/GameScene.h"

#include "engine/core/TaskSlot.h"

#include <string_view>

namespace game {

class Gladiator;

class EndGameSummaryScene : public GameScene {
public:
    static constexpr std::string_view BTN_TO_BATTLE = "ButtonToBattle";

    EndGameSummaryScene();
    ~EndGameSummaryScene() override;

    // Whether the finished game's save was written (or deliberately skipped).
    bool saved = false;

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    engine::Task<> beginIntro();
    void allowBattleButton();
    void endScene();

    [[nodiscard]] JEXButton* exitButton() const { return exit_; }
    [[nodiscard]] engine::Node* bubble() const { return bubble_; }

private:
    engine::Task<> start();

    Gladiator* hero_ = nullptr;
    engine::Node* bubble_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool leaving_ = false;
    engine::TaskSlot start_;
    engine::TaskSlot quit_;
};

}  // namespace game
