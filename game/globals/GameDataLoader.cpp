#include "game/globals/GameDataLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cctype>
#include <string>

namespace game {

namespace {

bool isDecimalKey(std::string_view key) {
    if (key.empty() || key.size() > 9) return false;
    for (char c : key)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void warn(GameDataLoader::Result& result, std::string_view origin, std::string_view table,
          std::string_view key, std::string_view problem) {
    std::string line = std::string(origin) + ": " + std::string(table) + "/" + std::string(key) +
                       ": " + std::string(problem);
    engine::log(line);
    result.warnings.push_back(std::move(line));
}

// Rows are keyed by their identifier; a row whose ID disagrees with its key would be found
// under one number and act as another.
void checkRows(GameDataLoader::Result& result, std::string_view origin, std::string_view table,
               const engine::Json& rows) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const std::string& key = it.key();
        if (!isDecimalKey(key)) warn(result, origin, table, key, "key is not a whole number");
        if (!it.value().is_object()) {
            warn(result, origin, table, key, "row is not an object");
            continue;
        }
        const engine::Json& id = engine::member(it.value(), "ID");
        if (!id.is_number()) {
            warn(result, origin, table, key, "row has no numeric ID");
        } else if (std::to_string(engine::asWhole(id)) != key) {
            warn(result, origin, table, key, "row ID differs from its key");
        }
    }
}

}  // namespace

std::filesystem::path GameDataLoader::dataFilePath() { return engine::resourcePath(DATA_FILE); }

std::string GameDataLoader::faultLine(std::string_view origin, std::string_view fault) {
    return "Game data file " + std::string(origin) + " cannot be used: " + std::string(fault);
}

GameDataLoader::Result GameDataLoader::loadFile(const std::filesystem::path& path) {
    Result result;
    auto text = engine::readFile(path);
    if (!text) {
        result.fault = "missing or unreadable";
        return result;
    }
    return parse(*text, path.string());
}

GameDataLoader::Result GameDataLoader::parse(std::string_view text, std::string_view origin) {
    Result result;
    engine::JsonRead read = engine::readJson(text, MAX_FILE_BYTES);
    if (!read) {
        result.fault = read.reason();
        return result;
    }
    auto& parsed = read.value;
    if (!parsed->is_object()) {
        result.fault = "not a JSON object";
        return result;
    }
    for (std::string_view name : TABLE_NAMES) {
        const engine::Json& table = engine::member(*parsed, name);
        if (table.is_null()) {
            result.fault = "the table \"" + std::string(name) + "\" is missing";
            return result;
        }
        if (!table.is_object()) {
            result.fault = "the table \"" + std::string(name) + "\" is not an object";
            return result;
        }
    }
    GameDataTables tables;
    tables.itemData = (*parsed)["ItemTable"];
    tables.skillsData = (*parsed)["SkillsTable"];
    tables.talentsData = (*parsed)["TalentsTable"];
    tables.blueprintsData = (*parsed)["BlueprintsTable"];
    tables.runesData = (*parsed)["RunesTable"];
    checkRows(result, origin, "ItemTable", tables.itemData);
    checkRows(result, origin, "SkillsTable", tables.skillsData);
    checkRows(result, origin, "TalentsTable", tables.talentsData);
    checkRows(result, origin, "BlueprintsTable", tables.blueprintsData);
    checkRows(result, origin, "RunesTable", tables.runesData);
    tables.allData = std::move(*parsed);
    result.tables = std::move(tables);
    return result;
}

int GameDataLoader::computeMaxConsumableNum(const engine::Json& itemTable) {
    int maxNum = 11001;
    if (!itemTable.is_object()) return maxNum;
    for (auto it = itemTable.begin(); it != itemTable.end(); ++it) {
        const std::string& key = it.key();
        if (key.empty() || !isDecimalKey(key)) continue;
        int value = std::stoi(key);
        if (value > maxNum && value < 12000) maxNum = value;
    }
    return maxNum;
}

}  // namespace game
