#pragma once

// The developers' panel of an editor run (--editor): it opens and closes on a held key chord
// (Ctrl and backslash) and changes the current game at will: gold, stars, levels, base
// statistics, items and armour sets, health, the chapter, the day and hour, the shops, the
// defeated champions, the running battle and the screen. Opening it sets the developer flag
// zenMaster, which stays set after it closes.
//
// In any other run the chord is looked at once every 20 frames, and only after a long hold of
// the override chord (Ctrl with Z, E and N); opening it then ends the program, so a player's
// build can never use it. Replies are fixed English texts.

#include "game/framework/BaseScene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class CanvasLayer;
class Control;
class Label;
class LineEdit;
class OptionButton;
class SceneTree;
}  // namespace engine

namespace game {

class GameData;
class GladiatorObject;

class HaxxorPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "HaxxorPanel";
    static constexpr int CHECK_REST_FRAMES = 20;
    static constexpr int OPEN_HOLD = 80;
    static constexpr int OPEN_HOLD_DEVELOPER = 8;
    static constexpr int OVERRIDE_HOLD = 200;
    static constexpr std::string_view RELEASE_LINE = "Not available in Release Build";
    // SDL key codes of the two chords.
    static constexpr std::int32_t KEY_LCTRL = 0x400000E0;
    static constexpr std::int32_t KEY_RCTRL = 0x400000E4;
    static constexpr std::int32_t KEY_CHORD = '\\';
    static constexpr std::int32_t KEY_OVERRIDE[3] = {'z', 'e', 'n'};

    HaxxorPanel();
    ~HaxxorPanel() override;

    // Puts the one panel on the tree's root, above every screen (once per tree).
    static HaxxorPanel& attachToTree(engine::SceneTree& tree);

    bool showing = false;
    bool hero = false;
    int sDelay = 0;
    int haxCounter = 0;
    int hDel = OPEN_HOLD;
    int odCounter = 0;
    bool overdrive = false;
    int limbLoseID = 1;
    std::optional<int> skillSelectedIndex, talentSelectedIndex, itemSelectedIndex, arenaSelectedIndex,
        championSelectedIndex;

    void ready() override;
    void process(double delta) override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    // One frame of the chord check with the chords' state as given.
    void chordCheck(bool chordHeld, bool overrideHeld);
    void doShow(bool show);
    void switchGladiator();
    void haxxorSay(const std::string& hText);
    // The warp, arena, champion, skill, talent, item and limb lists (once a game exists).
    void setupPickLists();

    // The pick lists' handlers (positions from 0).
    void onSkillPicked(int index);
    void onTalentPicked(int index);
    void onItemPicked(int index);
    void onLimbPicked(int index);
    void onArenaPicked(int index);
    void onChampionPicked(int index);
    void onWarpPicked(int index);

    // The target record: the player's or the opponent's of the current game (null without one).
    [[nodiscard]] std::shared_ptr<GladiatorObject> target() const;
    [[nodiscard]] std::string reply() const;
    [[nodiscard]] engine::LineEdit* getField(std::string_view name) const;
    [[nodiscard]] engine::Control* getBody() const { return body_; }
    [[nodiscard]] engine::OptionButton* getPickList(std::string_view name) const;

private:
    void buildLayout();
    [[nodiscard]] int amount(std::string_view field) const;
    [[nodiscard]] bool inBattle() const;
    void doChangeSceneTo(std::string_view bName);
    void redraw(GladiatorObject& g);
    void doLoseLimb(bool heroLoses);
    [[nodiscard]] const engine::OptionButton* pickedList(std::string_view name, const std::optional<int>& at,
                                                         int& id) const;

    engine::CanvasLayer* layer_ = nullptr;
    engine::Control* body_ = nullptr;
    engine::Label* reply_ = nullptr;
    engine::Label* currentScene_ = nullptr;
};

}  // namespace game
