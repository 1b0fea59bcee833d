#pragma once

// The night on which a gladiator gains its earned level: a short ceremony at the campfire,
// then the new power orbs on the statistics upgrade panel and the new talent point on the
// talent tree, and then the night passes (or a survival run goes on).
//
// An automaton without a core statistic is given "strength", in the statistics' own lower-case
// keys, before the panels start, so the panel's level-up bonus finds it.

#include "game/menus/GameScene.h"

#include "engine/core/TaskSlot.h"

#include <string>

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class Gladiator;
class TalentTreePanel;
class UpgradeStatsPanel;

class LevelUpScene : public GameScene {
public:
    enum LevelUpPhases : int { PHASE_INTRO = 1, PHASE_STATS = 2, PHASE_TALENTS = 3 };

    LevelUpScene();
    ~LevelUpScene() override;

    int levelUpPhase = PHASE_INTRO;
    bool beginLevelUp = false;
    bool isSurvivalBattle = false;
    bool mujiEgg = false;
    std::string levelUpMainText;
    std::string levelUpSubText;

    void enterTree() override;
    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void doLieDown();
    engine::Task<> doLevelUp();
    engine::Task<> showUpgradeStatsPanel(bool doShow);
    engine::Task<> prepareTalentPanel();
    engine::Task<> showTalentTreePanel(bool doShow);
    void doStatUpgraded(const std::string& stat);
    void completeUpgradeStats();
    void doTalentTreeSelected();
    void completeTalentsAdded();
    engine::Task<> doCompleteAutomatonCreation(bool levelUp);
    void doContinue();
    void doLevelUpComplete();
    void doWake();

    [[nodiscard]] UpgradeStatsPanel* getUpgradeStatsPanel() const { return statsPanel_; }
    [[nodiscard]] TalentTreePanel* getTalentTreePanel() const { return talentPanel_; }
    [[nodiscard]] BigHeader* getHeader() const { return header_; }
    [[nodiscard]] JEXButton* getContinueButton() const { return continue_; }
    [[nodiscard]] engine::Node* getBonusPanel() const { return bonusPanel_; }

private:
    void buildLayout();
    void showContinue(bool doShow);

    UpgradeStatsPanel* statsPanel_ = nullptr;
    TalentTreePanel* talentPanel_ = nullptr;
    BigHeader* header_ = nullptr;
    Gladiator* hero_ = nullptr;
    engine::TextureRect* background_ = nullptr;
    engine::TextureRect* egg_ = nullptr;
    engine::ColorRect* lightning_ = nullptr;
    engine::Node* bonusPanel_ = nullptr;
    engine::Label* healthBonus_ = nullptr;
    engine::Label* essenceBonus_ = nullptr;
    JEXButton* continue_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool statsListening_ = false;
    bool talentsListening_ = false;
    bool finished_ = false;
    engine::TaskSlot sequence_;
    engine::TaskSlot phase_;
};

}  // namespace game
