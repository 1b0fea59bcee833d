// libFuzzer harness for the game-data file: any bytes go through the same loader the game
// starts with. Built and run by scripts/fuzz.sh.

#include "game/globals/GameDataLoader.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = game::GameDataLoader::parse(text, "fuzz.json");
    if (result.tables) (void)game::GameDataLoader::computeMaxConsumableNum(result.tables->itemData);
    quiet.clear();
    return 0;
}
