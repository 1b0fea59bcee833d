#pragma once

// What a saved item carries beyond its item-table row: the backpack's and the shops' entries
// are read and written through one slot table, so an entry's fields cannot drift between the
// two ways. The item itself is made from its row first and then takes the entry
// (InventoryItem::takeEntry), which applies the rules of a loaded item.

#include "game/globals/LoadGuard.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ItemEntry {
    std::int64_t ID = -1;  // -1: the entry names no item
    std::int64_t itemSkill = 0;
    std::int64_t itemPrefix = 0;
    std::int64_t itemSuffix = 0;
    std::int64_t itemCurrentQty = 0;
    std::int64_t itemMaxQty = 0;
    bool itemEquipped = false;
    bool inAltHand = false;
    std::int64_t runeID = 0;
    std::optional<std::string> itemRarity;  // none: the entry gave no rarity
    std::int64_t itemLevel = 1;
    std::int64_t alignmentValue = 0;
    std::int64_t uniqueItemID = 0;

    // Any stored value; what does not fit a field leaves it as above, with one line each.
    [[nodiscard]] static ItemEntry read(const engine::Json& stored, const LoadGuard& guard);
    [[nodiscard]] engine::Json stored() const;

    [[nodiscard]] bool operator==(const ItemEntry&) const = default;
};

}  // namespace game
