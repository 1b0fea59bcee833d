/*
 * Sets up a fixed campaign state, puts the clock and then the countdown into the scene tree, and
 * saves a picture of each after some frames have run. The state has to be complete before the
 * panels are created, since they take their texts from it.
 */
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/DaysRemaining.h"
#include "game/panels/DoomsdayClock.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/ColorRect.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Draws the hub's clock and the days-remaining countdown over a plain stand-in backdrop.
class ClockScreenshots : public harness::ScreenshotStage {};

TEST_F(ClockScreenshots, ClockAndCountdown) {
    auto& gv = game::GlobalVars::get();
    gv.gameData = std::make_unique<game::GameData>();
    game::GameData& g = *gv.gameData;
    g.currentChapter = 7;
    g.battlesUntilRestock = 3;
    g.currentHour = 15;
    g.weather = game::TomeOfTime::STORM;
    g.currentDay = 41;
    g.unlimitedDays = false;
    g.arenaName = std::string(game::TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE);
    // The final day is kept in TomeOfTime and not in GameData, so it is set separately and has to
    // agree with unlimitedDays being false.
    game::TomeOfTime::get().finalDay = game::TomeOfTime::limitedFinalDay;

    engine::Node& root = app_.tree().getRoot();
    auto* backdrop = root.createChild<engine::ColorRect>("Backdrop");
    backdrop->setRect({{0, 0}, {1280, 720}});
    backdrop->setColor({0.20f, 0.24f, 0.30f, 1});
    root.addChild(std::make_unique<game::DoomsdayClock>());
    frames(5);
    shot("doomsday_clock.png");

    // The clock is not removed first, so both panels are in the tree for the second picture.
    auto* days = root.addChild(std::make_unique<game::DaysRemaining>());
    days->showDaysRemaining();
    frames(60);
    shot("days_remaining.png");
}

}  // namespace
