// Saving and loading a full player gladiator (the budget is 10 ms each).

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace game;

// Set-up that both benchmarks share. The data directory is overridden before any save, so files go
// to a temporary folder, and the generator gets a fixed seed before the gladiator is created.
struct World {
    World() {
        dir = std::filesystem::temp_directory_path() / "corvalon3_bench_save_load";
        std::filesystem::create_directories(dir);
        engine::setDataDirOverride(dir);
        engine::resetRng(7);
        GlobalVars::get().createNewGameData();
        auto p = std::make_shared<GladiatorObject>();
        p->setIsPlayer(true);
        p->createNewGladiator(1);
        p->setCharacterClass("WARRIOR", "FIGHTER");
        for (std::int64_t id : {1001, 2001, 3001, 4001, 5001, 6001, 7001, 10001}) {
            p->myInventory->addItemToInventoryByID(id);
        }
        // Twelve adds over eight ids: i = 0 to 7 gives 11001 to 11008, then i = 8 to 11 gives
        // 11001 to 11004 again.
        for (int i = 0; i < 12; ++i) p->myInventory->addItemToInventoryByID(11001 + i % 8);
        p->mySkills->addSkill(TomeOfSkills::CHARGE, nullptr);
        p->updateGladiatorStats();
        GlobalVars::get().gameData->myGladiatorObject = p;
    }
    std::filesystem::path dir;
};

// Built on the first call and kept until exit, so set-up runs once, whichever benchmark comes
// first.
World& world() {
    static World w;
    return w;
}

void BM_SaveGladiator(benchmark::State& state) {
    world();
    for (auto _ : state) benchmark::DoNotOptimize(SaveGamesData::get().doSaveGladiator());
}
BENCHMARK(BM_SaveGladiator)->Unit(benchmark::kMillisecond);

void BM_LoadGladiator(benchmark::State& state) {
    world();
    // Saves once untimed, so there is a file to load even when this benchmark is run alone.
    SaveGamesData::get().doSaveGladiator();
    const auto id = *GlobalVars::get().gameData->myGladiatorObject->gladiatorID;
    for (auto _ : state) {
        // A new object for each load, so no state carries over; its construction and destruction
        // are timed too.
        GladiatorObject g;
        g.setIsPlayer(false);
        benchmark::DoNotOptimize(SaveGamesData::get().doLoadGladiator(id, g));
    }
}
BENCHMARK(BM_LoadGladiator)->Unit(benchmark::kMillisecond);

}  // namespace
