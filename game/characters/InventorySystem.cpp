/*
 * Keeps a fighter's backpack: a list of shared item pointers with the newest entry in front, where
 * look-ups scan from the front and so find the newest match first. Additions either raise the
 * quantity of an entry with room or make a new item, which may be equipped at once. Removals take
 * one unit or the whole entry and then refresh the equipped state, which has to agree with the
 * list. Saving writes the items under running numbers, and loading rebuilds them from the item
 * table before it lays the saved values over them.
 */
#include "game/characters/InventorySystem.h"

#include "game/characters/InventorySystemParts.h"
#include "game/globals/LoadGuard.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::member;

namespace {

// Null stands both for a table that is not there and for an unknown id, so callers need one check.
const ItemRow* itemRow(std::int64_t id) {
    const RowTable<ItemRow>* table = RC::itemTable();
    return table ? table->find(id) : nullptr;
}

}  // namespace

InventorySystem::InventorySystem() { clearEquippedItems(); }

// --- set-up and persistence ---

void InventorySystem::setupInventory(GladiatorObject* owner) {
    invOwner = owner;
    clearEquippedItems();
}

// The keys are "0", "1", "2" and so on in list order, newest first. Whatever stood under
// inventoryData before is replaced.
engine::Json& InventorySystem::saveData(engine::Json& data) const {
    engine::Json section = engine::Json::object();
    std::int64_t index = 0;
    for (const auto& item : invItems) item->saveData(section, index++);
    data["inventoryData"] = std::move(section);
    return data;
}

void InventorySystem::loadData(const engine::Json& data) {
    if (invOwner && invOwner->gladiatorID == 1) return;
    const engine::Json* section = &data;
    const GladiatorObject* player = RC::player();
    // In a running multiplayer game, the data for a fighter other than the player is the whole
    // record, with the items one level down. In all other cases the data is the item section
    // itself.
    if (RC::gameInProgress() && RC::isMultiplayer() && invOwner && player &&
        invOwner->uniqueID != player->uniqueID) {
        section = &member(data, "inventoryData");
    }
    loadSection(*section);
}

void InventorySystem::loadSection(const engine::Json& sectionData) {
    if (invOwner && invOwner->gladiatorID == 1) return;
    const engine::Json* section = &sectionData;
    if (!section->is_object()) {
        // Null is accepted silently as "no items"; any other wrong type is logged.
        if (!section->is_null()) engine::log("inventoryData: not a dictionary; no items restored");
        return;
    }
    const LoadGuard guard("inventoryData");
    std::size_t count = 0;
    for (const auto& [key, stored] : section->items()) {
        // Entries are counted before they are checked, so malformed ones use up the limit too: the
        // 501st ends the loop even if some before it were skipped.
        if (++count > 500) {
            guard.warn(key, "is past the 500 entries a backpack can hold; the rest are skipped");
            break;
        }
        if (!stored.is_object() || !stored.contains("ID")) {
            guard.warn(key, "is not an item entry; skipped");
            continue;
        }
        const ItemEntry saved = ItemEntry::read(stored, guard);
        // The saved entry holds just the differences; kind, slot and looks come from the table
        // row, so an id without a row cannot be rebuilt.
        const ItemRow* row = itemRow(saved.ID);
        if (!row) {
            guard.warn(key, "names no item of the item table; skipped");
            continue;
        }
        auto item = std::make_shared<InventoryItem>();
        item->createItem(*row);
        if (isArmourForAutomaton(item->itemType)) continue;
        // The item joins the list before it is equipped, because the look-ups for worn pieces
        // search this list.
        invItems.insert(invItems.begin(), item);
        item->takeEntry(saved);
        // takeEntry has set the equipped flag and the hand by now. A shank is left out, since the
        // call after the loop takes one from its owner, unless that is an arena champion.
        if (item->itemEquipped && item->ID != SHANK_ID) equipItem(item, item->inAltHand);
    }
    confiscateShank();
}

// --- adding and removing ---

bool InventorySystem::isArmourForAutomaton(std::string_view itemType) const {
    // Without an owner nothing is refused.
    return itemType == "armour" && invOwner && invOwner->checkIsAutomaton();
}

InventoryItemPtr InventorySystem::addMadeItem(InventoryItemPtr made, bool equip) {
    invItems.insert(invItems.begin(), made);
    // An item above the owner's level stays in the backpack: level 5 is not equipped at character
    // level 4, but at level 5 it is. The item is returned either way.
    if (equip && invOwner && made->itemLevel <= invOwner->characterLevel) equipItem(made, made->inAltHand);
    return made;
}

InventoryItemPtr InventorySystem::addItemToInventory(const ItemRow& sourceRow, bool equip,
                                                     std::int64_t prefix, std::int64_t suffix,
                                                     std::int64_t runeId) {
    if (isArmourForAutomaton(sourceRow.itemType)) return nullptr;
    const std::int64_t id = sourceRow.ID;
    // Stacking goes by id alone; enchantments, rune and the equip wish matter just when a new
    // entry is made. An item with a maximum of 1 never has room, so each addition makes a new
    // entry, as does a full stack of 5 out of 5.
    for (const auto& item : invItems) {
        if (item->ID == id && item->itemCurrentQty < item->itemMaxQty) {
            item->itemCurrentQty += 1;
            return item;
        }
    }
    auto made = std::make_shared<InventoryItem>();
    made->createItem(sourceRow, prefix, suffix, runeId);
    return addMadeItem(made, equip);
}

InventoryItemPtr InventorySystem::addItemToInventory(const InventoryItem& source, bool equip,
                                                     std::int64_t prefix, std::int64_t suffix,
                                                     std::int64_t runeId) {
    return addItemToInventory(source.toRow(), equip, prefix, suffix, runeId);
}

InventoryItemPtr InventorySystem::addItemToInventoryByID(std::int64_t itemID, std::int64_t prefix,
                                                         std::int64_t suffix, bool altHand,
                                                         std::int64_t runeId, bool doNotEquip) {
    const ItemRow* row = itemRow(itemID);
    if (!row) return nullptr;
    const bool equippable = row->itemEquippable;
    // For the off hand, equipping is held back here and done below, because addMadeItem would
    // choose the hand from the item's own flag.
    auto added = addItemToInventory(*row, !altHand && !doNotEquip && equippable, prefix, suffix, runeId);
    if (added && altHand && !doNotEquip) equipItem(added, true);
    return added;
}

// Looks for a random item in an id range. Each miss also lowers the upper end by one, so the
// search moves towards lower ids and must end: from 10 to 12, three misses bring the end to 9 and
// the answer is false, even if more misses were allowed.
bool InventorySystem::attemptAddItem(std::int64_t lowestID, std::int64_t highestID,
                                     std::int64_t maxMisses, bool altHand) {
    // The player and the champions may also get items that the shop does not offer. Without an
    // owner that right is missing, but so is the level limit.
    const bool special = invOwner && (invOwner->isPlayer || invOwner->checkIsArenaChampion() ||
                                      invOwner->checkIsGrandChampion());
    std::int64_t misses = 0;
    std::int64_t high = highestID;
    while (misses < maxMisses && high >= lowestID) {
        // One branch draws from the whole remaining range, the other from its top two ids, which
        // favours the higher ones.
        const std::int64_t candidate = RC::coinFlip(0.4) ? RC::randomBetween(lowestID, high)
                                                         : RC::randomBetween(high - 1, high);
        const ItemRow* row = itemRow(candidate);
        const bool miss = !row || (!special && !row->availableInShop) ||
                          (invOwner && row->itemLevel > invOwner->characterLevel) ||
                          (altHand && row->twoHands);
        if (miss) {
            ++misses;
            --high;
            continue;
        }
        addItemToInventoryByID(candidate, 0, 0, altHand);
        return true;
    }
    return false;
}

void InventorySystem::addDebugArmourSet(std::int64_t setNum) {
    if (invOwner && invOwner->checkIsAutomaton()) return;
    // The thousands give the kind and the rest the set: set 3 asks for 1003, 2003 and so on up to
    // 7003. Ids missing from the table are passed over.
    for (std::int64_t kind = 1; kind <= 7; ++kind) addItemToInventoryByID(kind * 1000 + setNum);
}

// With a forcedID the first entry of that id is taken. Without one, an entry with the same id and
// enchantments must be carried, and then the first with the same name is taken. False means that
// nothing was changed.
bool InventorySystem::removeItemFromInventory(const InventoryItem& item, bool removeAll,
                                              std::int64_t forcedID) {
    if (forcedID <= 0) {
        const bool carried = std::any_of(invItems.begin(), invItems.end(), [&](const InventoryItemPtr& i) {
            return i->ID == item.ID && i->itemPrefix == item.itemPrefix && i->itemSuffix == item.itemSuffix;
        });
        if (!carried) return false;
    }
    for (auto it = invItems.begin(); it != invItems.end(); ++it) {
        const auto& carried = *it;
        const bool match = forcedID > 0 ? carried->ID == forcedID : carried->itemName == item.itemName;
        if (!match) continue;
        // From a stack of 3 one unit goes and the entry stays with 2; the last unit, or removeAll,
        // takes the whole entry.
        if (carried->itemCurrentQty > 1 && !removeAll) {
            carried->itemCurrentQty -= 1;
        } else {
            // The pointer is copied before the erase, which makes the reference and the iterator
            // invalid; the item is still needed for unequipping. Its quantity of 0 tells other
            // holders of the pointer that it is used up.
            InventoryItemPtr gone = carried;
            gone->itemCurrentQty = 0;
            invItems.erase(it);
            if (gone->itemEquipped) unequipItem(gone, gone->inAltHand);
        }
        updateEquippedItems();
        return true;
    }
    return false;
}

bool InventorySystem::removeItemFromInventoryByName(std::string_view name) {
    auto item = getInventoryItemByName(name);
    // The local pointer keeps the item alive while the call reads it by reference, even after it
    // has left the list.
    return item && removeItemFromInventory(*item);
}

bool InventorySystem::removeItemFromInventoryByID(std::int64_t itemID, bool removeAll) {
    auto item = getInventoryItemByID(itemID);
    return item && removeItemFromInventory(*item, removeAll, itemID);
}

void InventorySystem::clearInventory() {
    invItems.clear();
    clearEquippedItems();
}

void InventorySystem::clearMiscItems() {
    std::erase_if(invItems, [](const InventoryItemPtr& i) { return i->itemType == "magic"; });
    // Items went without unequipItem, so the equipped state is worked out again from what is left.
    updateEquippedItems();
}

void InventorySystem::confiscateShank() {
    // An arena champion keeps its shank; a backpack without an owner does not.
    if (invOwner && invOwner->checkIsArenaChampion()) return;
    // Each shank entry loses one unit of its own (not always the newest entry's).
    bool changed = false;
    // Goes through a copy, because erasing from the list inside the loop would break the
    // iteration.
    const auto carried = invItems;
    for (const auto& item : carried) {
        if (item->ID != SHANK_ID) continue;
        changed = true;
        if (item->itemCurrentQty > 1) {
            item->itemCurrentQty -= 1;
            continue;
        }
        item->itemCurrentQty = 0;
        std::erase(invItems, item);
        if (item->itemEquipped) unequipItem(item, item->inAltHand);
    }
    if (changed) updateEquippedItems();
}

// --- counting and look-ups ---

std::int64_t InventorySystem::checkInventoryItemQtyByID(std::int64_t itemID) const {
    // Gives the quantity of the newest entry, not the sum: with a full stack of 5 and a newer one
    // of 2 the answer is 2.
    for (const auto& i : invItems) {
        if (i->ID == itemID) return i->itemCurrentQty;
    }
    return 0;
}

std::int64_t InventorySystem::checkInventoryItemQty(const InventoryItem& item) const {
    return checkInventoryItemQtyByID(item.ID);
}

// Counts units, not entries: three potions in one stack and a sword make 4, which reads "4/20" if
// the limit is 20. The flag is also true when the limit has been passed.
std::pair<std::string, bool> InventorySystem::getInventorySize() const {
    std::int64_t total = 0;
    for (const auto& i : invItems) total += i->itemCurrentQty;
    return {std::to_string(total) + "/" + std::to_string(maxInventorySize), total >= maxInventorySize};
}

bool InventorySystem::checkBackpackFull() const { return getInventorySize().second; }

bool InventorySystem::checkUnderMaxQty(const InventoryItem& item) const {
    auto newest = getInventoryItemByID(item.ID);
    // The limit applies to stackable items that are already carried; one with a maximum of 1 or
    // less passes, since it gets an entry of its own.
    if (newest && item.itemMaxQty > 1) return newest->itemCurrentQty < item.itemMaxQty;
    return true;
}

// Weapons are left out, so the id of a carried weapon gives false.
bool InventorySystem::checkInventoryForItemByID(std::int64_t itemID) const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [&](const InventoryItemPtr& i) { return !isWeapon(*i) && i->ID == itemID; });
}

bool InventorySystem::checkInventoryForItem(const InventoryItem& item) const {
    return std::any_of(invItems.begin(), invItems.end(), [&](const InventoryItemPtr& i) {
        return i->ID == item.ID && i->itemPrefix == item.itemPrefix && i->itemSuffix == item.itemSuffix;
    });
}

bool InventorySystem::checkInventoryHasMeleeWeapon() const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [](const InventoryItemPtr& i) { return isWeapon(*i) && !isRangedWeapon(*i); });
}

bool InventorySystem::checkInventoryHasRangedWeapon() const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [](const InventoryItemPtr& i) { return isWeapon(*i) && isRangedWeapon(*i); });
}

InventoryItemPtr InventorySystem::checkConsumables(std::string_view wantedKind) const {
    // For healing and essence the highest id wins: of 9001 and 9003 the second is returned. For
    // other kinds the newest match is enough.
    const bool highest = wantedKind == "healing" || wantedKind == "essence";
    InventoryItemPtr best;
    for (const auto& i : invItems) {
        if (isWeapon(*i) || isArmour(*i) || i->itemCurrentQty <= 0) continue;
        auto skill = TomeOfSkills::getSkillByID(i->itemSkill);
        // The wanted kind may be the skill's element or its mechanic; items without a known skill
        // drop out.
        if (!skill || (skill->element != wantedKind && skill->skillMechanic != wantedKind)) continue;
        if (!highest) return i;
        if (!best || i->ID > best->ID) best = i;
    }
    return best;
}

std::string InventorySystem::showAllConsumables() const {
    std::string text = (invOwner ? invOwner->characterName : std::string()) + "'s Items" +
                       "\n----------------------\n";
    bool any = false;
    for (const auto& i : invItems) {
        if (isWeapon(*i) || isArmour(*i) || i->itemCurrentQty <= 0) continue;
        text += i->itemName + " x " + std::to_string(i->itemCurrentQty) + "\n";
        any = true;
    }
    if (!any) text += "No items";
    return text;
}

std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> InventorySystem::getInventoryIDArray() {
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> out;
    for (const auto& i : invItems) {
        // The name of a runed item is rebuilt before it is listed, which can change the item, so
        // this method is not const.
        if (i->runeID != 0) i->setItemName();
        // Inserting in front turns the order round: the oldest item comes first.
        out.insert(out.begin(), {i->itemName, i->itemCurrentQty, i->ID});
    }
    return out;
}

std::vector<InventoryItemPtr> InventorySystem::getUseableItems(bool) const {
    std::vector<InventoryItemPtr> out;
    for (const auto& i : invItems) {
        if (i->itemSkill > 0) out.push_back(i);
    }
    return out;
}

double InventorySystem::getEquipmentBurden(bool) const { return 0; }

InventoryItemPtr InventorySystem::getInventoryItemByName(std::string_view name) const {
    for (const auto& i : invItems) {
        if (i->itemName == name) return i;
    }
    return nullptr;
}

InventoryItemPtr InventorySystem::getInventoryItemByID(std::int64_t itemID) const {
    for (const auto& i : invItems) {
        if (i->ID == itemID) return i;
    }
    return nullptr;
}

InventoryItemPtr InventorySystem::getInventoryItemByUniqueItemID(std::int64_t uniqueID) const {
    for (const auto& i : invItems) {
        if (i->uniqueItemID == uniqueID) return i;
    }
    return nullptr;
}

std::vector<InventoryItemPtr> InventorySystem::getCurrentArmour() const { return getAllEquippedArmour(); }

// Gives the first equipped piece of that kind, or null when none is worn.
InventoryItemPtr InventorySystem::getCurrentArmour(std::string_view armourKind) const {
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->itemArmourType == armourKind) return i;
    }
    return nullptr;
}

std::vector<InventoryItemPtr> InventorySystem::getAllEquippedArmour() const {
    std::vector<InventoryItemPtr> out;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isArmour(*i)) out.push_back(i);
    }
    return out;
}

bool InventorySystem::helmetAllowHair() const {
    auto helmet = getCurrentArmour("helmet");
    // Without a helmet this is false as well, so it does not tell a bare head from a closed
    // helmet.
    return helmet && helmet->allowHair;
}

InventoryItemPtr InventorySystem::getMiscItem() const {
    if (invItems.empty()) return nullptr;
    // Draws at random until a magic item turns up. After 50 tries it gives up, so null does not
    // prove that there is none: with one in ten items and even draws, about 0.5% of calls miss it.
    for (int i = 0; i < 50; ++i) {
        const auto& pick = invItems[static_cast<std::size_t>(
            RC::randomBetween(0, static_cast<std::int64_t>(invItems.size()) - 1))];
        if (pick->itemType == "magic") return pick;
    }
    return nullptr;
}

bool InventorySystem::checkIsSameItem(const InventoryItem& a, const InventoryItem& b) {
    // A copy shares its source's unique number, so the number alone is not enough; enchantments,
    // rune and name must agree too.
    return a.ID == b.ID && a.uniqueItemID == b.uniqueItemID && a.itemPrefix == b.itemPrefix &&
           a.itemSuffix == b.itemSuffix && a.runeID == b.runeID && a.itemName == b.itemName;
}

std::string InventorySystem::getEquipmentSummary() const {
    std::string text;
    if (auto w = getCurrentWeapon(false)) text += w->itemName + "\n";
    if (auto w = getCurrentWeapon(true)) text += w->itemName + "\n";
    text += "\n------------\n";
    for (const auto& a : getAllEquippedArmour()) text += a->itemName + "\n";
    return text + "\n";
}

void InventorySystem::printAllInventory(bool withMagicItems) const {
    for (const auto& i : invItems) {
        if (!withMagicItems && i->itemType == "magic") continue;
        engine::log(i->itemName + " x" + std::to_string(i->itemCurrentQty) + (i->itemEquipped ? " (equipped)" : ""));
    }
}

void InventorySystem::printFavouriteWeapons() const {
    if (!invOwner) return;
    engine::log("Melee: " + invOwner->favMeleeWeapon + " | Off hand: " + invOwner->favMeleeAltWeapon +
                " | Shield: " + invOwner->favShield + " | Ranged: " + invOwner->favRangedWeapon);
}

}  // namespace game
