/*
 * Steps the tree until it asks to quit or the frame limit is reached, either unpaced or slept to
 * the tick length.
 */
#include "engine/core/MainLoop.h"

#include "engine/core/SceneTree.h"

#include <chrono>
#include <thread>

namespace engine {

int runMainLoop(SceneTree& tree, const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    tree.setFixedStep(options.headless);
    auto last = Clock::now();
    const auto frameTime = std::chrono::duration<double>(SceneTree::TICK);
    while (!tree.quitRequested()) {
        // Tested before the step, so a limit of 0 runs no frame.
        if (options.frames && tree.getFrameCount() >= *options.frames) break;
        if (options.headless) {
            tree.step();
            continue;
        }
        auto now = Clock::now();
        double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        tree.step(delta);
        auto next = now + std::chrono::duration_cast<Clock::duration>(frameTime);
        // A frame that overran has its wake-up time in the past and continues at once.
        std::this_thread::sleep_until(next);
    }
    return tree.getExitCode();
}

}  // namespace engine
