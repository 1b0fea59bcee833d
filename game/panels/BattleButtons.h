#pragma once

// The command bar: a ring of twelve skill buttons around the player's fighter, offering the
// universal commands, the battle bar or the items, plus the tag-in button, the item page
// buttons, the move-timer bar, the distance read-out and the swipe area that aims a jump. A
// command press ends in battleButtonPressed(skill), which the arena hands to the turn
// controller. With inCombat off the same ring is the battle-bar editor of the skills screen:
// it shows the bar, ignores presses and offers twelve drop zones.
//
// Buttons are BattleButtons named "BattleButton1".."BattleButton12" with buttonName "1".."12"
// (their place in the ring); findSkillButton() finds the one carrying a skill, for tests.

#include "game/characters/Skill.h"
#include "game/framework/BaseScene.h"

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Control;
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class ArenaServices;
class BattleButton;
class GladiatorObject;
class SwipeDetector;
class TimeLeftBar;

// The values equal the talent-tree names the skill system sorts by.
struct ButtonPhases {
    static constexpr std::string_view UNIVERSAL = "universal";
    static constexpr std::string_view WARFARE = "warfare";
    static constexpr std::string_view ARCANE = "arcane";
    static constexpr std::string_view THEATRICS = "theatrics";
    static constexpr std::string_view USE_SKILL = "use_skill";
    static constexpr std::string_view USE_ITEMS = "use_items";
};

// A place on the skills screen's ring onto which a skill button is dropped.
class DropHolder;

class BattleButtons : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "BattleButtons";
    static constexpr int BUTTON_COUNT = 12;
    // One item a button on buttons 2 to 12.
    static constexpr int ITEMS_PER_PAGE = 11;
    static constexpr int PAGE_BUTTONS = 4;
    static constexpr double MIN_SWIPE_SPEED = 750;
    // The bar hides itself for a dead record every this many drawn frames.
    static constexpr int DEATH_CHECK_FRAMES = 11;

    explicit BattleButtons(bool combat = true);
    ~BattleButtons() override;

    // --- settings ---
    double bRadius = 220;
    double bSpeed = 0.2;
    bool inCombat = true;

    // --- state ---
    std::shared_ptr<GladiatorObject> myGladiatorObject;
    ArenaServices* arena = nullptr;
    std::string buttonPhase{ButtonPhases::UNIVERSAL};
    SkillPtr selectedSkill;
    int currentItemIndex = 0;
    int totalInvItems = 0;
    bool isTagTeamBattle = false;
    bool buttonsShowing = false;
    bool swipeDetectorShowing = false;
    bool timeBarShowing = false;
    bool useFlatButtons = false;
    bool facingLeft = false;
    int forcedRest = 0;
    bool skippedTurn = false;
    bool isOathBreaker = false;
    double ringTurnSpeed = std::numbers::pi;
    // Column of each button (1..12) in the flat row, facing right and facing left.
    static constexpr std::array<int, 12> zoomedOutBattleButtonsArray{3, 2, 4, 5, 6, 7, 12, 8, 9, 10, 11, 1};
    static constexpr std::array<int, 12> zoomedOutBattleButtonsArrayLeft{3, 1, 4, 5, 6, 7, 12, 8, 9, 10, 11, 2};

    // --- signals ---
    engine::Signal<SkillPtr> battleButtonPressed;
    engine::Signal<bool> doTagInTeamMate;

    // --- operations ---
    void linkToArena(ArenaServices* arenaScreen) { arena = arenaScreen; }
    void doInitBattleButtons();
    void setupGladiatorObject(std::shared_ptr<GladiatorObject> gObject);
    void setupButtonSwitch(const std::string& teamMateName);
    void setButtonPhase(std::string_view phase, bool inMeleeRange, bool isHeroRound = true);
    void prepareBattleBar();
    void showButtons();
    void hide_menu();
    void doShowTimeBar(bool show);
    void updatePos(engine::Vec2 point);
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void doJumpSwipeDetect();
    void cancelSwipeJumpDetect();
    void doJumpSwipeDetectComplete(engine::Vec2 direction, double speed);
    [[nodiscard]] DropHolder* checkHitDropHolders(const BattleButton* button) const;

    // --- reading the bar ---
    [[nodiscard]] BattleButton* getButton(int number) const;
    // The visible button whose skill has this key ("ATTACK_QUICK", "DRINK_SMALL_HEALTH_POTION"),
    // or null.
    [[nodiscard]] BattleButton* findSkillButton(std::string_view skillName) const;
    [[nodiscard]] JEXButton* getPageButton(int page) const;
    [[nodiscard]] JEXButton* getSwitchButton() const { return buttonSwitch_; }
    [[nodiscard]] TimeLeftBar* getTimeLeftBar() const { return timeLeftBar_; }
    [[nodiscard]] SwipeDetector* getSwipeDetector() const { return swipeDetector_; }
    [[nodiscard]] engine::Control* getFarAwayPanel() const { return farAwayPanel_; }
    [[nodiscard]] engine::Label* getFarAwayText() const { return farAwayText_; }
    [[nodiscard]] engine::TextureRect* getDistanceArrow() const { return distanceArrow_; }
    [[nodiscard]] engine::TextureRect* getCircularSwoosh() const { return swoosh_; }
    // Where button k is headed in the layout, relative to the panel (its centre).
    [[nodiscard]] engine::Vec2 buttonDestination(int number) const;
    // The first list position of an item page (counted from 1).
    [[nodiscard]] static int firstItemOfPage(int page) { return ITEMS_PER_PAGE * (page - 1); }
    // Page buttons shown for this many items: none for one page, else one per page.
    [[nodiscard]] static int pageButtonsFor(int items);

    void ready() override;
    void process(double delta) override;
    void physicsProcess(double delta) override;

private:
    void prepareButtons();
    void recreateButtons();
    void setupButton(int number, const SkillPtr& skill);
    void setupBackButton();
    [[nodiscard]] std::vector<SkillPtr> universalList(bool inMeleeRange) const;
    [[nodiscard]] std::vector<SkillPtr> itemList(bool inMeleeRange) const;
    [[nodiscard]] bool passesBarFilters(const Skill& skill) const;
    void placeItemPage(const std::vector<SkillPtr>& items);
    void showPageButtons(int items);
    void doFlipButtons();
    void layoutButton(int number, bool animate);
    void layoutDropHolders();
    void refreshIntegrity();
    void showCameraControl(bool show);
    [[nodiscard]] bool specialDeathHappened() const;
    [[nodiscard]] bool checkInMeleeRange() const;
    void doForcedPress();
    void updateDistance();

    bool lastMelee_ = true;
    int posCalls_ = 0;
    int frameCounter_ = 0;
    engine::Control* buttons_ = nullptr;
    engine::TextureRect* swoosh_ = nullptr;
    engine::Control* invButtons_ = nullptr;
    std::array<JEXButton*, PAGE_BUTTONS> pageButtons_{};
    JEXButton* buttonSwitch_ = nullptr;
    engine::Control* farAwayPanel_ = nullptr;
    engine::TextureRect* distanceArrow_ = nullptr;
    engine::Label* farAwayText_ = nullptr;
    TimeLeftBar* timeLeftBar_ = nullptr;
    SwipeDetector* swipeDetector_ = nullptr;
    engine::Control* dropHolders_ = nullptr;
    std::shared_ptr<engine::Tween> tween_;
};

}  // namespace game
