#include "support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::ProcessMode;
using engine::SceneTree;

struct Counter : Node {
    explicit Counter(std::string name = "Counter") : Node(std::move(name)) {
        setProcess(true);
        setPhysicsProcess(true);
    }
    void process(double delta) override {
        ++frames;
        lastDelta = delta;
    }
    void physicsProcess(double) override { ++ticks; }
    int frames = 0;
    int ticks = 0;
    double lastDelta = 0.0;
};

TEST(SceneTree, FixedStepRunsOneTickPerFrameOnAVirtualClock) {
    harness::HeadlessWorld world;
    auto* c = world.root().addChild(std::make_unique<Counter>());
    world.tree().step(5.0);  // the wall time is ignored headless
    world.stepFrames(119);
    EXPECT_EQ(world.tree().getFrameCount(), 120u);
    EXPECT_EQ(world.tree().getTickCount(), 120u);
    EXPECT_EQ(c->frames, 120);
    EXPECT_EQ(c->ticks, 120);
    EXPECT_DOUBLE_EQ(c->lastDelta, SceneTree::TICK);
    EXPECT_NEAR(world.tree().getTime(), 2.0, 1e-9);
}

TEST(SceneTree, RealStepRunsTheTicksThatAreDue) {
    SceneTree tree;
    tree.setFixedStep(false);
    struct Case {
        double frameDelta;
        std::uint64_t ticksAfter;
        const char* why;
    };
    const Case cases[] = {
        {0.010, 0, "less than one tick waits"},
        {0.010, 1, "the remainder carries over"},
        {0.050, 4, "a long frame catches up"},
        {0.0, 4, "no time, no tick"},
        {10.0, 12, "a stall runs a bounded number of ticks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        tree.step(c.frameDelta);
        EXPECT_EQ(tree.getTickCount(), c.ticksAfter);
    }
    EXPECT_EQ(tree.getFrameCount(), 5u);
}

TEST(SceneTree, PauseStopsNodesByProcessMode) {
    struct Case {
        ProcessMode mode;
        int framesWhileRunning;
        int framesWhilePaused;
    };
    const Case cases[] = {
        {ProcessMode::INHERIT, 1, 0},
        {ProcessMode::PAUSABLE, 1, 0},
        {ProcessMode::WHEN_PAUSED, 0, 1},
        {ProcessMode::ALWAYS, 1, 1},
        {ProcessMode::DISABLED, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        harness::HeadlessWorld world;
        Node* parent = world.root().createChild<Node>("Parent");
        parent->setProcessMode(c.mode);
        auto* child = parent->addChild(std::make_unique<Counter>());  // inherits from the parent
        world.stepFrames(1);
        EXPECT_EQ(child->frames, c.framesWhileRunning);
        world.tree().setPaused(true);
        world.stepFrames(1);
        EXPECT_EQ(child->frames - c.framesWhileRunning, c.framesWhilePaused);
        EXPECT_EQ(world.tree().getFrameCount(), 2u) << "frames are counted while paused";
    }
}

TEST(SceneTree, TimersFireOnTheFrameTheirTimeIsUp) {
    harness::HeadlessWorld world;
    Node* owner = world.root().createChild<Node>("Owner");
    std::vector<std::uint64_t> oneShot, repeating, orphan;
    auto t1 = world.tree().createTimer(0.5, owner);
    t1->timeout.connect([&] { oneShot.push_back(world.tree().getFrameCount()); });
    auto t2 = world.tree().createTimer(0.25, owner, true);
    t2->timeout.connect([&] { repeating.push_back(world.tree().getFrameCount()); });
    auto t3 = world.tree().createTimer(0.1);
    t3->timeout.connect([&] { orphan.push_back(world.tree().getFrameCount()); });

    world.stepFrames(60);
    EXPECT_EQ(oneShot, (std::vector<std::uint64_t>{30}));
    EXPECT_EQ(repeating, (std::vector<std::uint64_t>{15, 30, 45, 60}));
    EXPECT_EQ(orphan, (std::vector<std::uint64_t>{6}));
    EXPECT_TRUE(t1->isStopped());

    // Paused: the owner's repeating timer holds, and resumes where it was.
    world.tree().setPaused(true);
    world.stepFrames(30);
    EXPECT_EQ(repeating.size(), 4u);
    world.tree().setPaused(false);
    world.stepFrames(15);
    EXPECT_EQ(repeating.back(), 105u);

    owner->queueFree();
    world.stepFrames(60);
    EXPECT_EQ(repeating.size(), 5u) << "a timer dies with its owner";
    EXPECT_TRUE(t2->isStopped());
}

TEST(SceneTree, DeferredCallsRunAtFrameEndInOrderAndSkipFreedOwners) {
    harness::HeadlessWorld world;
    Node* owner = world.root().createChild<Node>("Owner");
    std::vector<std::string> order;
    world.tree().callDeferred([&] {
        order.push_back("a");
        world.tree().callDeferred([&] { order.push_back("nested"); });
    });
    world.tree().callDeferred([&] { order.push_back("owned"); }, owner);
    world.tree().callDeferred([&] { order.push_back("b"); });
    world.root().getNode("Owner")->queueFree();
    world.stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "owned", "b", "nested"}))
        << "the owner is freed after the deferred calls of its frame";

    order.clear();
    Node* gone = world.root().createChild<Node>("Gone");
    world.tree().callDeferred([&] { order.push_back("never"); }, gone);
    world.root().removeChild(gone);
    world.stepFrames(1);
    EXPECT_TRUE(order.empty());
}

TEST(SceneTree, DeferredSignalConnectionRunsAtFrameEnd) {
    harness::HeadlessWorld world;
    Node* listener = world.root().createChild<Node>("Listener");
    engine::Signal<std::string> said;
    std::vector<std::string> heard;
    said.connect(listener, [&](const std::string& s) { heard.push_back(s); }, engine::ConnectFlags::DEFERRED);
    said.connect(listener, [&](const std::string& s) { heard.push_back("once " + s); },
                 engine::ConnectFlags::DEFERRED | engine::ConnectFlags::ONE_SHOT);
    world.tree().callDeferred([&] { said.emit("late"); });
    {
        std::string word = "hello";
        said.emit(word);
    }  // the argument is copied
    EXPECT_TRUE(heard.empty());
    world.stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "once hello", "late"}));

    // Deferred calls run before the frame's frees; after the free the listener is gone.
    heard.clear();
    said.emit("before free");
    listener->queueFree();
    world.stepFrames(1);
    said.emit("after free");
    world.stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"before free"}));
}

TEST(SceneTree, ScenesChangeByNameAndAtTheEndOfTheFrame) {
    harness::HeadlessWorld world;
    int built = 0;
    world.tree().registerScene("TITLE_SCENE", [&] {
        ++built;
        return std::make_unique<Node>("Title");
    });
    world.tree().registerScene("ARENA_SCENE", [] { return std::make_unique<Node>("Arena"); });

    engine::LogCapture capture;
    EXPECT_FALSE(world.tree().changeSceneTo("NO_SUCH_SCENE"));
    EXPECT_TRUE(capture.contains("NO_SUCH_SCENE"));
    EXPECT_EQ(world.tree().getCurrentScene(), nullptr);

    ASSERT_TRUE(world.tree().changeSceneTo("TITLE_SCENE"));
    ASSERT_NE(world.tree().getCurrentScene(), nullptr);
    EXPECT_EQ(world.tree().getCurrentScene()->getName(), "Title");
    EXPECT_TRUE(world.tree().getCurrentScene()->isReady());
    engine::NodeHandle<Node> title(world.tree().getCurrentScene());

    // From inside a frame the old scene's handlers finish first.
    auto timer = world.tree().createTimer(0.0, title.get());
    bool sawTitleAfterChange = false;
    timer->timeout.connect([&] {
        world.tree().changeSceneTo("ARENA_SCENE");
        sawTitleAfterChange = title && world.tree().getCurrentScene() == title.get();
    });
    world.stepFrames(1);
    EXPECT_TRUE(sawTitleAfterChange);
    EXPECT_FALSE(title);
    EXPECT_EQ(world.tree().getCurrentScene()->getName(), "Arena");
    EXPECT_EQ(world.tree().getCurrentSceneName(), "ARENA_SCENE");
    EXPECT_EQ(world.root().getChildCount(), 1u);
    EXPECT_EQ(built, 1);
}

}  // namespace

namespace {

struct Thrower : Counter {
    using Counter::Counter;
    void process(double delta) override {
        Counter::process(delta);
        throw std::runtime_error("boom");
    }
};

TEST(SceneTree, AFailingProcessIsLoggedAndTheFrameGoesOn) {
    harness::HeadlessWorld world;
    auto* bad = world.root().addChild(std::make_unique<Thrower>("Bad"));
    auto* good = world.root().addChild(std::make_unique<Counter>("Good"));
    engine::LogCapture console;
    world.stepFrames(2);
    EXPECT_EQ(bad->frames, 2);
    EXPECT_EQ(good->frames, 2) << "a node after the failing one still runs";
    EXPECT_TRUE(console.contains("process: Bad failed: boom"));
}

}  // namespace
