#pragma once

// The solo player's cheat console, a tab of the character sheet: gold, stars, levels, the eight
// primary statistics, alignment, items and armour sets, healing, the day and hour, the shops'
// stock and the defeated champions, and the ways to the level-up campfire and the boss creator.
// Every command (a button, an item-list choice, an hour-slider move) marks the current game as
// cheated (GameData::usedCConsole) before it acts; merely opening the console does not. In
// multiplayer a cover lies over the console and no command can be given.
//
// Replies are fixed English texts joined with translated words, in one reply line.

#include "game/framework/BaseScene.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace engine {
class Control;
class Label;
class LineEdit;
class OptionButton;
class Slider;
}  // namespace engine

namespace game {

class GameData;
class GladiatorObject;

class CheatConsolePanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "CheatConsolePanel";
    static constexpr std::string_view SOLO_ONLY_SOUND = "xp_gain";

    CheatConsolePanel();
    ~CheatConsolePanel() override;

    int goldAmt = 10000;
    int starsAmt = 100;
    int alnAmt = 10;
    int levAmt = 1;
    std::string itemSubCategory = "ALL";
    // The last real choice of each pick list (none until one is made; a prompt entry is none).
    std::optional<int> skillSelectedIndex, talentSelectedIndex, arenaSelectedIndex, championSelectedIndex;
    int limbLoseID = 1;
    bool consoleIsLive = false;
    std::shared_ptr<GladiatorObject> gObj;

    // The sheet's tab button: binds the record; the first opening of a visit fills the item list,
    // greets and plays the sound.
    void prepareConsole();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void haxxorSay(const std::string& hText);
    void updateButtons();
    void updateDayHourText();
    void setupItemOptions();
    // The skill, talent, arena, champion, limb and warp lists.
    void setupPickLists();
    // A champion list entry's label: the grand champions numbered, those beyond the arena's
    // champions not ready yet.
    [[nodiscard]] static std::vector<std::string> championLabels();
    void doSetItemCategory(std::string_view catName);

    // The layout's handlers; each marks the game first, as a press does.
    void onItemSelected(int index);
    void onSkillSelected(int index);
    void onTalentSelected(int index);
    void onArenaSelected(int index);
    void onChampionSelected(int index);
    void onLimbSelected(int index);
    void onWarpSelected(int index);
    void onHourSliderValueChanged(double value);
    void onHourSliderDragEnded(bool changed);
    void onDaySliderDragEnded(bool changed);

    // Re-applies the current screen's day and night lights; the sheet fills it.
    std::function<void()> relightScene;

    // A typed number as the console reads it: the digits of the text (a leading '-' makes it
    // negative), 0 without digits, held within a billion either way.
    [[nodiscard]] static int readAmount(std::string_view text);

    // --- parts, for the sheet and for tests ---
    [[nodiscard]] std::string reply() const;
    [[nodiscard]] engine::LineEdit* getField(std::string_view name) const;
    [[nodiscard]] engine::OptionButton* getItemList() const { return items_; }
    [[nodiscard]] engine::OptionButton* getPickList(std::string_view name) const;
    [[nodiscard]] engine::Slider* getHourSlider() const { return hourSlider_; }
    [[nodiscard]] engine::Slider* getDaySlider() const { return daySlider_; }
    [[nodiscard]] engine::Control* getCover() const { return cover_; }

private:
    void buildLayout();
    void markGame();
    // A pick-list choice is a command: refused while blocked, and it marks the game first.
    [[nodiscard]] bool takeChoice();
    void doChangeStat(std::string_view bName, int forceAmt = 1);
    void doChangeAllStats();
    void doAlignment(int step);
    void doAddItem(std::int64_t id);
    void doAddSkill();
    void doAddTalent();
    void changeArena();
    void setupChampionFight();
    void doSetDay();
    void doChangeSceneTo(std::string_view target);
    [[nodiscard]] bool blocked() const;

    engine::Control* console_ = nullptr;
    engine::Control* cover_ = nullptr;
    engine::Label* coverHeader_ = nullptr;
    engine::Label* coverText_ = nullptr;
    engine::Label* reply_ = nullptr;
    engine::Label* statsHeader_ = nullptr;
    engine::Label* itemsHeader_ = nullptr;
    engine::OptionButton* items_ = nullptr;
    engine::Label* dayHourHeader_ = nullptr;
    engine::Label* dayText_ = nullptr;
    engine::Label* hourText_ = nullptr;
    engine::Slider* daySlider_ = nullptr;
    engine::Slider* hourSlider_ = nullptr;
};

}  // namespace game
