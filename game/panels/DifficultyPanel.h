#pragma once

// The options of a new solo campaign: game and champion difficulty, permadeath, stronger
// champions, unlimited days and the arena-rules setting, written straight into the current
// game, with a running text that explains the choice. Answers the title with ready or cancel
// and then removes itself.

#include "game/framework/BaseScene.h"

#include "game/framework/PanelInterfaces.h"

#include <array>
#include <string>

namespace engine {
class Label;
class RichTextLabel;
class Slider;
class TextureRect;
}  // namespace engine

namespace game {

class GameData;

class DifficultyPanel : public BaseScene, public DifficultyPanelInterface {
public:
    static constexpr std::string_view SCENE_NAME = DifficultyPanelInterface::PANEL_NAME;
    static constexpr int STARTING_LEVEL = 3;
    static constexpr int STARTING_RULES_POSITION = 2;

    DifficultyPanel();
    ~DifficultyPanel() override;

    // The rules slider's starting position.
    int aRule = STARTING_RULES_POSITION;

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void setDifficulty(double value);
    void setBossDifficulty(double value);
    void setArenaRulesDefault(double value);
    void updateGameDifficulty();

    // The running text for a game's options, line by line.
    [[nodiscard]] static std::string explanationText(const GameData& game);

    [[nodiscard]] engine::RichTextLabel* getExplanation() const { return explanation_; }
    [[nodiscard]] engine::Slider* getDiffSlider() const { return diffSlider_; }
    [[nodiscard]] engine::Slider* getBossDiffSlider() const { return bossDiffSlider_; }
    [[nodiscard]] engine::Slider* getRulesSlider() const { return rulesSlider_; }
    [[nodiscard]] engine::Label* getGameLabel() const { return gameLabel_; }
    [[nodiscard]] engine::Label* getBossLabel() const { return bossLabel_; }
    [[nodiscard]] engine::Label* getRulesLabel() const { return rulesLabel_; }
    [[nodiscard]] JEXButton* getButton(std::string_view bName) const;
    [[nodiscard]] engine::TextureRect* getDifficultyPicture(int level) const;

private:
    void buildLayout();

    engine::Label* heading_ = nullptr;
    engine::Label* gameLabel_ = nullptr;
    engine::Label* bossLabel_ = nullptr;
    engine::Label* rulesLabel_ = nullptr;
    engine::Slider* diffSlider_ = nullptr;
    engine::Slider* bossDiffSlider_ = nullptr;
    engine::Slider* rulesSlider_ = nullptr;
    engine::RichTextLabel* explanation_ = nullptr;
    std::array<engine::TextureRect*, 8> pictures_{};
    JEXButton* buttonPermadeath_ = nullptr;
    JEXButton* buttonBoostChampions_ = nullptr;
    JEXButton* buttonUnlimitedDays_ = nullptr;
    JEXButton* buttonReady_ = nullptr;
    JEXButton* buttonBack_ = nullptr;
};

}  // namespace game
