/*
 * Checks the game data loader in two ways: with small JSON texts written in the tests, and with
 * the real data file. The small texts pin what is refused with a fault, what only costs a warning
 * and which rows are dropped. The real-file tests go through loadRealFile, which fails on a fault,
 * a warning or a logged line, and then compare the rows with the constants and formulas of the
 * tomes, such as ID blocks, affix and rune numbers and translated texts. The last test runs its
 * load in a child process, because a missing file ends the program.
 */
#include "game/globals/GameDataLoader.h"

#include "game/globals/GameData.h"

#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/tomes/TomeOfRunes.h"

#include "game/tomes/ItemsTestWorld.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace game {
namespace {

using engine::Json;

// Parses strictly: any warning or fault fails the test.
GameDataTables loadRealFile() {
    engine::LogCapture capture;
    auto result = GameDataLoader::loadFile(GameDataLoader::dataFilePath());
    EXPECT_TRUE(result.tables) << result.fault;
    // The streamed message is evaluated only when the check fails, so front() is reached only when
    // the list has an entry.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    // A failed load is already recorded at this point; empty tables let the caller run on without
    // reading an unset optional.
    return result.tables.value_or(GameDataTables{});
}

// An empty duplicates list means both that no key is repeated and that the JSON is valid, because
// fileKeys reports broken text there too.
struct FileKeys {
    std::vector<std::string> tables;      // the top-level keys in file order
    std::vector<std::string> duplicates;  // keys twice inside one table, which a reader would merge
};

// Listens to the parser's key events, since the finished object holds one entry per key and can no
// longer show a repeat. A table named twice appears twice in tables, where comparing with the
// expected list reveals it.
FileKeys fileKeys(const std::string& text) {
    FileKeys out;
    std::map<std::string, std::set<std::string>> seen;
    std::string table;
    Json::parser_callback_t cb = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key) {
            const std::string key = parsed.get<std::string>();
            // Depth 1 is a key of the outermost object, so a table name; depth 2 is a row key
            // inside it. The name is remembered because a depth 2 event brings the row key alone.
            // Fields inside a row come at depth 3 and are passed over.
            if (depth == 1) {
                table = key;
                out.tables.push_back(key);
            }
            // insert() reports false when the key is already in the set. A second "7" under
            // ItemTable becomes ItemTable/7, while a "7" in RunesTable goes into a set of its own.
            if (depth == 2 && !seen[table].insert(key).second) out.duplicates.push_back(table + "/" + key);
        }
        return true;
    };
    // The false argument turns exceptions off, so broken text gives a discarded value to test for
    // instead of a throw.
    const Json parsed = Json::parse(text, cb, false);
    if (parsed.is_discarded()) out.duplicates.push_back("the file is not valid JSON");
    return out;
}

// A complete item row as the file writes one, with one field changed or left out by the caller.
Json fullItemRow(int id) {
    // A row loads only when it is filed under its own ID, so callers repeat id as the text key,
    // apart from the case that files 6 under "5".
    return Json{{"ID", id}, {"itemName", "HELMET_1"}, {"itemBaseName", "HELMET_1"}, {"fileName", "helmet_1"},
                {"itemType", "armour"}, {"itemArmourType", "helmet"}, {"itemWeaponType", "---"},
                {"itemMiscType", "---"}, {"itemSlot", "head"}, {"itemLevel", 1}, {"itemRarity", "common"},
                {"itemGoldCost", 0}, {"itemStarCost", 0}, {"itemPowerOrbCost", 0}, {"itemMaxQty", 1},
                {"itemEquippable", true}, {"availableInShop", true}, {"offsetPos", "0,0"}, {"twoHands", false},
                {"noveltyItem", false}, {"allowHair", false}, {"itemSkill", 0}, {"runeID", 0}, {"itemPrefix", 0},
                {"itemSuffix", 0}, {"alignmentValue", 0}, {"maxUses", 0}, {"sfxName", ""}};
}

// The other four tables are present but empty, so the outcome depends on the items alone.
std::string withItems(const Json& items) {
    return R"({"ItemTable":)" + items.dump() +
           R"(,"SkillsTable":{},"TalentsTable":{},"BlueprintsTable":{},"RunesTable":{}})";
}

// A fault leaves no tables at all, whereas a warning leaves them usable. Warnings are counted both
// in the result and on the console, and the two counts must agree.
TEST(GameDataFile, LoaderFaultsAndWarnings) {
    const std::string tables = R"("SkillsTable":{},"TalentsTable":{},"BlueprintsTable":{},"RunesTable":{})";
    struct Case {
        std::string text;
        std::string fault;  // empty: loads
        std::size_t warnings;
        const char* why;
    } cases[] = {
        {"{\"ItemTable\":{}," + tables + "}", "", 0, "five empty tables load"},
        {"{not json", "not valid JSON", 0, "broken text"},
        {"[1,2]", "not a JSON object", 0, "an array"},
        {"{\"ItemTable\":{\"7\":{\"ID\":1e999}}," + tables + "}", "number overflow", 0, "a number beyond a double"},
        {"{\"ItemTable\":" + std::string(90000, '[') + std::string(90000, ']') + "," + tables + "}",
         "nested deeper than 64 levels", 0, "nesting that would overflow the stack"},
        {"{" + tables + "}", "\"ItemTable\" is missing", 0, "a missing table"},
        {"{\"ItemTable\":[]," + tables + "}", "\"ItemTable\" is not an object", 0, "a table of the wrong kind"},
        {"{\"ItemTable\":{\"5\":{\"ID\":6}}," + tables + "}", "", 1, "an ID that differs from its key"},
        {"{\"ItemTable\":{\"x\":{\"ID\":1},\"7\":3}," + tables + "}", "", 3,
         "a key that is no number and a row that is no object"},
    };
    // The row with ID 6 under "5" also lacks its other fields, yet one warning is expected: a row
    // with the wrong identity is dropped before missing fields are counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture capture;
        auto result = GameDataLoader::parse(c.text, "test.json");
        if (c.fault.empty()) {
            EXPECT_TRUE(result.tables) << result.fault;
        } else {
            EXPECT_FALSE(result.tables);
            EXPECT_NE(result.fault.find(c.fault), std::string::npos) << result.fault;
        }
        EXPECT_EQ(result.warnings.size(), c.warnings);
        EXPECT_EQ(capture.lines().size(), c.warnings) << "each warning is also a console line";
    }
    auto missing = GameDataLoader::loadFile("/nonexistent/corvalon3_data.json");
    EXPECT_FALSE(missing.tables);
    const std::string line = GameDataLoader::faultLine("/nonexistent/corvalon3_data.json", missing.fault);
    EXPECT_NE(line.find("corvalon3_data.json"), std::string::npos);
    EXPECT_NE(line.find("missing"), std::string::npos);

    // Not a file, or far larger than the real one: refused with the reason, never read whole.
    harness::HeadlessWorld world;
    const std::filesystem::path folder = world.dataDir() / "folder.json";
    const std::filesystem::path huge = world.dataDir() / "huge.json";
    std::filesystem::create_directory(folder);
    { std::ofstream(huge.string()); }
    // One byte over the limit is the smallest size that must be refused. Resizing needs an
    // existing file, so an empty one is created and closed first.
    std::filesystem::resize_file(huge, GameDataLoader::MAX_FILE_BYTES + 1);
    // /dev/zero can be opened but has no end, so a loader that read first and checked afterwards
    // would not return.
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {folder, "is a folder"}, {"/dev/zero", "is not a regular file"}, {huge, "is larger than"}};
    for (const auto& [path, reason] : refused) {
        SCOPED_TRACE(path.string());
        const auto result = GameDataLoader::loadFile(path);
        EXPECT_FALSE(result.tables);
        EXPECT_NE(result.fault.find(reason), std::string::npos) << result.fault;
    }
}

// Every field of a row is read once, as its kind; the rows that load are what the game sees.
TEST(GameDataFile, LoaderReadsEveryFieldStrictly) {
    // The variants start from a complete row 7 and bend it in one way each, so a warning can be
    // traced to its cause. Here whole numbers are written as JSON reals, which is accepted: 3.0 is
    // read as 3.
    Json real = fullItemRow(7);
    real["ID"] = 7.0;
    real["itemLevel"] = 3.0;
    Json missing = fullItemRow(7);
    missing.erase("twoHands");
    Json textAsNumber = fullItemRow(7);
    textAsNumber["itemName"] = 5;
    Json flagAsNumber = fullItemRow(7);
    flagAsNumber["availableInShop"] = 1;
    Json fractional = fullItemRow(7);
    fractional["itemLevel"] = 2.5;
    Json unknown = fullItemRow(7);
    unknown["itemColour"] = "red";
    struct Case {
        Json row;
        std::size_t warnings;
        const char* why;
    } cases[] = {
        {fullItemRow(7), 0, "a complete row"},
        {real, 0, "whole numbers written as reals"},
        {missing, 1, "a missing field"},
        {textAsNumber, 1, "a number where text belongs"},
        {flagAsNumber, 1, "a number where true or false belongs"},
        {fractional, 1, "a fraction where a whole number belongs"},
        {unknown, 1, "a field no reader knows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture capture;
        auto result = GameDataLoader::parse(withItems(Json{{"7", c.row}}), "test.json");
        // ASSERT is used here and for the row count because the lines below dereference the tables
        // and the row.
        ASSERT_TRUE(result.tables) << result.fault;
        EXPECT_EQ(result.warnings.size(), c.warnings);
        ASSERT_EQ(result.tables->itemData.size(), 1u) << "a row with a bad field still loads";
        const ItemRow& row = *result.tables->itemData.find(7);
        // The expected values are derived from the case's own row. A const Json must not be
        // indexed with an absent key, so the case with a missing field leaves out twoHands, which
        // is not looked up here.
        EXPECT_EQ(row.itemName, c.row["itemName"].is_string() ? "HELMET_1" : "") << "a bad field keeps its default";
        // Level 3.0 gives 3. The fraction 2.5 is refused and the default 1 stays, which is also
        // the level the other rows carry.
        EXPECT_EQ(row.itemLevel, c.row["itemLevel"] == 3.0 ? 3 : 1);
        EXPECT_TRUE(row.itemEquippable);
        // A flag written as 1 is not taken for true; the field stays false.
        EXPECT_EQ(row.availableInShop, c.row["availableInShop"].is_boolean());
    }
    // A row whose identity is wrong is left out, not read under another number.
    auto result = GameDataLoader::parse(withItems(Json{{"5", fullItemRow(6)}, {"8", fullItemRow(8)}}), "test.json");
    ASSERT_TRUE(result.tables);
    // The row with ID 6 under "5" is found under neither number, while its neighbour 8 still
    // loads.
    EXPECT_FALSE(result.tables->itemData.contains(5));
    EXPECT_FALSE(result.tables->itemData.contains(6));
    EXPECT_TRUE(result.tables->itemData.contains(8));
    engine::LogCapture capture;
    auto extra = GameDataLoader::parse(R"({"ItemTable":{},"SkillsTable":{},"TalentsTable":{},)"
                                       R"("BlueprintsTable":{},"RunesTable":{},"ShopTable":{}})",
                                       "test.json");
    ASSERT_TRUE(extra.tables);
    EXPECT_EQ(extra.warnings.size(), 1u) << "an unknown table is named";
}

TEST(GameDataFile, LargestConsumable) {
    auto table = [](std::initializer_list<std::int64_t> ids) {
        RowTable<ItemRow> t;
        for (auto id : ids) {
            ItemRow row;
            row.ID = id;
            t.add(row);
        }
        return t;
    };
    struct Case {
        RowTable<ItemRow> table;
        int expected;
        const char* why;
    } cases[] = {
        {table({11001, 11020, 12000, 14001}), 11020, "larger IDs after it do not count"},
        {table({1001, 12005}), 11001, "no consumable above 11001"},
        {table({11999, 11005}), 11999, "table order does not matter for the largest"},
        {table({}), 11001, "an empty table"},
    };
    // The cases fix the block as 11001 to 11999: 11999 counts, 12000 and 14001 do not. With
    // nothing in the block the result is 11001, not 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GameDataLoader::computeMaxConsumableNum(c.table), c.expected);
    }
}

TEST(GameDataFile, RealFileLoadsStrictlyWithoutDuplicates) {
    const auto t = loadRealFile();
    EXPECT_FALSE(t.itemData.empty());
    EXPECT_EQ(t.blueprintsData.size(), 145u);
    EXPECT_EQ(t.runesData.size(), 48u);
    // The text is read a second time because the loaded tables no longer show repeated keys or the
    // order of tables in the file.
    auto text = engine::readFile(GameDataLoader::dataFilePath());
    ASSERT_TRUE(text);
    const FileKeys keys = fileKeys(*text);
    EXPECT_EQ(keys.duplicates, std::vector<std::string>{});
    EXPECT_EQ(keys.tables, (std::vector<std::string>{"ItemTable", "SkillsTable", "TalentsTable",
                                                     "BlueprintsTable", "RunesTable"}));
    // EveryNamedItemHasItsRow ends its loop at the same number, so adding a consumable after 11028
    // means changing both.
    EXPECT_EQ(GameDataLoader::computeMaxConsumableNum(t.itemData), 11028);
}

TEST(GameDataFile, ItemRowsHaveWhatTheirReadersNeed) {
    const auto t = loadRealFile();
    const std::set<std::string> types = {"armour", "weapon", "magic"};
    const std::set<std::string> armourKinds = {"helmet", "breastplate", "pants", "shoulderguard",
                                               "armguard", "boot", "shield", "cape"};
    const std::set<std::string> weaponKinds = {"sword", "axe", "polearm", "club", "bow", "gun", "sonic", "wand"};
    const std::set<std::string> magicKinds = {"potion", "blueprint", "rune", "---"};
    const std::set<std::string> rarities(TomeOfArtefacts::allRarities.begin(), TomeOfArtefacts::allRarities.end());
    std::set<std::string> slots;
    for (const auto& s : ItemTypes::itemSlotsTable) slots.insert(std::string(s.second));
    // Indexed by the thousands of an armour ID: 3005 / 1000 = 3 gives pants. The blocks start at
    // 1000, so index 0 is a filler.
    const char* kindByBlock[] = {"", "helmet", "breastplate", "pants", "shoulderguard",
                                 "armguard", "boot", "shield", "cape"};
    // Each field's presence and kind is the loader's to check (loadRealFile fails on a warning).
    for (const ItemRow& row : t.itemData) {
        SCOPED_TRACE("item " + std::to_string(row.ID));
        const auto id = row.ID;
        const std::string& type = row.itemType;
        EXPECT_TRUE(types.count(type));
        EXPECT_TRUE(rarities.count(row.itemRarity));
        EXPECT_GE(row.itemLevel, 1);
        EXPECT_LE(row.itemLevel, 80);
        EXPECT_GE(row.itemMaxQty, 1);
        const auto gold = row.itemGoldCost;
        EXPECT_GE(gold, 0);
        if (row.availableInShop) {
            EXPECT_FALSE(gold >= 1 && gold <= 10) << "a table price of 1 to 10 gold forces a restock";
            EXPECT_NE(row.itemRarity, "legendary") << "a legendary row would never be stocked";
        }
        EXPECT_FALSE(row.itemBaseName.empty());
        // A row fills the kind field that belongs to its type and leaves the other two at "---".
        if (type == "armour") {
            EXPECT_EQ(row.itemWeaponType, "---");
            EXPECT_EQ(row.itemMiscType, "---");
            EXPECT_EQ(row.itemArmourType, kindByBlock[id / 1000]) << "the armour formula reads the block";
            EXPECT_TRUE(slots.count(row.itemSlot));
        } else if (type == "weapon") {
            EXPECT_EQ(row.itemArmourType, "---");
            EXPECT_EQ(row.itemMiscType, "---");
            EXPECT_TRUE(weaponKinds.count(row.itemWeaponType));
            EXPECT_GE(id, 10000);
            EXPECT_LT(id, 10800);
            EXPECT_EQ(row.itemSlot, "main_hand");
            // Comparing the two conditions checks both directions: 10701 has to be unique, and
            // 10650 must not be.
            EXPECT_EQ(row.itemRarity == "unique", id > 10700) << "unique weapons fill their own block";
        } else {
            EXPECT_EQ(row.itemArmourType, "---");
            EXPECT_EQ(row.itemWeaponType, "---");
            EXPECT_TRUE(magicKinds.count(row.itemMiscType));
        }
        if (id >= 11001 && id < 12000) {
            EXPECT_EQ(row.itemMiscType, "potion");
            // Potion and skill are tied by number: item 11005 belongs to skill 11005 - 11000 +
            // 3000 = 3005. The link is checked from both ends.
            const SkillRow* skill = t.skillsData.find(id - 11000 + 3000);
            ASSERT_TRUE(skill);
            EXPECT_EQ(skill->itemID, id) << "the potion's skill names it back";
            EXPECT_EQ(row.itemSkill, id - 11000 + 3000) << "item 11000+n drinks skill 3000+n";
            EXPECT_GT(gold, 10);
        }
    }
}

TEST(GameDataFile, EveryNamedItemHasItsRow) {
    const auto t = loadRealFile();
    std::vector<int> named = {14001, 14002, 15002, 15003, 1200, 1201, 1202, 2201, 2202, 2204,
                              10001, 10101, 10301, 10401};
    for (int kind = 1; kind <= 8; ++kind)
        for (int n = 1; n <= TomeOfArtefacts::maxArmourSets; ++n) named.push_back(kind * 1000 + n);
    for (const auto& w : ItemTypes::weaponIDs) named.push_back(w.value);
    for (int id = TomeOfArtefacts::minConsumableNum; id <= 11028; ++id) named.push_back(id);
    for (int id : named) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(t.itemData.contains(id));
    }
    // The weapon rows carry the kind their block stands for.
    const std::map<int, std::string> blockKinds = {{100, "sword"}, {101, "axe"}, {102, "polearm"},
        {103, "club"}, {104, "bow"}, {105, "gun"}, {106, "sonic"}};
    for (const auto& w : ItemTypes::weaponIDs) {
        // The unique weapons above 10700 have no entry in blockKinds, and at() would throw for
        // 10701 / 100 = 107.
        if (w.value > 10700) continue;
        const ItemRow* row = t.itemData.find(w.value);
        ASSERT_TRUE(row) << w.key;
        EXPECT_EQ(row->itemWeaponType, blockKinds.at(w.value / 100)) << w.key;
    }
    // Breastplates rise in level in table order, so the armour suggestion walk stops in the right set.
    std::int64_t last = 0;
    // Equal neighbours pass, a drop in level does not. last starts at 0, below the lowest level a
    // row may have, so the first row passes.
    for (int n = 1; n <= 24; ++n) {
        const ItemRow* row = t.itemData.find(2000 + n);
        ASSERT_TRUE(row) << n;
        const auto level = row->itemLevel;
        EXPECT_GE(level, last);
        last = level;
    }
}

// Every trading shop finds several rows within its level window at every stock level.
TEST(GameDataFile, EveryShopHasStockAtEveryLevel) {
    const auto t = loadRealFile();
    // kind is matched with a row's itemType, and subKinds with the kind field that goes with that
    // type.
    struct Shop {
        const char* name;
        std::string kind;
        std::set<std::string> subKinds;
    } shops[] = {
        {"BORS", "weapon", {"axe", "polearm"}},
        {"BRUNHILDA", "weapon", {"club"}},
        {"CYCLADIAN", "armour", {"armguard", "breastplate", "shoulderguard"}},
        {"FATHER_PAINBRINGER", "weapon", {"gun", "bow"}},
        {"FOREST_BRAT", "armour", {"boot", "pants"}},
        {"HECHAOS", "armour", {"helmet", "cape", "shield"}},
        {"MR_MUJI", "weapon", {"sword"}},
        {"LFK", "magic", {"potion", "blueprint", "rune"}},
        {"GABS_DEEJ", "weapon", {"sonic"}},
    };
    for (const auto& shop : shops) {
        for (int stockLevel = 2; stockLevel <= 81; ++stockLevel) {
            // The window widens with the stock level. At level 2, v is 6 + ceil(0.6) = 7, so rows
            // up to level 9 count and the lower limit of 2 - 17.5 excludes nothing. At level 81, v
            // is 6 + ceil(24.3) = 31, which gives 3.5 to 112.
            const double v = 6 + std::ceil(stockLevel * 0.3);
            int rows = 0;
            for (const ItemRow& row : t.itemData) {
                if (!row.availableInShop || row.itemType != shop.kind) continue;
                const std::string& sub = shop.kind == "armour"   ? row.itemArmourType
                                         : shop.kind == "weapon" ? row.itemWeaponType
                                                                 : row.itemMiscType;
                if (!shop.subKinds.count(sub)) continue;
                const double level = static_cast<double>(row.itemLevel);
                if (level > stockLevel + v) continue;
                // Magic items have no lower limit, so a low-level potion or rune still counts at a
                // high stock level.
                if (shop.kind != "magic" && level < stockLevel - 2.5 * v) continue;
                ++rows;
            }
            EXPECT_GE(rows, 2) << shop.name << " at stock level " << stockLevel;
        }
    }
}

TEST(GameDataFile, BlueprintAndRuneRows) {
    const auto t = loadRealFile();
    const auto& affixes = TomeOfBlueprints::affixes();
    ASSERT_EQ(affixes.size(), 145u);
    const char* stats[] = {"strength", "vitality", "charisma", "intellect", "agility", "stamina", "attack", "defence"};
    std::size_t i = 0;
    for (const BlueprintRow& row : t.blueprintsData) {
        SCOPED_TRACE("blueprint " + std::to_string(row.ID));
        // Has to come before the index is used and raised; one row too many stops the test here
        // instead of reading past the affix list.
        ASSERT_LT(i, affixes.size());
        const auto& affix = affixes[i++];
        EXPECT_EQ(row.ID, affix.id) << "rows in identifier order";
        EXPECT_EQ(row.prefix, affix.prefix);
        EXPECT_EQ(row.suffix, affix.suffix);
        EXPECT_GE(row.itemTier, 1);
        EXPECT_LE(row.itemTier, 10);
        if (affix.id < 180) {
            // Ten IDs belong to each stat, from 100 up: (137 - 100) / 10 = 3 gives intellect, and
            // 179 gives 7, defence. From 180 on, an affix names a talent instead.
            EXPECT_EQ(row.statAffected, stats[(affix.id - 100) / 10]);
            EXPECT_EQ(row.talentID, 0);
        } else {
            EXPECT_EQ(row.statAffected, "---");
            EXPECT_TRUE(t.talentsData.contains(row.talentID)) << "talent " << row.talentID << " has no row";
        }
    }
    for (const RuneRow& row : t.runesData) {
        SCOPED_TRACE("rune " + std::to_string(row.ID));
        EXPECT_EQ(TomeOfRunes::runeID(row.element, row.itemTier), row.ID);
        ASSERT_FALSE(row.itemName.empty());
        // Turns the last character into its value, '8' - '0' = 8, which fits single-digit tiers.
        // back() needs a name that is not empty, hence the ASSERT before it.
        EXPECT_EQ(row.itemName.back() - '0', row.itemTier) << "the name ends in the tier digit";
    }
    ASSERT_FALSE(t.runesData.empty());
    EXPECT_EQ(t.runesData.at(t.runesData.size() - 1).ID, 147)
        << "the last key, never drawn, is the tier-8 poison rune";
}

// Builds an item of every kind and rarity, names and describes it, and finds no key without text.
TEST(GameDataFile, ItemTextsHaveNoMissingKeys) {
    // The texts built below are thrown away. Building them looks up keys, the translation table
    // remembers those it could not find, and the last check demands that this list is empty.
    testing::ItemsTestWorld world(17, 60);
    const auto t = loadRealFile();
    for (const ItemRow& row : t.itemData)
        ASSERT_TRUE(engine::translation().has(row.itemBaseName)) << row.itemBaseName;
    for (const BlueprintRow& row : t.blueprintsData) {
        EXPECT_TRUE(engine::translation().has(row.prefix)) << row.prefix;
        EXPECT_TRUE(engine::translation().has(row.suffix)) << row.suffix;
    }
    const int samples[] = {1003, 2003, 3003, 4003, 5003, 6003, 7003, 8003, 10005, 10103, 10203,
                           10303, 10403, 10503, 10603, 10701, 11001, 14001, 14002, 15002};
    const std::optional<int> levels[] = {std::nullopt, 10, 24, 40, 56};
    for (int id : samples) {
        for (const auto& level : levels) {
            SCOPED_TRACE(id);
            // Made anew for each level, because makeRareItem and the lines below change the item.
            auto item = world.item(id);
            ASSERT_TRUE(item);
            if (level) TomeOfArtefacts::makeRareItem(*item, id == 14001, std::nullopt, *level);
            (void)TomeOfArtefacts::getItemDesc(*item);
            (void)TomeOfArtefacts::getItemDesc(*item, true);
            // The alignment is set before the name is built again from the same prefix and suffix,
            // so the new name and description are made with the negative value.
            item->alignmentValue = -1;
            item->setItemName(item->itemPrefix, item->itemSuffix);
            (void)TomeOfArtefacts::getItemDesc(*item);
        }
    }
    for (const auto& p : TomeOfRunes::prefixes) {
        if (auto rune = TomeOfRunes::getRune(p.value)) (void)TomeOfRunes::getRuneSummary(p.value);
        (void)TomeOfRunes::getRuneSummary(p.value, true);
    }
    for (int kind = 1; kind < 27; ++kind) (void)engine::tr(std::string(TomeOfPalettes::skinShaderKey(kind)));
    // Has to stay last, as it covers only the lookups made before it.
    EXPECT_EQ(engine::translation().missingKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameDataFileDeathTest, MissingFileStopsTheGame) {
    // In this style the child starts the test program afresh instead of going on from a plain
    // fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child, so the changed variable does not reach other tests. It must
    // exit with EXIT_FAILURE; returning normally or dying from a signal fails the test.
    EXPECT_EXIT(
        {
            ::setenv("CORVALON3_RESOURCES", "/nonexistent-corvalon3-resources", 1);
            GameData game;
            game.loadDatabase();
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
}  // namespace game
