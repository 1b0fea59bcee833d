/*
 * Follows the game from launch to the title screen along two paths: a first play-through, which
 * stops at the first-run screen until ButtonReady is pressed, and a later one, which goes directly
 * to the publisher. Each test counts the frames until the next scene becomes current, which pins
 * the length of fades and waits at 60 frames a second. The counts run on from one another, so any
 * extra stepping between them shifts the next result.
 */
#include "game/buttons/JEXButton.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/tomes/GameModes.h"
#include "game/utils/LocalAdService.h"

#include "support/GameWorld.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::SceneNames;

// Steps until the screen changes; the frame count it took (or -1 after `limit`).
int framesUntilScene(harness::GameWorld& world, std::string_view name, int limit = 2000) {
    // Steps before it looks, so the smallest result is 1, even when the named scene is already
    // current.
    for (int i = 1; i <= limit; ++i) {
        world.stepFrames(1);
        if (world.currentSceneName() == name) return i;
    }
    return -1;
}

// Must run before startGame, so that the settings are on disk when the game starts. Slots count
// from zero, which makes slot 16 the last of the 17 values. A failed ASSERT here leaves only this
// helper, not the calling test.
void writeLaterPlaySettings(const std::filesystem::path& dataDir) {
    // Slot 16 is the first-play-through flag; the other slots keep their defaults.
    ASSERT_TRUE(engine::writeFileAtomic(dataDir / "Corvalon3Settings.save",
                                        "[1,1,1,1,1,false,true,true,true,true,false,true,false,0,false,false,false]"));
}

TEST(StartupFlow, FirstPlayThroughGoesThroughTheFirstRunScreen) {
    harness::GameWorld world;
    world.startGame();
    const game::GlobalVars& gv = game::GlobalVars::get();
    ASSERT_NE(gv.gameData, nullptr) << "the current game exists after start-up";
    EXPECT_TRUE(gv.settingsBound());
    EXPECT_EQ(&gv.settings(), &game::SettingsData::get());
    EXPECT_TRUE(game::GameModes::get().isCampaign());
    // This name is already the destination, while the world's current scene changes only after the
    // fade measured below.
    EXPECT_EQ(gv.currentSceneName, SceneNames::FIRST_RUN_SCENE);
    const auto* ads = dynamic_cast<game::LocalAdService*>(&game::AdService::get());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"initialize", "requestConsent"}))
        << "the advert service is asked to get ready and for consent, first thing";

    // Fade time 0.5 plays the one-second fade at half speed: two seconds to black.
    const int toFirstRun = framesUntilScene(world, SceneNames::FIRST_RUN_SCENE);
    EXPECT_NEAR(toFirstRun, 120, 2);
    EXPECT_TRUE(world.playedSound("button_universal_select"));
    EXPECT_EQ(world.findButton("ButtonFullScreen")->getText(), "Fullscreen : On");
    world.stepFrames(130);
    EXPECT_FALSE(game::Transition::get().isCoverShown()) << "the first-run screen fades in on arrival";

    ASSERT_TRUE(world.pressButton("ButtonReady"));
    EXPECT_TRUE(world.playedSound("button_click1"));
    const int toPublisher = framesUntilScene(world, SceneNames::PUBLISHER_SCENE);
    EXPECT_NEAR(toPublisher, 120, 2);
    EXPECT_TRUE(world.playedSound("quenley_clink"));

    // 1.75 s + 1.75 s on the publisher screen, then the two-second fade.
    const int toTitle = framesUntilScene(world, SceneNames::TITLE_SCENE);
    // The two waits make 3.5 s, or 210 frames, and the fade adds 120, so about 330 in total.
    EXPECT_NEAR(toTitle, 210 + 120, 3);
    EXPECT_TRUE(world.playedSound("harrowind_clink"));
    world.stepFrames(1);
    EXPECT_FALSE(game::Transition::get().isCoverShown()) << "the title lifts the cover at once";
}

TEST(StartupFlow, LaterPlayThroughGoesStraightToThePublisher) {
    harness::GameWorld world;
    writeLaterPlaySettings(world.world().dataDir());
    world.startGame();
    EXPECT_FALSE(game::SettingsData::get().firstPlaythrough);
    EXPECT_EQ(framesUntilScene(world, SceneNames::PUBLISHER_SCENE), 120);
    EXPECT_EQ(game::GlobalVars::get().currentSceneName, SceneNames::PUBLISHER_SCENE);
    // The publisher reports no sceneIsReady: the watchdog lifts the cover.
    world.stepFrames(91);
    // 91 frames is one more than 1.5 s.
    EXPECT_FALSE(game::Transition::get().isCoverShown());
    EXPECT_NE(framesUntilScene(world, SceneNames::TITLE_SCENE), -1);
}

}  // namespace
