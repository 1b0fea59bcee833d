#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/framework/ScreenRegistry.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every screen and panel that can be opened shows real English texts: a key without a text
// would be drawn as the bare key.
TEST(ScreenTexts, EveryScreenAndPanelHasItsTexts) {
    harness::GameWorld game;
    game::GlobalVars::get().bindSettings(&game::SettingsData::get());
    const auto& registry = game::ScreenRegistry::get();
    for (const std::string& name : registry.screenNames()) {
        SCOPED_TRACE(name);
        ASSERT_NE(game.openScene(name), nullptr);
        game.advanceSeconds(6.0);
    }
    for (const std::string& name : registry.panelNames()) {
        SCOPED_TRACE(name);
        auto panel = registry.createPanel(name);
        ASSERT_NE(panel, nullptr);
        engine::Node* scene = game.tree().getCurrentScene();
        ASSERT_NE(scene, nullptr);
        scene->addChild(std::move(panel));
        game.advanceSeconds(1.0);
    }
    std::string missing;
    for (const auto& key : engine::translation().missingKeys()) missing += key + " ";
    EXPECT_TRUE(missing.empty()) << "keys without an English text: " << missing;
}

}  // namespace
