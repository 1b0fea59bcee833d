#pragma once

// Runes: elemental enchantments of tiers 1 to 8 (identifiers 100 to 147). Set into an item they
// add bonus damage and, for the four magical elements, a chance to inflict the element's effect.
// Rows come from the game-data file's rune table of the current game.

#include "game/globals/GameDataRows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InventoryItem;

class TomeOfRunes {
public:
    using RuneRow = game::RuneRow;

    struct RuneID {
        std::string_view key;  // element and tier digit, also the word a carrying item shows
        int value;
    };
    static const std::array<RuneID, 48> prefixes;
    [[nodiscard]] static int runeID(std::string_view element, int tier);  // 0 when unknown

    // Key cache of the current table, rebuilt by every draw.
    static void initRunes();

    [[nodiscard]] static RuneRow getRuneByTier(int lowestTier = 1, int highestTier = 9,
                                               bool sonicAllowed = true);
    [[nodiscard]] static std::optional<RuneRow> getRune(std::int64_t id);
    [[nodiscard]] static std::string getRuneName(std::int64_t id);
    [[nodiscard]] static std::optional<int> getRuneItemTier(std::int64_t id);
    [[nodiscard]] static std::string getRuneRarity(std::int64_t id, std::string_view magicKind);

    struct RuneAmt {
        int bonusDamage = 0;
        int effectChance = 0;
    };
    [[nodiscard]] static RuneAmt getRuneAmt(const RuneRow& row, bool talent = false);
    [[nodiscard]] static std::string getRuneSummary(std::int64_t id, bool shortForm = false);
    // The display name of an item carrying the rune; the item's own name when no row matches.
    [[nodiscard]] static std::string getInvItemRuneName(const InventoryItem& item, std::int64_t id);
    // With an item: that item's display name. Without: names the row and returns its runeName.
    static std::string createRunicName(RuneRow& row, const InventoryItem* item = nullptr);
    [[nodiscard]] static bool isSonicRune(std::int64_t id);
};

}  // namespace game
