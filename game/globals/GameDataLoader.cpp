/*
 * Turns the game's JSON data into five typed tables of items, skills, talents, blueprints and
 * runes. A file is read whole, parsed, checked for its required tables and then walked row by row,
 * with RowReader filling each row's fields. Problems come in two grades: a fault stops the load
 * and leaves the result without tables, while a warning is logged, collected and costs at most the
 * row or field concerned. Callers should therefore look at the fault before using the tables.
 */
#include "game/globals/GameDataLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace game {

namespace {

// Accepts plain digits only, so signs, spaces and an empty key fail. Nine digits at most means the
// number fits a 32-bit integer. Leading zeros pass here, but readTable rejects them when it
// compares the key with the ID.
bool isDecimalKey(std::string_view key) {
    if (key.empty() || key.size() > 9) return false;
    // The cast is needed because isdigit is undefined for negative char values, which non-ASCII
    // bytes can give.
    for (char c : key)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Accepts a number written with a decimal point if it has no fraction: 3.0 passes, 3.5 does not.
// The limit on such values lies just under 2 to the power 53, below which a double holds each
// whole number exactly.
bool isWhole(const engine::Json& v) {
    if (v.is_number_integer()) return true;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.0e15;
}

void warn(GameDataLoader::Result& result, std::string_view origin, std::string_view table,
          std::string_view key, std::string_view problem) {
    std::string line = std::string(origin) + ": " + std::string(table) + "/" + std::string(key) +
                       ": " + std::string(problem);
    // Logged before the line is moved into the result, since the move may leave it empty.
    engine::log(line);
    result.warnings.push_back(std::move(line));
}

// Reads the fields of one row, each of one kind; a missing or mistyped field keeps its
// default and warns, and so does a field no reader knows.
class RowReader {
public:
    // Keeps references to the result, key and row rather than copies, so a reader must not outlive
    // the loop step in readTable that made it.
    RowReader(GameDataLoader::Result& result, std::string_view origin, std::string_view table,
              const std::string& key, const engine::Json& row)
        : result_(result), origin_(origin), table_(table), key_(key), row_(row), next_(row.begin()) {
        // The largest row, an item, asks for 28 names including its ID, so the list does not have
        // to grow.
        read_.reserve(32);
    }

    void text(std::string_view field, std::string& out) {
        // The output is written only if the field is present and of the right kind. Otherwise the
        // && stops early and the row's default stays, with one warning given by take or check. The
        // other readers work the same way.
        if (const engine::Json* v = take(field, "text"); v && check(v->is_string(), field, "text"))
            out = v->get<std::string>();
    }
    template <class Int>
    void whole(std::string_view field, Int& out) {
        if (const engine::Json* v = take(field, "whole number"); v && check(isWhole(*v), field, "whole number"))
            out = static_cast<Int>(engine::asWhole(*v));
    }
    void real(std::string_view field, double& out) {
        if (const engine::Json* v = take(field, "number"); v && check(v->is_number(), field, "number"))
            out = v->get<double>();
    }
    void flag(std::string_view field, bool& out) {
        if (const engine::Json* v = take(field, "true or false");
            v && check(v->is_boolean(), field, "true or false"))
            out = v->get<bool>();
    }
    // Warns about the fields that were never asked for.
    void finish() {
        // Every field of the row was asked for by a distinct name: none is unknown.
        if (found_ == row_.size()) return;
        // Reached when some asked field was absent or null, or when the row holds extra fields.
        // Only names never asked for are reported, so a null field does not get a second warning.
        for (auto it = row_.begin(); it != row_.end(); ++it) {
            if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
                warn(result_, origin_, table_, key_, "unknown field \"" + it.key() + "\"");
        }
    }

private:
    const engine::Json* take(std::string_view field, std::string_view kind) {
        // Noted before the lookup, so that finish treats the name as known even if the field is
        // missing or null. The views stay valid because the names passed in are string literals.
        read_.push_back(field);
        // The file writes fields in the order they are read here, so the next one is tried
        // before a search of the row.
        const engine::Json* v = nullptr;
        // The position moves only on a match. An unexpected field in the row holds it there, and
        // later fields are then found by search: slower, but with the same result.
        if (next_ != row_.end() && next_.key() == field) {
            v = &next_.value();
            ++next_;
        } else {
            v = &engine::member(row_, field);
        }
        // A field written as null is treated like an absent one. A value of the wrong kind still
        // counts as found, since its name is known.
        if (!v->is_null()) {
            ++found_;
            return v;
        }
        warn(result_, origin_, table_, key_, "field \"" + std::string(field) + "\" (" + std::string(kind) + ") is missing");
        return nullptr;
    }
    bool check(bool ok, std::string_view field, std::string_view kind) {
        if (!ok) warn(result_, origin_, table_, key_, "field \"" + std::string(field) + "\" is not a " + std::string(kind));
        return ok;
    }

    GameDataLoader::Result& result_;
    std::string_view origin_, table_;
    const std::string& key_;
    const engine::Json& row_;
    engine::Json::const_iterator next_;
    std::size_t found_ = 0;
    std::vector<std::string_view> read_;
};

// One overload exists per row type, and readTable picks it by the type of the table. The ID is not
// read here because readTable does that for all of them. A field left out of such a list is
// reported as unknown for each row that has it.
void readRow(RowReader& r, ItemRow& row) {
    r.text("itemName", row.itemName);
    r.text("itemBaseName", row.itemBaseName);
    r.text("fileName", row.fileName);
    r.text("itemType", row.itemType);
    r.text("itemArmourType", row.itemArmourType);
    r.text("itemWeaponType", row.itemWeaponType);
    r.text("itemMiscType", row.itemMiscType);
    r.text("itemSlot", row.itemSlot);
    r.whole("itemLevel", row.itemLevel);
    r.text("itemRarity", row.itemRarity);
    r.whole("itemGoldCost", row.itemGoldCost);
    r.whole("itemStarCost", row.itemStarCost);
    r.whole("itemPowerOrbCost", row.itemPowerOrbCost);
    r.whole("itemMaxQty", row.itemMaxQty);
    r.flag("itemEquippable", row.itemEquippable);
    r.flag("availableInShop", row.availableInShop);
    r.text("offsetPos", row.offsetPos);
    r.flag("twoHands", row.twoHands);
    r.flag("noveltyItem", row.noveltyItem);
    r.flag("allowHair", row.allowHair);
    r.whole("itemSkill", row.itemSkill);
    r.whole("runeID", row.runeID);
    r.whole("itemPrefix", row.itemPrefix);
    r.whole("itemSuffix", row.itemSuffix);
    r.whole("alignmentValue", row.alignmentValue);
    r.whole("maxUses", row.maxUses);
    r.text("sfxName", row.sfxName);
}

void readRow(RowReader& r, SkillRow& row) {
    r.whole("skillID", row.skillID);
    r.text("skillName", row.skillName);
    r.text("fileName", row.fileName);
    r.text("talentTree", row.talentTree);
    r.text("element", row.element);
    r.text("skillMechanic", row.skillMechanic);
    r.text("skillRange", row.skillRange);
    r.text("attackArea", row.attackArea);
    r.flag("targetSelf", row.targetSelf);
    // The one field read as a real number, so a tier with a fraction is accepted here while the
    // whole-number fields would refuse it.
    r.real("skillTier", row.skillTier);
    r.whole("skillLevel", row.skillLevel);
    r.whole("baseHitChance", row.baseHitChance);
    r.whole("cooldownMax", row.cooldownMax);
    r.whole("cooldown", row.cooldown);
    r.whole("essenceCost", row.essenceCost);
    r.whole("duration", row.duration);
    r.whole("buttonSlot", row.buttonSlot);
    r.text("animUseName", row.animUseName);
    r.flag("availableInShop", row.availableInShop);
    r.flag("knockback", row.knockback);
    r.flag("bypassArmour", row.bypassArmour);
    r.flag("uniqueSkill", row.uniqueSkill);
    r.text("areaSpecial", row.areaSpecial);
    r.whole("itemID", row.itemID);
}

void readRow(RowReader& r, TalentRow& row) {
    r.text("talentName", row.talentName);
    r.text("fileName", row.fileName);
    r.text("talentTree", row.talentTree);
    r.whole("talentPointsReq", row.talentPointsReq);
    r.whole("currentLevel", row.currentLevel);
    r.whole("maxLevel", row.maxLevel);
    r.flag("isVirtue", row.isVirtue);
}

void readRow(RowReader& r, BlueprintRow& row) {
    r.whole("itemTier", row.itemTier);
    r.whole("talentID", row.talentID);
    r.text("statAffected", row.statAffected);
    r.text("prefix", row.prefix);
    r.text("suffix", row.suffix);
}

void readRow(RowReader& r, RuneRow& row) {
    r.whole("itemTier", row.itemTier);
    r.text("itemName", row.itemName);
    r.text("element", row.element);
}

// Rows are keyed by their identifier; a row whose ID disagrees with its key would be found
// under one number and act as another, so it is left out.
template <class Row>
void readTable(GameDataLoader::Result& result, std::string_view origin, std::string_view table,
               const engine::Json& rows, RowTable<Row>& out) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const std::string& key = it.key();
        bool usable = true;
        if (!isDecimalKey(key)) {
            warn(result, origin, table, key, "key is not a whole number");
            // The row is still checked after a bad key, so its other problems are reported in the
            // same run.
            usable = false;
        }
        if (!it.value().is_object()) {
            warn(result, origin, table, key, "row is not an object");
            continue;
        }
        const engine::Json& id = engine::member(it.value(), "ID");
        // A missing ID comes back as null and fails this test too, so absent and mistyped IDs
        // share one warning.
        if (!isWhole(id)) {
            warn(result, origin, table, key, "row has no numeric ID");
            continue;
        }
        // Compared as text, so the key must be written exactly as the number prints: key 007 with
        // ID 7 is refused, while an ID of 7.0 matches key 7.
        if (std::to_string(engine::asWhole(id)) != key) {
            warn(result, origin, table, key, "row ID differs from its key");
            continue;
        }
        // Catches keys that match their ID but break the key rule, such as -5 with ID -5 or a
        // number of ten digits.
        if (!usable) continue;
        Row row;
        RowReader reader(result, origin, table, key, it.value());
        // Read through the reader although it was checked above, because finish would otherwise
        // report ID as an unknown field.
        reader.whole("ID", row.ID);
        readRow(reader, row);
        reader.finish();
        // The row is added even when some of its fields gave warnings; those fields simply hold
        // their defaults.
        out.add(std::move(row));
    }
}

}  // namespace

std::filesystem::path GameDataLoader::dataFilePath() { return engine::resourcePath(DATA_FILE); }

std::string GameDataLoader::faultLine(std::string_view origin, std::string_view fault) {
    return "Game data file " + std::string(origin) + " cannot be used: " + std::string(fault);
}

// Only adds the file read to parse: a failed read returns a fault without parsing, and the path
// becomes the origin named in each warning.
GameDataLoader::Result GameDataLoader::loadFile(const std::filesystem::path& path) {
    Result result;
    const engine::FileRead file = engine::readRegularFile(path, MAX_FILE_BYTES);
    if (!file) {
        result.fault = "missing or unreadable: it " + file.reason;
        return result;
    }
    return parse(*file.bytes, path.string());
}

GameDataLoader::Result GameDataLoader::parse(std::string_view text, std::string_view origin) {
    Result result;
    // The parsed text lives only as long as this call: the tables keep typed rows.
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
    // All required tables are checked before any row is read, so a file that lacks one gives a
    // single fault and no row warnings.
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
    // Filled locally and handed over at the end. A name added to TABLE_NAMES also needs its own
    // readTable call here, or it would be required but never read.
    GameDataTables tables;
    readTable(result, origin, "ItemTable", (*parsed)["ItemTable"], tables.itemData);
    readTable(result, origin, "SkillsTable", (*parsed)["SkillsTable"], tables.skillsData);
    readTable(result, origin, "TalentsTable", (*parsed)["TalentsTable"], tables.talentsData);
    readTable(result, origin, "BlueprintsTable", (*parsed)["BlueprintsTable"], tables.blueprintsData);
    readTable(result, origin, "RunesTable", (*parsed)["RunesTable"], tables.runesData);
    // Extra tables do no harm to the load: each is skipped with a warning.
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (std::find(TABLE_NAMES.begin(), TABLE_NAMES.end(), it.key()) != TABLE_NAMES.end()) continue;
        std::string line = std::string(origin) + ": unknown table \"" + it.key() + "\"";
        engine::log(line);
        result.warnings.push_back(std::move(line));
    }
    result.tables = std::move(tables);
    return result;
}

// Finds the highest item ID strictly between 11001 and 12000. IDs 10500, 11040 and 12000 give
// 11040; an empty table, or one with nothing in that range, gives 11001.
int GameDataLoader::computeMaxConsumableNum(const RowTable<ItemRow>& itemTable) {
    int maxNum = 11001;
    for (const ItemRow& row : itemTable) {
        if (row.ID > maxNum && row.ID < 12000) maxNum = static_cast<int>(row.ID);
    }
    return maxNum;
}

}  // namespace game
