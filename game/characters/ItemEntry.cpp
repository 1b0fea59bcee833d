/*
 * Turns a stored item entry into an ItemEntry and back through one shared table, which ties each
 * stored name to a member and, for most, to the values it may take. Reading starts from a default
 * entry and loads the table's fields over it, so the defaults in the struct decide what a missing
 * field means. Saving runs the same table over an empty object.
 */
#include "game/characters/ItemEntry.h"

#include "game/globals/SaveSlots.h"

#include <array>
#include <string_view>

namespace game {

namespace {

using slots::Whole;

constexpr Whole ITEM_NUM{0, 99999};
constexpr Whole QUANTITY{0, 9999};
constexpr std::array<std::string_view, 6> RARITIES = {"common", "uncommon", "rare", "epic", "legendary", "unique"};

const SaveSlots<ItemEntry>& entrySlots() {
    using E = ItemEntry;
    // Built on the first call and reused afterwards; it holds names, members and limits, never an
    // entry's data.
    static const SaveSlots<ItemEntry> table = {
        // Only looked up in the item table: a number the table lacks is skipped, never bent.
        {"ID", &E::ID},
        {"itemSkill", &E::itemSkill, ITEM_NUM},
        {"itemPrefix", &E::itemPrefix, ITEM_NUM},
        {"itemSuffix", &E::itemSuffix, ITEM_NUM},
        {"itemCurrentQty", &E::itemCurrentQty, QUANTITY},
        {"itemMaxQty", &E::itemMaxQty, QUANTITY},
        {"itemEquipped", &E::itemEquipped},
        {"inAltHand", &E::inAltHand},
        {"runeID", &E::runeID, ITEM_NUM},
        {"itemRarity", &E::itemRarity, slots::OneOf{RARITIES}},
        {"itemLevel", &E::itemLevel, Whole{1, 1000}},
        {"alignmentValue", &E::alignmentValue, Whole{-1000, 1000}},
        {"uniqueItemID", &E::uniqueItemID, Whole{0, 9999999}},
    };
    return table;
}

}  // namespace

ItemEntry ItemEntry::read(const engine::Json& stored, const LoadGuard& guard) {
    ItemEntry e;
    entrySlots().load(e, stored, guard);
    return e;
}

engine::Json ItemEntry::stored() const {
    engine::Json out = engine::Json::object();
    entrySlots().save(*this, out);
    return out;
}

}  // namespace game
