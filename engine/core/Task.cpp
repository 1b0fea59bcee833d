/*
 * Carries a coroutine's shared frame from registration to destruction. An awaiter calls beginWait
 * for a wait number, and whatever ends the wait hands that number to wakeTask. A task ends through
 * finishTask or cancelTask, which clear the handle, detach the frame and destroy the coroutine
 * before the outcome passes to the task awaiting it.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine::detail {

void TaskRegistry::attach(const std::shared_ptr<TaskFrame>& frame, Node* owner) {
    if (owner != nullptr && owner->life_) {
        frame->owner = owner;
        frame->ownerLife = owner->tracker();
        owner->tasks_.push_back(frame);
        return;
    }
    if (SceneTree* tree = SceneTree::current()) {
        frame->orphanTree = tree;
        tree->orphanTasks_.push_back(frame);
    }
}

void TaskRegistry::detach(TaskFrame& frame) {
    auto same = [&](const std::shared_ptr<TaskFrame>& f) { return f.get() == &frame; };
    // The raw owner pointer may dangle once the node is gone, so the lifetime token is tested
    // before it is followed.
    if (frame.owner != nullptr && !frame.ownerLife.expired()) std::erase_if(frame.owner->tasks_, same);
    if (frame.orphanTree != nullptr) {
        std::erase_if(frame.orphanTree->orphanTasks_, same);
        frame.orphanTree = nullptr;
    }
}

void cancelTask(const std::shared_ptr<TaskFrame>& frame) {
    if (!frame || !frame->handle) return;
    if (frame->running) {
        // It is on the stack right now; it ends at its next wait.
        frame->cancelRequested = true;
        return;
    }
    // The argument may refer to the very list element that detach erases, so a local reference
    // keeps the frame alive.
    std::shared_ptr<TaskFrame> keep = frame;
    // Cleared before destroy, so a cancel re-entered from a destructor in the coroutine returns at
    // the first check.
    std::coroutine_handle<> h = std::exchange(keep->handle, nullptr);
    keep->failed = true;
    TaskRegistry::detach(*keep);
    auto waiter = keep->waiter.lock();
    keep->waiter.reset();
    h.destroy();
    // Cancellation climbs: if A awaits B and B awaits C, cancelling C ends B, then A.
    if (waiter) cancelTask(waiter);
}

void wakeTask(const std::weak_ptr<TaskFrame>& weak, std::uint64_t waitId) {
    auto frame = weak.lock();
    // A timer holding wait 4 does nothing once the task has moved on to wait 5.
    if (!frame || !frame->handle || frame->running || frame->waitId != waitId) return;
    // Taken out before it is asked, so it cannot carry over to the next wait.
    if (auto ended = std::exchange(frame->endIf, nullptr); ended && ended(frame->endIfSubject)) {
        finishTask(frame->handle, frame);
        return;
    }
    frame->running = true;
    frame->handle.resume();
}

std::uint64_t beginWait(const std::shared_ptr<TaskFrame>& frame) {
    // Must be cleared before cancelTask, which would otherwise only set the request flag again.
    frame->running = false;
    if (frame->cancelRequested) {
        cancelTask(frame);
        return 0;
    }
    // Incremented first, so numbering starts at 1 and 0 stays free to mean cancelled.
    return ++frame->waitId;
}

// The frame is taken by value because destroying the coroutine also destroys the promise's own
// reference to it.
void finishTask(std::coroutine_handle<> handle, std::shared_ptr<TaskFrame> frame) {
    frame->running = false;
    frame->handle = nullptr;
    if (!frame->failed) frame->done = true;
    TaskRegistry::detach(*frame);
    auto waiter = frame->waiter.lock();
    frame->waiter.reset();
    handle.destroy();
    if (!waiter) return;
    if (frame->failed) cancelTask(waiter);
    else wakeTask(waiter, waiter->waitId);
}

void reportException(TaskFrame& frame) {
    frame.failed = true;
    std::string where = frame.owner && !frame.ownerLife.expired() ? " in " + frame.owner->getPath() : "";
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a handler, as unhandled_exception does.
        throw;
    } catch (const std::exception& e) {
        log("A sequence" + where + " stopped: " + e.what());
    } catch (...) {
        log("A sequence" + where + " stopped on an unknown error");
    }
}

Node* liveOwner(const TaskFrame& frame) {
    return frame.owner != nullptr && !frame.ownerLife.expired() ? frame.owner : nullptr;
}

SceneTree* treeOf(const TaskFrame& frame) {
    if (Node* owner = liveOwner(frame); owner && owner->getTree()) return owner->getTree();
    // Can be null; the delay and frame awaiters then cancel the task.
    return SceneTree::current();
}

}  // namespace engine::detail
