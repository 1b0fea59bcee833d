// libFuzzer harness for the settings file and the build settings: any bytes, read as the text
// of either file, must load (or be refused) and save again without a fault.
// Built and run by scripts/fuzz.sh.

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::JsonRead read = engine::readJson(text, game::SettingsData::MAX_FILE_BYTES);
    if (read) {
        game::SettingsData settings;
        settings.fromArray(*read.value);
        (void)settings.toArray().dump();
    }
    const game::BuildSettings build = game::BuildSettings::fromText(text, nullptr);
    (void)build;
    quiet.clear();
    return 0;
}
