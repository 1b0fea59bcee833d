/*
 * Drives a tree of nodes through frames and owns the work queued between and inside them. step()
 * raises inFrame_, runs the callbacks, then drains deferred calls, a scene swap and frees in
 * rounds, since each can queue more of the others. Work that outlives a call is stored with a weak
 * tracker of its node, tested before the node is touched. Timers, tweens and waits carry the
 * number of the first frame they may run in, so those made during a frame start in the next one.
 */
#include "engine/core/SceneTree.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

namespace {

// Trees alive, newest last; current() is the newest.
std::vector<SceneTree*>& liveTrees() {
    static std::vector<SceneTree*> trees;
    return trees;
}

// Nothing may throw out of a frame: a failing callback is logged and the frame goes on.
template <typename F>
auto guarded(std::string_view what, const Node& node, F&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& ex) {
        log(std::string(what) + ": " + node.getName() + " failed: " + ex.what());
    } catch (...) {
        log(std::string(what) + ": " + node.getName() + " failed");
    }
    // A failed call yields the default value, so an input handler that throws counts as not having
    // taken the event.
    return decltype(call())();
}

// The tree is looked up at call time, so work deferred when no tree is alive runs at once.
void deferThroughTree(std::function<void()> fn) {
    if (SceneTree* tree = SceneTree::current()) tree->callDeferred(std::move(fn));
    else fn();
}

// Too many rounds of deferred calls queueing more deferred calls: the rest waits a frame.
constexpr int MAX_FLUSH_ROUNDS = 64;
// A real-time frame that stalls runs at most this many catch-up ticks.
constexpr int MAX_TICKS_PER_FRAME = 8;
// Absorbs rounding, so a sum of deltas a hair short of a tick or a timeout still counts as due.
constexpr double EPSILON = 1e-9;

}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    liveTrees().push_back(this);
    detail::deferHook = &deferThroughTree;
    root_->setProcessMode(ProcessMode::PAUSABLE);
    root_->propagateEnter(this);
    root_->propagateReady();
}

SceneTree::~SceneTree() {
    // Exit hooks that change scenes or defer work only queue it; nothing of it runs any more.
    inFrame_ = true;
    pendingScene_.reset();
    root_->propagateExit();
    root_->prepareFree();
    // Moved to a local list first, so a change to orphanTasks_ during cancelling cannot disturb
    // the loop.
    auto orphans = std::move(orphanTasks_);
    orphanTasks_.clear();
    for (auto& t : orphans) detail::cancelTask(t);
    timers_.clear();
    tweens_.clear();
    waiters_.clear();
    deferred_.clear();
    freeQueue_.clear();
    // Drops a scene that an exit hook queued after the first reset.
    pendingScene_.reset();
    root_.reset();
    // Done last, so the tree stays listed while its nodes are destroyed. Erasing by value lets
    // trees die in any order.
    std::erase(liveTrees(), this);
}

SceneTree* SceneTree::current() { return liveTrees().empty() ? nullptr : liveTrees().back(); }

// During a frame the last request wins: a second call destroys the scene still pending, and the
// pointer returned for it goes dead. A null scene leaves the tree without a current one.
Node* SceneTree::changeScene(std::unique_ptr<Node> scene, std::string name) {
    Node* raw = scene.get();
    if (inFrame_) {
        pendingScene_ = std::make_unique<PendingScene>(PendingScene{std::move(scene), std::move(name)});
        return raw;
    }
    swapScene(std::move(scene), std::move(name));
    return raw;
}

void SceneTree::swapScene(std::unique_ptr<Node> scene, std::string name) {
    if (currentScene_ != nullptr) {
        auto old = root_->removeChild(currentScene_);
        if (old) old->prepareFree();
        currentScene_ = nullptr;
    }
    currentSceneName_ = std::move(name);
    if (scene) {
        // Set before addChild, so code that runs while the scene is being added already finds it
        // as the current one.
        currentScene_ = scene.get();
        root_->addChild(std::move(scene));
    }
    sceneChanged.emit(currentScene_);
}

void SceneTree::registerScene(std::string name, SceneFactory factory) { scenes_[std::move(name)] = std::move(factory); }

bool SceneTree::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool SceneTree::changeSceneTo(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end() || !it->second) {
        log("Unknown scene: " + std::string(name));
        return false;
    }
    // The factory runs now, even during a frame; just the swap waits for the frame's end.
    auto scene = it->second();
    if (!scene) {
        log("Scene could not be built: " + std::string(name));
        return false;
    }
    changeScene(std::move(scene), std::string(name));
    return true;
}

void SceneTree::step(double frameDelta) {
    if (inFrame_) {
        log("SceneTree::step called during a frame; ignored");
        return;
    }
    inFrame_ = true;
    // Counted before anything runs: a timer made between frames 4 and 5 has firstFrame_ 5 and runs
    // in this step, while one made during frame 5 waits for 6.
    ++frames_;
    double delta = fixedStep_ ? TICK : std::max(0.0, frameDelta);
    // Ticks run before time_ moves, so physicsProcess reads the time at which the frame began.
    runTicks(delta);
    time_ += delta;
    runTimers(delta);
    runTweens(delta);
    // A hook may add another, which first runs next frame; each runs from a copy, since adding
    // may move the list.
    for (std::size_t i = 0, n = frameHooks_.size(); i < n; ++i) {
        const auto hook = frameHooks_[i];
        hook(delta);
    }
    runFrameWaiters();
    processFrame.emit();
    // Nothing but this loop remakes the list, so it stands while a callee changes the tree.
    for (const Callee& c : callees(processing_, [](const Node& n) { return n.process_; })) {
        if (!stillCalled(processing_, c, &Node::process_)) continue;
        guarded("process", *c.node, [&, n = c.node] { n->process(delta); });
    }
    // Deferred calls may queue frees and frees may run exit hooks that defer more.
    for (int round = 0; round < MAX_FLUSH_ROUNDS; ++round) {
        runDeferred();
        applySceneChange();
        runFrees();
        if (deferred_.empty() && freeQueue_.empty() && !pendingScene_) break;
    }
    // Work left after the last round stays queued for the next frame.
    inFrame_ = false;
}

void SceneTree::runTicks(double frameDelta) {
    int due = 1;
    if (!fixedStep_) {
        tickAccumulator_ += frameDelta;
        due = 0;
        while (tickAccumulator_ >= TICK - EPSILON && due < MAX_TICKS_PER_FRAME) {
            tickAccumulator_ -= TICK;
            ++due;
        }
        // At the cap the backlog is dropped, or a long stall would slow the following frames too.
        // A 1 s frame runs 8 ticks and the other 52 are never made up.
        if (due == MAX_TICKS_PER_FRAME) tickAccumulator_ = 0.0;
    }
    for (int i = 0; i < due; ++i) {
        ++ticks_;
        physicsFrame.emit();
        for (const Callee& c : callees(physicsProcessing_, [](const Node& n) { return n.physicsProcess_; })) {
            if (!stillCalled(physicsProcessing_, c, &Node::physicsProcess_)) continue;
            guarded("physicsProcess", *c.node, [n = c.node] { n->physicsProcess(TICK); });
        }
    }
}

std::shared_ptr<Timer> SceneTree::createTimer(double seconds, Node* owner, bool repeat, bool processAlways) {
    auto t = std::make_shared<Timer>();
    t->waitTime_ = seconds;
    t->timeLeft_ = seconds;
    // A repeating timer needs a positive wait; with zero seconds it becomes a one-shot.
    t->repeat_ = repeat && seconds > 0.0;
    t->processAlways_ = processAlways;
    t->hasOwner_ = owner != nullptr;
    t->owner_ = owner;
    if (owner) t->ownerLife_ = owner->tracker();
    t->firstFrame_ = frames_ + 1;
    timers_.push_back(t);
    return t;
}

void SceneTree::runTimers(double delta) {
    // Index walk: firing may start new timers; they count from the next frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // The copy keeps the timer alive and reachable while its handlers grow timers_, which may
        // move the storage.
        std::shared_ptr<Timer> t = timers_[i];
        if (t->stopped_ || t->firstFrame_ > frames_) continue;
        if (t->hasOwner_) {
            // Must come before owner_ is used below, as the raw pointer is dead once the tracker
            // expires.
            if (t->ownerLife_.expired()) {
                t->stopped_ = true;
                continue;
            }
            if (!t->processAlways_ && !t->owner_->canProcess()) continue;
        } else if (paused_ && !t->processAlways_) {
            continue;
        }
        t->timeLeft_ -= delta;
        if (t->timeLeft_ > EPSILON) continue;
        // The overrun shortens the next wait: 0.02 s late on a 0.1 s timer leaves 0.08 s. A timer
        // fires at most once a frame, so a wait shorter than the frame fires each frame and loses
        // the excess.
        if (t->repeat_) t->timeLeft_ = std::max(0.0, t->timeLeft_ + t->waitTime_);
        else {
            t->timeLeft_ = 0.0;
            t->stopped_ = true;
        }
        t->timeout.emit();
    }
    // Stopped timers are removed after the walk, so the indexes hold while handlers run.
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->stopped_; });
}

void SceneTree::addFrameHook(std::function<void(double)> hook) {
    if (hook) frameHooks_.push_back(std::move(hook));
}

std::shared_ptr<Tween> SceneTree::createTween(Node* owner) {
    auto tw = std::make_shared<Tween>();
    tw->owner_ = owner;
    tw->hasOwner_ = owner != nullptr;
    if (owner) tw->ownerLife_ = owner->tracker();
    tw->firstFrame_ = frames_ + 1;
    tweens_.push_back(tw);
    return tw;
}

void SceneTree::runTweens(double delta) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tw = tweens_[i];
        if (tw->firstFrame_ > frames_ || !tw->isValid() || tw->isFinished()) continue;
        // An owned tween follows its owner's canProcess(); the tree's pause is tested directly
        // just for one without an owner.
        if (tw->hasOwner_ ? !tw->owner_->canProcess() : paused_) continue;
        tw->advance(delta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tw) { return !tw->isValid() || tw->isFinished(); });
}

void SceneTree::addFrameWaiter(std::function<bool()> check, Node* owner) {
    FrameWaiter w;
    w.check = std::move(check);
    w.owner = owner;
    if (owner) w.ownerLife = owner->tracker();
    w.firstFrame = frames_ + 1;
    waiters_.push_back(std::move(w));
}

// Takes the list out before calling any check, because a check may add waiters. Those land in the
// emptied waiters_ and are joined behind the kept ones, which preserves the order of arrival.
void SceneTree::runFrameWaiters() {
    auto current = std::move(waiters_);
    waiters_.clear();
    std::vector<FrameWaiter> kept;
    for (auto& w : current) {
        if (w.firstFrame > frames_) {
            kept.push_back(std::move(w));
            continue;
        }
        if (w.owner != nullptr) {
            // A waiter whose owner is gone is dropped without its check being called.
            if (w.ownerLife.expired()) continue;
            if (!w.owner->canProcess()) {
                kept.push_back(std::move(w));
                continue;
            }
        } else if (paused_) {
            kept.push_back(std::move(w));
            continue;
        }
        if (!w.check()) kept.push_back(std::move(w));
    }
    kept.insert(kept.end(), std::make_move_iterator(waiters_.begin()), std::make_move_iterator(waiters_.end()));
    waiters_ = std::move(kept);
}

void SceneTree::callDeferred(std::function<void()> fn, Node* owner) {
    Deferred d;
    d.fn = std::move(fn);
    d.hasOwner = owner != nullptr;
    if (owner) d.owner = owner->tracker();
    deferred_.push_back(std::move(d));
}

// Runs calls in the order they were queued. A call queued by another goes to the next round of the
// same flush.
void SceneTree::runDeferred() {
    for (int round = 0; round < MAX_FLUSH_ROUNDS && !deferred_.empty(); ++round) {
        auto list = std::move(deferred_);
        deferred_.clear();
        for (auto& d : list) {
            // Tested just before each call, since an earlier call in the list may have destroyed
            // the owner.
            if (d.hasOwner && d.owner.expired()) continue;
            if (d.fn) d.fn();
        }
    }
}

void SceneTree::applySceneChange() {
    if (!pendingScene_) return;
    // Moved out first, so a change requested by the swap's own hooks becomes a new pending scene
    // for the next round.
    auto pending = std::move(pendingScene_);
    swapScene(std::move(pending->scene), std::move(pending->name));
}

void SceneTree::queueFree(Node& node) { freeQueue_.emplace_back(&node, node.tracker()); }

void SceneTree::runFrees() {
    while (!freeQueue_.empty()) {
        auto list = std::move(freeQueue_);
        freeQueue_.clear();
        for (auto& [node, life] : list) {
            // A node queued twice is freed once: the second entry finds its tracker expired. A
            // node without a parent, such as the root, is left alone.
            if (life.expired() || node->parent_ == nullptr) continue;
            auto owned = node->parent_->removeChild(node);
            if (owned) owned->prepareFree();
        }
    }
}

// Walks depth first with its own stack. Children are pushed in reverse so the first is popped
// first: a root with children A and C, where A holds B, gives root, A, B, C.
std::vector<std::pair<Node*, std::weak_ptr<void>>> SceneTree::collect(bool (*wanted)(const Node&)) const {
    std::vector<std::pair<Node*, std::weak_ptr<void>>> out;
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (wanted(*n)) out.emplace_back(const_cast<Node*>(n), n->tracker());
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// Rebuilds the list when treeVersion_ has moved; the list starts at version 0 and the tree at 1,
// so the first call builds it. A change that affects the result must bump treeVersion_, because
// stillCalled() skips its lifetime test while the versions match.
const std::vector<SceneTree::Callee>& SceneTree::callees(Callees& list, bool (*wanted)(const Node&)) {
    if (list.version == treeVersion_) return list.nodes;
    list.nodes.clear();
    walkStack_.assign(1, root_.get());
    while (!walkStack_.empty()) {
        const Node* n = walkStack_.back();
        walkStack_.pop_back();
        if (wanted(*n)) list.nodes.push_back({const_cast<Node*>(n), n->tracker(), n->canProcess()});
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) walkStack_.push_back(it->get());
    }
    list.version = treeVersion_;
    return list.nodes;
}

// The pointers carry no tracker, so use them before anything can free a node.
std::vector<Node*> SceneTree::getNodesInGroup(std::string_view group) const {
    std::vector<Node*> out;
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n->isInGroup(group)) out.push_back(const_cast<Node*>(n));
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// Works on a snapshot: nodes that join during the calls are not visited, and those destroyed or
// taken out of this tree are skipped. An exception from fn reaches the caller.
void SceneTree::callGroup(std::string_view group, const std::function<void(Node&)>& fn) {
    std::vector<std::pair<Node*, std::weak_ptr<void>>> members;
    for (Node* n : getNodesInGroup(group)) members.emplace_back(n, n->tracker());
    for (auto& [node, life] : members)
        if (!life.expired() && node->tree_ == this) fn(*node);
}

bool SceneTree::pushInput(const InputEvent& event) {
    auto nodes = collect([](const Node& n) { return n.processInput_; });
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto& [node, life] = *it;
        // Checked again for each node, since a handler that ran before may have freed, moved,
        // paused or switched off this one.
        if (life.expired() || node->tree_ != this || !node->processInput_ || !node->canProcess()) continue;
        if (guarded("input", *node, [&, n = node] { return n->input(event); })) return true;
    }
    return false;
}

}  // namespace engine
