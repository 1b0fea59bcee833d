#pragma once

// For tests that talk to a server on another thread: game frames alone never give the socket's
// thread time to work, so each step is followed by a short real-time pause, and a busy machine
// gets up to `patience` of real time before the wait gives up.

#include <chrono>
#include <functional>
#include <thread>

namespace harness {

// Runs `step` until `done` holds (true) or `maxSteps` or `patience` run out (false).
inline bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      int maxSteps = 1 << 30, std::chrono::seconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int i = 0; i < maxSteps && std::chrono::steady_clock::now() < deadline; ++i) {
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

}  // namespace harness
