#pragma once

// One sequence a node may restart: running a new task ends the older one at its current wait,
// so a restarted animation or dialogue never has two runs fighting over the same nodes.

#include "engine/core/Task.h"

#include <memory>

namespace engine {

class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { cancel(); }

    template <typename T>
    void run(const Task<T>& task) {
        auto next = task.frame();
        if (next != current_) cancel();
        current_ = std::move(next);
    }
    void cancel() {
        detail::cancelTask(current_);
        current_.reset();
    }
    [[nodiscard]] bool running() const { return current_ && current_->handle; }

private:
    std::shared_ptr<detail::TaskFrame> current_;
};

}  // namespace engine
