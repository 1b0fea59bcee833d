// The arena screen: one drawn frame of a fight under way (CPU time, software renderer), and
// the time from opening a battle to its first turn.

#include "BenchStage.h"
#include "BenchWorld.h"
#include "game/GameMain.h"
#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/TemperatureLayer.h"
#include "game/panels/D20Dice.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ColorRect.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace game;

constexpr std::uint64_t FIGHT_SEED = 7;

// A player of level 10 with a weapon against a computer gladiator (or the training dummy) in
// the cliffs at noon.
void prepareBattle(bool training) {
    GameData& g = *GlobalVars::get().gameData;
    GlobalVars::get().bindSettings(&SettingsData::get());
    g.setupNewGladiatorObject(true);
    g.myGladiatorObject->characterLevel = 10;
    if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
    g.setupNewGladiatorObject(false);
    if (training) {
        auto dummy = std::make_shared<GladiatorObject>();
        dummy->setIsPlayer(false);
        (void)SaveGamesData::get().doLoadGladiator(TomeOfChampions::TRAINING_DUMMY, *dummy, true);
        g.enemyGladiatorObject = dummy;
    }
    g.arenaName = "ARENA_CLIFFS_OF_CARNAGE";
    g.currentHour = 12;
    g.battlesFoughtToday = 3;
    g.dailyArenaRules = {"RULE_STANDARD"};
    g.setBattleType(GameData::NO_BATTLE);
}

ArenaScene* openArena(engine::SceneTree& tree) {
    GlobalVars::get().currentSceneName = std::string(SceneNames::ARENA_SCENE);
    tree.changeSceneTo(SceneNames::ARENA_SCENE);
    return dynamic_cast<ArenaScene*>(tree.getCurrentScene());
}

// Stops the d20 as soon as it rolls and steps on until the fight is well under way.
void rollIntoTheFight(engine::SceneTree& tree, ArenaScene& arena) {
    for (int f = 0; f < 240 && !arena.d20BattleDice; ++f) tree.step();
    if (D20Dice* dice = arena.d20BattleDice.get()) dice->stopRolling();
    for (int f = 0; f < 600; ++f) tree.step();
}

// A drawn fight's renderer and game tree, its battle prepared (a computer gladiator) but not
// yet opened, so a benchmark can change it first.
struct FightStage {
    engine::Renderer renderer;
    engine::SceneTree tree;

    // False, with the benchmark skipped, when there is no renderer. Windowed: as benchWindow
    // says (0 software, 1 GL as the game opens it, 2 GL drawing). Every run meets the same fighters in the same fight: the
    // generator is seeded anew, so runs and renderers draw alike and their figures compare.
    bool prepare(benchmark::State& state, int window = -1) {
        prepareBenchWorld("corvalon3_bench_arena");
        if (window < 0 ? !openBenchRenderer(renderer, state) : !openWindowedBenchRenderer(renderer, state, benchWindow(window)))
            return false;
        engine::resetRng(FIGHT_SEED);
        prepareGameTree(tree);
        prepareBattle(false);
        return true;
    }
    // Opens the arena and rolls into the fight; null, with the benchmark skipped, when the
    // arena does not open.
    ArenaScene* openFight(benchmark::State& state) {
        ArenaScene* arena = openArena(tree);
        if (!arena) {
            state.SkipWithError("no arena screen");
            return nullptr;
        }
        rollIntoTheFight(tree, *arena);
        return arena;
    }
};

void BM_ArenaFrameMidFight(benchmark::State& state) {
    FightStage stage;
    if (!stage.prepare(state)) return;
    ArenaScene* arena = stage.openFight(state);
    if (!arena) return;
    measureFrames(state, stage.tree, stage.renderer);
    state.counters["inProgress"] = arena->getBattleAI() && arena->getBattleAI()->battleInProgress ? 1 : 0;
}
BENCHMARK(BM_ArenaFrameMidFight)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame in a 1280x720 window, presented, unpaced: SDL's software renderer (argument
// 0), GL as the game opens it (1) and GL drawing the stage itself (2). Wall time: GL on a CPU
// draws in threads of its own, counted in the CPU column.
void BM_ArenaFrameWindowed(benchmark::State& state) {
    FightStage stage;
    if (!stage.prepare(state, static_cast<int>(state.range(0)))) return;
    ArenaScene* arena = stage.openFight(state);
    if (!arena) return;
    // The first frames upload every picture to the renderer.
    for (int f = 0; f < 30; ++f) {
        stage.tree.step();
        engine::drawCanvas(stage.tree.getRoot(), stage.renderer, stage.tree.getTime());
        stage.renderer.present();
    }
    // The same moment of the fight on either renderer, for bench/compare_pictures.sh: the first
    // run's (the benchmark runs again with more iterations as many times as each renderer's
    // speed needs); read before presenting, while the picture is there.
    static bool pictured = false;
    if (const char* dir = std::getenv("CORVALON3_BENCH_PICTURES"); !pictured && dir != nullptr && *dir != '\0') {
        pictured = true;
        engine::drawCanvas(stage.tree.getRoot(), stage.renderer, stage.tree.getTime());
        const std::string name = state.range(0) == 2   ? "/arena_gl.png"
                                 : state.range(0) == 1 ? "/arena_gl_shown.png"
                                                       : "/arena_software.png";
        if (!stage.renderer.saveScreenshot(dir + name)) state.SkipWithError("cannot save the arena's picture");
        stage.renderer.present();
    }
    measureFrames(state, stage.tree, stage.renderer);
}
BENCHMARK(BM_ArenaFrameWindowed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The cliffs' heat haze and wash alone over an opaque stage, in a GL window, whole frames:
// each band drawn from its picture made once per strength (1) or as its strips (0).
void BM_HeatHazeWindowed(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openWindowedBenchRenderer(renderer, state, BenchWindow::GL_DRAWING)) return;
    engine::SceneTree tree;
    auto* stage = tree.getRoot().createChild<engine::ColorRect>("Stage", engine::Color{0.3f, 0.4f, 0.5f, 1});
    stage->setRect({{0, 0}, {1280, 720}});
    auto* layer = tree.getRoot().createChild<TemperatureLayer>();
    engine::Material& m = *layer->getMaterial();
    m.setShaderParam("temperatureRange", 0.2f);
    m.setShaderParam("hotColor", engine::Color::fromBytes(255, 143, 24));
    m.setShaderParam("heatAmplitude", 0.01f);
    m.setShaderParam("heatPeriod", 120.0f);
    m.setShaderParam("heatUpperLimit", 8.5f);
    layer->setKeepsHazePictures(state.range(0) != 0);
    measureFrames(state, tree, renderer);
}
BENCHMARK(BM_HeatHazeWindowed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same fight in the infernal caverns in a storm (heat haze, wash, lightning), with a burst
// and a sprite-sheet effect started on each fighter every half second; argument 0 turns the
// particle-effects setting off (no weather, no effects) for comparison.
void BM_ArenaFrameWithEffects(benchmark::State& state) {
    const bool effects = state.range(0) != 0;
    FightStage stage;
    if (!stage.prepare(state)) return;
    GameData& g = *GlobalVars::get().gameData;
    g.arenaName = "ARENA_THE_INFERNAL_CAVERNS";
    g.weather = 4;  // a storm
    SettingsData::get().doParticles = effects;
    ArenaScene* arena = stage.openFight(state);
    if (!arena) return;
    const int bursts[] = {SpecialFX::effects::WARRIOR_STRIKE, SpecialFX::effects::HOLY_HEAL, SpecialFX::effects::POISONED};
    const int sheets[] = {SpecialFX::effects::HIT_SPARKS, SpecialFX::effects::BLUE_FLASH, SpecialFX::effects::IMMOLATED};
    std::int64_t frame = 0;
    measureFrames(state, stage.tree, stage.renderer, [&] {
        if (frame % 30 == 0 && arena->heroGladiator && arena->enemyGladiator) {
            const auto k = static_cast<std::size_t>(frame / 30 % 3);
            arena->doVisualFX(bursts[k], arena->heroGladiator);
            arena->doVisualFX(sheets[k], arena->enemyGladiator);
        }
        ++frame;
    });
    SettingsData::get().doParticles = true;
}
BENCHMARK(BM_ArenaFrameWithEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame while shots fly and blood sprays: a fire ball and a huge hit's blood (90 drops
// and 4 splashes) every half second, so about two shots and up to 180 drops are always live. The
// splashes stay, so a frame grows dearer as the fight goes on: a fixed number of frames (five
// seconds of it), so that every run, and every build, measures a fight as far on.
void BM_ArenaFrameShotsAndBlood(benchmark::State& state) {
    FightStage stage;
    if (!stage.prepare(state)) return;
    ArenaScene* arena = stage.openFight(state);
    if (!arena) return;
    std::int64_t frame = 0;
    measureFrames(state, stage.tree, stage.renderer, [&] {
        if (frame++ % 30 == 0 && arena->heroGladiator && arena->enemyGladiator) {
            arena->createProjectile(arena->heroGladiator->weaponNode, arena->heroGladiator, nullptr,
                                    arena->enemyGladiator, nullptr, TomeOfSkills::FIRE_BALL_3);
            arena->doBloodSplat(TomeOfKnowledge::shakeSizes::HUGE, arena->enemyGladiator, nullptr, true);
        }
    });
}
BENCHMARK(BM_ArenaFrameShotsAndBlood)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

// Opening a training battle (no intro, no dice) and stepping until its first round begins.
void BM_OpenBattleToFirstTurn(benchmark::State& state) {
    prepareBenchWorld("corvalon3_bench_arena");
    engine::SceneTree tree;
    prepareGameTree(tree);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareBattle(true);
        state.ResumeTiming();
        ArenaScene* arena = openArena(tree);
        frames = 0;
        while (arena && !(arena->getBattleAI() && arena->getBattleAI()->turnsPassed > 0) && frames < 600) {
            tree.step();
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_OpenBattleToFirstTurn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
