// How much of the processor a screen waiting for the player takes: the game's own paced loop
// in a window for 10 s, on the title and in the arena at the player's turn. Needs a display
// (bench/windowed.sh runs it under xvfb-run); the CPU share counts every thread, a GL
// renderer's drawing threads too. BM_RestingArenaFrames needs none: the engine's drawing of the
// resting arena alone, the same work at every run.

#include "BenchStage.h"
#include "BenchWorld.h"
#include "game/GameMain.h"
#include "game/battle/ArenaScene.h"
#include "game/panels/BattleButtons.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/D20Dice.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/App.h"
#include "engine/render/CanvasDrawer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr std::uint64_t IDLE_FRAMES = 600;  // 10 s at 60 frames a second

double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void stepUntil(engine::App& app, auto&& done, int limit) {
    for (int f = 0; f < limit && !done(); ++f) app.tree().step();
}

// A window as benchWindow says (0 software, 1 GL as the game opens it, 2 GL drawing the stage
// itself), or headless.
enum class Drawing { SOFTWARE_WINDOW, GL_WINDOW, GL_DRAWING_WINDOW, HEADLESS };

Drawing windowDrawing(std::int64_t argument) {
    switch (benchWindow(argument)) {
        case BenchWindow::GL: return Drawing::GL_WINDOW;
        case BenchWindow::GL_DRAWING: return Drawing::GL_DRAWING_WINDOW;
        case BenchWindow::SOFTWARE: break;
    }
    return Drawing::SOFTWARE_WINDOW;
}

// Starts the game in a 1280x720 window drawn as `drawing` says (or headless, drawing into memory) and steps it on the game's fixed clock to the title, its entrance settled;
// false, with the benchmark skipped, when there is no display or window.
bool openSettledTitle(engine::App& app, benchmark::State& state, Drawing drawing) {
    const bool headless = drawing == Drawing::HEADLESS;
    const char* display = std::getenv("DISPLAY");
    if (!headless && (display == nullptr || *display == '\0')) {
        state.SkipWithError("no display: run under xvfb-run (bench/windowed.sh)");
        return false;
    }
    if (headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
    else unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool gl = drawing == Drawing::GL_WINDOW || drawing == Drawing::GL_DRAWING_WINDOW;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, gl ? "opengl" : "software");
    const auto dir = std::filesystem::temp_directory_path() / "corvalon3-bench-idle";
    std::filesystem::create_directories(dir);
    // Not the first play-through: start-up goes on to the title.
    (void)engine::writeFileAtomic(dir / "Corvalon3Settings.save",
                                  "[1,1,1,1,1,false,true,true,true,true,false,true,false,0,false,false,false]");
    game::resetGlobalState();
    engine::translation().clear();
    engine::setDataDirOverride(dir);
    engine::AppOptions options;
    options.window.resizable = false;
    options.window.highDpi = false;
    options.window.softwareStageOnCpuGl = drawing != Drawing::GL_DRAWING_WINDOW;
    options.run.frames = IDLE_FRAMES;
    options.run.headless = headless;
    options.window.headless = headless;
    if (!app.init(options)) {
        state.SkipWithError("no window");
        return false;
    }
    game::startGame(app.tree(), 1);
    stepUntil(app, [&] { return app.tree().getCurrentSceneName() == game::SceneNames::TITLE_SCENE; }, 2000);
    stepUntil(app, [] { return false; }, 120);  // the title's entrance settles
    return true;
}

void leaveGame() {
    game::resetGlobalState();
    engine::setDataDirOverride({});
}

// From the settled title into the arena at the player's turn at noon: `which` 1, before the
// command ring shows; 2, waiting for the player's command, its ring turning (the cliffs, heat
// haze rising); 3, the same in the hall of champions, where only the ring and the fighters
// move. False, with the benchmark skipped, when the arena or its ring does not come.
bool enterIdleArena(engine::App& app, benchmark::State& state, std::int64_t which) {
    const bool ring = which >= 2;
    game::GameData& g = *game::GlobalVars::get().gameData;
    game::GlobalVars::get().bindSettings(&game::SettingsData::get());
    g.setupNewGladiatorObject(true);
    if (ring && !g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    g.setupNewGladiatorObject(false);
    g.arenaName = which == 3 ? "ARENA_THE_HALL_OF_CHAMPIONS" : "ARENA_CLIFFS_OF_CARNAGE";
    g.currentHour = 12;
    g.dailyArenaRules = {"RULE_STANDARD"};
    g.setBattleType(game::GameData::NO_BATTLE);
    game::GlobalVars::get().currentSceneName = std::string(game::SceneNames::ARENA_SCENE);
    app.tree().changeSceneTo(game::SceneNames::ARENA_SCENE);
    auto* scene = dynamic_cast<game::ArenaScene*>(app.tree().getCurrentScene());
    if (scene == nullptr) {
        state.SkipWithError("no arena screen");
        return false;
    }
    stepUntil(app, [&] { return scene->d20BattleDice != nullptr; }, 240);
    if (game::D20Dice* dice = scene->d20BattleDice.get()) dice->stopRolling();
    stepUntil(app, [] { return false; }, 600);
    if (ring) {
        auto* bar = dynamic_cast<game::BattleButtons*>(scene->uiNode("BattleButtons"));
        stepUntil(app, [&] { return bar != nullptr && bar->buttonsShowing; }, 60 * 60);
        if (bar == nullptr || !bar->buttonsShowing) {
            state.SkipWithError("the command ring never showed");
            return false;
        }
        stepUntil(app, [] { return false; }, 60);  // the ring's entrance settles
    }
    return true;
}

// Argument 0: the title; 1-3: the arena as enterIdleArena says. Second argument: the window as
// benchWindow says.
void BM_IdleCpuShare(benchmark::State& state) {
    double share = 0, drawn = 0;
    for (auto _ : state) {
        engine::App app;
        if (!openSettledTitle(app, state, windowDrawing(state.range(1)))) return;
        if (state.range(0) >= 1 && !enterIdleArena(app, state, state.range(0))) return;
        const double cpu0 = processSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        const std::uint64_t drawn0 = app.framesDrawn();
        (void)app.run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        share = (processSeconds() - cpu0) / wall;
        drawn = static_cast<double>(app.framesDrawn() - drawn0);
    }
    state.counters["cpuShare"] = share;
    state.counters["framesDrawn"] = drawn;
    leaveGame();
}
BENCHMARK(BM_IdleCpuShare)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"arena", "gl"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// One frame of the window's loop: the tick, then the frame drawn where it differs. Kept out of
// line so that callgrind can count the resting frames alone, tick and all, without the steps
// that lead to them: --toggle-collect='*restingFrame*'.
[[gnu::noinline]] bool restingFrame(engine::App& app, engine::Renderer& renderer) {
    app.tree().step();
    return engine::drawCanvasIfChanged(app.tree().getRoot(), renderer, app.tree().getTime());
}

// The engine's own work in 10 s of the resting arena (1-3, as enterIdleArena says), without a
// display or the machine's timing: 600 frames on the game's fixed clock, each recorded and
// drawn where it differs from the one shown (the window's loop), into memory on the software
// renderer. The same work every run: under valgrind --tool=callgrind
// --toggle-collect='engine::drawCanvasIfChanged*' it counts the same instructions, whatever else
// the machine is doing (--toggle-collect='*restingFrame*' counts the ticks too).
void BM_RestingArenaFrames(benchmark::State& state) {
    double drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::App app;
        if (!openSettledTitle(app, state, Drawing::HEADLESS) || !enterIdleArena(app, state, state.range(0))) return;
        engine::Renderer& renderer = app.renderer();
        state.ResumeTiming();
        drawn = 0;
        for (std::uint64_t f = 0; f < IDLE_FRAMES; ++f)
            if (restingFrame(app, renderer)) ++drawn;
    }
    state.counters["framesDrawn"] = drawn;
    leaveGame();
}
BENCHMARK(BM_RestingArenaFrames)
    ->ArgName("arena")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime();

// IDLE_FRAMES steps drawn as the window's loop draws them (only where a frame differs) and
// presented, unpaced; counts the frames drawn and sums their stages of pixels and draws.
void drawRestingFrames(engine::App& app, double& drawn, double& screens, double& draws) {
    engine::Renderer& renderer = app.renderer();
    drawn = screens = draws = 0;
    for (std::uint64_t f = 0; f < IDLE_FRAMES; ++f) {
        app.tree().step();
        if (!engine::drawCanvasIfChanged(app.tree().getRoot(), renderer, app.tree().getTime())) continue;
        renderer.present();
        ++drawn;
        screens += renderer.stats().screens();
        draws += static_cast<double>(renderer.stats().draws);
    }
}

// The title's 600 frames (10 s on the game's fixed clock) drawn in the window as its loop draws
// them (only where a frame differs, in parts where it can) and presented, unpaced, in the window
// benchWindow says. The same frames every run, without bench_idle's waiting.
void BM_RestingTitleFramesWindowed(benchmark::State& state) {
    double drawn = 0, screens = 0, draws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::App>();
        if (!openSettledTitle(*app, state, windowDrawing(state.range(0)))) return;
        state.ResumeTiming();
        drawRestingFrames(*app, drawn, screens, draws);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["framesDrawn"] = drawn;
    // A drawn frame's stages of pixels and draws, on average.
    state.counters["screens"] = drawn > 0 ? screens / drawn : 0;
    state.counters["draws"] = drawn > 0 ? draws / drawn : 0;
    leaveGame();
}
BENCHMARK(BM_RestingTitleFramesWindowed)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The resting arena's 600 frames (as enterIdleArena says: 2, the cliffs; 3, the hall) drawn in
// the window benchWindow says as the window's loop draws them and presented, unpaced: the same
// frames every run.
// Its counters, a drawn frame's stages of pixels and draws on average, are exact where
// bench_idle's share of a core swings with the machine.
void BM_RestingArenaFramesWindowed(benchmark::State& state) {
    double drawn = 0, screens = 0, draws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::App>();
        if (!openSettledTitle(*app, state, windowDrawing(state.range(1))) || !enterIdleArena(*app, state, state.range(0)))
            return;
        state.ResumeTiming();
        drawRestingFrames(*app, drawn, screens, draws);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["framesDrawn"] = drawn;
    state.counters["screens"] = drawn > 0 ? screens / drawn : 0;
    state.counters["draws"] = drawn > 0 ? draws / drawn : 0;
    leaveGame();
}
BENCHMARK(BM_RestingArenaFramesWindowed)
    ->ArgsProduct({{2, 3}, {0, 1, 2}})
    ->ArgNames({"arena", "gl"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One whole title frame in the window, stepped, drawn and presented, unpaced, in the window
// benchWindow says. With CORVALON3_BENCH_PICTURES set, the settled title is saved there
// first, the same moment on either renderer, for bench/compare_pictures.sh.
void BM_TitleFrameWindowed(benchmark::State& state) {
    const Drawing drawing = windowDrawing(state.range(0));
    engine::App app;
    if (!openSettledTitle(app, state, drawing)) return;
    engine::Renderer& renderer = app.renderer();
    static bool pictured = false;  // the first run's, as for the arena's picture
    if (const char* dir = std::getenv("CORVALON3_BENCH_PICTURES"); !pictured && dir != nullptr && *dir != '\0') {
        pictured = true;
        // Read before presenting, while the drawn picture is still there.
        app.draw();
        const char* name = drawing == Drawing::GL_DRAWING_WINDOW ? "/title_gl.png"
                           : drawing == Drawing::GL_WINDOW       ? "/title_gl_shown.png"
                                                                 : "/title_software.png";
        if (!app.saveScreenshot(std::string(dir) + name))
            state.SkipWithError("cannot save the title's picture");
        renderer.present();
    }
    for (auto _ : state) {
        app.tree().step();
        app.draw();
        renderer.present();
    }
    state.counters["draws"] = static_cast<double>(renderer.stats().draws);
    state.counters["screens"] = renderer.stats().screens();
    leaveGame();
}
BENCHMARK(BM_TitleFrameWindowed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
