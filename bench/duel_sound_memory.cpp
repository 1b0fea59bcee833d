// What sound holds in memory over a thousand duels between computer fighters of every species
// and class (so every voice set and weapon is heard): the mixer's decoded sounds and decoders
// after 1, 10, 100 and 1,000 duels, and the process's resident memory then. The
// short-sound cache is bounded, so "held" levels off at its budget instead of growing.

#include "BenchWorld.h"
#include "support/ComputerFighters.h"
#include "support/DuelRunner.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

void BM_ThousandDuelsSoundMemory(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_duel_sound");
    constexpr std::array<const char*, 6> CLASSES = {"KNIGHT", "WARRIOR", "WIZARD", "ROGUE", "BARD", "PRIEST"};
    const int duels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::AudioMixer::reset();
        engine::SceneTree tree;
        tree.setFixedStep(true);
        stepMixerWithTree(tree);
        auto& mixer = engine::AudioMixer::get();
        long rssAfterFirst = 0;
        for (int i = 0; i < duels; ++i) {
            const auto seed = static_cast<std::uint64_t>(i);
            auto hero = harness::makeComputerFighter({10, 1 + i % 16, CLASSES[i % 6]}, 2 * seed + 1);
            auto enemy = harness::makeComputerFighter({10, 1 + (i * 7 + 3) % 16, CLASSES[(i + 2) % 6]}, 2 * seed + 2);
            (void)harness::runDuel(tree, hero, enemy, seed + 1);
            const int done = i + 1;
            if (done == 1) rssAfterFirst = residentKb();
            if (done == 1 || done == 10 || done == 100 || done == 1000 || done == duels) {
                const std::string after = std::to_string(done);
                state.counters["held_MB_after_" + after] = static_cast<double>(mixer.bytesHeld()) / (1024.0 * 1024.0);
                state.counters["rss_MB_after_" + after] = static_cast<double>(residentKb()) / 1024.0;
            }
        }
        state.counters["rss_growth_MB_after_first"] = static_cast<double>(residentKb() - rssAfterFirst) / 1024.0;
        state.counters["cache_budget_MB"] =
            static_cast<double>(engine::AudioMixer::SHORT_SOUND_CACHE_BYTES) / (1024.0 * 1024.0);
    }
    engine::AudioMixer::reset();
}
BENCHMARK(BM_ThousandDuelsSoundMemory)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
