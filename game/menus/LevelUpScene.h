#pragma once

// The night on which a gladiator gains its earned level: a short ceremony at the campfire,
// then the new power orbs on the statistics upgrade panel and the new talent point on the
// talent tree, and then the night passes (or a survival run goes on).
//
// It is the campfire with another middle: the camp, the hero's figure and the wake-up (the new
// day and the way out) are the campfire's; the ceremony takes the place of lying down, and
// nobody rests here, so the campfire's rest request is ignored.
//
// An automaton without a core statistic is given "strength", in the statistics' own lower-case
// keys, before the panels start, so the panel's level-up bonus finds it.

#include "game/menus/CampfireScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class TalentTreePanel;
class UpgradeStatsPanel;

class LevelUpScene : public CampfireScene, public engine::MethodTarget {
public:
    enum LevelUpPhases : int { PHASE_INTRO = 1, PHASE_STATS = 2, PHASE_TALENTS = 3 };

    // The screen's timelines, on the campfire's animation player.
    static constexpr std::string_view PAN_TO_SKY = "PanToSky";
    static constexpr std::string_view SHOW_UPGRADE_PANEL = "ShowUpgradePanel";
    static constexpr std::string_view SHOW_TALENT_TREE_PANEL = "ShowTalentTreePanel";
    // The lightning's own timeline, on the lightning's player.
    static constexpr std::string_view STRIKE = "Strike";
    static constexpr double PAN_TIME = 1.0;
    static constexpr double PAN_HOLD = 0.3;
    static constexpr double PAN_EASE = 0.7;
    static constexpr double STRIKE_TIME = 1.0;
    static constexpr double PANEL_TIME = 0.4;
    // How far the view rises from the camp into the sky.
    static constexpr float SKY_HEIGHT = 720.0f;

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
    void doLieDown() override;
    void doRest(bool fromAwake) override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;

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

    [[nodiscard]] UpgradeStatsPanel* getUpgradeStatsPanel() const { return statsPanel_; }
    [[nodiscard]] TalentTreePanel* getTalentTreePanel() const { return talentPanel_; }
    [[nodiscard]] BigHeader* getHeader() const { return header_; }
    [[nodiscard]] JEXButton* getContinueButton() const { return continue_; }
    [[nodiscard]] engine::Node* getBonusPanel() const { return bonusPanel_; }
    [[nodiscard]] engine::TextureRect* getSky() const { return sky_; }
    [[nodiscard]] engine::Node* getLightning() const { return lightning_; }
    [[nodiscard]] engine::AnimationPlayer* getLightningAnimations() const { return lightningPlayer_; }

private:
    void buildLayout();
    void buildAnimations();
    void showContinue(bool doShow);
    void hideLightning();
    // A wait of the night's own length that also lets the named timeline run out.
    engine::Task<> waitFor(double seconds, std::string_view animation);

    UpgradeStatsPanel* statsPanel_ = nullptr;
    TalentTreePanel* talentPanel_ = nullptr;
    BigHeader* header_ = nullptr;
    engine::TextureRect* sky_ = nullptr;
    engine::TextureRect* egg_ = nullptr;
    engine::Node* lightning_ = nullptr;
    engine::AnimationPlayer* lightningPlayer_ = nullptr;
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
