#pragma once

// The winner's choice at the end of a duel: spare the loser or slay it. The arena screen adds
// it to its interface layer, connects spareOrKillChosen and calls doInit. A player whose
// record remembers a choice, or whose birth decides it, never sees the buttons: the choice is
// pressed at once. In multiplayer the winner has ten seconds, counted by the panel's own move
// timer (the record's move-time fields stay as the command bar set them).
//
// Node tree: "Angel", "SpareOrSlayText", "IconEvil", "IconGood", "ButtonSlay" and "ButtonSpare"
// (each with its "Label"), "TimeLeftBar" (with "Fill" and "StatText").

#include "game/framework/BaseScene.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;

class SpareOrKillPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "SpareOrKillPanel";
    static constexpr std::string_view BUTTON_SPARE = "ButtonSpare";
    static constexpr std::string_view BUTTON_SLAY = "ButtonSlay";
    // Half the multiplayer move time, in fixed-rate ticks.
    static constexpr std::int64_t CHOICE_TICKS = 600;

    SpareOrKillPanel();
    ~SpareOrKillPanel() override;

    engine::Signal<bool> spareOrKillChosen;  // true: spared

    bool allowSpare = true;
    bool allowKill = true;
    bool isMultiplayer = false;
    bool wasVictorious = true;
    bool choiceForced = false;
    bool spareOrKillSignalWasSent = false;
    // The panel's own countdown.
    std::int64_t maxTimeLeftToMakeMove = CHOICE_TICKS;
    std::int64_t currentTimeLeftToMakeMove = CHOICE_TICKS;

    // The local player's record and the opponent's; the current game's when left empty.
    std::shared_ptr<GladiatorObject> playerRecord;
    std::shared_ptr<GladiatorObject> opponentRecord;

    void doInit(bool victory);
    void doForceChoice();
    void sendSpareOrKillSignal(bool spare);
    void pressSpare();
    void pressSlay();
    void showPanel();
    void killPanel();

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void ready() override;
    void physicsProcess(double delta) override;

private:
    void buildLayout();
    void chosen(bool spare);
    void updateTimeBar();

    engine::TextureRect* angel_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::TextureRect* iconEvil_ = nullptr;
    engine::TextureRect* iconGood_ = nullptr;
    JEXButton* buttonSpare_ = nullptr;
    JEXButton* buttonSlay_ = nullptr;
    engine::Control* timeBar_ = nullptr;
    engine::ColorRect* timeFill_ = nullptr;
    engine::Label* timeText_ = nullptr;
    bool countingDown_ = false;
};

}  // namespace game
