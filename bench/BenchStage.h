#pragma once

// The stage a drawing benchmark measures on: the headless software renderer or a window, and
// the measured loop of one stepped and drawn frame per repetition.

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// Opens the headless renderer; false, with the benchmark marked skipped, when there is none.
inline bool openBenchRenderer(engine::Renderer& renderer, benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowOptions options;
    options.headless = true;
    if (renderer.open(options)) return true;
    state.SkipWithError("no renderer");
    return false;
}

// How a windowed benchmark draws: SDL's software renderer in the window; GL as the game opens it
// (where GL draws on the processor, the stage drawn in software and GL shown the picture); or GL
// drawing the stage itself. As a benchmark argument, 0, 1 and 2.
enum class BenchWindow { SOFTWARE, GL, GL_DRAWING };

inline BenchWindow benchWindow(std::int64_t argument) {
    return argument == 2 ? BenchWindow::GL_DRAWING : argument == 1 ? BenchWindow::GL : BenchWindow::SOFTWARE;
}

// A window drawn as `how` says, not paced to the display; false, with the benchmark skipped,
// without a display (run these under xvfb-run) or that way of drawing.
inline bool openWindowedBenchRenderer(engine::Renderer& renderer, benchmark::State& state, BenchWindow how) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no display: run under xvfb-run (bench/windowed.sh)");
        return false;
    }
    unsetenv("SDL_VIDEODRIVER");
    const bool gl = how != BenchWindow::SOFTWARE;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, gl ? "opengl" : "software");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return false;
    }
    engine::WindowOptions options;
    options.vsync = false;
    options.resizable = false;
    options.highDpi = false;
    options.softwareStageOnCpuGl = how == BenchWindow::GL;
    SDL_RendererInfo info{};
    if (!renderer.open(options) || SDL_GetRendererInfo(renderer.sdl(), &info) != 0) {
        state.SkipWithError("no renderer");
        return false;
    }
    // GL as the game opens it draws the stage itself on a GPU.
    const bool drawnByGl = gl && renderer.stageShow() == nullptr;
    if (std::string(info.name) != (drawnByGl ? "opengl" : "software")) {
        state.SkipWithError(gl ? "no GL renderer" : "no software renderer");
        return false;
    }
    return true;
}

// The measured loop: each repetition runs `beforeFrame`, steps the tree and draws it.
template <typename BeforeFrame>
void measureFrames(benchmark::State& state, engine::SceneTree& tree, engine::Renderer& renderer, BeforeFrame&& beforeFrame) {
    for (auto _ : state) {
        beforeFrame();
        tree.step();
        engine::drawCanvas(tree.getRoot(), renderer, tree.getTime());
        if (!renderer.isHeadless()) renderer.present();
    }
    // What the last frame drew: draw calls, changes of the clip, and the stage's area covered (1 =
    // the whole stage).
    state.counters["draws"] = static_cast<double>(renderer.stats().draws);
    state.counters["clips"] = static_cast<double>(renderer.stats().clips);
    state.counters["flushes"] = static_cast<double>(renderer.stats().flushes);
    state.counters["screens"] = renderer.stats().screens();
}

inline void measureFrames(benchmark::State& state, engine::SceneTree& tree, engine::Renderer& renderer) {
    measureFrames(state, tree, renderer, [] {});
}
