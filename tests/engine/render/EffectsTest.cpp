/*
 * Runs particles and sprite animations step by step and checks when they end, how often they cause
 * a redraw, and what a node captured into a picture looks like. Endings are counted through
 * connected signals while the tree is stepped. Redraws are counted from the result of
 * drawCanvasIfChanged, called after each step with the tree's own time.
 */
#include "support/HeadlessRenderer.h"

#include "engine/core/SceneTree.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ColorRect.h"

#include <gtest/gtest.h>

namespace {

TEST(Particles, OneShotAndFinishingACycleEndWithFinished) {
    struct Case {
        bool oneShot;
        bool finishCycleAtStart;
        int frames;
        bool expectFinished;
        const char* why;
    };
    // At 60 steps a second a one-shot with a lifetime of 1 s emits for one second, and its last
    // particle is gone by about the second one. 150 steps, 2.5 s, leave room for that, while 30
    // steps stop in the middle of the emission.
    const Case cases[] = {
        {true, false, 150, true, "one shot: a cycle of emission, then the last particle dies"},
        {false, false, 150, false, "looping keeps going"},
        {false, true, 150, true, "told to finish its cycle"},
        {true, false, 30, false, "still alive half way through"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::SceneTree tree;
        auto* p = tree.getRoot().createChild<engine::Particles>("P");
        p->setAmount(20);
        p->setLifetime(1.0f);
        p->setOneShot(c.oneShot);
        int finished = 0;
        p->finished.connect([&] { ++finished; });
        if (c.finishCycleAtStart) p->finishCycle();
        for (int i = 0; i < c.frames; ++i) tree.step();
        // The exact count also catches a signal sent twice, which a plain flag would miss.
        EXPECT_EQ(finished, c.expectFinished ? 1 : 0);
        if (c.expectFinished) EXPECT_EQ(p->getAliveCount(), 0);
        else EXPECT_GT(p->getAliveCount(), 0);
    }
}

// Drifting particles with a drawn rate are drawn again only at that rate; the screen rests in
// between, while the particles themselves move every step.
TEST(Particles, ADrawnRateRefreshesOnlyThatOften) {
    struct Case {
        float rate;
        int drawn;  // frames drawn in the second second of a 60-frame-a-second run
        const char* why;
    };
    const Case cases[] = {
        {0, 60, "no rate: every frame"},
        {15, 15, "fifteen a second"},
        {20, 20, "twenty a second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Renderer renderer;
        ASSERT_TRUE(harness::openHeadlessRenderer(renderer));
        engine::SceneTree tree;
        auto* p = tree.getRoot().createChild<engine::Particles>("Embers");
        p->setPosition({640, 700});
        p->setAmount(30);
        p->setLifetime(3.0f);
        p->setDirection({0, -1});
        p->setInitialVelocity(30, 70);
        p->setGravity({0, 0});
        // A fixed seed gives every case the same particles, so the counts differ by the rate
        // alone.
        p->setSeed(7);
        p->setRefreshRate(c.rate);
        // The first second is drawn but not counted, so the count starts with particles already
        // drifting. At a rate of 15 the second one then holds 60 / 4 = 15 redraws, at 20 it holds
        // 60 / 3 = 20.
        for (int f = 0; f < 60; ++f) {
            tree.step();
            (void)engine::drawCanvasIfChanged(tree.getRoot(), renderer, tree.getTime());
        }
        int drawn = 0;
        for (int f = 0; f < 60; ++f) {
            tree.step();
            if (engine::drawCanvasIfChanged(tree.getRoot(), renderer, tree.getTime())) ++drawn;
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_GT(p->getAliveCount(), 0) << "still emitting: the motion goes on";
    }
}

TEST(AnimatedSprite, PlaysOnceThenReportsItsEnd) {
    engine::SceneTree tree;
    auto* fx = tree.getRoot().createChild<engine::AnimatedSprite>("Fx");
    // Four frames at 20 a second last 0.2 s, which is 12 steps at 60 a second: the loop below
    // gives the animation just the time it needs to end.
    fx->addSheetAnimation("burst", "graphics/effects/test_burst.png", 4, 1, 4, 20.0f, false);
    fx->setFreeOnFinish(true);
    int finished = 0;
    fx->animationFinished.connect([&] { ++finished; });
    fx->play("burst");
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        tree.step();
        // With setFreeOnFinish the sprite leaves the tree when it ends and `fx` then dangles, so
        // this check has to come before the frame is read.
        if (tree.getRoot().getChildCount() == 0) break;
        frames.push_back(fx->getAnimationFrame());
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tree.getRoot().getChildCount(), 0u) << "freed after it ended";
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), 3) << "stops on the last frame";
}

TEST(Capture, DrawsANodeIntoAPicture) {
    engine::Renderer renderer;
    ASSERT_TRUE(harness::openHeadlessRenderer(renderer));
    engine::ColorRect rect("R", engine::Color{1, 0, 0, 1});
    rect.setPosition({100, 100});
    rect.setSize({10, 10});
    // The shift of -95 moves the rectangle from 100..110 to 5..15 in the 32 by 32 picture, so
    // pixel 8, 8 lies inside it and 2, 2 outside.
    auto pic = engine::captureNode(rect, renderer, 32, 32, engine::Transform2D::translation({-95, -95}));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->pixel(8, 8), 0xFF0000FFu);
    // Alpha is the lowest byte, as in the opaque red above. Only alpha is checked here, so the
    // colour of a clear pixel is left open.
    EXPECT_EQ(pic->pixel(2, 2) & 0xFF, 0u) << "outside the node stays clear";
}

}  // namespace
