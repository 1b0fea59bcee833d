#pragma once

// The running game: a root node, the current scene, and one virtual clock. Every step is one
// rendered frame: the fixed 60 Hz ticks that are due (physicsProcess), then timers, tweens, idle
// waits and process, then deferred calls, then a pending scene change, then queued frees.
// With a fixed step (headless and tests) each frame is exactly one tick and 1/60 s long, so runs
// repeat exactly. With a real step the caller passes the frame's wall time and ticks follow it.

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tween;

class SceneTree {
public:
    static constexpr double TICK_RATE = 60.0;
    static constexpr double TICK = 1.0 / TICK_RATE;

    using SceneFactory = std::function<std::unique_ptr<Node>()>;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The most recently made tree still alive; ownerless timers and tasks use it.
    [[nodiscard]] static SceneTree* current();

    [[nodiscard]] Node& getRoot() { return *root_; }
    [[nodiscard]] Node* getCurrentScene() const { return currentScene_; }
    [[nodiscard]] const std::string& getCurrentSceneName() const { return currentSceneName_; }

    // Replaces the current scene. Outside a frame it happens at once; during a frame it happens
    // at the frame's end, so the old scene's handlers finish first. Returns the new scene.
    Node* changeScene(std::unique_ptr<Node> scene, std::string name = {});
    void registerScene(std::string name, SceneFactory factory);
    [[nodiscard]] bool hasScene(std::string_view name) const;
    // False, with a console line, for a name nobody registered.
    bool changeSceneTo(std::string_view name);

    // --- the loop ---
    void step(double frameDelta);
    void step() { step(TICK); }
    void setFixedStep(bool fixed) { fixedStep_ = fixed; }
    [[nodiscard]] bool isFixedStep() const { return fixedStep_; }
    // Game seconds since the tree started.
    [[nodiscard]] double getTime() const { return time_; }
    [[nodiscard]] std::uint64_t getFrameCount() const { return frames_; }
    [[nodiscard]] std::uint64_t getTickCount() const { return ticks_; }
    [[nodiscard]] bool isInFrame() const { return inFrame_; }

    void setPaused(bool paused) {
        if (paused_ == paused) return;
        paused_ = paused;
        ++treeVersion_;
    }
    [[nodiscard]] bool isPaused() const { return paused_; }

    void quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] int getExitCode() const { return exitCode_; }

    // --- time ---
    // With an owner, the timer pauses with the owner and dies with it.
    std::shared_ptr<Timer> createTimer(double seconds, Node* owner = nullptr, bool repeat = false,
                                       bool processAlways = false);
    // Runs at the end of the current frame (or the next one, outside a frame); skipped when the
    // owner is gone by then.
    void callDeferred(std::function<void()> fn, Node* owner = nullptr);
    // Every frame from the next one until `check` returns true; held while the owner cannot
    // process. For waits.
    void addFrameWaiter(std::function<bool()> check, Node* owner = nullptr);
    std::shared_ptr<Tween> createTween(Node* owner = nullptr);
    // Runs every frame, right after the tweens, with the frame's delta, for as long as the tree
    // lives. Services outside the core (the audio mixer) follow the tree's clock this way.
    void addFrameHook(std::function<void(double)> hook);

    // --- groups and input ---
    // Nodes in the group, in tree order.
    [[nodiscard]] std::vector<Node*> getNodesInGroup(std::string_view group) const;
    void callGroup(std::string_view group, const std::function<void(Node&)>& fn);
    // Offers the event to input-handling nodes, last in tree order first (topmost first), until
    // one takes it. Returns whether one did.
    bool pushInput(const InputEvent& event);

    Signal<> processFrame;
    Signal<> physicsFrame;
    Signal<Node*> sceneChanged;

    // For Node::queueFree.
    void queueFree(Node& node);

private:
    friend class Node;
    friend struct detail::TaskRegistry;

    struct Deferred {
        std::function<void()> fn;
        std::weak_ptr<void> owner;
        bool hasOwner = false;
    };
    struct FrameWaiter {
        std::function<bool()> check;
        Node* owner = nullptr;
        std::weak_ptr<void> ownerLife;
        std::uint64_t firstFrame = 0;
    };
    struct PendingScene {
        std::unique_ptr<Node> scene;
        std::string name;
    };
    struct Callee {
        Node* node = nullptr;
        std::weak_ptr<void> life;
        bool canProcess = false;  // as it stood when the list was made
    };
    // The nodes a walk of the tree finds with a callback switched on, in tree order; kept while
    // the tree's version stands, so a frame at rest does not walk every node.
    struct Callees {
        std::vector<Callee> nodes;
        std::uint64_t version = 0;
    };

    void runTicks(double frameDelta);
    void runTimers(double delta);
    void runTweens(double delta);
    void runFrameWaiters();
    void runDeferred();
    void applySceneChange();
    void runFrees();
    void swapScene(std::unique_ptr<Node> scene, std::string name);
    std::vector<std::pair<Node*, std::weak_ptr<void>>> collect(bool (*wanted)(const Node&)) const;
    const std::vector<Callee>& callees(Callees& list, bool (*wanted)(const Node&));
    // Whether a listed node is called now: at once while nothing has changed since the list was
    // made, else checked again, since a node called before it may have freed, moved or paused it.
    bool stillCalled(const Callees& list, const Callee& c, bool Node::* flag) const {
        if (list.version == treeVersion_) return c.canProcess;
        return !c.life.expired() && c.node->tree_ == this && c.node->*flag && c.node->canProcess();
    }

    std::unique_ptr<Node> root_;
    Node* currentScene_ = nullptr;
    std::string currentSceneName_;
    std::map<std::string, SceneFactory, std::less<>> scenes_;
    std::unique_ptr<PendingScene> pendingScene_;

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<FrameWaiter> waiters_;
    std::vector<Deferred> deferred_;
    std::vector<std::function<void(double)>> frameHooks_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> freeQueue_;
    std::vector<std::shared_ptr<detail::TaskFrame>> orphanTasks_;
    Callees processing_;
    Callees physicsProcessing_;
    std::vector<const Node*> walkStack_;
    // Bumped by every change of structure, child order, callbacks, process modes or pause.
    std::uint64_t treeVersion_ = 1;

    SceneTree* previous_ = nullptr;
    double time_ = 0.0;
    double tickAccumulator_ = 0.0;
    std::uint64_t frames_ = 0;
    std::uint64_t ticks_ = 0;
    bool fixedStep_ = true;
    bool paused_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
