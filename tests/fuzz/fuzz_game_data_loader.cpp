// libFuzzer harness for the game-data loader: any bytes, read as the game-data file, must give
// tables or a fault with a reason, never a crash. Built and run by scripts/fuzz.sh, which
// seeds it with resources/corvalon3/corvalon3_data.json.

#include "game/globals/GameDataLoader.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const auto result =
        game::GameDataLoader::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!result.tables) {
        if (result.fault.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // What the game reads right after loading.
    (void)game::GameDataLoader::computeMaxConsumableNum(result.tables->itemData);
    for (const auto& row : result.tables->itemData)
        if (result.tables->itemData.find(row.ID) != &row) __builtin_trap();
    return 0;
}
