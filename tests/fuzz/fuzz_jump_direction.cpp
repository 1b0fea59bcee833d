// libFuzzer harness for the relayed jump direction: any bytes as the text.
// Built and run by scripts/fuzz.sh.

#include "game/characters/JumpDirection.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto dir = game::parseJumpDirection(text)) {
        if (!(std::abs(dir->x) <= 1 && std::abs(dir->y) <= 1)) std::abort();
    }
    return 0;
}
