#pragma once

// Where power orbs are spent on the eight primary statistics, under their floors, and where an
// automaton picks its core statistic. The creation wizard and the level-up night each hold one;
// it works on the player's record and reports through statUpgraded, statUpgradeComplete and
// coreStatSelected of SignalManager.

#include "game/framework/BaseScene.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

class GladiatorObject;
class StatSelectorPanel;

class UpgradeStatsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "UpgradeStatsPanel";

    explicit UpgradeStatsPanel(bool isLevelUp = false);
    ~UpgradeStatsPanel() override;

    // --- state ---
    bool isLevelUp = false;
    std::int64_t startingPowerOrbs = 0;
    std::array<double, 8> originalStats{1, 1, 1, 1, 1, 1, 1, 1};
    std::int64_t originalPowerOrbs = 0;
    std::int64_t recommendedPowerOrbs = 0;
    std::string primaryStat;
    std::string secondaryStat;
    std::string tertiaryStat;
    bool bossOptionsSetup = false;
    bool levUpShown = false;

    // --- hooks ---
    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    // --- operations ---
    void showPanel();
    void doOriginalStats(bool saveStats);
    void addStat(std::string_view stat);
    void subtractStat(std::string_view stat);
    void selectCoreStat(std::string_view stat);
    // Passes when `current` is above the class floor, the recorded value and the species floor.
    [[nodiscard]] bool checkStatAboveBase(std::string_view stat, double current, double recorded) const;
    // Two orbs on the level-up night, six with BLISSFUL_IGNORANCE.
    [[nodiscard]] std::int64_t levelUpLimit() const;
    // The developer box's typed orb amount.
    void setTypedPowerOrbs(std::string_view text);
    void randomBossStats();

    [[nodiscard]] StatSelectorPanel* getRow(std::string_view stat) const;
    [[nodiscard]] engine::Node* getAutomatonInfo() const { return automatonInfo_; }
    [[nodiscard]] engine::Node* getPointsPanel() const { return pointsPanel_; }
    [[nodiscard]] engine::Label* getOrbCounter() const { return orbCounter_; }
    [[nodiscard]] engine::Label* getTitle() const { return title_; }
    [[nodiscard]] JEXButton* getResetButton() const { return resetButton_; }

private:
    void buildLayout();
    [[nodiscard]] GladiatorObject* record() const;
    [[nodiscard]] bool devMode() const;
    [[nodiscard]] double recorded(std::string_view stat) const;

    std::array<StatSelectorPanel*, 8> rows_{};
    engine::Label* title_ = nullptr;
    engine::Label* orbCounter_ = nullptr;
    engine::Node* pointsPanel_ = nullptr;
    engine::Label* pointsHeading_ = nullptr;
    engine::Label* pointsAmount_ = nullptr;
    engine::Node* automatonInfo_ = nullptr;
    engine::Label* automatonText_ = nullptr;
    engine::Node* bossStats_ = nullptr;
    engine::Label* bossLine_ = nullptr;
    JEXButton* resetButton_ = nullptr;
    JEXButton* randomButton_ = nullptr;
};

}  // namespace game
