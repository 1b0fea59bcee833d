// The whole champion ladder headless: for each of the 24 chapters the champion's record read
// into the opponent, the hero grown for it, and the champion's battle on the arena screen
// played to its end by the game's own rules, the computer deciding for both sides (the final
// champion with its four phases and the flight to the moon). CPU time per iteration is the
// whole ladder; the counters give the time and game frames per battle.

#include "support/CampaignFixture.h"
#include "support/ChampionLadder.h"
#include "support/GameWorld.h"

#include "game/battle/ArenaScene.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/buttons/JEXButton.h"
#include "game/panels/D20Dice.h"
#include "game/panels/SpareOrKillPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace game;

constexpr int CHAPTERS = 24;
constexpr int MOST_FRAMES = 60 * 60 * 20;

// Plays one champion battle to its end; the frames it took, or -1 when it did not end.
int playBattle(harness::GameWorld& world) {
    auto* arena = dynamic_cast<ArenaScene*>(world.openScene(SceneNames::ARENA_SCENE));
    if (arena == nullptr) return -1;
    for (int f = 0; f < MOST_FRAMES; ++f) {
        // The battle's end: the way out shown, after the spare-or-slay choice.
        if (arena->exitButtonsShown) return f;
        if (arena->getSpareOrKillPanel() != nullptr) (void)world.pressButton(SpareOrKillPanel::BUTTON_SPARE);
        if (game::JEXButton* roll = world.findButton(D20Dice::BUTTON_ROLL); roll && roll->isVisibleInTree())
            (void)world.pressButton(D20Dice::BUTTON_ROLL);
        harness::playHeroRoundByComputer(*arena);
        world.stepFrames(1);
    }
    return -1;
}

void BM_WholeChampionLadder(benchmark::State& state) {
    std::int64_t frames = 0;
    std::int64_t battles = 0;
    std::int64_t unfinished = 0;
    double battleSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<harness::GameWorld>(seed++);
        GameData& g = harness::startCampaignDay(*world);
        state.ResumeTiming();
        for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
            g.currentChapter = chapter;
            g.doSetupNextChampion();
            harness::strengthenHeroForChampion(g);
            if (g.setupArenaChampion()) {
                ++unfinished;
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            const int f = playBattle(*world);
            battleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++battles;
            if (f < 0) ++unfinished;
            else frames += f;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["battles"] = benchmark::Counter(static_cast<double>(battles));
    state.counters["ms_per_battle"] = benchmark::Counter(1000.0 * battleSeconds / static_cast<double>(battles ? battles : 1));
    state.counters["frames_per_battle"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(battles ? battles : 1));
    state.counters["unfinished"] = benchmark::Counter(static_cast<double>(unfinished));
}
BENCHMARK(BM_WholeChampionLadder)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
