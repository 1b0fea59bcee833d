#pragma once

// Drives a SceneTree until it quits or has run the frames asked for. Headless it runs fixed
// 1/60 s frames as fast as the machine goes; otherwise it paces frames to 60 a second on the
// wall clock (the windowed platform loop replaces this one once it exists).

#include "engine/core/RunOptions.h"

namespace engine {

class SceneTree;

// Returns the process exit code.
int runMainLoop(SceneTree& tree, const RunOptions& options);

}  // namespace engine
