#pragma once

// The game-wide event hub: one signal per game-wide event, which any part of the game may emit
// or hear, plus tooltip registration on controls. Emits are synchronous: every listener runs,
// in connection order, before emit() returns. Local events stay signals of their own objects.

#include "game/globals/SingleInstance.h"
#include "game/globals/RewardEntry.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class BattleButton;
class Gladiator;
class GladiatorObject;
class InventoryItem;

class SignalManager : public SingleInstance<SignalManager> {
public:
    SignalManager() = default;
    SignalManager(const SignalManager&) = delete;
    SignalManager& operator=(const SignalManager&) = delete;

    // --- screens and widgets ---
    engine::Signal<> sceneIsReady;
    engine::Signal<> confirmYes;
    engine::Signal<> confirmNo;
    engine::Signal<> confirmPrompt;
    // show flag, control, header text, main text
    engine::Signal<bool, engine::Node*, std::string, std::string> toggleToolTip;
    engine::Signal<> toggleHideHelmet;

    // --- character creation and sheet ---
    engine::Signal<bool> doZoom;                 // zoom in flag
    engine::Signal<bool> doShowMainButtons;      // show flag
    engine::Signal<std::string> statUpgraded;    // statistic name, "" for none
    engine::Signal<std::string> statUpgradeComplete;  // declared with a statistic, sent with ""
    engine::Signal<bool> coreStatSelected;       // level-up flag
    engine::Signal<> talentTreeSelected;
    engine::Signal<> talentAdded;
    engine::Signal<BattleButton*> skillDraggingStarted;
    engine::Signal<BattleButton*> skillDraggingStopped;
    engine::Signal<> automatonSelected;
    engine::Signal<> miscStatChanged;

    // --- load list ---
    engine::Signal<std::int64_t, bool> loadGladiator;  // gladiator id, may-load flag
    engine::Signal<std::int64_t> convertGladiator;     // gladiator id
    engine::Signal<std::int64_t> deleteGladiator;      // gladiator id

    // --- battle ---
    // battle actor hit, hit-target flag, bounce-on-ground flag, thrown item (may be empty)
    engine::Signal<Gladiator*, bool, bool, std::shared_ptr<InventoryItem>> projectileHitSomething;
    engine::Signal<> statusEffectChanged;
    // character name, the broken piece, the record that wore it
    engine::Signal<std::string, std::shared_ptr<InventoryItem>, const GladiatorObject*> armourWasDestroyed;
    engine::Signal<std::string> d20DiceRolled;  // "GOOD" or "BAD"
    engine::Signal<> doBattleOver;
    engine::Signal<> doBattleResume;
    engine::Signal<RewardEntry> rewardGranted;
    engine::Signal<> rewardsComplete;

    // --- campaign ---
    engine::Signal<> daysRemainingComplete;
    engine::Signal<bool> doRest;  // woken-from-sleep flag
    engine::Signal<> doReturnToBattleCaravan;
    engine::Signal<> timeUpdated;
    engine::Signal<std::string> doArriveAtLocation;  // location
    engine::Signal<> doAdventureComplete;

    // --- multiplayer challenges (gladiator records as the server sends them) ---
    engine::Signal<engine::Json> challengedByGladiator;
    engine::Signal<engine::Json> challengeAccepted;
    engine::Signal<engine::Json> challengeDeclined;
    engine::Signal<> challengeCancelled;
    engine::Signal<engine::Json> challengeGladiator;

    // --- declared, with neither emitter nor listener ---
    engine::Signal<double> randomNumberReturned;
    engine::Signal<std::string> showDebugInfo;
    engine::Signal<std::string> doTravelToLocation;
    engine::Signal<bool, bool> doLeaveLocation;  // return-to-road flag, had-an-adventure flag
    engine::Signal<std::string> showDoomsdayMessage;
    engine::Signal<std::string> hideDoomsdayMessage;
    engine::Signal<engine::Json> leaderboardsReceived;
    engine::Signal<std::string> playerIconImageURLReceived;

    // --- tooltips ---
    // Replaces any earlier registration of the control; the texts are captured now. Pointer
    // enter emits toggleToolTip(true, control, header, main), leave emits it with false.
    void register_tooltip(engine::Node* control, std::string_view header, std::string_view main);
    // Removes the control's hooks; a control without hooks is left alone.
    void removeToolTip(engine::Node* control);
    [[nodiscard]] bool hasToolTip(const engine::Node* control) const;
    // The pointer entered (true) or left (false) a registered control: toggleToolTip with its
    // texts. Controls reach it through their own mouseEntered and mouseExited signals.
    void onToolTipPointer(engine::Node* control, bool entered);

private:
    struct ToolTipHook {
        std::weak_ptr<void> life;  // the control's lifetime; an expired hook is dropped
        std::string header;
        std::string main;
        engine::ScopedConnection enter;
        engine::ScopedConnection leave;
    };
    void dropExpiredHooks();

    std::map<const engine::Node*, ToolTipHook> toolTips_;
};

}  // namespace game
