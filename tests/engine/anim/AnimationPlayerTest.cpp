/*
 * Checks the animation player over time: when method keys fire, how property tracks change a node,
 * and what play, seek, stop and reset leave behind. Most tests build a small stage with a player
 * beside its target, add an animation made in code, then step a headless world by sixtieths of a
 * second. The target records the calls it gets, so a test can compare both their order and their
 * moment. Nothing moves between steps unless a call such as play or seek applies it itself.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/MethodTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationPlayer;
using engine::AnimValue;
using engine::Color;
using engine::Vec2;

// A sprite that notes every method an animation calls on it, with the player's position then.
struct Recorder : engine::Sprite, engine::MethodTarget {
    explicit Recorder(std::string name) : engine::Sprite(std::move(name)) {}
    struct Hit {
        std::string method;
        double position;
    };
    // Stays null until Stage sets it; a call noted before that gets position -1, which no playback
    // reaches.
    AnimationPlayer* player = nullptr;
    std::vector<Hit> hits;
    bool callMethod(std::string_view method, const engine::Json&) override {
        // Returning false tells the player the method does not exist here; the call is not
        // recorded, so it never shows up in sequence().
        if (method == "unknownToMe") return false;
        hits.push_back({std::string(method), player ? player->getCurrentAnimationPosition() : -1.0});
        return true;
    }
    // The method names in use are single letters, so the joined text reads as the order of calls:
    // "abcab" is one full round and two calls of the next.
    [[nodiscard]] std::string sequence() const {
        std::string s;
        for (const auto& h : hits) s += h.method;
        return s;
    }
};

// Calls "a", "b", "c" at 0, 0.51 and 1 s of a one-second animation.
std::shared_ptr<engine::Animation> threeCalls() {
    auto anim = std::make_shared<engine::Animation>(1.0);
    // The middle key sits at 0.51 and not at 0.5 so that it falls between two frames: 0.51 * 60 =
    // 30.6. Rounding in the summed time then cannot decide on which frame it fires.
    anim->methodTrack("Target").add(0.0, "a").add(0.51, "b").add(1.0, "c");
    return anim;
}

// Moves the target from x 0 to x 60 in one second.
std::shared_ptr<engine::Animation> slide() {
    auto anim = std::make_shared<engine::Animation>(1.0);
    // At normal speed this is one unit a frame, so x can be read as the number of frames played.
    anim->track("Target", "position:x").add(0.0, AnimValue{0.0f}).add(1.0, AnimValue{60.0f});
    return anim;
}

// Members are built in the order they are declared: the world first, then the nodes that hang in
// it, each using the one before. Target and player share the parent Actor, and the tracks reach
// the target by the plain path "Target".
struct Stage {
    harness::HeadlessWorld world;
    engine::Node2D* root = world.root().createChild<engine::Node2D>("Actor");
    Recorder* target = root->createChild<Recorder>("Target");
    AnimationPlayer* player = root->createChild<AnimationPlayer>();
    Stage() { target->player = player; }
};

TEST(AnimationPlayer, MethodKeysFireOnceEachAtTheirMoment) {
    struct Case {
        double speed;
        bool backwards;
        bool loop;
        int frames;
        const char* expected;
        const char* why;
    };
    // The looping rows stop inside the third round. 155 frames are 2.583 s, so the position is
    // 0.583, past b at 0.51: "abcabcab". Backwards, 150 frames are 2.5 s, which leaves the
    // position at 0.5, again just past b. The rows that do not loop run on beyond the end, to show
    // that no key fires twice there.
    const Case cases[] = {
        {1.0, false, false, 90, "abc", "forwards; the key at the start fires too"},
        {2.0, false, false, 40, "abc", "twice as fast skips no key"},
        {-1.0, true, false, 90, "cba", "backwards from the end"},
        {-2.0, true, false, 40, "cba", "backwards twice as fast"},
        {1.0, false, true, 155, "abcabcab", "looping: each key once a round, the start key again on wrapping"},
        {-1.0, true, true, 150, "cbacbacb", "looping backwards"},
        {0.0, false, false, 60, "", "speed 0 holds the first pose and calls nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Stage s;
        s.player->addAnimation("Swing", threeCalls());
        s.player->setAnimationLoop("Swing", c.loop);
        // A backwards row needs both the negative speed and the last argument, which starts it at
        // the end; from 0 it would have nowhere to go.
        ASSERT_TRUE(s.player->play("Swing", 0.0, c.speed, c.backwards));
        s.world.stepFrames(c.frames);
        EXPECT_EQ(s.target->sequence(), c.expected);
        // Each call comes on the frame that crosses its key: at most one step past it.
        double step = std::abs(c.speed) / 60.0 + 1e-9;
        for (const auto& h : s.target->hits) {
            // Has to match the key times in threeCalls().
            double key = h.method == "a" ? 0.0 : h.method == "b" ? 0.51 : 1.0;
            // Measured in the direction of play, so a positive number means late either way. At
            // speed 1, b is crossed on frame 31 at about 0.5167, which is 0.0067 late and within
            // the step of 0.0167.
            double past = c.speed > 0 ? h.position - key : key - h.position;
            // For example, c at 1.0 noted at 0.01 after the wrap gives -0.99; adding the round's
            // one second gives 0.01.
            if (c.loop && past < 0) past += 1.0;  // a wrap lands on the far side
            EXPECT_GE(past, -1e-9) << h.method << " before its moment, at " << h.position;
            EXPECT_LE(past, step) << h.method << " late, at " << h.position;
        }
    }
}

TEST(AnimationPlayer, SeekCrossesNoKeyAndPlayingOnDoesNotRepeatOne) {
    Stage s;
    s.player->addAnimation("Swing", threeCalls());
    s.player->play("Swing");
    // 35 frames are 0.583 s, past b but short of c.
    s.world.stepFrames(35);
    ASSERT_EQ(s.target->sequence(), "ab");

    s.player->seek(0.51);
    s.world.stepFrames(5);
    EXPECT_EQ(s.target->sequence(), "ab") << "a seek onto a key that already fired does not fire it again";

    s.player->seek(0.9);
    EXPECT_EQ(s.target->sequence(), "ab") << "seeking itself calls nothing";
    s.player->seek(0.3);
    // From 0.3 the second of play crosses b and c again and stops at the end. The jump to 0.9 and
    // back added nothing, so the result has just one more b.
    s.world.stepFrames(60);
    EXPECT_EQ(s.target->sequence(), "abbc") << "crossing the key again after a seek back is a new crossing";
}

TEST(AnimationPlayer, UnknownMethodOrNodeIsReportedOnceAndPlaybackGoesOn) {
    Stage s;
    auto anim = std::make_shared<engine::Animation>(0.5, true);
    anim->methodTrack("Target").add(0.1, "unknownToMe");
    anim->methodTrack("Nobody").add(0.2, "x");
    anim->track("Target", "position:x").add(0.0, AnimValue{0.0f}).add(0.5, AnimValue{50.0f});
    s.player->addAnimation("Loop", anim);
    engine::LogCapture logs;
    s.player->play("Loop");
    // 100 frames are 1.667 s of a 0.5 s loop. The key at 0.1 is crossed four times and the one at
    // 0.2 three times, yet each problem may be logged only once.
    s.world.stepFrames(100);
    EXPECT_EQ(logs.lines().size(), 2u);
    EXPECT_TRUE(logs.contains("no method \"unknownToMe\""));
    EXPECT_TRUE(logs.contains("no such node"));
    EXPECT_TRUE(s.player->isPlaying());
}

TEST(AnimationPlayer, PropertyTracksInterpolateAtFixedTimes) {
    Stage s;
    auto anim = std::make_shared<engine::Animation>(1.0);
    anim->track("Target", "position").add(0.0, Vec2{0, 0}).add(1.0, Vec2{100, -50});
    anim->track("Target", "rotation_degrees").add(0.5, AnimValue{90.0f});
    // NEAREST holds a key's value until the next key is reached. The visible track shows the
    // difference from choosing by distance: at 0.5 the key at 0.75 is closer than the one at 0,
    // but the target is still visible.
    anim->track("Target", "frame", engine::Interpolation::NEAREST).add(0.0, AnimValue{0}).add(0.5, AnimValue{3});
    anim->track("Target", "modulate").add(0.0, Color{1, 1, 1, 1}).add(1.0, Color{1, 0, 0, 0});
    anim->track("Target", "visible", engine::Interpolation::NEAREST)
        .add(0.0, AnimValue{true})
        .add(0.75, AnimValue{false});
    // Four columns give the sprite frames 0 to 3, so the key's frame 3 exists.
    s.target->setHframes(4);
    s.player->addAnimation("Move", anim);

    struct Case {
        double time;
        Vec2 position;
        float degrees;
        int frame;
        float green;
        bool visible;
    };
    // At 0.25 a quarter of each way is done: x is 25, y is -12.5 and green has dropped from 1 to
    // 0.75.
    const Case cases[] = {
        {0.0, {0, 0}, 90, 0, 1.0f, true},       {0.25, {25, -12.5f}, 90, 0, 0.75f, true},
        {0.5, {50, -25}, 90, 3, 0.5f, true},    {0.8, {80, -40}, 90, 3, 0.2f, false},
        {1.0, {100, -50}, 90, 3, 0.0f, false},
    };
    s.player->play("Move", 0.0, 0.0);  // held, so only seeks move it
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.time));
        // No step follows before the checks, so the seek itself, with true as its second argument,
        // has to put the values on the target.
        s.player->seek(c.time, true);
        EXPECT_NEAR(s.target->getPosition().x, c.position.x, 1e-4);
        EXPECT_NEAR(s.target->getPosition().y, c.position.y, 1e-4);
        EXPECT_NEAR(s.target->getRotationDegrees(), c.degrees, 1e-3) << "one key holds for the whole length";
        EXPECT_EQ(s.target->getFrame(), c.frame) << "nearest is a step, not a rounding";
        EXPECT_NEAR(s.target->getModulate().g, c.green, 1e-5);
        EXPECT_EQ(s.target->isVisible(), c.visible);
    }
}

TEST(AnimationPlayer, PlayingFramesReachTheSameValuesAsSeeking) {
    Stage s;
    s.player->addAnimation("Slide", slide());
    s.player->play("Slide");
    s.world.stepFrames(15);
    EXPECT_NEAR(s.target->getPosition().x, 15.0f, 1e-3);
    s.player->setSpeedScale(0.5);
    // 30 frames at half pace add 0.25 s, the same as the first 15 did, so x goes from 15 to 30.
    s.world.stepFrames(30);
    EXPECT_NEAR(s.target->getPosition().x, 30.0f, 1e-3) << "the speed scale halves the pace";
}


// Waits first on the signal and then on waitEnd, starting the loop in between. It writes through
// the pointers it was given, so the player and the list must live as long as the coroutine may
// still resume.
engine::Task<> awaitSwing(engine::Node& owner, AnimationPlayer* player, std::vector<std::string>* seen) {
    std::string name = co_await player->animationFinished;
    seen->push_back("finished " + name);
    player->play("Loop");
    co_await player->waitEnd("Loop");
    seen->push_back("loop ended");
    (void)owner;
}

TEST(AnimationPlayer, FinishedSignalsOnceWithTheNameAndCanBeAwaited) {
    Stage s;
    s.player->addAnimation("Swing", threeCalls());
    auto loop = std::make_shared<engine::Animation>(0.5, true);
    s.player->addAnimation("Loop", loop);
    std::vector<std::string> finished;
    s.player->animationFinished.connect([&](const std::string& name) { finished.push_back(name); });
    std::vector<std::string> seen;

    s.player->play("Swing");
    // Started after play but before any step, so it is already waiting when the swing finishes.
    // The task is kept in a variable to ask at the end whether it ran through.
    auto task = awaitSwing(*s.root, s.player, &seen);
    // 59 frames are 0.983 s, just short of the end; the three below carry it over.
    s.world.stepFrames(59);
    EXPECT_TRUE(finished.empty());
    s.world.stepFrames(3);
    EXPECT_EQ(finished, std::vector<std::string>{"Swing"});
    EXPECT_EQ(s.target->sequence(), "abc") << "the last key fires before the animation counts as finished";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "finished Swing");

    // Two seconds are four rounds of the loop the coroutine started.
    s.world.stepFrames(120);
    EXPECT_EQ(finished.size(), 1u) << "a looping animation never finishes";
    EXPECT_EQ(seen.size(), 1u);
    s.player->stop();
    s.world.stepFrames(2);
    EXPECT_EQ(finished.size(), 1u) << "stopping is not finishing";
    EXPECT_EQ(seen.back(), "loop ended") << "waitEnd goes on when the animation is stopped";
    EXPECT_TRUE(task.done());
}

TEST(AnimationPlayer, ReplayGoesOnUnlessEndedAndUnknownNamesAreRefused) {
    Stage s;
    s.player->addAnimation("Slide", slide());
    s.player->play("Slide");
    s.world.stepFrames(30);
    s.player->play("Slide");
    EXPECT_NEAR(s.player->getCurrentAnimationPosition(), 0.5, 1e-9) << "playing the same one goes on";
    // With the 30 frames before, this makes 1.167 s, so the slide has ended. The current name is
    // then empty, while the assigned one still tells what played last.
    s.world.stepFrames(40);
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_EQ(s.player->getCurrentAnimation(), "");
    EXPECT_EQ(s.player->getAssignedAnimation(), "Slide");
    s.player->play("Slide");
    EXPECT_NEAR(s.player->getCurrentAnimationPosition(), 0.0, 1e-9) << "an ended one starts again";

    engine::LogCapture logs;
    EXPECT_FALSE(s.player->play("Missing"));
    EXPECT_TRUE(logs.contains("no animation \"Missing\""));
    // A refused play leaves the running animation alone.
    EXPECT_EQ(s.player->getCurrentAnimation(), "Slide");
}

// Named "Target" so the tracks find it. The getter and setter pair is what the registration below
// takes as member pointers.
struct Lamp : engine::Node2D {
    Lamp() : engine::Node2D("Target") {}
    float glow = 0.0f;
    [[nodiscard]] float getGlow() const { return glow; }
    void setGlow(float g) { glow = g; }
};

TEST(AnimationPlayer, FloatsThroughRegisteredSettersAnimateLikeBuiltIns) {
    // The extra parentheses keep the commas of the template and call arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((engine::AnimationBindings::registerProperty<Lamp>("test_glow", &Lamp::getGlow, &Lamp::setGlow)));
    engine::LogCapture logs;
    // "position" is already bound as a vector, so a float under that name is refused. The refusal
    // must leave the old binding working, which the last check of this test confirms.
    EXPECT_FALSE((engine::AnimationBindings::registerProperty<Lamp, float>(
        "position", [](const Lamp& l) { return l.glow; }, [](Lamp& l, float g) { l.glow = g; })))
        << "a name keeps its kind";
    EXPECT_TRUE(logs.contains("already a vector"));

    harness::HeadlessWorld world;
    auto* actor = world.root().createChild<engine::Node2D>("Actor");
    auto* lamp = actor->createChild<Lamp>();
    auto* player = actor->createChild<AnimationPlayer>();
    auto anim = std::make_shared<engine::Animation>(1.0);
    anim->track("Target", "test_glow").add(0.0, AnimValue{0.0f}).add(1.0, AnimValue{2.0f});
    anim->track("Target", "position").add(0.0, Vec2{5, 5});
    player->addAnimation("Glow", anim);
    player->play("Glow");
    world.stepFrames(30);
    EXPECT_NEAR(lamp->glow, 1.0f, 1e-4);
    EXPECT_EQ(lamp->getPosition(), (Vec2{5, 5})) << "the built-in position still reaches the same node";
}

TEST(AnimationPlayer, ResetPutsTheRestingValuesBackWithoutPlaying) {
    Stage s;
    auto reset = std::make_shared<engine::Animation>(1.0);
    reset->track("Target", "modulate:a").add(0.0, AnimValue{1.0f});
    s.player->addAnimation(std::string(AnimationPlayer::RESET), reset);
    // The alpha is moved away from 1 first, so the check can tell that the reset did something. No
    // step follows: applyReset writes the value at once.
    s.target->setModulate(Color{1, 1, 1, 0.2f});
    EXPECT_TRUE(s.player->applyReset());
    EXPECT_FLOAT_EQ(s.target->getModulate().a, 1.0f);
    EXPECT_FALSE(s.player->isPlaying());
}

}  // namespace
