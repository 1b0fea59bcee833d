/*
 * Looks up, draws and names runes in the current game's rune table. Lookups by identifier go
 * through findRow, which hands out a pointer into the shared table, so naming a row through
 * createRunicName changes what later readers of that row see. A draw first refreshes maxRunes,
 * then samples rows until one fits the wanted tiers. Amounts, rarity and summaries are worked out
 * from the row's tier and element on each call. With no game loaded, table lookups find nothing
 * and callers get an empty or default answer.
 */
#include "game/tomes/TomeOfRunes.h"

#include "game/characters/InventoryItem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <cctype>

namespace game {

namespace {

RowTable<RuneRow>* currentTable() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? &game->runesData : nullptr;
}

// The pointer leads into the live table, so writes through it last; it is null both for an unknown
// identifier and when there is no game.
RuneRow* findRow(std::int64_t id) {
    RowTable<RuneRow>* table = currentTable();
    return table ? table->find(id) : nullptr;
}

// Reads the tier from the last character only, so "FIRE_3" gives 3, and a name that is empty or
// ends in a letter gives 0. The cast to unsigned char is needed because isdigit is undefined for
// negative values.
int tierDigit(const std::string& itemName) {
    if (itemName.empty() || !std::isdigit(static_cast<unsigned char>(itemName.back()))) return 0;
    return itemName.back() - '0';
}

// Writes the shown name and picture into the shared row as well, as every reader expects.
TomeOfRunes::RuneRow nameRow(RuneRow& row) {
    TomeOfRunes::createRunicName(row);
    return row;
}

// The index of a random key. The table's last key is never drawn; a table of one key gives
// its only row instead of dividing by zero.
std::size_t randomKeyIndex(int maxRunes) {
    if (maxRunes <= 0) return 0;
    return engine::rng().next() % static_cast<std::uint32_t>(maxRunes);
}

}  // namespace

// Identifiers come in two blocks: tiers 1 to 5 fill 100 to 129, five per element, and tiers 6 to 8
// fill 130 to 147, three per element. One offset per element plus the tier is therefore not
// enough: FIRE_5 is 114 but FIRE_6 is 136.
const std::array<TomeOfRunes::RuneID, 48> TomeOfRunes::prefixes = {{
    {"PHYSICAL_1", 100}, {"PHYSICAL_2", 101}, {"PHYSICAL_3", 102}, {"PHYSICAL_4", 103},
    {"PHYSICAL_5", 104}, {"SONIC_1", 105}, {"SONIC_2", 106}, {"SONIC_3", 107}, {"SONIC_4", 108},
    {"SONIC_5", 109}, {"FIRE_1", 110}, {"FIRE_2", 111}, {"FIRE_3", 112}, {"FIRE_4", 113},
    {"FIRE_5", 114}, {"FROST_1", 115}, {"FROST_2", 116}, {"FROST_3", 117}, {"FROST_4", 118},
    {"FROST_5", 119}, {"LIGHTNING_1", 120}, {"LIGHTNING_2", 121}, {"LIGHTNING_3", 122},
    {"LIGHTNING_4", 123}, {"LIGHTNING_5", 124}, {"POISON_1", 125}, {"POISON_2", 126},
    {"POISON_3", 127}, {"POISON_4", 128}, {"POISON_5", 129},
    {"PHYSICAL_6", 130}, {"PHYSICAL_7", 131}, {"PHYSICAL_8", 132}, {"SONIC_6", 133},
    {"SONIC_7", 134}, {"SONIC_8", 135}, {"FIRE_6", 136}, {"FIRE_7", 137}, {"FIRE_8", 138},
    {"FROST_6", 139}, {"FROST_7", 140}, {"FROST_8", 141}, {"LIGHTNING_6", 142},
    {"LIGHTNING_7", 143}, {"LIGHTNING_8", 144}, {"POISON_6", 145}, {"POISON_7", 146},
    {"POISON_8", 147}}};

int TomeOfRunes::runeID(std::string_view element, int tier) {
    const std::string key = engine::utf8::asciiUpper(element) + "_" + std::to_string(tier);
    for (const auto& r : prefixes)
        if (r.key == key) return r.value;
    return 0;
}

// Stores the row count less one, so an empty table gives -1, which makes getRuneByTier skip its
// draws.
void TomeOfRunes::initRunes() {
    if (GameData* game = GlobalVars::get().gameData.get())
        game->maxRunes = static_cast<int>(game->runesData.size()) - 1;
}

// Draws with rejection: up to 75 random rows are tried and the first that fits is named and
// returned as a copy. A range that few or no rows meet can use up the tries, so the result is not
// sure to lie within the requested tiers.
TomeOfRunes::RuneRow TomeOfRunes::getRuneByTier(int lowestTier, int highestTier, bool sonicAllowed) {
    initRunes();
    RowTable<RuneRow>* table = currentTable();
    const int maxRunes = table ? GlobalVars::get().gameData->maxRunes : -1;
    if (table && maxRunes >= 0) {
        for (int tries = 0; tries < 75; ++tries) {
            // The key cache was just rebuilt from this table: a key's place is its row's place.
            RuneRow& row = *(table->begin() + static_cast<std::ptrdiff_t>(randomKeyIndex(maxRunes)));
            if (row.ID != 0 && row.itemTier >= lowestTier && row.itemTier <= highestTier &&
                (sonicAllowed || !isSonicRune(row.ID)))
                return nameRow(row);
        }
    }
    // The last resorts ignore the tier range: first row 100, then a row built by hand, so the
    // caller gets a usable rune even without a table.
    if (RuneRow* first = findRow(100)) return nameRow(*first);
    RuneRow fallback{100, 1, "PHYSICAL_1", "physical", {}, {}};
    createRunicName(fallback);
    return fallback;
}

std::optional<TomeOfRunes::RuneRow> TomeOfRunes::getRune(std::int64_t id) {
    if (RuneRow* row = findRow(id)) return nameRow(*row);
    return std::nullopt;
}

std::string TomeOfRunes::getRuneName(std::int64_t id) {
    RuneRow* row = findRow(id);
    if (!row) return "NONE";
    // A name already in the row is reused; the first request for an unnamed row builds it and
    // leaves it in the table.
    return row->runeName.empty() ? nameRow(*row).runeName : row->runeName;
}

std::optional<int> TomeOfRunes::getRuneItemTier(std::int64_t id) {
    if (const RuneRow* row = findRow(id)) return row->itemTier;
    return std::nullopt;
}

// Tiers 1 and 2 are uncommon, 3 to 5 rare and 6 upwards epic. A loose rune is common at any tier,
// and an unknown identifier counts as uncommon.
std::string TomeOfRunes::getRuneRarity(std::int64_t id, std::string_view magicKind) {
    if (magicKind == "rune") return "common";
    auto tier = getRuneItemTier(id);
    if (!tier) return "uncommon";
    if (*tier <= 2) return "uncommon";
    if (*tier <= 5) return "rare";
    return "epic";
}

// Physical and sonic runes get twice the figures of the others: at tier 3 they give 24 damage and
// 48 chance, a fire rune 12 and 24.
TomeOfRunes::RuneAmt TomeOfRunes::getRuneAmt(const RuneRow& row, bool /*talent*/) {
    if (row.element == "physical" || row.element == "sonic")
        return {row.itemTier * 8, row.itemTier * 16};
    return {row.itemTier * 4, row.itemTier * 8};
}

std::string TomeOfRunes::getRuneSummary(std::int64_t id, bool shortForm) {
    const RuneRow* found = findRow(id);
    if (!found) return {};
    const RuneRow& row = *found;
    const RuneAmt amt = getRuneAmt(row);
    const std::string damage = "+" + std::to_string(amt.bonusDamage) + " ";
    if (shortForm) return damage + engine::upperText(engine::tr(row.element));
    // One phrase per element: the element declines with "damage" and "effect" in other languages.
    const std::string element = engine::utf8::asciiUpper(row.element);
    std::string text = engine::format(engine::tr("RUNE_BONUS_" + element), {std::to_string(amt.bonusDamage)}) + "\n";
    if (row.element != "physical" && row.element != "sonic")
        text += engine::format(engine::tr("RUNE_EFFECT_" + element), {std::to_string(amt.effectChance)});
    return text;
}

std::string TomeOfRunes::getInvItemRuneName(const InventoryItem& item, std::int64_t id) {
    const RuneRow* found = findRow(id);
    if (!found) return item.itemName;
    RuneRow row = *found;
    return createRunicName(row, &item);
}

std::string TomeOfRunes::createRunicName(RuneRow& row, const InventoryItem* item) {
    const int digit = tierDigit(row.itemName);
    // With an item the function returns before it touches the row; the runeName and fileName
    // writes below happen only without one.
    if (item) {
        const std::string key = engine::utf8::asciiUpper(row.element) + "_" + std::to_string(digit);
        return TitleCase::capitalised(engine::tr(key)) + " " + engine::tr(item->itemBaseName);
    }
    const auto& numerals = TomeOfKnowledge::romanNumerals;
    const std::string numeral =
        digit >= 0 && digit < static_cast<int>(numerals.size()) ? std::string(numerals[digit]) : "";
    row.runeName = engine::format(engine::tr("RUNE_NAME_" + engine::utf8::asciiUpper(row.element)), {numeral});
    row.fileName = "rune_" + engine::utf8::asciiLower(row.itemName);
    return row.runeName;
}

// The two ranges match SONIC_1 to SONIC_5 and SONIC_6 to SONIC_8 in prefixes and must change
// together with that table.
bool TomeOfRunes::isSonicRune(std::int64_t id) {
    return (id >= 105 && id <= 109) || (id >= 133 && id <= 135);
}

}  // namespace game
