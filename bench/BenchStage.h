#pragma once

// The stage a drawing benchmark measures on: the headless software renderer, and the measured
// loop of one stepped and drawn frame per repetition.

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// Opens the headless renderer; false, with the benchmark marked skipped, when there is none.
inline bool openBenchRenderer(engine::Renderer& renderer, benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowOptions options;
    options.headless = true;
    if (renderer.open(options)) return true;
    state.SkipWithError("no renderer");
    return false;
}

// The measured loop: each repetition runs `beforeFrame`, steps the tree and draws it.
template <typename BeforeFrame>
void measureFrames(benchmark::State& state, engine::SceneTree& tree, engine::Renderer& renderer, BeforeFrame&& beforeFrame) {
    for (auto _ : state) {
        beforeFrame();
        tree.step();
        engine::drawCanvas(tree.getRoot(), renderer, tree.getTime());
    }
}

inline void measureFrames(benchmark::State& state, engine::SceneTree& tree, engine::Renderer& renderer) {
    measureFrames(state, tree, renderer, [] {});
}
