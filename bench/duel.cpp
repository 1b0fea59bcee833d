// One whole duel between two computer-driven fighters, headless at full speed: the seeded
// duel runner steps the tree at fixed 1/60 s frames until one falls. Items per second are
// duels per second; time per iteration is the time of one duel, first with fighters whose
// pictures are not yet loaded, then as a warm replay.

#include "BenchWorld.h"
#include "support/ComputerFighters.h"
#include "support/DuelRunner.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Material.h"
#include "engine/render/Textures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace game;

// Each figure runs the same duels in every repetition: a fixed number of them, over a fixed
// round of seeds, so repetitions compare.
constexpr int DUELS = 8;
constexpr std::uint64_t SEEDS = 4;

struct DuelStage {
    engine::SceneTree tree;
    DuelStage() {
        prepareBenchWorld("corvalon3_bench_duel");
        tree.setFixedStep(true);
        stepMixerWithTree(tree);
    }
    // Level-10 opponents as the game makes them: a human warrior against a gunterian knight.
    harness::DuelReport run(std::uint64_t seed) {
        auto hero = harness::makeComputerFighter({10, 1, "WARRIOR"}, 2 * seed + 1);
        auto enemy = harness::makeComputerFighter({10, 2, "KNIGHT"}, 2 * seed + 2);
        return harness::runDuel(tree, hero, enemy, seed);
    }
};

void report(benchmark::State& state, std::int64_t frames) {
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_duel"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

// A duel between fighters met for the first time: the loaded pictures are let go before each,
// so every duel loads its fighters' pictures as the day's first fight does.
void BM_DuelNewFighters(benchmark::State& state) {
    DuelStage stage;
    std::uint64_t n = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::clearMaterialTextures();
        engine::Textures::reset();
        const std::uint64_t seed = 1 + n++ % SEEDS;
        auto hero = harness::makeComputerFighter({10, 1, "WARRIOR"}, 2 * seed + 1);
        auto enemy = harness::makeComputerFighter({10, 2, "KNIGHT"}, 2 * seed + 2);
        state.ResumeTiming();
        const auto r = harness::runDuel(stage.tree, hero, enemy, seed);
        frames += r.frames;
        benchmark::DoNotOptimize(r.rounds);
    }
    report(state, frames);
}
BENCHMARK(BM_DuelNewFighters)->Unit(benchmark::kMillisecond)->Iterations(DUELS);

// The same duel again with everything it needs loaded by an untimed first run: the duel's own
// work.
void BM_DuelWarmReplay(benchmark::State& state) {
    DuelStage stage;
    (void)stage.run(1);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto hero = harness::makeComputerFighter({10, 1, "WARRIOR"}, 3);
        auto enemy = harness::makeComputerFighter({10, 2, "KNIGHT"}, 4);
        state.ResumeTiming();
        const auto r = harness::runDuel(stage.tree, hero, enemy, 1);
        frames += r.frames;
        benchmark::DoNotOptimize(r.rounds);
    }
    report(state, frames);
}
BENCHMARK(BM_DuelWarmReplay)->Unit(benchmark::kMillisecond)->Iterations(DUELS);

}  // namespace
