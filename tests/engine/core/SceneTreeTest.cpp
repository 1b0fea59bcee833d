/*
 * Drives SceneTree frame by frame and checks whom it calls, when and in what order. A step runs
 * the ticks that are due, then frame processing, then the deferred calls, and frees queued nodes
 * after those; the tests pin down the edges of that sequence. Nodes count their calls or write
 * them into a shared journal, which is compared with a written-out list or, for random changes,
 * with a fresh walk of the tree. Nodes belong to their parents, so a raw pointer held by a test
 * lasts only as long as its node does.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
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
    // This step is the first of the 120 frames: 1 + 119. With 120 ticks making 2.0 seconds, a tick
    // is 1/60 s, and the 5.0 passed here adds nothing beyond it.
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
    // With ticks of 1/60 s, about 0.0167: 0.010 runs none; 0.020 in hand runs one and leaves
    // 0.0033; 0.050 more makes 0.0533, three ticks, so 4 in total. The 10 second stall would owe
    // about 600 ticks but adds only 8, giving 12.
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
    // At 60 frames a second 0.5 s is up on frame 30, 0.25 s on every 15th and 0.1 s on frame 6.
    // The callbacks read the count of the frame still running, which already includes it.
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
    // The timer last fired on frame 60, and the 30 paused frames are counted though they add no
    // time to it. Its next 15 running frames therefore end on 60 + 30 + 15 = 105.
    world.stepFrames(15);
    EXPECT_EQ(repeating.back(), 105u);

    // The owner goes at the end of frame 106, well before the timer would be due again on 120.
    owner->queueFree();
    world.stepFrames(60);
    EXPECT_EQ(repeating.size(), 5u) << "a timer dies with its owner";
    EXPECT_TRUE(t2->isStopped());
}

TEST(SceneTree, DeferredCallsRunAtFrameEndInOrderAndSkipFreedOwners) {
    harness::HeadlessWorld world;
    Node* owner = world.root().createChild<Node>("Owner");
    std::vector<std::string> order;
    // A call deferred from within a deferred call joins the end of the queue and still runs in the
    // same frame, hence "nested" after "b".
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
    // removeChild hands back ownership, and dropping the result frees the node at once, before the
    // queue is run. That is what makes its call be skipped, unlike queueFree above, which waits
    // for the frame's end.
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
    // This call is queued first, yet "late" is heard last: its emit happens while the queue runs
    // and puts the delivery behind the two for "hello". The one-shot connection is used up by
    // "hello", so there is no "once late".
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

    // Between frames the change is made at once: the scene is current and ready without a step.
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
        // The count goes up before the throw, so frames shows how often the node was called, not
        // how often it succeeded.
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
    // Two calls in two frames: a failure does not switch the node off.
    EXPECT_EQ(bad->frames, 2);
    EXPECT_EQ(good->frames, 2) << "a node after the failing one still runs";
    EXPECT_TRUE(console.contains("process: Bad failed: boom"));
}

}  // namespace

namespace {

// Writes each callback it gets into a journal ("tName" a tick, "pName" a frame) and runs its
// errand, when one is given, once in that callback.
struct Caller : Node {
    Caller(std::string name, std::string& journal, bool process, bool physics)
        : Node(std::move(name)), journal_(journal) {
        setProcess(process);
        setPhysicsProcess(physics);
    }
    void physicsProcess(double) override {
        note("t");
        // The errand is taken out of its slot before it runs, so the slot is empty by then and the
        // errand stays alive as a temporary until it returns. An empty std::function would throw
        // when called, hence the check.
        if (onTick) std::exchange(onTick, {})();
    }
    void process(double) override {
        note("p");
        if (onFrame) std::exchange(onFrame, {})();
    }
    // The inner brackets build a std::string first; without them two char pointers would be added,
    // which does not compile.
    void note(const char* what) { journal_ += (journal_.empty() ? "" : " ") + (what + getName()); }
    std::function<void()> onTick, onFrame;

private:
    std::string& journal_;
};

// A(B: A1, A2), B(B1), C under the root: every node processes and ticks but for B1 (no ticks;
// its own mode ALWAYS, so it runs when paused) and C (ticks only).
struct Cast {
    Cast() {
        a = add(world.root(), "A", true, true);
        a1 = add(*a, "A1", true, true);
        a2 = add(*a, "A2", true, true);
        b = add(world.root(), "B", true, true);
        b1 = add(*b, "B1", true, false);
        b1->setProcessMode(ProcessMode::ALWAYS);
        c = add(world.root(), "C", false, true);
    }
    Caller* add(Node& parent, const char* name, bool process, bool physics) {
        return parent.addChild(std::make_unique<Caller>(name, journal, process, physics));
    }
    // One frame's calls.
    std::string frame(double delta = SceneTree::TICK) {
        journal.clear();
        world.tree().step(delta);
        return journal;
    }
    harness::HeadlessWorld world;
    std::string journal;
    Caller *a, *a1, *a2, *b, *b1, *c;
    // Keeps a removed node alive outside the tree, so that its silence comes from the removal and
    // not from its death.
    std::unique_ptr<Node> kept;
    std::unique_ptr<SceneTree> elsewhere;  // goes first: its nodes write into the journal
};

// The tick walk ends before the process walk begins, and in both a parent comes before its
// children and siblings go in order. B1 has no t entry and C no p entry.
constexpr const char* ALL = "tA tA1 tA2 tB tC pA pA1 pA2 pB pB1";

// Whom a frame calls, and in what order, after the tree changes between frames or during one;
// each case first runs a frame, so that whatever the tree keeps from it is there to go stale.
TEST(SceneTree, ATreeChangeIsSeenByTheNextWalkAsAFreshWalkWouldSeeIt) {
    struct Case {
        const char* why;
        void (*change)(Cast&);
        const char* first;  // the frame after the change (or the frame it happens in)
        const char* then;
        int ticks = 1;
    };
    // The rows that change the tree from within a walk share one rule: that walk calls no node it
    // did not start with, but skips one that has since been freed, switched off, disabled, paused
    // or moved to another tree. A node moved inside the tree is still called once, at its old
    // place. Processing is a walk of its own after the ticks, so B2, added by A's tick, has no tB2
    // in that frame but does have pB2.
    const Case cases[] = {
        {"nothing changed", [](Cast&) {}, ALL, ALL},
        {"a child added", [](Cast& k) { k.add(*k.b, "B2", true, true); },
         "tA tA1 tA2 tB tB2 tC pA pA1 pA2 pB pB1 pB2", "tA tA1 tA2 tB tB2 tC pA pA1 pA2 pB pB1 pB2"},
        {"a child removed", [](Cast& k) { k.kept = k.a->removeChild(k.a1); }, "tA tA2 tB tC pA pA2 pB pB1",
         "tA tA2 tB tC pA pA2 pB pB1"},
        {"moved first among its siblings", [](Cast& k) { k.a->moveChild(k.a2, 0); },
         "tA tA2 tA1 tB tC pA pA2 pA1 pB pB1", "tA tA2 tA1 tB tC pA pA2 pA1 pB pB1"},
        {"raised over its siblings", [](Cast& k) { k.a->raise(); }, "tB tC tA tA1 tA2 pB pB1 pA pA1 pA2",
         "tB tC tA tA1 tA2 pB pB1 pA pA1 pA2"},
        {"reparented", [](Cast& k) { k.a2->reparent(k.b); }, "tA tA1 tB tA2 tC pA pA1 pB pB1 pA2",
         "tA tA1 tB tA2 tC pA pA1 pB pB1 pA2"},
        {"processing switched off", [](Cast& k) { k.a1->setProcess(false); }, "tA tA1 tA2 tB tC pA pA2 pB pB1",
         "tA tA1 tA2 tB tC pA pA2 pB pB1"},
        {"processing switched on", [](Cast& k) { k.c->setProcess(true); }, "tA tA1 tA2 tB tC pA pA1 pA2 pB pB1 pC",
         "tA tA1 tA2 tB tC pA pA1 pA2 pB pB1 pC"},
        {"ticks switched off and on",
         [](Cast& k) {
             k.b->setPhysicsProcess(false);
             k.b1->setPhysicsProcess(true);
         },
         "tA tA1 tA2 tB1 tC pA pA1 pA2 pB pB1", "tA tA1 tA2 tB1 tC pA pA1 pA2 pB pB1"},
        {"paused", [](Cast& k) { k.world.tree().setPaused(true); }, "pB1", "pB1"},
        {"paused and resumed", [](Cast& k) {
             k.world.tree().setPaused(true);
             k.world.tree().setPaused(false);
         }, ALL, ALL},
        {"a branch disabled", [](Cast& k) { k.a->setProcessMode(ProcessMode::DISABLED); }, "tB tC pB pB1",
         "tB tC pB pB1"},
        {"a branch made to run only when paused, then paused",
         [](Cast& k) {
             // B1 keeps its own ALWAYS, so B's mode does not reach it and it runs beside B.
             k.b->setProcessMode(ProcessMode::WHEN_PAUSED);
             k.world.tree().setPaused(true);
         },
         "tB pB pB1", "tB pB pB1"},
        {"queued for freeing: called until the frame's end", [](Cast& k) { k.a1->queueFree(); }, ALL,
         "tA tA2 tB tC pA pA2 pB pB1"},
        {"freed by an earlier node's tick", [](Cast& k) { k.a->onTick = [&k] { (void)k.a->removeChild(k.a1); }; },
         "tA tA2 tB tC pA pA2 pB pB1", "tA tA2 tB tC pA pA2 pB pB1"},
        {"freed by an earlier node's processing",
         [](Cast& k) { k.a->onFrame = [&k] { (void)k.b->removeChild(k.b1); }; }, "tA tA1 tA2 tB tC pA pA1 pA2 pB",
         "tA tA1 tA2 tB tC pA pA1 pA2 pB"},
        {"added by a tick: processed in the same frame, ticked from the next",
         [](Cast& k) { k.a->onTick = [&k] { k.add(*k.b, "B2", true, true); }; },
         "tA tA1 tA2 tB tC pA pA1 pA2 pB pB1 pB2", "tA tA1 tA2 tB tB2 tC pA pA1 pA2 pB pB1 pB2"},
        {"moved ahead by an earlier node: called where it stood, then where it went",
         [](Cast& k) { k.a->onFrame = [&k] { k.a->moveChild(k.a2, 0); }; }, ALL,
         "tA tA2 tA1 tB tC pA pA2 pA1 pB pB1"},
        {"reparented by an earlier node: called where it stood, then where it went",
         [](Cast& k) { k.a->onFrame = [&k] { k.b1->reparent(k.a); }; }, ALL, "tA tA1 tA2 tB tC pA pA1 pA2 pB1 pB"},
        {"moved into another tree by an earlier node: not called by this one",
         [](Cast& k) {
             // The second tree is never stepped, so B1 falls silent after the move. It is a member
             // of Cast because it has to outlive this function.
             k.elsewhere = std::make_unique<SceneTree>();
             k.a->onFrame = [&k] { k.b1->reparent(&k.elsewhere->getRoot()); };
         },
         "tA tA1 tA2 tB tC pA pA1 pA2 pB", "tA tA1 tA2 tB tC pA pA1 pA2 pB"},
        {"switched off by an earlier node", [](Cast& k) { k.a->onFrame = [&k] { k.a2->setProcess(false); }; },
         "tA tA1 tA2 tB tC pA pA1 pB pB1", "tA tA1 tA2 tB tC pA pA1 pB pB1"},
        {"switched on by an earlier node: called in the same walk only from the next frame",
         [](Cast& k) { k.a->onFrame = [&k] { k.c->setProcess(true); }; }, ALL,
         "tA tA1 tA2 tB tC pA pA1 pA2 pB pB1 pC"},
        {"the tree paused by a tick", [](Cast& k) { k.a->onTick = [&k] { k.world.tree().setPaused(true); }; },
         "tA pB1", "pB1"},
        {"a later branch disabled by a tick",
         [](Cast& k) { k.a->onTick = [&k] { k.b->setProcessMode(ProcessMode::DISABLED); }; },
         "tA tA1 tA2 tC pA pA1 pA2 pB1", "tA tA1 tA2 tC pA pA1 pA2 pB1"},
        {"added in the first of two ticks: ticked in the second",
         [](Cast& k) { k.a->onTick = [&k] { k.add(*k.b, "B2", true, true); }; },
         "tA tA1 tA2 tB tC tA tA1 tA2 tB tB2 tC pA pA1 pA2 pB pB1 pB2",
         "tA tA1 tA2 tB tB2 tC tA tA1 tA2 tB tB2 tC pA pA1 pA2 pB pB1 pB2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Cast k;
        // A fixed step runs one tick whatever the delta, so the row with ticks = 2 needs the real
        // clock, where 2 * TICK makes two ticks due. The warm-up frame passes a single TICK and
        // matches ALL in both modes.
        k.world.tree().setFixedStep(c.ticks == 1);
        ASSERT_EQ(k.frame(), ALL);
        c.change(k);
        EXPECT_EQ(k.frame(c.ticks * SceneTree::TICK), c.first);
        EXPECT_EQ(k.frame(c.ticks * SceneTree::TICK), c.then);
    }
}

// Whom a walk of the tree as it stands calls in a frame, from what a node says of itself.
std::string freshWalk(Node& root) {
    std::string ticks, frames;
    auto walk = [&](auto&& self, Node& n) -> void {
        // A node that may not run is passed over but its children are still visited: one set to
        // ALWAYS runs below a disabled parent. The root is no Caller and is passed over the same
        // way.
        if (auto* caller = dynamic_cast<Caller*>(&n); caller && n.canProcess()) {
            if (n.isPhysicsProcessing()) ticks += (ticks.empty() ? "t" : " t") + n.getName();
            if (n.isProcessing()) frames += (frames.empty() ? "p" : " p") + n.getName();
        }
        for (Node* child : n.getChildren()) self(self, *child);
    };
    walk(walk, root);
    return ticks.empty() || frames.empty() ? ticks + frames : ticks + " " + frames;
}

TEST(SceneTree, ManyChangesInTurnAreEachSeenAsAFreshWalkWouldSeeThem) {
    Cast k;
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(7);
    // n must be at least 1, as 0 - 1 wraps round to the largest size_t.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    int made = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<Node*> nodes;  // every node but the root
        auto gather = [&](auto&& self, Node& n) -> void {
            for (Node* child : n.getChildren()) {
                nodes.push_back(child);
                self(self, *child);
            }
        };
        gather(gather, k.world.root());
        Node* n = nodes.empty() ? nullptr : nodes[pick(nodes.size())];
        Node* other = nodes.empty() ? &k.world.root() : nodes[pick(nodes.size())];
        std::string what;
        // Below four nodes the round adds one, so removals cannot empty the tree for good. An
        // empty tree has no n, and the cases from 1 to 6 use it unchecked.
        switch (n == nullptr || nodes.size() < 4 ? 0 : pick(8)) {
            case 0:
                k.add(nodes.empty() || pick(4) == 0 ? k.world.root() : *other, ("N" + std::to_string(++made)).c_str(),
                      pick(2) == 0, pick(2) == 0);
                what = "add";
                break;
            // The dropped result is the owner, so the node goes with its whole branch.
            case 1:
                (void)n->getParent()->removeChild(n);
                what = "free";
                break;
            // n is itself a child there, so the count is at least 1 and the index picked is in
            // range.
            case 2: n->getParent()->moveChild(n, pick(n->getParent()->getChildCount())); what = "move"; break;
            case 3:
                // Going under itself or its own descendant would cut the branch off in a ring.
                // Such a pick leaves the tree alone, and the round still checks a frame.
                if (other != n && !n->isAncestorOf(other)) n->reparent(other);
                what = "reparent";
                break;
            case 4: n->setProcess(!n->isProcessing()); what = "process"; break;
            case 5: n->setPhysicsProcess(!n->isPhysicsProcessing()); what = "ticks"; break;
            // pick(5) gives 0 to 4 and relies on the five modes having those values.
            case 6: n->setProcessMode(static_cast<ProcessMode>(pick(5))); what = "mode"; break;
            case 7: k.world.tree().setPaused(!k.world.tree().isPaused()); what = "pause"; break;
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + what);
        // Taken after the change and before the frame. No errands are set here, so the frame
        // itself changes nothing and the two must agree.
        const std::string expected = freshWalk(k.world.root());
        ASSERT_EQ(k.frame(), expected);
    }
}

}  // namespace
