#pragma once

// What screens need of the panels they make by name (ScreenRegistry::createPanel), so that a
// screen does not depend on the panel's own class. A panel derives from BaseScene and from the
// matching interface here, and is registered under the name given. Likewise what a panel needs
// of the screen it sits on.

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <string_view>

namespace game {

// "LoadGamePanel": the saved-gladiator list.
class LoadListInterface {
public:
    static constexpr std::string_view PANEL_NAME = "LoadGamePanel";
    virtual ~LoadListInterface() = default;
    // Gladiator files in the save folder.
    [[nodiscard]] virtual int getMaxGladiators() = 0;
    // Loads the gladiators of the current game mode into the list.
    virtual void initPanel() = 0;
    engine::Signal<> allGladiatorsLoaded;
    engine::Signal<> bossRushGladiatorLoaded;
    // The player closed the list (its Back button): the title's main menu takes over.
    engine::Signal<> listClosed;
};

// "DifficultyPanel": the new-campaign options.
class DifficultyPanelInterface {
public:
    static constexpr std::string_view PANEL_NAME = "DifficultyPanel";
    virtual ~DifficultyPanelInterface() = default;
    engine::Signal<bool> difficultySelected;
    engine::Signal<> difficultyCancelled;
};

// "BossRushPanel".
class BossRushPanelInterface {
public:
    static constexpr std::string_view PANEL_NAME = "BossRushPanel";
    virtual ~BossRushPanelInterface() = default;
    engine::Signal<> bossRushSelected;
    engine::Signal<> bossRushCancelled;
};

// "AdPanel": the advert panel a screen hosts (BaseScene::doAdPanel).
class AdPanelInterface {
public:
    static constexpr std::string_view PANEL_NAME = "AdPanel";
    virtual ~AdPanelInterface() = default;
    virtual void init(bool isReward) = 0;
};

// "DaysRemaining": the countdown to the final day.
class DaysRemainingInterface {
public:
    static constexpr std::string_view PANEL_NAME = "DaysRemaining";
    virtual ~DaysRemainingInterface() = default;
    // Fills and plays the countdown; it removes itself at the end.
    virtual void showDaysRemaining() = 0;
};

// A screen that switches to and from the character panel screen (every in-game screen,
// GameScene); the character mini panel's info button asks the current screen through it.
class CharacterPanelHost {
public:
    virtual ~CharacterPanelHost() = default;
    virtual engine::Task<> toggleCharacterPanel() = 0;
};

}  // namespace game
