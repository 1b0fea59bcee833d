// libFuzzer harness for the game-data loader: any bytes, read as the game-data file, must give
// tables or a fault with a reason, never a crash. Built by hand, outside the test run:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//     tests/fuzz/fuzz_game_data_loader.cpp game/globals/GameDataLoader.cpp \
//     engine/core/Json.cpp engine/core/Log.cpp engine/core/Files.cpp $(sdl2-config --cflags --libs) \
//     -DCORVALON3_RESOURCE_DIR=\"resources\" -DCORVALON3_GENERATED_DIR=\"/tmp\"
// A seed: resources/corvalon3/corvalon3_data.json.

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
