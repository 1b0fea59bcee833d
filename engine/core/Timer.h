#pragma once

// A countdown on the tree's clock (game time, not wall time). Made by SceneTree::createTimer;
// the tree keeps it running until it fires (one-shot), is stopped, or its owner node dies.
// A timer with an owner pauses with it; an ownerless one pauses with the tree unless it was
// made to run always. `co_await tree.createTimer(0.5)` works inside a Task.

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>

namespace engine {

class Node;

class Timer {
public:
    Signal<> timeout;

    [[nodiscard]] double getTimeLeft() const { return timeLeft_; }
    [[nodiscard]] double getWaitTime() const { return waitTime_; }
    [[nodiscard]] bool isRepeating() const { return repeat_; }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    // The tree lets go of it; timeout is not emitted any more.
    void stop() { stopped_ = true; }

private:
    friend class SceneTree;
    double waitTime_ = 0.0;
    double timeLeft_ = 0.0;
    bool repeat_ = false;
    bool stopped_ = false;
    bool processAlways_ = false;
    bool hasOwner_ = false;
    Node* owner_ = nullptr;
    std::weak_ptr<void> ownerLife_;
    std::uint64_t firstFrame_ = 0;
};

}  // namespace engine
