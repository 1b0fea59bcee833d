#pragma once

// The arena entrance of a campaign day: the day's five opponents stand in a row, the arena keeper
// comments from a small portrait, and a pick walks the opponent forward; the fight buttons then
// take the player into the arena (directly or through the versus screen), or back to the hub.
// On a survival day no opponent is picked: the run goes through all five in list order.

#include "game/menus/GameScene.h"

#include "engine/core/TaskSlot.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class ArenaRulesPanel;
class Gladiator;
class Shopkeeper;

class FightSelectorScene : public GameScene {
public:
    static constexpr int SLOTS = 5;
    static constexpr std::string_view BTN_TO_BATTLE = "ButtonToBattle";
    static constexpr std::string_view BTN_BEFORE_BATTLE = "ButtonBeforeBattle";
    static constexpr std::string_view BTN_EXIT = "ButtonExit";
    static constexpr std::string_view BTN_GLADIATOR = "ButtonGladiator";
    static constexpr std::string_view BTN_INVIS_GLADIATOR = "ButtonInvisGladiator";
    static constexpr std::string_view BTN_DONT_CHALLENGE = "ButtonDontChallenge";
    static constexpr std::string_view FALLBACK_LINE = "*** GLADIATAAAAAAAAAAAAAAH!!!! ***";

    FightSelectorScene();
    ~FightSelectorScene() override;

    // --- screen state (reset on every entry) ---
    int selectedGladiatorNum = 0;
    int lastSelectedGladiatorNum = 0;
    int availableGladiators = SLOTS;
    bool readyToChallengeChampion = false;
    bool readyForFinalBattle = false;
    bool allowClicking = true;
    std::pair<bool, std::optional<std::string>> passedArenaEntranceRulesArray{true, std::nullopt};
    bool isSurvivalBattle = false;

    void doStartSpecials() override;
    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void updatePanels() override {}

    void setupArena();
    void setupGladiators();
    void countGladiators();
    void showGladiators(bool doShow);
    void showButtons(bool doShow);
    engine::Task<> displayFightStuff();
    void resetAllAnims();
    void selectGladiator(int gNum);
    void prepareEnterArena(bool doNotSkip);
    void doFightSelected(bool doNotSkip);
    void doCannotEnterArena();
    void playWalkAnims();
    void playWalkBackwardAnims();
    void doChampionIntroPanel(bool localChampion);
    void doExit();

    // --- parts, for the tests and the screenshot ---
    [[nodiscard]] Gladiator* figure(int slot) const { return slots_.at(index(slot)).figure; }
    [[nodiscard]] engine::Control* infoBox(int slot) const { return slots_.at(index(slot)).info; }
    [[nodiscard]] JEXButton* pickButton(int slot) const { return slots_.at(index(slot)).pick; }
    [[nodiscard]] JEXButton* invisibleButton(int slot) const { return slots_.at(index(slot)).invisible; }
    [[nodiscard]] bool walkedOut(int slot) const { return slots_.at(index(slot)).out; }
    [[nodiscard]] JEXButton* fightButton() const { return toBattle_; }
    [[nodiscard]] JEXButton* versusButton() const { return beforeBattle_; }
    [[nodiscard]] engine::Control* slotButtonBox() const { return slotButtons_; }
    [[nodiscard]] ArenaRulesPanel* rulesPanel() const { return rulesPanel_; }
    // The info box's level and class line.
    [[nodiscard]] std::string infoLine(int slot) const;
    [[nodiscard]] Shopkeeper* getShopkeeper() const { return keeper_; }
    // What the keeper says now.
    [[nodiscard]] std::string keeperText() const;

private:
    struct Slot {
        Gladiator* figure = nullptr;
        engine::Control* info = nullptr;
        engine::Label* power = nullptr;
        engine::Label* details = nullptr;
        JEXButton* pick = nullptr;
        JEXButton* invisible = nullptr;
        bool present = false;
        bool hiddenTail = false;
        bool fought = false;
        bool out = false;
        engine::TaskSlot walk;
        engine::TaskSlot pose;
    };
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot - 1); }
    void buildLayout();
    void keeperSay(const std::string& text);
    engine::Task<> walkSlot(int slot, bool forwards);
    engine::Task<> fallOver(int slot);

    std::array<Slot, SLOTS> slots_;
    engine::TextureRect* background_ = nullptr;
    engine::TextureRect* arenaPortrait_ = nullptr;
    Shopkeeper* keeper_ = nullptr;
    // The keeper's last line in full (the bubble may still be typing it).
    std::string keeperLine_;
    bool keeperEntered_ = false;
    engine::Control* slotButtons_ = nullptr;
    ArenaRulesPanel* rulesPanel_ = nullptr;
    JEXButton* toBattle_ = nullptr;
    JEXButton* beforeBattle_ = nullptr;
    JEXButton* exit_ = nullptr;
    engine::TaskSlot intro_;
    engine::TaskSlot sound_;
};

}  // namespace game
