// Packs the readable champion sources (resources/champion_sources/*.json) into the encrypted
// champion records the game reads (<generated folder>/champions/<mode folder>/gladiator<id>.dat),
// sealed under the records' own pass phrase, not the player's.
// A source holds "championID" and the record's save sections; each section is read through the
// same checked loaders as a save, so a packed record always loads.
//
// Usage: pack_champions [SOURCE_DIR [GENERATED_DIR]]

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using engine::Json;

namespace {

bool packOne(const fs::path& source, const fs::path& outDir) {
    const auto text = engine::readFile(source);
    const auto parsed = text ? engine::parseJson(*text) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        engine::log(source.filename().string() + ": not a JSON dictionary; skipped");
        return false;
    }
    const Json& src = *parsed;
    const auto id = engine::asWhole(engine::member(src, "championID"), 0);
    if (id < game::SaveGamesData::MIN_CHAMPION_NUMBER || id > game::SaveGamesData::MAX_CHAMPION_NUMBER) {
        engine::log(source.filename().string() + ": \"championID\" must be " +
                    std::to_string(game::SaveGamesData::MIN_CHAMPION_NUMBER) + " to " +
                    std::to_string(game::SaveGamesData::MAX_CHAMPION_NUMBER) + "; skipped");
        return false;
    }
    game::GladiatorObject record;
    record.setIsPlayer(false);
    record.clearAllSystems(true);
    Json sections = src;
    sections.erase("championID");
    game::SaveGamesData::readRecordSections(sections, record);
    record.setIsPlayer(false);
    record.championID = id;
    record.gladiatorID = id;

    const Json dict = game::SaveGamesData::buildSaveDictionary(record, nullptr);
    const fs::path out = outDir / ("gladiator" + std::to_string(id) + ".dat");
    const std::string phrase = game::SaveGamesData::championPassPhrase();
    if (phrase.empty()) {
        engine::log("The build settings name no championPassPhrase: champion records are not packed");
        return false;
    }
    if (!game::SaveGamesData::writeRecordFile(out, dict, phrase)) {
        engine::log(out.string() + ": could not be written");
        return false;
    }
    engine::log("Packed " + source.filename().string() + " into " + out.string());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path sources = argc > 1 ? fs::path(argv[1]) : engine::resourcesDir() / "champion_sources";
    const fs::path generated = argc > 2 ? fs::path(argv[2]) : engine::generatedDir();
    const fs::path outDir = generated / "champions" / std::string(game::GameModes::getChampionSavePath());
    std::error_code ec;
    fs::create_directories(outDir, ec);
    // The item, skill and talent tables come with a current game.
    game::GlobalVars::get().createNewGameData();
    int failures = 0;
    for (const auto& file : engine::listFiles(sources, ".json", false)) {
        if (!packOne(file, outDir)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
