#pragma once

// The VITAL STATS tab of the character sheet: everything the game knows about the player's
// gladiator in three columns (primary statistics; weapons and armour; the long miscellaneous
// read-out), and three fields where the player renames the gladiator and rewrites its quotes.
// The texts themselves come from VitalStatsReadout; this panel lays them out and edits.
//
// Edits change the record at each keystroke; a refused text (empty, a leading blank, a banned
// word online) never stays in the record: the quotes fall back to their placeholders and the
// name to the last accepted one.

#include "game/framework/BaseScene.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Label;
class LineEdit;
class RichTextLabel;
class ScrollContainer;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;

class VitalStatsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "VitalStatsPanel";
    enum Field : int { TAUNT_QUOTE = 1, VICTORY_QUOTE = 2, GLADIATOR_NAME = 3 };
    // The eight statistics in their shown order, as the icons name them.
    static constexpr std::array<std::string_view, 8> STAT_KEYS = {"strength", "agility", "intellect", "vitality",
                                                                  "attack",   "defence", "stamina",   "charisma"};

    VitalStatsPanel();
    ~VitalStatsPanel() override;

    std::shared_ptr<GladiatorObject> myGladiatorObject;
    std::string originalCharacterName;

    void doSceneReady() override;
    void updatePanels() override;
    void showPanel();

    // Edit-field handlers; `field` is one of Field.
    void onTextChanged(const std::string& newText, int field);
    void onFocusEntered(int field);
    void clearField(int field);

    // The icon of a statistic ("strength"...), also of "power_score".
    [[nodiscard]] static std::string statIcon(std::string_view stat);

    // --- parts, for the sheet and for tests ---
    [[nodiscard]] engine::Label* getPowerScore() const { return powerScore_; }
    [[nodiscard]] engine::Label* getStatName(int row) const;
    [[nodiscard]] engine::Label* getStatBase(int row) const;
    [[nodiscard]] engine::Label* getStatTotal(int row) const;
    [[nodiscard]] engine::RichTextLabel* getWeaponsLeft() const { return weaponsLeft_; }
    [[nodiscard]] engine::RichTextLabel* getWeaponsRight() const { return weaponsRight_; }
    [[nodiscard]] engine::RichTextLabel* getArmourLeft() const { return armourLeft_; }
    [[nodiscard]] engine::RichTextLabel* getArmourMiddle() const { return armourMiddle_; }
    [[nodiscard]] engine::RichTextLabel* getArmourRight() const { return armourRight_; }
    [[nodiscard]] engine::Label* getStatHeading() const { return statHeading_; }
    [[nodiscard]] engine::RichTextLabel* getMiscStats() const { return misc_; }
    [[nodiscard]] engine::LineEdit* getField(int field) const;

private:
    void buildLayout();
    void buildPrimaryColumn();
    void buildSecondaryColumn();
    void buildTertiaryColumn();

    engine::Label* header1_ = nullptr;
    engine::Label* header2_ = nullptr;
    engine::Label* header3_ = nullptr;
    engine::Label* powerScore_ = nullptr;
    std::array<engine::Label*, 3> subHeader_{};
    std::array<std::array<engine::Label*, 3>, 8> rows_{};
    engine::Label* weaponsHeading_ = nullptr;
    engine::Label* damageHeading_ = nullptr;
    engine::RichTextLabel* weaponsLeft_ = nullptr;
    engine::RichTextLabel* weaponsRight_ = nullptr;
    engine::Label* armourHeading_ = nullptr;
    engine::Label* armourValueHeading_ = nullptr;
    engine::Label* weightHeading_ = nullptr;
    engine::RichTextLabel* armourLeft_ = nullptr;
    engine::RichTextLabel* armourMiddle_ = nullptr;
    engine::RichTextLabel* armourRight_ = nullptr;
    engine::Label* statHeading_ = nullptr;
    engine::ScrollContainer* miscScroll_ = nullptr;
    engine::RichTextLabel* misc_ = nullptr;
    std::array<engine::Label*, 3> captions_{};
    std::array<engine::LineEdit*, 3> fields_{};
};

}  // namespace game
