#pragma once

// The skill button of the battle bar and of the skills screen: one skill with its essence cost,
// chance to hit, cooldown or item quantity; it decides whether it can be pressed now and why
// not (the tooltip says), and outside battle it can be dragged onto the bar.

#include "game/buttons/JEXButton.h"
#include "game/characters/Skill.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Control;
class Label;
class Panel;
class ProgressBar;
class Tween;
}  // namespace engine

namespace game {

class GladiatorObject;

class BattleButton : public JEXButton {
public:
    // The dragged button's corner sits this far up-left of the pointer, never above MIN_DRAG_Y.
    static constexpr float DRAG_OFFSET = 40;
    static constexpr float MIN_DRAG_Y = 120;

    explicit BattleButton(std::string sceneName = {}, std::string buttonName = "MyButton", std::string nodeName = {});

    SkillPtr skill;
    bool buttonActive = false;
    std::optional<std::int64_t> currentCooldown;
    std::optional<std::int64_t> lastCooldown;
    GladiatorObject* myGladiatorObject = nullptr;
    bool inCombat = false;
    bool isDragging = false;
    std::string skillName;
    std::string extraHitChanceInfoString;

    void setupButtonExtras() override;
    void setActive(const SkillPtr& sk, GladiatorObject* gObj);
    void setInactive(bool keepVisible = false);
    void clearButton();
    int setEssenceCost();
    std::string setHitChance();
    void setCooldown();
    void setItemQty();
    // Whether a control overlaps the button's drag area.
    [[nodiscard]] bool doHitTest(const engine::Control* body) const;
    // How much of a control the drag area covers, in square pixels.
    [[nodiscard]] float dragOverlapArea(const engine::Control* body) const;
    void _on_JEXButton_pressed() override;

    void process(double delta) override;
    bool input(const engine::InputEvent& event) override;

    [[nodiscard]] engine::Label* getEssenceCostText() const { return essenceText_; }
    [[nodiscard]] engine::Panel* getCostBadge() const { return potion_; }
    [[nodiscard]] engine::Panel* getHitBadge() const { return d20_; }
    [[nodiscard]] engine::Label* getHitChanceText() const { return hitText_; }
    [[nodiscard]] engine::ProgressBar* getCooldownRing() const { return cooldownRing_; }
    [[nodiscard]] engine::Panel* getQtyBox() const { return qtyBox_; }

private:
    void startDrag();
    void registerTip(const std::string& text);

    engine::Panel* potion_ = nullptr;
    engine::Label* essenceText_ = nullptr;
    engine::Panel* d20_ = nullptr;
    engine::Label* hitText_ = nullptr;
    engine::ProgressBar* cooldownRing_ = nullptr;
    engine::Label* cooldownLeft_ = nullptr;
    engine::Panel* qtyBox_ = nullptr;
    engine::Label* qtyLabel_ = nullptr;
    engine::Control* dragArea_ = nullptr;
    std::shared_ptr<engine::Tween> btnTween_;
};

}  // namespace game
