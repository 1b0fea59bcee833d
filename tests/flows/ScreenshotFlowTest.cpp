#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/BaseScene.h"
#include "game/menus/GamePortalScene.h"
#include "game/misc/Transition.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Draws the start-up screens, the title menu and its widgets through the real headless
// renderer and saves a picture of each into CORVALON3_SCREENSHOT_DIR. Skipped without it.
class ScreenshotFlow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR");
        if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "CORVALON3_SCREENSHOT_DIR not set";
        out_ = dir;
        data_ = std::filesystem::temp_directory_path() / "corvalon3-screens-shots";
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::setDataDirOverride(data_);
        game::Transition::reset();
        game::GlobalVars::reset();
        game::SignalManager::reset();
        game::SettingsData::reset();
        game::GameModes::reset();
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
    void open(std::string_view name) {
        game::GlobalVars::get().currentSceneName = std::string(name);
        ASSERT_TRUE(app_.tree().changeSceneTo(name));
    }
    void press(std::string_view name) {
        for (engine::Node* node : app_.tree().getNodesInGroup(game::JEXButton::GROUP)) {
            auto* b = dynamic_cast<game::JEXButton*>(node);
            if (b != nullptr && b->buttonName == name && b->isVisibleInTree()) {
                b->pressButton();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }

    engine::App app_;
    std::filesystem::path out_;
    std::filesystem::path data_;
};

TEST_F(ScreenshotFlow, StartupAndTitleScreens) {
    open(game::SceneNames::FIRST_RUN_SCENE);
    frames(90);
    shot("first_run.png");
    open(game::SceneNames::PUBLISHER_SCENE);
    frames(95);
    shot("publisher.png");
    open(game::SceneNames::TITLE_SCENE);
    frames(150);
    shot("title_big_logo.png");
    press("ButtonStart");
    frames(30);
    shot("title_menu.png");
    press("ButtonCredits");
    frames(30);
    shot("title_credits.png");
    press("ButtonSocial");
    frames(30);
    shot("title_social.png");
    auto* title = dynamic_cast<game::BaseScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(title, nullptr);
    title->doJEXConfirmationBox("Delete gladiator?", "This gladiator will be gone for good.", "Yes", "No");
    frames(5);
    shot("confirmation_box.png");
    press("ButtonNo");
    frames(20);
    game::Transition::get().doNotification("Saving went wrong. Your last save is kept.", true);
    frames(30);
    shot("toast_error.png");
    game::Transition::get().showLoadingPic(true);
    frames(40);
    shot("loading_picture.png");
}

}  // namespace
