// The shop on the software renderer: entering the busiest shop's stock list to its first
// drawn frame, and one drawn frame of that list while it scrolls. A still shop screen should
// use well under 15 % of a 16.7 ms frame.

#include "BenchStage.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/ShopPanel.h"

#include "engine/ui/ScrollContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace game;

struct ShopStage {
    std::unique_ptr<harness::GameWorld> world;
    BattleCaravanScene* hub = nullptr;
    std::string busiest;
};

ShopStage openHub() {
    ShopStage s;
    s.world = std::make_unique<harness::GameWorld>(1);
    GameData& g = harness::startCampaignDay(*s.world);
    g.readyToBeginNextDay = false;
    std::size_t most = 0;
    for (const auto& keeper : g.shopKeepers.value_or(std::vector<ShopKeeper>{}))
        if (keeper.inventory.size() > most) {
            most = keeper.inventory.size();
            s.busiest = keeper.shopName;
        }
    s.hub = dynamic_cast<BattleCaravanScene*>(s.world->openScene(SceneNames::BATTLE_CARAVAN_SCENE));
    s.world->advanceSeconds(3.0);
    return s;
}

// The renderer and the hub with a stocked shop, or false with the benchmark skipped.
bool openStage(benchmark::State& state, engine::Renderer& renderer, ShopStage& s) {
    if (!openBenchRenderer(renderer, state)) return false;
    s = openHub();
    if (s.hub == nullptr || s.busiest.empty()) {
        state.SkipWithError("no hub or no stocked shop");
        return false;
    }
    return true;
}

// Enters the busiest shop and opens its stock list, then lets it settle.
ShopPanel& openStockList(ShopStage& s, double settleSeconds) {
    ShopPanel& shop = *s.hub->getShopPanel();
    shop.enterShop(s.busiest);
    s.world->advanceSeconds(1.0);
    shop.doTryShopping(true);
    s.world->advanceSeconds(settleSeconds);
    return shop;
}

void BM_EnterBusiestShopStockToFirstFrame(benchmark::State& state) {
    engine::Renderer renderer;
    ShopStage s;
    if (!openStage(state, renderer, s)) return;
    ShopPanel& shop = *s.hub->getShopPanel();
    engine::SceneTree& tree = s.world->tree();
    for (auto _ : state) {
        shop.playerInShop = true;  // as after the keeper's greeting: the row comes after 0.1 s
        shop.enterShop(s.busiest);
        shop.doTryShopping(true);
        tree.step();
        engine::drawCanvas(tree.getRoot(), renderer, tree.getTime());
    }
    state.counters["cells"] = static_cast<double>(shop.grid()->cells().size());
}
BENCHMARK(BM_EnterBusiestShopStockToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollingStockFrame(benchmark::State& state) {
    engine::Renderer renderer;
    ShopStage s;
    if (!openStage(state, renderer, s)) return;
    ShopPanel& shop = openStockList(s, 1.0);
    engine::ScrollContainer* scroll = shop.grid()->scroll();
    float at = 0;
    measureFrames(state, s.world->tree(), renderer, [&] {
        at += 7;
        if (at > scroll->getScrollMax().y) at = 0;
        scroll->setScrollVertical(at);
    });
    state.counters["cells"] = static_cast<double>(shop.grid()->cells().size());
}
BENCHMARK(BM_ScrollingStockFrame)->Unit(benchmark::kMillisecond);

void BM_StillShopFrame(benchmark::State& state) {
    engine::Renderer renderer;
    ShopStage s;
    if (!openStage(state, renderer, s)) return;
    openStockList(s, 3.0);
    measureFrames(state, s.world->tree(), renderer);
}
BENCHMARK(BM_StillShopFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The hub behind the shop, for comparison: what the town costs before a shop is opened.
void BM_StillHubFrame(benchmark::State& state) {
    engine::Renderer renderer;
    if (!openBenchRenderer(renderer, state)) return;
    ShopStage s = openHub();
    if (s.hub == nullptr) {
        state.SkipWithError("no hub");
        return;
    }
    s.world->advanceSeconds(2.0);
    measureFrames(state, s.world->tree(), renderer);
}
BENCHMARK(BM_StillHubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
