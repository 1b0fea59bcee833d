#pragma once

// The button of one talent on the talent-tree screen: icon, name and the level reached, dimmed
// while the tree lacks the points the talent needs.

#include "game/buttons/JEXButton.h"
#include "game/characters/Talent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class GladiatorObject;

class TalentTreeButton : public JEXButton {
public:
    explicit TalentTreeButton(std::string sceneName = {}, std::string buttonName = "MyButton",
                              std::string nodeName = {});

    std::optional<Talent> talent;
    bool buttonActive = false;
    GladiatorObject* myGladiatorObject = nullptr;
    std::int64_t talentID = 0;

    void setupButtonExtras() override;
    void setActive(const std::optional<Talent>& t, std::int64_t tLev, std::int64_t treePoints, GladiatorObject* gObj);
    void clearButton();
    void setInactive(bool keepVisible = false);
    void _on_JEXButton_pressed() override;

    [[nodiscard]] engine::Label* getLevelLabel() const { return levelLabel_; }
    [[nodiscard]] engine::Panel* getLevelBox() const { return levelBox_; }

private:
    engine::Panel* levelBox_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
};

}  // namespace game
