// The road into a fight on a campaign day: from pressing the hub's arena entrance, through the
// arena entrance screen (a pick and its fight button) and the arena's first-turn roll, to the
// first turn of the fight. Game time passes in whole 1/60 s frames as headless; CPU time per
// iteration is what the whole road costs the machine, the frames counter the game time it takes.

#include "support/GameWorld.h"

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/FightSelectorScene.h"
#include "game/panels/D20Dice.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace game;

constexpr int PRESS_GAP = 20;

// Steps until `done` holds; the frames it took, or -1 after a minute of game time.
template <typename F>
int stepUntil(harness::GameWorld& world, F done) {
    for (int f = 0; f < 3600; ++f) {
        if (done()) return f;
        world.stepFrames(1);
    }
    return -1;
}

void BM_ArenaEntranceToFirstTurn(benchmark::State& state) {
    std::int64_t frames = 0;
    std::uint64_t seed = 1;
    int failedStep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<harness::GameWorld>(seed++);
        GlobalVars::get().bindSettings(&SettingsData::get());
        GlobalVars::get().createNewGameData();
        GameData& g = *GlobalVars::get().gameData;
        g.setupNewGladiatorObject(true);
        g.setupNewCampaign();
        g.readyToBeginNextDay = false;
        if (!g.myGladiatorObject->myInventory->hasAnyWeaponEquipped()) g.myGladiatorObject->addStartingWeapon();
        world->openScene(SceneNames::BATTLE_CARAVAN_SCENE);
        (void)stepUntil(*world, [&] { return !g.generatingNPCGladiators() && !g.restockRunning(); });
        world->advanceSeconds(2.0);
        state.ResumeTiming();

        int total = 0;
        int step = 0;
        const auto add = [&](int f) {
            ++step;
            if (f < 0 && total >= 0) failedStep = step;
            total = (f < 0 || total < 0) ? -1 : total + f;
        };
        (void)world->pressButton("ButtonFightSelector");
        add(stepUntil(*world, [&] { return world->currentSceneName() == SceneNames::FIGHT_SELECTOR_SCENE; }));
        // A press is taken a quarter of a second after the last one, as a player's would be.
        const auto usable = [&](std::string_view name) {
            const JEXButton* b = world->findButton(name);
            return b != nullptr && b->isVisibleInTree() && !b->isDisabled();
        };
        add(stepUntil(*world, [&] { return usable("ButtonGladiator1"); }));
        world->stepFrames(PRESS_GAP);
        add(PRESS_GAP);
        (void)world->pressButton("ButtonGladiator1");
        add(stepUntil(*world, [&] { return usable(FightSelectorScene::BTN_TO_BATTLE); }));
        world->stepFrames(PRESS_GAP);
        add(PRESS_GAP);
        (void)world->pressButton(FightSelectorScene::BTN_TO_BATTLE);
        add(stepUntil(*world, [&] { return world->currentSceneName() == SceneNames::ARENA_SCENE; }));
        auto* arena = dynamic_cast<ArenaScene*>(world->tree().getCurrentScene());
        add(stepUntil(*world, [&] { return arena != nullptr && world->pressButton(D20Dice::BUTTON_ROLL); }));
        add(stepUntil(*world, [&] {
            const BattleAI* ai = arena != nullptr ? arena->getBattleAI() : nullptr;
            return ai != nullptr && ai->battleInProgress && ai->activeGladiator != nullptr;
        }));
        frames = total;

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    if (frames < 0) {
        const std::string why = "the road stopped at step " + std::to_string(failedStep);
        state.SkipWithError(why.c_str());
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ArenaEntranceToFirstTurn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(10);

}  // namespace
