// Start to a drawn title screen, headless: the program's own start-up (translations, global
// state, the current game, the settings file) through the publisher screen to the title, every
// frame stepped and drawn through the software renderer, as `corvalon3 --headless` runs it.
// The game clock is virtual, so the 3.5 s publisher wait and the fades cost only their frames.

#include "game/GameMain.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void freshGlobals() {
    game::resetGlobalState();
    engine::translation().clear();
}

std::filesystem::path laterPlayDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "corvalon3-bench-startup";
    std::filesystem::create_directories(dir);
    // Not the first play-through: start-up goes to the publisher screen, then the title.
    (void)engine::writeFileAtomic(dir / "Corvalon3Settings.save",
                                  "[1,1,1,1,1,false,true,true,true,true,false,true,false,0,false,false,false]");
    return dir;
}

// Whole road: SDL and the headless stage, start-up, publisher, title drawn.
void BM_StartToDrawnTitle(benchmark::State& state) {
    const auto dir = laterPlayDataDir();
    engine::setDataDirOverride(dir);
    int frames = 0;
    for (auto _ : state) {
        freshGlobals();
        engine::App app;
        engine::AppOptions options;
        options.run.headless = true;
        options.window.headless = true;
        if (!app.init(options)) {
            state.SkipWithError("no headless stage");
            break;
        }
        game::startGame(app.tree(), 1);
        frames = 0;
        while (app.tree().getCurrentSceneName() != game::SceneNames::TITLE_SCENE && frames < 2000) {
            app.runFrame(engine::SceneTree::TICK);
            ++frames;
        }
        app.runFrame(engine::SceneTree::TICK);
        // Headless frames are not drawn; the title is drawn once, as a screenshot would.
        app.draw();
        benchmark::DoNotOptimize(app.tree().getFrameCount());
    }
    state.counters["frames"] = frames;
    freshGlobals();
    engine::setDataDirOverride({});
}
BENCHMARK(BM_StartToDrawnTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

// Only the start-up screen's own work, up to its request for the next screen.
void BM_StartupScreenOnly(benchmark::State& state) {
    const auto dir = laterPlayDataDir();
    engine::setDataDirOverride(dir);
    for (auto _ : state) {
        freshGlobals();
        engine::SceneTree tree;
        game::startGame(tree, 1);
        benchmark::DoNotOptimize(game::GlobalVars::get().gameData.get());
    }
    freshGlobals();
    engine::setDataDirOverride({});
}
BENCHMARK(BM_StartupScreenOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
