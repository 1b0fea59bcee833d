#pragma once

// The set-up of a boss rush: its rules, the champions' difficulty, standard or random order and
// the best run so far; starts the rush or opens the character screen to set up gear first.
// Locked (boss rush not yet earned) it shows only the rules line, the best run and the way back.

#include "game/framework/BaseScene.h"

#include "game/framework/PanelInterfaces.h"

#include <array>
#include <string>

namespace engine {
class ColorRect;
class Label;
class RichTextLabel;
class Slider;
class TextureRect;
}  // namespace engine

namespace game {

class SettingsData;

class BossRushPanel : public BaseScene, public BossRushPanelInterface {
public:
    static constexpr std::string_view SCENE_NAME = BossRushPanelInterface::PANEL_NAME;

    BossRushPanel();
    ~BossRushPanel() override;

    bool bossRushUnlocked = false;
    bool bossRushRandomized = false;

    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void toggleRandomOrder();
    void setBossDifficulty(double value);

    // The best-run line for the order chosen.
    [[nodiscard]] static std::string bestRunText(const SettingsData& settings, bool randomOrder);
    [[nodiscard]] static std::string rulesText();

    [[nodiscard]] engine::Label* getHeading() const { return heading_; }
    [[nodiscard]] engine::Label* getDifficultyLabel() const { return difficultyLabel_; }
    [[nodiscard]] engine::Label* getBestRun() const { return bestRun_; }
    [[nodiscard]] engine::RichTextLabel* getRules() const { return rules_; }
    [[nodiscard]] engine::Slider* getBossDiffSlider() const { return bossDiffSlider_; }
    [[nodiscard]] engine::TextureRect* getBackground() const { return background_; }
    // Null once taken out of the panel (the locked state).
    [[nodiscard]] JEXButton* getButton(std::string_view bName) const;

private:
    void buildLayout();
    engine::Task<> setupGear();

    engine::TextureRect* background_ = nullptr;
    engine::Label* heading_ = nullptr;
    engine::RichTextLabel* rules_ = nullptr;
    engine::ColorRect* divider_ = nullptr;
    engine::Label* difficultyLabel_ = nullptr;
    engine::Slider* bossDiffSlider_ = nullptr;
    engine::Label* bestRun_ = nullptr;
    engine::Control* pictureRow_ = nullptr;
    std::array<engine::TextureRect*, 8> pictures_{};
    engine::NodeHandle<JEXButton> buttonReady_;
    engine::NodeHandle<JEXButton> buttonSetupGear_;
    JEXButton* buttonRandom_ = nullptr;
    JEXButton* buttonBack_ = nullptr;
};

}  // namespace game
