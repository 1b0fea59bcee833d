#pragma once

// The champion editor of an editor run: phase 6 of character creation while both developer
// flags are set. It edits the player's record in place (identity, class, species, homeland,
// voice, alignment, colours, custom looks, statistics, level, special body parts, gear, rewards
// and skills), announces every change of looks with gladiatorUpdated, and writes the record as
// a champion record into the authored champion folder (SaveGamesData::doSaveChampion), never
// over a player's save. Loading a champion reads its record into the player's record and keeps
// the current game.
//
// Replies and labels are fixed English texts; lists show the game's own keys.

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"
#include "engine/core/TaskSlot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Control;
class Label;
class LineEdit;
class OptionButton;
class ScrollContainer;
class Slider;
class ColorRect;
}  // namespace engine

namespace game {

class Gladiator;
class GladiatorObject;

class CreateChampionPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "CreateChampionPanel";
    static constexpr std::string_view ERROR_SOUND = "button_error";
    static constexpr std::string_view HEADING = "-----------";
    static constexpr std::string_view NO_SPECIAL = "-----";
    static constexpr int WEAPON_START = 10000;
    static constexpr int MIN_ARMOUR_SET = 1;
    static constexpr int MAX_ARMOUR_SET = 24;
    static constexpr int MAX_LEVEL_ARMOUR_SET = 25;

    // The eight armour kinds of the steppers: button word, kind, the kind's thousand.
    struct ArmourKind {
        std::string_view button;
        std::string_view kind;
        int thousand;
    };
    static constexpr std::array<ArmourKind, 8> ARMOUR_KINDS = {{
        {"Helmet", "helmet", 1000},
        {"Breastplate", "breastplate", 2000},
        {"Pants", "pants", 3000},
        {"Shoulderguard", "shoulderguard", 4000},
        {"Gauntlet", "gauntlet", 5000},
        {"Boots", "boot", 6000},
        {"Shield", "shield", 7000},
        {"Cape", "cape", 8000},
    }};
    // The six trees of the skill lists, in list order.
    static constexpr std::array<std::string_view, 6> TALENT_TREES = {"adventure", "arcane",  "robotics",
                                                                     "survival",  "warfare", "theatrics"};

    CreateChampionPanel();
    ~CreateChampionPanel() override;

    engine::Signal<> gladiatorUpdated;

    // --- the record's looks and identity (the main column) ---
    int selectedChampion = 1;
    bool photoModeShowing = false;
    std::string animName = "Default";
    int animNum = 0;
    int totalAnims = 0;
    int voiceSetIndex = 0;
    int subClassIndex = 0;

    // --- gear, rewards and skills ---
    int armourNum = 0;
    int weaponNum = WEAPON_START;
    std::array<int, 8> armourSetNums{};  // one per ARMOUR_KINDS entry
    std::string itemCategory = "all";
    std::string itemSubCategory = "all";
    int itemSelectedIndex = 0;
    int itemCatIndex = 0;
    int itemSubCatIndex = 0;
    std::string skillCategory = "all";
    int skillSelectedIndex = 0;
    int skillCatIndex = 0;
    std::string primarySkill, secondarySkill, tertiarySkill;
    int primarySkillIndex = 0;
    int secondarySkillIndex = 0;
    int tertiarySkillIndex = 0;
    std::string blueprintSpecialStat = std::string(NO_SPECIAL);
    std::string holySpecialStat = std::string(NO_SPECIAL);

    void doSceneReady() override;
    void setupPanel();
    void updatePanels() override;
    void update_gladiator_skin();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void doLoadChampion(int cID);
    // False (with a console line) when the number field is empty or out of range.
    bool doQuickSave();
    void doAddLevel();
    void doSubtractLevel();
    void updateVitalStatsPanel();
    void setVitalStatsFromPanel();
    void updateSpecialBodyParts();
    void clearSpecialBodyParts();
    void doChangeChampion(int amt);
    void doPhotoMode(bool forceTrue = false);
    void doPhotoZoom(int amt);
    void doPhotoMove(int amtLR, int amtUD);
    void doNextAnim();
    void doPrevAnim();
    void doPlayAgain();

    void setupItemOptions();
    void setupSkillOptions();
    void changeArmour(int a, std::string_view aType);
    void changeWeapon(int a);
    void doSuggestArmourSet();
    void doUpdateArmourSet();
    void addItem(bool equipInOtherHand = false);
    void removeItem();
    void doRandomInventory();
    void doMagicWeapon();
    void doMagicArmour();
    void doRunicWeapon(bool altWeapon);
    void addReward();
    void clearRewards();
    void doRandomRewards();
    void addSkill();
    void addSkillByNumber();
    void removeSkill();
    void doRandomSkills();

    // The layout's list, text and slider handlers (positions from 0).
    void onChampionSelected(int index);
    void onClassSelected(int index);
    void onSubClassSelected(int index);
    void onSpeciesSelected(int index);
    void onHomelandSelected(int index);
    void onVoiceSelected(int index);
    void onAlignmentTextChanged();
    void onAlignmentSliderChanged(double value);
    void onHairColorChanged();
    void onSkinColorChanged();
    void onSkinShaderSelected(int index);
    void onSetCustomBits();
    void onSetVitalStats();
    void onAnimSelected(int index);
    void onItemSelected(int index);
    void onCategorySelected(int index);
    void onSubCategorySelected(int index);
    void onSkillSelected(int index);
    void onSkillTreeSelected(int index);
    void onPreferredTreeSelected(int which, int index);
    void onBlueprintSpecialSelected(int index);
    void onHolySpecialSelected(int index);

    // --- rules, for tests ---
    // The weapon stepper's next id: a step, then the jumps between the weapon kinds' blocks.
    [[nodiscard]] static int nextWeaponID(int weaponNum, int step);
    // An armour stepper's set after a step, wrapping within 1 and 24.
    [[nodiscard]] static int stepArmourSet(int set, int step);
    // The armour set the level buttons choose: half the level rounded, less one, within 0..25.
    [[nodiscard]] static int armourSetForLevel(std::int64_t level);
    // A typed whole number: its digits (a leading '-' makes it negative), 0 without digits.
    [[nodiscard]] static std::int64_t readWhole(std::string_view text);
    // The consumable's quantity in the random rewards for a level.
    [[nodiscard]] static std::int64_t randomRewardQuantity(std::int64_t level);

    // --- parts, for the creation screen and tests ---
    [[nodiscard]] engine::LineEdit* getField(std::string_view name) const;
    [[nodiscard]] engine::OptionButton* getList(std::string_view name) const;
    [[nodiscard]] engine::Label* getText(std::string_view name) const;
    [[nodiscard]] engine::Control* getItemLayer() const { return itemLayer_; }
    [[nodiscard]] engine::Control* getSkillLayer() const { return skillLayer_; }
    [[nodiscard]] engine::Control* getBodyPartsLayer() const { return bodyLayer_; }
    [[nodiscard]] engine::Control* getPhotoLayer() const { return photoLayer_; }
    [[nodiscard]] Gladiator* getPhotoGladiator() const { return photoGladiator_; }
    [[nodiscard]] const std::vector<std::string>& animationList() const { return anims_; }
    // The last line the editor wrote to its status bar.
    [[nodiscard]] std::string status() const;

private:
    void buildLayout();
    void buildMainColumn();
    void buildGearColumn();
    void buildItemLayer();
    void buildSkillLayer();
    void buildBodyPartsLayer();
    void buildPhotoLayer();
    void showOverlay(engine::Control* layer);
    [[nodiscard]] static bool authoring();
    [[nodiscard]] engine::Label* nameLabel(std::string_view group) const;
    [[nodiscard]] engine::LineEdit* grandChampionField() const;
    void say(const std::string& line);
    void setupChampionTROptions();
    void setupCharacterClassOptions();
    void setupSubClassOptions();
    void setupCharacterSpeciesOptions();
    void setupCharacterHomelandOptions();
    void setupVoiceSetOptions();
    void setupAnimOptions();
    void setupSpecialBodyPartsOptions();
    void reskinActor();
    void enchant(GladiatorObject& g, class InventoryItem& item) const;
    [[nodiscard]] std::int64_t fieldWhole(std::string_view name) const;
    [[nodiscard]] std::optional<std::int64_t> championNumberField() const;
    [[nodiscard]] static std::vector<std::int64_t*> specialBodyParts(GladiatorObject& g);
    engine::Task<> runArmourSet(int set);
    engine::Task<> runRunicLine(std::string name);

    engine::ScrollContainer* column_ = nullptr;
    engine::Control* content_ = nullptr;
    engine::Control* gear_ = nullptr;
    engine::Control* itemLayer_ = nullptr;
    engine::Control* skillLayer_ = nullptr;
    engine::Control* bodyLayer_ = nullptr;
    engine::Control* photoLayer_ = nullptr;
    engine::Control* skillsPanel_ = nullptr;
    engine::Control* itemsPanel_ = nullptr;
    engine::ColorRect* hairSwatch_ = nullptr;
    engine::ColorRect* skinSwatch_ = nullptr;
    engine::Slider* alignmentSlider_ = nullptr;
    engine::Label* status_ = nullptr;
    Gladiator* photoGladiator_ = nullptr;
    std::vector<std::string> anims_;
    std::vector<engine::LineEdit*> bodyPartBoxes_;
    bool refreshing_ = false;
    bool setUp_ = false;
    engine::TaskSlot armourSetTask_;
    engine::TaskSlot runicTask_;
};

}  // namespace game
