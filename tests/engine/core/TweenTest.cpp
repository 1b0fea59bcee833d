/*
 * Checks the easing curves at single points and then tweens as a node runs them, frame by frame in
 * a headless world. A tween works through its steps in order and hands values to setters, here
 * lambdas that write to the test's locals, so those locals must outlive it. Times are in seconds
 * at 60 frames a second, and a tween stops with its owner's death and holds while the tree is
 * paused.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;
using engine::Trans;

TEST(Easing, CurvesAtKnownPoints) {
    struct Case {
        Trans trans;
        Ease ease;
        double t;
        double expected;
        const char* why;
    };
    // An out curve mirrors the in curve: quad at 0.5 gives 1 - 0.5 * 0.5 = 0.75. A combined ease
    // runs each half at double speed and half height, so quad in-out at 0.25 is 0.25 / 2 = 0.125,
    // and cubic out-in there is 0.875 / 2 = 0.4375.
    const Case cases[] = {
        {Trans::LINEAR, Ease::IN_OUT, 0.25, 0.25, "linear ignores the ease"},
        {Trans::QUAD, Ease::IN, 0.5, 0.25, "quad in"},
        {Trans::QUAD, Ease::OUT, 0.5, 0.75, "quad out"},
        {Trans::QUAD, Ease::IN_OUT, 0.25, 0.125, "quad in-out, first half"},
        {Trans::QUAD, Ease::IN_OUT, 0.75, 0.875, "quad in-out, second half"},
        {Trans::CUBIC, Ease::IN, 0.5, 0.125, "cubic in"},
        {Trans::CUBIC, Ease::OUT, 0.5, 0.875, "cubic out"},
        {Trans::SINE, Ease::IN_OUT, 0.5, 0.5, "sine in-out is symmetric"},
        {Trans::SINE, Ease::OUT, 1.0 / 3.0, 0.5, "sin(pi/6)"},
        {Trans::BACK, Ease::IN, 0.2, -0.0465, "back in dips below the start"},
        {Trans::BACK, Ease::OUT, 0.8, 1.0465, "back out overshoots the end"},
        {Trans::BACK, Ease::OUT, 1.0, 1.0, "ends exactly"},
        {Trans::CUBIC, Ease::OUT_IN, 0.25, 0.4375, "out-in, first half"},
        {Trans::QUAD, Ease::IN, -1.0, 0.0, "clamped below"},
        {Trans::QUAD, Ease::IN, 2.0, 1.0, "clamped above"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The expected values for the back curve are rounded to four places, so an exact
        // comparison would fail.
        EXPECT_NEAR(engine::ease(c.t, c.trans, c.ease), c.expected, 1e-3);
    }
}

TEST(Tween, ValuesAtFixedFrames) {
    harness::HeadlessWorld world;
    engine::Node* owner = world.root().createChild<engine::Node>("Owner");
    float x = 0.0f;
    engine::Vec2 pos{0, 0};
    engine::Color colour{1, 1, 1, 1};
    float angle = engine::degToRad(170.0f);
    auto tw = owner->createTween();
    tw->tweenProperty<float>([&] { return x; }, [&](float v) { x = v; }, 60.0f, 1.0);  // frames 1-60
    // parallel() puts this tweener into the same step as the one before it. The step lasts as long
    // as its longest member, so the interval starts after frame 60 and not after 30.
    tw->parallel().tweenValue<engine::Color>([&](engine::Color c) { colour = c; }, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.5);
    tw->tweenInterval(0.5);                                                             // frames 61-90
    tw->tweenProperty<engine::Vec2>([&] { return pos; }, [&](engine::Vec2 p) { pos = p; }, {30, -30}, 0.5)
        .setTrans(Trans::QUAD)
        .setEase(Ease::IN);                                                             // frames 91-120
    // From 170 to -170 degrees is 340 one way and 20 the other. It takes the 20 and does not wrap
    // the angle, so the setter sees 180 at half time and 190 at the end.
    tw->tweenRotation([&] { return angle; }, [&](float a) { angle = a; }, engine::degToRad(-170.0f), 0.5);
    int finished = 0;
    tw->finished.connect([&] { ++finished; });

    struct Row {
        int frame;
        float x;
        float alpha;
        engine::Vec2 pos;
        float angleDeg;
        const char* why;
    };
    // At frame 105 the third step is 15 of 30 frames in. Quad in gives 0.25 there, and a quarter
    // of 30 is 7.5.
    const Row rows[] = {
        {0, 0.0f, 1.0f, {0, 0}, 170.0f, "starts on the frame after it is made"},
        {15, 15.0f, 0.5f, {0, 0}, 170.0f, "parallel tweeners run side by side"},
        {30, 30.0f, 0.0f, {0, 0}, 170.0f, "the shorter one is done"},
        {60, 60.0f, 0.0f, {0, 0}, 170.0f, "first step ends exactly"},
        {75, 60.0f, 0.0f, {0, 0}, 170.0f, "the interval holds everything"},
        {105, 60.0f, 0.0f, {7.5f, -7.5f}, 170.0f, "quad in at half time is a quarter"},
        {120, 60.0f, 0.0f, {30, -30}, 170.0f, "second tween ends on its value"},
        {135, 60.0f, 0.0f, {30, -30}, 180.0f, "rotation takes the short way through 180"},
        {150, 60.0f, 0.0f, {30, -30}, 190.0f, "and ends at -170 seen from +170"},
    };
    int frame = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // Steps only the difference to the row before, so the rows must stay in ascending order of
        // frames.
        world.stepFrames(r.frame - frame);
        frame = r.frame;
        EXPECT_NEAR(x, r.x, 1e-3);
        EXPECT_NEAR(colour.a, r.alpha, 1e-3);
        EXPECT_NEAR(pos.x, r.pos.x, 1e-3);
        EXPECT_NEAR(pos.y, r.pos.y, 1e-3);
        EXPECT_NEAR(engine::radToDeg(angle), r.angleDeg, 1e-2);
    }
    // The steps take 60 + 30 + 30 + 30 = 150 frames, so the last row is also the frame in which
    // the tween finishes.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tw->isFinished());
}

TEST(Tween, KillStopsWithoutFinishedAndOwnerDeathStopsTheSetters) {
    harness::HeadlessWorld world;
    engine::Node* owner = world.root().createChild<engine::Node>("Owner");
    float a = 0.0f, b = 0.0f;
    int finished = 0;
    auto killed = owner->createTween();
    killed->tweenValue<float>([&](float v) { a = v; }, 0.0f, 1.0f, 1.0);
    killed->finished.connect([&] { ++finished; });
    auto orphaned = owner->createTween();
    orphaned->tweenValue<float>([&](float v) { b = v; }, 0.0f, 1.0f, 1.0);
    // Counts on the same variable as the killed tween's finished signal, so one zero at the end
    // covers both.
    orphaned->tweenCallback([&] { ++finished; });

    // 30 of 60 frames bring both values to about 0.5. The kill acts before the next frame, so a
    // stays there.
    world.stepFrames(30);
    killed->kill();
    owner->queueFree();
    world.stepFrames(1);  // the owner is freed at the end of this frame
    // Read after the frame of the death, because the tween may still have moved b during it. From
    // here on b must not change.
    float bAtDeath = b;
    world.stepFrames(60);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(b, bAtDeath);
    EXPECT_EQ(finished, 0);
    // The handles can still be asked after the owner is gone, and both then answer that the tween
    // is no longer valid.
    EXPECT_FALSE(killed->isValid());
    EXPECT_FALSE(orphaned->isValid());
}

TEST(Tween, PausesWithItsOwnerAndCallbacksRunInSequence) {
    harness::HeadlessWorld world;
    engine::Node* owner = world.root().createChild<engine::Node>("Owner");
    std::vector<int> calls;
    auto tw = owner->createTween();
    tw->tweenCallback([&] { calls.push_back(1); });
    tw->tweenInterval(0.5);
    tw->tweenCallback([&] { calls.push_back(2); });
    world.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    world.tree().setPaused(true);
    world.stepFrames(60);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    world.tree().setPaused(false);
    // With the first frame this makes 29 unpaused frames, one short of the 30 in half a second.
    // The 60 paused ones do not count, and a callback takes no time of its own.
    world.stepFrames(28);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    world.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "half a second of unpaused frames after the first";
}

}  // namespace
