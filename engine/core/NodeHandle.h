#pragma once

// A non-owning, checked reference to a node: get() turns null once the node is destroyed.
// Hold other nodes across frames, timers and coroutine waits through this, never a raw pointer.

#include "engine/core/Node.h"

#include <memory>

namespace engine {

template <typename T>
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(T* node)  // NOLINT: implicit on purpose, handles are taken from pointers
        : node_(node), life_(node ? node->tracker() : std::weak_ptr<void>{}) {}

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : node_; }
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = NodeHandle{}; }

    friend bool operator==(const NodeHandle& a, const NodeHandle& b) { return a.get() == b.get(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
