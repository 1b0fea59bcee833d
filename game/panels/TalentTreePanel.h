#pragma once

// A gladiator's talents one tree at a time, five tiers to a tree, where talent points are spent.
// The same panel is the character sheet's view, the level-up night's single point, the place
// where a paid reset hands every point out again, and the champion author's tool.
//
// Reset mode used to keep the player inside until every point was placed, even when the open
// talents could not take them all. It now always offers a way back to the talents held before
// the reset (nothing is lost), and says so when the points cannot all be placed.

#include "game/globals/GameDataRows.h"
#include "game/framework/BaseScene.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
class Label;
class RichTextLabel;
class TextureRect;
class Panel;
}  // namespace engine

namespace game {

class GladiatorObject;
class TalentTreeButton;
class Talent;

class TalentTreePanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "TalentTreePanel";
    static constexpr int TIERS = 5;
    static constexpr std::array<int, TIERS> SLOTS_PER_TIER = {5, 4, 3, 3, 2};
    static constexpr int MIN_POINTS = 0;
    static constexpr int MAX_POINTS = 200;
    // The tree's pictures fade in when the player opens a tree.
    static constexpr std::string_view TALENT_SKETCH_APPEAR = "TalentSketchAppear";
    static constexpr double SKETCH_APPEAR_TIME = 0.5;

    TalentTreePanel();
    ~TalentTreePanel() override;

    // --- state ---
    std::string currentTree = "arcane";
    bool isLevelUp = false;
    bool isResetTalentsPanel = false;
    int pointsToSpend = 0;
    std::int64_t treePoints = 0;
    std::vector<TalentRow> talentsShown;
    std::int64_t selectedTalentID = 0;
    std::array<std::string, 3> bossTrees = {"warfare", "arcane", "survival"};

    // --- hooks ---
    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    // --- operations ---
    void setTalentTree(const std::string& tree, bool userAction = true);
    void selectNewTalentTree();
    void selectCurrentTree();
    void showPanel();
    void redoPanel();
    void showTalent(const TalentRow& talent);
    void addTalent(std::int64_t talentID);
    void removeTalent(std::int64_t talentID);
    void resetTalents();
    void randomTalents();
    // The way out of reset mode: the talents held before the reset come back as they were.
    void keepOldTalents();
    // Levels the offered trees can still take (own levels below each talent's maximum).
    [[nodiscard]] std::int64_t openTalentLevels();

    // --- parts, for the screens that host the panel and for tests ---
    [[nodiscard]] TalentTreeButton* getTalentButton(int tier, int slot) const;
    [[nodiscard]] engine::Label* getReqLabel(int tier) const;
    [[nodiscard]] engine::Label* getHeader() const { return header_; }
    [[nodiscard]] engine::Label* getPointsAmount() const { return pointsAmount_; }
    [[nodiscard]] engine::Label* getLevelLine() const { return levelLine_; }
    [[nodiscard]] engine::RichTextLabel* getDescription() const { return description_; }
    [[nodiscard]] engine::Label* getWarning() const { return warning_; }
    [[nodiscard]] JEXButton* getLearnButton() const { return learnButton_; }
    [[nodiscard]] JEXButton* getResetButton() const { return resetButton_; }
    [[nodiscard]] JEXButton* getKeepButton() const { return keepButton_; }
    [[nodiscard]] JEXButton* getSchoolButton(std::string_view tree) const;
    [[nodiscard]] engine::Node* getTreeMenu() const { return treeMenu_; }
    [[nodiscard]] engine::Node* getTreeSelector() const { return treeSelector_; }
    [[nodiscard]] engine::TextureRect* getClassSketch() const { return classSketch_; }
    [[nodiscard]] engine::AnimationPlayer* getAnimations() const { return animations_; }

private:
    void buildLayout();
    void buildAnimations();
    [[nodiscard]] GladiatorObject* record() const;
    [[nodiscard]] bool devMode() const;
    [[nodiscard]] bool bossFlag() const;
    [[nodiscard]] bool specialView() const;
    [[nodiscard]] std::int64_t shownLevel(std::int64_t talentID) const;
    [[nodiscard]] std::vector<std::string> offeredTrees() const;
    void clearGladiatorTalents();
    void setPoints(int points);
    void layoutTiers();
    void refreshWayOut();
    void showTreeAfterRestart();

    std::vector<Talent> snapshot_;
    bool haveSnapshot_ = false;
    engine::Panel* background_ = nullptr;
    engine::Node* treeSelector_ = nullptr;
    engine::Node* treeMenu_ = nullptr;
    engine::Node* aboutPanel_ = nullptr;
    engine::Node* pointsPanel_ = nullptr;
    engine::Node* bossStats_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* pointsHeading_ = nullptr;
    engine::Label* pointsAmount_ = nullptr;
    engine::Label* aboutAll_ = nullptr;
    engine::Label* talentName_ = nullptr;
    engine::Label* levelLine_ = nullptr;
    engine::Label* warning_ = nullptr;
    engine::Label* bossSummary_ = nullptr;
    engine::RichTextLabel* description_ = nullptr;
    engine::TextureRect* talentIcon_ = nullptr;
    engine::TextureRect* sketch_ = nullptr;
    engine::TextureRect* classSketch_ = nullptr;
    JEXButton* learnButton_ = nullptr;
    JEXButton* removeButton_ = nullptr;
    JEXButton* resetButton_ = nullptr;
    JEXButton* keepButton_ = nullptr;
    std::array<engine::Label*, TIERS> reqLabels_{};
    std::array<std::array<TalentTreeButton*, 5>, TIERS> buttons_{};
    std::vector<std::pair<std::string, JEXButton*>> schoolButtons_;
    std::vector<std::pair<std::string, JEXButton*>> chooserButtons_;
    JEXButton* specialButton_ = nullptr;
    JEXButton* chooserSpecial_ = nullptr;
    engine::AnimationPlayer* animations_ = nullptr;
};

}  // namespace game
