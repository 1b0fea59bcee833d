/*
 * Sets an hour and a weather value in fresh game data, opens a scene and checks that
 * setupSceneLights switches both its canShowLights flag and a node in the "lights" group.
 */
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/menus/GameScene.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GameSceneLights, OnWheneverItIsNotDaytime) {
    struct Case {
        int hour;
        int weather;
        bool lights;
        const char* why;
    };
    // With weather 1, hours 6 to 16 are day, so 16 is still dark-free and 17 already needs lamps.
    // The last row repeats noon with weather 4 to show that weather alone can turn them on.
    const Case cases[] = {
        {0, 1, true, "midnight"},
        {5, 1, true, "the hour before sunrise"},
        {6, 1, false, "sunrise"},
        {12, 1, false, "noon"},
        {16, 1, false, "the last daytime hour"},
        {17, 1, true, "sunset"},
        {19, 1, true, "dusk, before 20"},
        {20, 1, true, "night"},
        {23, 1, true, "the last hour of the day"},
        {12, 4, true, "a storm darkens the day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld world;
        game::GlobalVars::get().gameData = std::make_unique<game::GameData>();
        game::GlobalVars::get().gameData->currentHour = c.hour;
        game::GlobalVars::get().gameData->weather = c.weather;
        auto* scene = static_cast<game::GameScene*>(
            world.tree().changeScene(std::make_unique<game::GameScene>("LightsScene"), "LightsScene"));
        engine::Node* light = scene->addChild(std::make_unique<engine::Node>("Lamp"));
        // The lamp joins the group before setupSceneLights runs, since that call is what sets its
        // visibility.
        light->addToGroup("lights");
        scene->setupSceneLights();
        EXPECT_EQ(scene->canShowLights, c.lights);
        EXPECT_EQ(light->isVisible(), c.lights);
    }
}

}  // namespace
