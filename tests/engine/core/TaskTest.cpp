/*
 * Runs coroutine tasks that belong to a node in a headless world and checks when they resume, what
 * they hand back and when their locals die. Static coroutines take the owning node as their first
 * parameter, while the actor's member coroutines belong to the actor. Bodies write to a log, often
 * with the frame number, so a test steps the world and compares the whole log. The numbers rest on
 * 60 frames a second: a delay of 0.5 begun at frame 0 ends at frame 30.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"
#include "engine/core/TaskSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Node;
using engine::Task;

// Counts live instances, to see that a dead task's locals were destroyed.
struct Witness {
    explicit Witness(int& alive) : alive_(alive) { ++alive_; }
    ~Witness() { --alive_; }
    // The counter belongs to the test and must outlive the coroutine frame that holds the witness.
    int& alive_;
};

class Actor : public Node {
public:
    Actor() : Node("Actor") {}

    engine::Signal<> poked;
    engine::Signal<int, std::string> told;
    std::vector<std::string> log;
    // Needs the actor to be in a tree, which the fixture sees to before a task starts.
    int frame() const { return static_cast<int>(getTree()->getFrameCount()); }

    // The text is taken by value, so it lives in the coroutine frame. A reference to the caller's
    // temporary would dangle after the first wait.
    Task<> waitAndNote(double seconds, std::string what) {
        log.push_back("start " + what);
        co_await engine::delay(seconds);
        log.push_back(what + " at " + std::to_string(frame()));
    }
    Task<int> answer(double seconds) {
        co_await engine::delay(seconds);
        co_return 42;
    }
    // Goes through four kinds of wait in a row: another task with a result, the next idle frame, a
    // signal with arguments and a signal without.
    Task<> chain(int& alive) {
        Witness w(alive);
        int v = co_await answer(0.25);
        log.push_back("answer " + std::to_string(v) + " at " + std::to_string(frame()));
        co_await engine::nextIdleFrame();
        log.push_back("idle at " + std::to_string(frame()));
        // The wait hands over the signal's arguments, which unpack into n and s. It listens only
        // from here on, so an earlier emission has no effect.
        auto [n, s] = co_await told;
        log.push_back("told " + std::to_string(n) + s + " at " + std::to_string(frame()));
        co_await poked;
        log.push_back("poked at " + std::to_string(frame()));
    }
    // The wait is one second long in spite of the name, so a test that steps past it sees resumed
    // stay 0 only if something ended the task first.
    Task<> waitForever(int& alive, int& resumed) {
        Witness w(alive);
        co_await engine::delay(1.0);
        ++resumed;
        log.push_back("resumed into " + getName());
    }
    Task<> fail() {
        // Waiting first makes the throw happen on a resume from the world's step, not inside the
        // call that started the task.
        co_await engine::nextIdleFrame();
        throw std::runtime_error("broken rope");
    }
    Task<> awaitFailure(int& after) {
        co_await fail();
        // Reached only if the awaited task's exception failed to end this one, so the tests expect
        // the counter to stay 0.
        ++after;
    }
};

// The world is declared first because the actor's initializer uses it. The tree owns the actor, so
// this pointer dangles once a queued free has been carried out.
struct TaskFixture : ::testing::Test {
    harness::HeadlessWorld world;
    Actor* actor = world.root().addChild(std::make_unique<Actor>());
};

TEST_F(TaskFixture, StartsAtOnceAndTheCallerGoesOnAtTheFirstWait) {
    // The returned task is dropped at once and the body still runs to its end, so letting go of
    // the handle does not cancel it.
    actor->waitAndNote(0.5, "a");
    actor->log.push_back("caller");
    world.advanceSeconds(0.5);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"start a", "caller", "a at 30"}));
}

TEST_F(TaskFixture, ChainOfDelayTaskResultIdleFrameAndSignals) {
    int alive = 0;
    auto task = actor->chain(alive);
    // The answer's delay of 0.25 is 15 frames, and the chain resumes in the same frame in which
    // the task it awaits returns.
    world.stepFrames(15);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"answer 42 at 15"}));
    world.stepFrames(1);
    EXPECT_EQ(actor->log.back(), "idle at 16");
    actor->poked.emit();  // not waited on yet: lost
    actor->told.emit(7, "x");
    EXPECT_EQ(actor->log.back(), "told 7x at 16") << "a signal resumes at once, with its arguments";
    EXPECT_TRUE(task.running());
    actor->told.emit(8, "y");  // the wait is over: ignored
    actor->poked.emit();
    EXPECT_EQ(actor->log.back(), "poked at 16");
    EXPECT_TRUE(task.done());
    EXPECT_EQ(alive, 0);
    // A finished wait takes its connection with it; otherwise each wait on a signal would leave
    // one behind.
    EXPECT_EQ(actor->told.connectionCount(), 0u);
}

// The inner task has no wait, so it is finished before it is awaited and no frame needs to be
// stepped. It is awaited once through a named task and once as a temporary, which gives 5 + 5 =
// 10.
TEST_F(TaskFixture, AwaitingATaskThatIsAlreadyDoneGivesItsResult) {
    struct Helper {
        static Task<int> now(Node*) { co_return 5; }
        static Task<> use(Node* owner, int& got) {
            auto t = now(owner);
            got = co_await t;
            got += co_await now(owner);
        }
    };
    int got = 0;
    auto t = Helper::use(actor, got);
    EXPECT_TRUE(t.done());
    EXPECT_EQ(got, 10);
}

// Each of the two tasks runs up to its first wait when called, which makes two witnesses. At frame
// 10 both still wait, since the earliest delay ends at frame 15, so the free in the next frame
// catches them suspended.
TEST_F(TaskFixture, NothingResumesIntoAFreedOwner) {
    int alive = 0, resumed = 0;
    actor->waitForever(alive, resumed);
    actor->chain(alive);
    // The callback holds its own share of the counter, so it does not depend on a local of the
    // test.
    auto timerFired = std::make_shared<int>(0);
    // Passing the actor ties the timer to it, so the timer must not fire even though the test
    // steps well past its one second.
    world.tree().createTimer(1.0, actor)->timeout.connect([timerFired] { ++*timerFired; });
    EXPECT_EQ(alive, 2);
    world.stepFrames(10);
    actor->queueFree();
    world.stepFrames(1);
    EXPECT_EQ(alive, 0) << "the owner's death destroys its tasks' frames";
    // Goes past the delay of one second, so a resume left behind would show up in the counters.
    world.advanceSeconds(2.0);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(*timerFired, 0);
}

// In frame 1 the task queues its owner's free and then suspends again. The owner goes with the
// task waiting at its second wait, so the increment is never reached.
TEST_F(TaskFixture, FreeingTheOwnerFromInsideItsOwnTaskIsSafe) {
    struct Helper {
        static Task<> selfDestruct(Node* owner, int& after) {
            co_await engine::nextIdleFrame();
            owner->queueFree();
            co_await engine::nextIdleFrame();
            ++after;
        }
    };
    int after = 0;
    // The handle turns false when the node is gone, which the raw actor pointer could not tell.
    engine::NodeHandle<Node> handle(actor);
    Helper::selfDestruct(actor, after);
    world.stepFrames(5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(after, 0);
}

TEST_F(TaskFixture, ANewerRunSupersedesTheOlder) {
    engine::TaskSlot slot;
    slot.run(actor->waitAndNote(0.5, "first"));
    world.stepFrames(10);
    // The argument is evaluated first, so the new task has already logged its start when the slot
    // drops the older one. It began at frame 10 and ends at 10 + 30 = 40, while the first, due at
    // frame 30, never logs its end.
    slot.run(actor->waitAndNote(0.5, "second"));
    world.advanceSeconds(1.0);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"start first", "start second", "second at 40"}));
    EXPECT_FALSE(slot.running());
}

TEST_F(TaskFixture, CancellingATaskEndsTheTaskItAwaits) {
    struct Helper {
        static Task<> inner(Node*, int& alive, int& innerDone) {
            Witness w(alive);
            co_await engine::delay(1.0);
            ++innerDone;
        }
        static Task<> outer(Node* owner, int& alive, int& innerDone) { co_await inner(owner, alive, innerDone); }
    };
    int alive = 0, innerDone = 0;
    auto t = Helper::outer(actor, alive, innerDone);
    // The inner task started inside the outer one's first step, so its witness is alive before any
    // frame is stepped.
    EXPECT_EQ(alive, 1);
    t.cancel();
    // A cancelled task counts as failed. No frame is stepped in between, so the inner task's
    // locals must be gone when cancel returns.
    EXPECT_TRUE(t.failed());
    EXPECT_EQ(alive, 0);
    world.advanceSeconds(2.0);
    EXPECT_EQ(innerDone, 0);
}

TEST_F(TaskFixture, AnExceptionIsLoggedAndEndsTheWholeChain) {
    // The capture must exist before the failure, because the test finds the exception's text only
    // in the log.
    engine::LogCapture capture;
    int after = 0;
    auto t = actor->awaitFailure(after);
    world.stepFrames(3);
    EXPECT_TRUE(capture.contains("broken rope"));
    EXPECT_TRUE(t.failed());
    EXPECT_EQ(after, 0);

    // Failing before its first wait, while the caller has not awaited it yet.
    struct Helper {
        static Task<int> throwsAtOnce(Node*) {
            throw std::runtime_error("no rope at all");
            // Never reached, but a co_return anywhere in the body makes this a coroutine. Without
            // it the exception would leave the plain call instead of ending up in the task.
            co_return 1;
        }
        static Task<> awaits(Node* owner, int& after) {
            int v = co_await throwsAtOnce(owner);
            after += v;
        }
    };
    auto t2 = Helper::awaits(actor, after);
    // Checked without a step: the failure is logged and passed on to the awaiting task within the
    // call itself.
    EXPECT_TRUE(capture.contains("no rope at all"));
    EXPECT_TRUE(t2.failed());
    EXPECT_EQ(after, 0);
}

// The actor's delay uses up 10 frames, stands still for the 60 paused ones and needs 20 more, so
// it ends at frame 90. The menu's owner processes during the pause and its delay ends at frame 30
// as usual.
TEST_F(TaskFixture, WaitsHoldWhileTheOwnerIsPaused) {
    struct Helper {
        static Task<> menu(Node* owner, std::vector<std::string>& log) {
            co_await engine::delay(0.5);
            log.push_back("menu at " + std::to_string(owner->getTree()->getFrameCount()));
        }
    };
    Node* menu = world.root().createChild<Node>("PauseMenu");
    menu->setProcessMode(engine::ProcessMode::ALWAYS);
    std::vector<std::string> menuLog;
    actor->waitAndNote(0.5, "game");
    Helper::menu(menu, menuLog);
    bool flag = false;
    struct Until {
        // The unnamed node still makes the actor the owner, which is why this wait holds during
        // the pause.
        static Task<> run(Node*, bool& flag, std::vector<std::string>& log) {
            // The condition refers to the test's flag, which has to live as long as the wait does.
            auto raised = engine::until([&] { return flag; });
            co_await raised;
            log.push_back("flag");
        }
    };
    Until::run(actor, flag, actor->log);

    world.stepFrames(10);
    world.tree().setPaused(true);
    // Raised while the owner is paused, so the wait may not end until the pause is over. That puts
    // "flag" in the log before "game at 90".
    flag = true;
    world.stepFrames(60);
    EXPECT_EQ(menuLog, (std::vector<std::string>{"menu at 30"})) << "an always-running owner goes on";
    EXPECT_EQ(actor->log, (std::vector<std::string>{"start game"}));
    world.tree().setPaused(false);
    world.stepFrames(20);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"start game", "flag", "game at 90"}));
}

TEST_F(TaskFixture, TweenAndTimerEndsCanBeAwaited) {
    struct Helper {
        static Task<> run(Node* owner, std::vector<std::string>& log) {
            auto tw = owner->createTween();
            tw->tweenInterval(0.25);
            co_await tw;
            log.push_back("tween at " + std::to_string(owner->getTree()->getFrameCount()));
            co_await owner->getTree()->createTimer(0.25, owner);
            log.push_back("timer at " + std::to_string(owner->getTree()->getFrameCount()));
            auto killed = owner->createTween();
            killed->tweenInterval(10.0);
            // Killed before it is awaited. A killed tween does not emit finished, so a wait for
            // that signal alone would never end.
            killed->kill();
            co_await killed;
            log.push_back("killed tween does not hang");
        }
    };
    std::vector<std::string> log;
    Helper::run(actor, log);
    world.stepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"tween at 15", "timer at 30", "killed tween does not hang"}));
}

}  // namespace

namespace {

// A wait that ends its task when the subject says so, as a return right after the wait would.
bool stopped(const void* flag) { return *static_cast<const bool*>(flag); }

struct Ending {
    static Task<int> later(Node*, int value) {
        co_await engine::delay(0.25);
        co_return value;
    }
    static Task<int> now(Node*, int value) { co_return value; }
    // Meets an ending wait in three forms: a delay, a task still running and a task already done.
    // The stop flag is passed by address, so it must outlive the task.
    static Task<> steps(Node* owner, const bool& stop, int& alive, std::vector<std::string>& log) {
        Witness w(alive);
        log.push_back("begin");
        co_await engine::delayUnless(0.5, &stopped, &stop);
        log.push_back("after the delay");
        const int got = co_await engine::awaitUnless(later(owner, 3), &stopped, &stop);
        log.push_back("after the task " + std::to_string(got));
        const int ready = co_await engine::awaitUnless(now(owner, 4), &stopped, &stop);
        log.push_back("after the done task " + std::to_string(ready));
    }
    // Shows the awaiter's side: when steps ends early it counts as a normal return, so the line
    // after the wait still runs.
    static Task<> parent(Node* owner, const bool& stop, int& alive, std::vector<std::string>& log) {
        co_await steps(owner, stop, alive, log);
        log.push_back("parent goes on");
    }
};

}  // namespace

TEST_F(TaskFixture, AnEndingWaitEndsItsTaskAsAReturnWouldAndItsAwaiterGoesOn) {
    struct Case {
        int stopAfterFrames;  // the subject turns at this frame (-1: never)
        std::vector<std::string> log;
        const char* why;
    };
    // The delay ends at frame 30 and the awaited task 15 frames later, at 45. A stop at 10 is
    // noticed at 30, and one at 35 is noticed at 45, after the delay's line has been logged.
    const Case cases[] = {
        {-1, {"begin", "after the delay", "after the task 3", "after the done task 4", "parent goes on"},
         "never stopped: every wait goes on"},
        {10, {"begin", "parent goes on"}, "stopped during the delay: asked when it ends"},
        {35, {"begin", "after the delay", "parent goes on"}, "stopped while the awaited task runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        bool stop = false;
        int alive = 0;
        std::vector<std::string> log;
        auto task = Ending::parent(actor, stop, alive, log);
        for (int frame = 0; frame < 60; ++frame) {
            // Set before the step, and only ever turned on. The frames count from the start of the
            // case, not of the world, which runs on from case to case.
            if (frame == c.stopAfterFrames) stop = true;
            world.stepFrames(1);
        }
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(task.done()) << "ended, not cancelled";
        EXPECT_FALSE(task.failed());
        EXPECT_EQ(alive, 0) << "the ended task's locals are gone";
    }
}

// The awaited task is done before the wait, so both runs finish inside the call and no frame is
// stepped. With the flag set, the result 9 is dropped and nothing more is logged.
TEST_F(TaskFixture, AnEndingWaitOnADoneTaskAsksAtOnce) {
    bool stop = false;
    std::vector<std::string> log;
    struct Now {
        static Task<> run(Node* owner, const bool& stop, std::vector<std::string>& log) {
            const int v = co_await engine::awaitUnless(Ending::now(owner, 9), &stopped, &stop);
            log.push_back("got " + std::to_string(v));
        }
    };
    Now::run(actor, stop, log);
    EXPECT_EQ(log, std::vector<std::string>{"got 9"});
    stop = true;
    auto ended = Now::run(actor, stop, log);
    EXPECT_EQ(log.size(), 1u) << "ended before the next step";
    EXPECT_TRUE(ended.done());
}
