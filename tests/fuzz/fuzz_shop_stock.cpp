// libFuzzer harness for the shop-stock save section: any bytes, read as a "shopKeepersData"
// dictionary, go through the same reader a load to play does, then the broken-stock test and
// a save of what was read. Built and run by scripts/fuzz.sh.

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfShopKeepers.h"

#include "engine/core/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        game::GlobalVars::get().createNewGameData();
        return true;
    }();
    (void)ready;
    const auto parsed = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const auto& table = game::GlobalVars::get().gameData->itemData;
    const auto shops = game::TomeOfShopKeepers::loadShopKeepers(*parsed, table);
    (void)game::TomeOfShopKeepers::findBrokenStock(shops, table);
    engine::Json out = engine::Json::object();
    game::TomeOfShopKeepers::saveShopKeepers(out, shops, table);
    return 0;
}
