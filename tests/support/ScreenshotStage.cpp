#include "support/ScreenshotStage.h"

#include "support/GameWorld.h"

#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/menus/GamePortalScene.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"

#include <cstdlib>

namespace harness {

void ScreenshotStage::SetUp() {
    const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "CORVALON3_SCREENSHOT_DIR not set";
    out_ = dir;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = tempPath("shots-" + std::string(info->name()));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::setDataDirOverride(data_);
    resetGameState();
    // As a fresh process draws: the pictures do not hang on the tests run before.
    engine::resetRng(engine::Random::DEFAULT_SEED);
    engine::translation().clear();
    engine::translation().loadFolder(engine::resourcePath("translations"));
    engine::translation().setLocale("en");
    engine::AppOptions options;
    options.run.headless = true;
    options.window.headless = true;
    ASSERT_TRUE(app_.init(options));
    game::GamePortalScene::seedFromClock = false;
    game::prepareGameTree(app_.tree());
    game::GlobalVars::get().bindSettings(&game::SettingsData::get());
}

void ScreenshotStage::TearDown() {
    resetGameState();
    engine::setDataDirOverride({});
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}

void ScreenshotStage::frames(int n) {
    for (int i = 0; i < n; ++i) app_.runFrame(engine::SceneTree::TICK);
}

void ScreenshotStage::shot(const std::string& name) {
    app_.draw();
    EXPECT_TRUE(app_.saveScreenshot((out_ / name).string()));
}

void ScreenshotStage::open(std::string_view name) { ASSERT_TRUE(openSceneNow(app_.tree(), name)); }

void ScreenshotStage::press(std::string_view name) {
    game::JEXButton* button = findButton(app_.tree(), name);
    if (button != nullptr && button->isVisibleInTree())
        button->pressButton();
    else
        ADD_FAILURE() << "no button " << name;
}

}  // namespace harness
