// The fighter on screen: posing and drawing two fighters with their shadow instances for one
// frame (CPU time, software renderer), and skinning one fighter from its record.

#include "BenchStage.h"
#include "BenchWorld.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace game;

std::shared_ptr<GladiatorObject> makeRecord(std::int64_t species, std::initializer_list<std::int64_t> items) {
    auto g = std::make_shared<GladiatorObject>();
    g->setIsPlayer(false);
    g->clearAllSystems();
    g->setCharacterSpecies(species);
    g->characterLevel = 80;
    g->currentHealth = g->maxHealth = 100;
    for (auto id : items) g->myInventory->addItemToInventoryByID(id);
    g->updateGladiatorStats();
    return g;
}

// Two fighters in full gear facing each other, each with its shadow instance (darkened and
// squashed when its rig is drawn).
void standFighters(engine::SceneTree& tree, bool roundShadows) {
    auto& root = tree.getRoot();
    GlobalVars::get().gameData->inCombat = true;
    const auto hero = makeRecord(1, {10010, 7009, 1009, 2009, 3009, 4009, 5009, 6009, 8009});
    const auto enemy = makeRecord(12, {10016, 1013, 2013, 3013});
    enemy->facingDirection = std::string("left");
    int i = 0;
    for (const auto& rec : {hero, enemy}) {
        auto* fighter = root.addChild(makeGladiator("Fighter" + std::to_string(i)));
        auto* shadow = root.addChild(makeGladiator("Shadow" + std::to_string(i)));
        fighter->setPosition({400.0f + 480.0f * static_cast<float>(i), 620});
        shadow->setPosition({0, 640});
        shadow->setScale({1, -0.35f});
        shadow->setModulate({0, 0, 0, 0.35f});
        fighter->useCircularShadow = roundShadows;
        fighter->skinGladiator(rec);
        shadow->skinGladiator(rec);
        fighter->setShadow(shadow);
        fighter->playAnim(i == 0 ? "AttackTorso1" : "Idle", 0.2, 1, false, true);
        ++i;
    }
}

void BM_TwoFightersFrame(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_fighters");
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    engine::SceneTree tree;
    standFighters(tree, state.range(0) == 0);
    for (int f = 0; f < 30; ++f) tree.step();
    measureFrames(state, tree, renderer);
    GlobalVars::get().gameData->inCombat = false;
}
// Argument 0: the usual round floor shadows (the shadow rigs hidden); 1: both shadow rigs drawn.
BENCHMARK(BM_TwoFightersFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The floor under the figure above: clearing and presenting an empty stage.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    engine::SceneTree tree;
    measureFrames(state, tree, renderer);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The game's own share of that frame: animation, per-frame callbacks and the ordered list of
// what to draw, without the software rasteriser (a GPU renderer takes that part on a real
// display).
void BM_TwoFightersPoseAndCollect(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_fighters");
    engine::SceneTree tree;
    standFighters(tree, true);
    for (int f = 0; f < 30; ++f) tree.step();
    for (auto _ : state) {
        tree.step();
        benchmark::DoNotOptimize(engine::collectCanvas(tree.getRoot()));
    }
    GlobalVars::get().gameData->inCombat = false;
}
BENCHMARK(BM_TwoFightersPoseAndCollect)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_SkinOneFighter(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_fighters");
    engine::SceneTree tree;
    auto* actor = tree.getRoot().addChild(makeGladiator());
    const auto rec = makeRecord(1, {10010, 7009, 1009, 2009, 3009, 4009, 5009, 6009, 8009});
    actor->skinGladiator(rec);  // pictures loaded once, as a screen that re-skins would find them
    for (auto _ : state) actor->skinGladiator(rec, true);
}
BENCHMARK(BM_SkinOneFighter)->Unit(benchmark::kMicrosecond);

}  // namespace
