// libFuzzer harness for the record loaders: any bytes, read as a save dictionary, go through
// the same section readers a save file does. Built and run by scripts/fuzz.sh.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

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
    if (!parsed || !parsed->is_object()) return 0;
    game::GladiatorObject record;
    record.setIsPlayer(false);
    record.clearAllSystems(true);
    game::SaveGamesData::readRecordSections(*parsed, record);
    // A loaded record must survive the operations screens call at once.
    record.updateGladiatorStats();
    (void)record.getPowerScore(true);
    // What was read is written whole and read again, as the next load to play would.
    const engine::Json written = game::SaveGamesData::buildSaveDictionary(record, nullptr);
    game::GladiatorObject again;
    again.setIsPlayer(false);
    again.clearAllSystems(true);
    game::SaveGamesData::readRecordSections(written, again);
    return 0;
}
