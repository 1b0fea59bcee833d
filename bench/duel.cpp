// One whole duel between two computer-driven fighters, headless at full speed: the seeded
// duel runner steps the tree at fixed 1/60 s frames until one falls. Items per second are
// duels per second; CPU time per iteration is the time of one duel.

#include "BenchWorld.h"
#include "support/ComputerFighters.h"
#include "support/DuelRunner.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace game;

void BM_WholeDuel(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_duel");
    engine::SceneTree tree;
    tree.setFixedStep(true);
    stepMixerWithTree(tree);
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Level-10 opponents as the game makes them: a human warrior against a gunterian knight.
        state.PauseTiming();
        auto hero = harness::makeComputerFighter({10, 1, "WARRIOR"}, 2 * seed + 1);
        auto enemy = harness::makeComputerFighter({10, 2, "KNIGHT"}, 2 * seed + 2);
        state.ResumeTiming();
        const auto report = harness::runDuel(tree, hero, enemy, seed++);
        frames += report.frames;
        benchmark::DoNotOptimize(report.rounds);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_duel"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeDuel)->Unit(benchmark::kMillisecond);

}  // namespace
