// libFuzzer harness for the local store's file (achievements and the local account): any
// bytes, read as the file's text, must load or be refused with a reason.
// Built and run by scripts/fuzz.sh.

#include "game/utils/LocalStoreService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto file = game::LocalStoreService::parseStoreFile(text, why);
    if (!file && why.empty()) std::abort();  // a refusal always says why
    return 0;
}
