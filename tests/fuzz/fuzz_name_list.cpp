// libFuzzer harness for name lists: any bytes, read as a list file, then its sections.
// Built and run by scripts/fuzz.sh.

#include "game/tomes/NameListFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto file = game::NameListFile::parse(text, error)) {
        for (const char* name : {"male", "female", "surname", "words"}) {
            (void)file->section(name);
            (void)file->sections(name);
        }
    }
    return 0;
}
