#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/BossRushPanel.h"
#include "game/menus/DifficultyPanel.h"
#include "game/menus/GamePortalScene.h"
#include "game/menus/TitleScene.h"
#include "game/misc/Transition.h"
#include "game/panels/AdPanel.h"
#include "game/panels/LoadGamePanel.h"
#include "game/tomes/GameModes.h"
#include "game/utils/AdService.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/LocalAdService.h"

#include "support/SaveFixtures.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Draws each menu panel through the real headless renderer and saves a picture of it into
// CORVALON3_SCREENSHOT_DIR, for looking at. Skipped without it.
class PanelScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR");
        if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "CORVALON3_SCREENSHOT_DIR not set";
        out_ = dir;
        data_ = std::filesystem::temp_directory_path() / "corvalon3-panel-shots";
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::setDataDirOverride(data_);
        game::Transition::reset();
        game::GlobalVars::reset();
        game::SignalManager::reset();
        game::SettingsData::reset();
        game::GameModes::reset();
        game::SaveGamesData::reset();
        game::JEXSoundManager::reset();
        engine::translation().clear();
        engine::translation().loadFolder(engine::resourcePath("translations"));
        engine::translation().setLocale("en");
        engine::AppOptions options;
        options.run.headless = true;
        options.window.headless = true;
        ASSERT_TRUE(app_.init(options));
        game::GamePortalScene::seedFromClock = false;
        game::prepareGameTree(app_.tree());
        game::GlobalVars::get().settingsData = &game::SettingsData::get();
    }
    void TearDown() override {
        game::AdService::reset();
        engine::setDataDirOverride({});
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_.runFrame(engine::SceneTree::TICK);
    }
    void shot(const std::string& name) {
        app_.draw();
        EXPECT_TRUE(app_.saveScreenshot((out_ / name).string()));
    }
    game::TitleScene* titleMenu() {
        game::GlobalVars::get().currentSceneName = std::string(game::SceneNames::TITLE_SCENE);
        app_.tree().changeSceneTo(game::SceneNames::TITLE_SCENE);
        frames(150);
        auto* title = dynamic_cast<game::TitleScene*>(app_.tree().getCurrentScene());
        if (title) title->showMainMenu();
        frames(30);
        return title;
    }

    engine::App app_;
    std::filesystem::path out_;
    std::filesystem::path data_;
};

TEST_F(PanelScreenshots, MenuPanels) {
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
    options->queueFree();
    frames(2);

    game::SettingsData::get().bossRushUnlocked = true;
    game::SettingsData::get().bossRushBestRound = 6;
    game::SettingsData::get().bossRushBestChampion = "Vex the Unbroken";
    auto* rush = title->addChild(std::make_unique<game::BossRushPanel>());
    frames(30);
    shot("boss_rush_panel.png");
    rush->queueFree();
    frames(2);

    game::AdService::install(std::make_unique<game::LocalAdService>(game::LocalAdService::Outcome::FAIL));
    title->doAdPanel(true);
    frames(60);
    shot("ad_panel.png");
}

}  // namespace
