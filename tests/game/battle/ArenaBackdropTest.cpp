// The arena's backdrop and its small scene effects: the art folder by the hour, the pictures
// an arena record replaces, depth scrolling off and on, the shock wave's timing and the bird
// flock.

#include "game/battle/ArenaParallax.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/Birds.h"
#include "game/misc/ShockWaveEffect.h"
#include "game/tomes/TomeOfArenas.h"

#include "support/HeadlessWorld.h"

#include "engine/core/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

using game::ArenaParallax;
using game::GlobalVars;

// Gives each test new game data and its own headless world. The world is a member, so it exists
// before SetUp runs and is still alive during TearDown.
class ArenaBackdrop : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        GlobalVars::get().createNewGameData();
    }
    // The settings object outlives a single test, so the flag that the classic art test turns on
    // is cleared here; otherwise it would carry over into the tests that follow.
    void TearDown() override { GlobalVars::get().settings().useClassicArenas = false; }
    game::GameData& game() { return *GlobalVars::get().gameData; }
    harness::HeadlessWorld world;
};

TEST_F(ArenaBackdrop, ClassicArtFolderFollowsTheHourAndFallsBackToDay) {
    struct Row {
        std::string_view arena;
        int hour;
        std::string folder;
        const char* why;
    };
    // The same hour gives different results by arena: at 18 the cliffs have a sunset folder, while
    // the caverns stay with lava_arena/, the folder they also use at hour 3.
    const Row rows[] = {
        {"ARENA_CLIFFS_OF_CARNAGE", 12, "cliffs_day/", "midday"},
        {"ARENA_CLIFFS_OF_CARNAGE", 18, "cliffs_sunset/", "sunset"},
        {"ARENA_CLIFFS_OF_CARNAGE", 22, "cliffs_evening/", "evening"},
        {"ARENA_THE_INFERNAL_CAVERNS", 18, "lava_arena/", "no sunset art: the day's"},
        {"ARENA_THE_INFERNAL_CAVERNS", 3, "lava_arena/", "no evening art: the day's"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The hour goes into the game data as well as into buildArenaData, so the two agree
        // whichever of them a lookup reads.
        game().currentHour = r.hour;
        const auto record = game::TomeOfArenas::buildArenaData(r.arena, r.hour);
        EXPECT_EQ(ArenaParallax::classicFolder(record), "graphics/backgrounds/arenas/" + r.folder);
    }
}

TEST_F(ArenaBackdrop, ClassicArtReplacesOnlyTheLayersTheRecordNames) {
    game().currentHour = 12;
    GlobalVars::get().settings().useClassicArenas = true;
    const auto record = game::TomeOfArenas::buildArenaData("ARENA_ULTRATUS_ARENA", 12);
    // The check on fg_l.png further down rests on this record naming no foreground picture, so the
    // test stops here if that changes.
    ASSERT_TRUE(record.fgParallaxSpriteName.empty());
    auto* backdrop = world.root().addChild(std::make_unique<ArenaParallax>(*record.fileScene));
    // A missing node or a sprite without a texture yields an empty string, which shows up as a
    // failed comparison instead of a null dereference.
    const auto path = [backdrop](std::string_view node) {
        const auto* s = backdrop->getNode<engine::Sprite>(node);
        return s && s->getTexture() ? s->getTexture()->path() : std::string();
    };
    const std::string own = ArenaParallax::sceneFolder(*record.fileScene);
    backdrop->setupArena(record);
    EXPECT_EQ(path("ParallaxDistant/BGParallax/Sprite"), "graphics/backgrounds/arenas/ultratus_day/bg_empty_retro.jpg");
    EXPECT_EQ(path("ParallaxMiddle/MGParallax/SpriteL"), "graphics/backgrounds/arenas/ultratus_day/fg_retro.png");
    EXPECT_EQ(path("ParallaxForeground/FGParallax/SpriteL"), own + "fg_l.png") << "no name: the scene's own";
    EXPECT_EQ(path("ParallaxMiddle/MGParallaxPillars/Sprite"), own + "pillars.png");
}

TEST_F(ArenaBackdrop, DepthScrollingOffAndOnRestoresTheScenesOwnFactors) {
    auto* backdrop = world.root().addChild(std::make_unique<ArenaParallax>("ArenaCliffsDay"));
    backdrop->setupArena(game::TomeOfArenas::buildArenaData("ARENA_CLIFFS_OF_CARNAGE", 12));
    const auto factor = [backdrop](std::string_view layer) {
        return backdrop->getNode<engine::ParallaxLayer>(layer)->getMotionScale().x;
    };
    // Read after setupArena, so these are the factors the arena starts with. They are compared
    // exactly at the end, because switching back on must restore the stored values and not
    // something close to them.
    const float bg = factor("ParallaxDistant/BGParallax");
    const float mg = factor("ParallaxMiddle/MGParallax");
    const float fg = factor("ParallaxForeground/FGParallax");
    EXPECT_NE(bg, 0.75f) << "the scene's own, not the defaults";
    backdrop->setParallaxOn(false);
    EXPECT_EQ(factor("ParallaxDistant/BGParallax"), 0.0f);
    EXPECT_EQ(factor("ParallaxMiddle/MGParallax"), 1.0f);
    EXPECT_EQ(factor("ParallaxForeground/FGParallax"), 1.0f);
    backdrop->setParallaxOn(true);
    EXPECT_EQ(factor("ParallaxDistant/BGParallax"), bg);
    EXPECT_EQ(factor("ParallaxMiddle/MGParallax"), mg);
    EXPECT_EQ(factor("ParallaxForeground/FGParallax"), fg);
    EXPECT_EQ(backdrop->markerX("MidXSprite", 0), ArenaParallax::MID_X);
}

TEST_F(ArenaBackdrop, ShockWaveGrowsByItsPowerThenFades) {
    auto* wave = world.root().addChild(std::make_unique<game::ShockWaveEffect>());
    // A new effect plays a wave of its own. It has to run out first, or its frames would mix with
    // the counts below.
    world.stepFrames(30);
    ASSERT_FALSE(wave->expanding || wave->fading) << "its own first wave is over";
    struct Row {
        double power;
        int growFrames;
    };
    // Growth takes 120 frames divided by the power, so power 3 gives 40. With one frame of
    // tolerance, that wave must grow for 40 to 42 frames and be gone after 51 to 53 in all.
    for (const Row r : {Row{1, 120}, Row{2, 60}, Row{3, 40}, Row{4, 30}}) {
        SCOPED_TRACE(r.power);
        wave->doShockwave({100, 200}, r.power);
        int grow = 0;
        // The cap of 1000 frames turns a wave that never stops growing into a failed check instead
        // of a hanging test.
        while (wave->expanding && grow < 1000) {
            world.stepFrames(1);
            ++grow;
        }
        EXPECT_NEAR(grow, r.growFrames + 1, 1) << "the frame after the last growth turns to fading";
        int fade = 0;
        while (wave->fading && fade < 1000) {
            world.stepFrames(1);
            ++fade;
        }
        EXPECT_NEAR(grow + fade, r.growFrames + 12, 1) << "twelve steps of fading, the first on the turning frame";
        EXPECT_EQ(wave->size, 0);
    }
    // Ten frames into a growth of about 120 the first wave is still expanding, so the second one
    // has to throw away a size above zero and move to its own position.
    wave->doShockwave({10, 10}, 1);
    world.stepFrames(10);
    wave->doShockwave({500, 50}, 2);
    EXPECT_EQ(wave->size, 0) << "a second wave restarts from nothing";
    EXPECT_EQ(wave->getPosition(), (engine::Vec2{500, 50}));
}

TEST_F(ArenaBackdrop, BirdsNumberThreeToSevenAndComeBackFromAnEdge) {
    // The flock's size is random, so twenty fixed seeds sample the range while keeping any failure
    // repeatable. Each flock is freed and a frame stepped before the next one is added.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::resetRng(seed);
        auto* flock = world.root().addChild(std::make_unique<game::Birds>());
        EXPECT_GE(flock->birds().size(), 3u);
        EXPECT_LE(flock->birds().size(), 7u);
        flock->queueFree();
        world.stepFrames(1);
    }
    auto* flock = world.root().addChild(std::make_unique<game::Birds>());
    const game::Birds::Bird& first = flock->birds().front();
    // The bird starts far outside on the left and flies further left, so it cannot drift back by
    // itself; only the flock's own return logic can bring it to an edge.
    first.sprite->setPosition({-500, 300});
    const_cast<game::Birds::Bird&>(first).velocity = {-60, 0};
    // The two steps, 2.9 and then 0.2 seconds, put the return between 2.9 and 3.1 seconds off
    // screen. A bird that came back in that window has had its off-screen time restarted, hence
    // the bound of 0.2 below.
    world.advanceSeconds(2.9);
    EXPECT_LT(first.sprite->getPosition().x, -40) << "still away";
    world.advanceSeconds(0.2);
    const engine::Vec2 p = first.sprite->getPosition();
    EXPECT_TRUE(p.x >= -30 && p.x <= 1310 && p.y >= -30 && p.y <= 750) << "back at an edge: " << p.x << "," << p.y;
    EXPECT_LT(first.offscreenTime, 0.2);
}

}  // namespace
