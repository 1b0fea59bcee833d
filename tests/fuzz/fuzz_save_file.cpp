// libFuzzer harness for save files as they lie on disk. The first byte chooses: even, the rest
// is taken as the sealed container itself; odd, the rest is sealed as a save's content and
// loaded the way Load Campaign does (file, container, JSON, every record section and, with
// bit 2 set, the game state too). Built and run by scripts/fuzz.sh; the data folder is a temporary one.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SecureFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::int64_t FUZZ_ID = 4242;

bool setUp() {
    const auto dir = std::filesystem::temp_directory_path() / ("corvalon3-fuzz-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::setDataDirOverride(dir);
    game::GlobalVars::get().savePassPhrase = "fuzzing pass phrase";
    game::GlobalVars::get().createNewGameData();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = setUp();
    (void)ready;
    static engine::LogCapture quiet;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string phrase = game::SaveGamesData::passPhrase();
    const auto path = game::SaveGamesData::get().getSavePath(FUZZ_ID);
    if (data[0] % 2 == 0) {
        if (!engine::writeFileAtomic(path, rest)) return 0;
    } else if (!engine::SecureFile::writeFile(path, rest, phrase)) {
        return 0;
    }
    game::GladiatorObject record;
    record.setIsPlayer(false);
    const bool asPlayer = (data[0] & 2) != 0;
    if (game::SaveGamesData::get().doLoadGladiator(FUZZ_ID, record, false, asPlayer).value_or(false)) {
        record.updateGladiatorStats();
        (void)record.getPowerScore(true);
        engine::Json out = engine::Json::object();
        record.saveData(out);
    }
    quiet.clear();
    return 0;
}
