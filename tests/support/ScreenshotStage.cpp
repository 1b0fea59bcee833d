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
#include "engine/render/Textures.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"

#include <cstdlib>
#include <vector>

namespace harness {

void ScreenshotStage::SetUp() {
    const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR");
    out_ = dir != nullptr ? dir : "";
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
    expectDrawnWhole(name);
    if (!out_.empty()) {
        EXPECT_TRUE(app_.saveScreenshot((out_ / name).string()));
    }
}

namespace {

void collectLabels(engine::Node* node, std::vector<engine::Label*>& out) {
    if (node == nullptr) return;
    if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label);
    for (engine::Node* child : node->getChildren()) collectLabels(child, out);
}

}  // namespace

void ScreenshotStage::expectDrawnWhole(const std::string& name) {
    SCOPED_TRACE(name);
    for (const std::string& path : engine::Textures::get().placeholdersInUse()) {
        ADD_FAILURE() << "a placeholder shows for " << path;
    }
    const game::GlobalVars& gv = game::GlobalVars::get();
    const engine::Rect2 screen{{0, 0}, {static_cast<float>(gv.stageWidth), static_cast<float>(gv.stageHeight)}};
    std::vector<engine::Label*> labels;
    collectLabels(&app_.tree().getRoot(), labels);
    for (engine::Label* label : labels) {
        if (!label->isVisibleInTree() || label->getText().empty()) continue;
        const engine::Rect2 box = label->getGlobalRect();
        const engine::Rect2 shown = box.intersection(screen);
        // Only text that is on the screen at all can run off it (a scrolled world may hold more).
        if (shown.size.x <= 0 || shown.size.y <= 0) continue;
        if (shown == box) continue;
        // Rows a scrolling list cuts at its own edge are cut on purpose.
        bool scrolled = false;
        for (engine::Node* up = label->getParent(); up != nullptr && !scrolled; up = up->getParent())
            scrolled = dynamic_cast<engine::ScrollContainer*>(up) != nullptr;
        if (scrolled) continue;
        // A box may reach past the edge while its text, aligned inside it, does not: the text
        // (at the box's scale) must fit the part of the box on the screen, to a pixel.
        const engine::Vec2 local = label->getSize();
        const engine::Vec2 scale{local.x > 0 ? box.size.x / local.x : 1.0f, local.y > 0 ? box.size.y / local.y : 1.0f};
        const engine::Vec2 text{label->getMinimumSize().x * scale.x, label->getMinimumSize().y * scale.y};
        const bool fits = text.x <= shown.size.x + 1.0f && text.y <= shown.size.y + 1.0f;
        EXPECT_TRUE(fits) << "\"" << label->getText() << "\" (" << label->getName() << ", " << text.x << " by "
                          << text.y << ") runs off the screen: its box " << box.position.x << "," << box.position.y
                          << " to " << box.end().x << "," << box.end().y;
    }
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
