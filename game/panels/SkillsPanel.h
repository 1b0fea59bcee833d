#pragma once

// The SKILLS tab of the character sheet: the learned combat skills that are not on the battle
// bar, as a grid of skill buttons, the shown skill's description, and the battle bar itself as
// the command bar's out-of-combat ring, on which skills are placed, moved, swapped and taken off
// by dragging. The record's bar list is the only state that outlasts a drop: the grid and the
// ring are rebuilt from it after each one.

#include "game/characters/Skill.h"
#include "game/framework/BaseScene.h"

#include "engine/core/TaskSlot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Label;
class RichTextLabel;
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class BattleButton;
class BattleButtons;
class GladiatorObject;

class SkillsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "SkillsPanel";
    static constexpr int GRID_COLUMNS = 5;
    static constexpr float CELL_W = 98;
    static constexpr float CELL_H = 116;
    // A miss released further right than this glides back to the grid.
    static constexpr float GLIDE_BACK_X = 300;
    static constexpr double DROP_WAIT = 0.11;

    SkillsPanel();
    ~SkillsPanel() override;

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    bool isDragging = false;
    // The bar entry the drag started on (counted from 1), 0 when it started in the grid.
    std::int64_t sourceEntry = 0;
    // The skill found on the entry a drop landed on; 0 when none was remembered.
    std::int64_t displacedSkill = 0;

    void doSceneReady() override;
    void showPanel();
    void buildGrid();
    void showSkill(const Skill& skill);
    void onDraggingStarted(BattleButton* button);
    void onDraggingStopped(BattleButton* button);

    // --- parts, for the sheet and for tests ---
    [[nodiscard]] BattleButtons* getBattleBar() const { return bar_; }
    [[nodiscard]] std::vector<BattleButton*> gridButtons() const;
    // The grid button of the skill with this key ("CHARGE"), or null.
    [[nodiscard]] BattleButton* findGridButton(std::string_view skillName) const;
    [[nodiscard]] engine::Label* getSkillName() const { return skillName_; }
    [[nodiscard]] engine::TextureRect* getClassSketch() const { return classSketch_; }
    [[nodiscard]] engine::Node* getSkillDisplay() const { return display_; }
    [[nodiscard]] bool dropRunning() const { return drop_.running(); }

private:
    void buildLayout();
    engine::Task<> finishDrop(engine::NodeHandle<BattleButton> button, bool hit, std::int64_t entry);

    BattleButtons* bar_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* gridHeading_ = nullptr;
    engine::ScrollContainer* gridScroll_ = nullptr;
    engine::Control* grid_ = nullptr;
    engine::TextureRect* classSketch_ = nullptr;
    engine::Node* display_ = nullptr;
    engine::TextureRect* skillIcon_ = nullptr;
    engine::Label* skillName_ = nullptr;
    engine::Label* levelLine_ = nullptr;
    engine::RichTextLabel* description_ = nullptr;
    engine::TaskSlot drop_;
};

}  // namespace game
