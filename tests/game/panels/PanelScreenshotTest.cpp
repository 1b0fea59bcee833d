/*
 * Walks through the title scene's panels and takes a picture of each in a given state. Saves are
 * written first, then the title menu is brought up, and each panel is opened, given frames to
 * settle, captured and closed before the next. The assertions cover only the saves and the title
 * scene; judging the pictures is left to a person.
 */
#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/GamePortalScene.h"
#include "game/menus/TitleScene.h"
#include "game/framework/Transition.h"
#include "game/panels/AdPanel.h"
#include "game/panels/BossRushPanel.h"
#include "game/panels/DifficultyPanel.h"
#include "game/panels/LoadGamePanel.h"
#include "game/tomes/GameModes.h"
#include "game/utils/AdService.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/LocalAdService.h"

#include "support/SaveFixtures.h"
#include "support/ScreenshotStage.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Draws each menu panel and saves a picture of it, for looking at.
class PanelScreenshots : public harness::ScreenshotStage {
protected:
    // Returns null when the scene reached is not the title. A fatal gtest assertion needs a
    // function returning void, so the caller has to check the result before using it.
    game::TitleScene* titleMenu() {
        game::GlobalVars::get().currentSceneName = std::string(game::SceneNames::TITLE_SCENE);
        app_.tree().changeSceneTo(game::SceneNames::TITLE_SCENE);
        frames(150);
        auto* title = dynamic_cast<game::TitleScene*>(app_.tree().getCurrentScene());
        if (title) title->showMainMenu();
        frames(30);
        return title;
    }
};

TEST_F(PanelScreenshots, MenuPanels) {
    // The three saves differ in what the list can show: a living permadeath run, an ordinary one
    // and one that has died for good.
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1001, .uniqueID = "a", .name = "Aurelia", .day = 12,
                                           .permadeath = true}));
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1002, .uniqueID = "b", .name = "Brutus", .day = 4}));
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1003, .uniqueID = "c", .name = "Cassia", .day = 30,
                                           .permadeath = true, .diedForever = true}));
    game::TitleScene* title = titleMenu();
    ASSERT_NE(title, nullptr);

    game::GlobalVars::get().toggleSettingsPanel();
    frames(40);
    shot("settings_panel.png");
    // The second toggle closes the panel again, so that it does not cover the load list.
    game::GlobalVars::get().toggleSettingsPanel();
    frames(5);

    title->doLoadGame();
    frames(60);
    shot("load_list.png");
    title->showMainMenu();
    frames(5);

    auto* options = title->addChild(std::make_unique<game::DifficultyPanel>());
    frames(30);
    options->getDiffSlider()->setValue(4);
    frames(5);
    shot("difficulty_panel.png");
    // The title scene owns the panel and frees it later, not at this call. The two frames let it
    // go before the next picture, and the pointer must not be used after them.
    options->queueFree();
    frames(2);

    // Set before the panel is made, so the values are there even if it reads them only while being
    // built.
    game::SettingsData::get().bossRushUnlocked = true;
    game::SettingsData::get().bossRushBestRound = 6;
    game::SettingsData::get().bossRushBestChampion = "Vex the Unbroken";
    auto* rush = title->addChild(std::make_unique<game::BossRushPanel>());
    frames(30);
    shot("boss_rush_panel.png");
    rush->queueFree();
    frames(2);

    // Installed before the panel opens, so the picture shows the failing outcome on every run.
    game::AdService::install(std::make_unique<game::LocalAdService>(game::LocalAdService::Outcome::FAIL));
    title->doAdPanel(true);
    frames(60);
    shot("ad_panel.png");
}

}  // namespace
