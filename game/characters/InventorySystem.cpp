#include "game/characters/InventorySystem.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/LoadGuard.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

using engine::member;
using RC = RecordContext;

namespace {

InventoryItemPtr blank() { return std::make_shared<InventoryItem>(); }

const ItemRow* itemRow(std::int64_t id) {
    const RowTable<ItemRow>* table = RC::itemTable();
    return table ? table->find(id) : nullptr;
}

bool isWeapon(const InventoryItem& i) { return i.itemType == "weapon"; }
bool isArmour(const InventoryItem& i) { return i.itemType == "armour"; }

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Name order for armour wear: the first 20 characters, by character code.
bool nameBefore(const InventoryItemPtr& a, const InventoryItemPtr& b) {
    return a->itemName.substr(0, 20) < b->itemName.substr(0, 20);
}

}  // namespace

InventorySystem::InventorySystem() { clearEquippedItems(); }

// --- set-up and persistence ---

void InventorySystem::setupInventory(GladiatorObject* owner) {
    invOwner = owner;
    clearEquippedItems();
}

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
    if (RC::gameInProgress() && RC::isMultiplayer() && invOwner && player &&
        invOwner->uniqueID != player->uniqueID) {
        section = &member(data, "inventoryData");
    }
    if (!section->is_object()) {
        if (!section->is_null()) engine::log("inventoryData: not a dictionary; no items restored");
        return;
    }
    const LoadGuard guard("inventoryData");
    std::size_t count = 0;
    for (const auto& [key, entry] : section->items()) {
        if (++count > 500) {
            guard.warn(key, "is past the 500 entries a backpack can hold; the rest are skipped");
            break;
        }
        if (!entry.is_object() || !entry.contains("ID")) {
            guard.warn(key, "is not an item entry; skipped");
            continue;
        }
        std::int64_t id = -1;
        guard.whole(member(entry, "ID"), "ID", id, 0, 99999);
        const ItemRow* row = itemRow(id);
        if (!row) {
            guard.warn(key, "names no item of the item table; skipped");
            continue;
        }
        auto item = std::make_shared<InventoryItem>();
        item->createItem(*row);
        if (isArmourForAutomaton(item->itemType)) continue;
        invItems.insert(invItems.begin(), item);
        item->loadData(entry);
        if (item->itemEquipped && item->ID != SHANK_ID) equipItem(item, item->inAltHand);
    }
    confiscateShank();
}

// --- adding and removing ---

bool InventorySystem::isArmourForAutomaton(std::string_view itemType) const {
    return itemType == "armour" && invOwner && invOwner->checkIsAutomaton();
}

InventoryItemPtr InventorySystem::addMadeItem(InventoryItemPtr made, bool equip) {
    invItems.insert(invItems.begin(), made);
    if (equip && invOwner && made->itemLevel <= invOwner->characterLevel) equipItem(made, made->inAltHand);
    return made;
}

InventoryItemPtr InventorySystem::addItemToInventory(const ItemRow& sourceRow, bool equip,
                                                     std::int64_t prefix, std::int64_t suffix,
                                                     std::int64_t runeId) {
    if (isArmourForAutomaton(sourceRow.itemType)) return nullptr;
    const std::int64_t id = sourceRow.ID;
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
    auto added = addItemToInventory(*row, !altHand && !doNotEquip && equippable, prefix, suffix, runeId);
    if (added && altHand && !doNotEquip) equipItem(added, true);
    return added;
}

bool InventorySystem::attemptAddItem(std::int64_t lowestID, std::int64_t highestID,
                                     std::int64_t maxMisses, bool altHand) {
    const bool special = invOwner && (invOwner->isPlayer || invOwner->checkIsArenaChampion() ||
                                      invOwner->checkIsGrandChampion());
    std::int64_t misses = 0;
    std::int64_t high = highestID;
    while (misses < maxMisses && high >= lowestID) {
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
    for (std::int64_t kind = 1; kind <= 7; ++kind) addItemToInventoryByID(kind * 1000 + setNum);
}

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
        if (carried->itemCurrentQty > 1 && !removeAll) {
            carried->itemCurrentQty -= 1;
        } else {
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
    updateEquippedItems();
}

void InventorySystem::confiscateShank() {
    if (invOwner && invOwner->checkIsArenaChampion()) return;
    // Each shank entry loses one unit of its own (not always the newest entry's).
    bool changed = false;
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
    for (const auto& i : invItems) {
        if (i->ID == itemID) return i->itemCurrentQty;
    }
    return 0;
}

std::int64_t InventorySystem::checkInventoryItemQty(const InventoryItem& item) const {
    return checkInventoryItemQtyByID(item.ID);
}

std::pair<std::string, bool> InventorySystem::getInventorySize() const {
    std::int64_t total = 0;
    for (const auto& i : invItems) total += i->itemCurrentQty;
    return {std::to_string(total) + "/" + std::to_string(maxInventorySize), total >= maxInventorySize};
}

bool InventorySystem::checkBackpackFull() const { return getInventorySize().second; }

bool InventorySystem::checkUnderMaxQty(const InventoryItem& item) const {
    auto newest = getInventoryItemByID(item.ID);
    if (newest && item.itemMaxQty > 1) return newest->itemCurrentQty < item.itemMaxQty;
    return true;
}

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
    const bool highest = wantedKind == "healing" || wantedKind == "essence";
    InventoryItemPtr best;
    for (const auto& i : invItems) {
        if (isWeapon(*i) || isArmour(*i) || i->itemCurrentQty <= 0) continue;
        auto skill = TomeOfSkills::getSkillByID(i->itemSkill);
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
        if (i->runeID != 0) i->setItemName();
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
    return helmet && helmet->allowHair;
}

InventoryItemPtr InventorySystem::getMiscItem() const {
    if (invItems.empty()) return nullptr;
    for (int i = 0; i < 50; ++i) {
        const auto& pick = invItems[static_cast<std::size_t>(
            RC::randomBetween(0, static_cast<std::int64_t>(invItems.size()) - 1))];
        if (pick->itemType == "magic") return pick;
    }
    return nullptr;
}

bool InventorySystem::checkIsSameItem(const InventoryItem& a, const InventoryItem& b) {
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

// --- equipping ---

void InventorySystem::equipItem(const InventoryItemPtr& item, bool altHand) {
    if (!item) return;
    item->itemEquipped = false;
    item->inAltHand = altHand;
    if (isArmour(*item) && invOwner && invOwner->checkIsAutomaton()) {
        invOwner->updateGladiatorStats();
        updateEquippedItems();
        return;
    }
    if (invOwner && item->itemLevel > invOwner->characterLevel) {
        if (!invOwner->checkIsArenaChampion()) return;
        item->itemLevel = invOwner->characterLevel;
    }
    const bool shieldItem = isShield(*item);
    const bool weaponItem = isWeapon(*item);
    const auto carried = invItems;
    for (const auto& other : carried) {
        if (other->ID == 0) continue;
        const bool sameSlot = other->itemSlot == item->itemSlot;
        if (!sameSlot && !(weaponItem && isWeapon(*other))) continue;
        if (shieldItem) {
            if (invOwner) invOwner->favMeleeAltWeapon.clear();
            if (hasTwoHandedWeaponEquipped()) {
                for (const auto& w : invItems) {
                    if (w->itemEquipped && isWeapon(*w) && (w->twoHands || !w->inAltHand)) {
                        takeOffToMakeRoom(w);
                        break;
                    }
                }
            } else if (other->itemEquipped) {
                takeOffToMakeRoom(other);
            }
        } else if (weaponItem && isWeapon(*other)) {
            if (!other->itemEquipped) continue;
            if (item->twoHands || other->twoHands) {
                takeOffToMakeRoom(other);
            } else if (other->inAltHand == altHand) {
                if (invOwner) (altHand ? invOwner->favMeleeAltWeapon : invOwner->favMeleeWeapon).clear();
                takeOffToMakeRoom(other);
            }
        } else if (other->itemSlot != "main_hand" && other->itemSlot != "alt_hand" && other->itemEquipped) {
            takeOffToMakeRoom(other);
        }
    }
    if (weaponItem) {
        if (altHand || item->twoHands || isRangedWeapon(*item)) {
            unequipShield();
            if (isRangedWeapon(*item) || hasAltEquippedWeapon()) {
                if (auto off = hasAltEquippedWeapon(); off && off != item) unequipWeapon(true);
            }
        }
        equipWeapon(item, altHand);
    } else if (shieldItem) {
        equipShield(item);
    }
    item->itemEquipped = true;
    if (weaponItem || shieldItem) setFavouriteWeapon(*item, item->inAltHand);
    if (invOwner) invOwner->updateGladiatorStats();
    updateEquippedItems();
}

void InventorySystem::takeOffToMakeRoom(const InventoryItemPtr& item) {
    // As unequipItem in the item's own hand, except that an off-hand weapon is never moved
    // into the main hand: the piece being put on takes its place.
    item->itemEquipped = false;
    if (!invOwner) return;
    if (isWeapon(*item)) {
        if ((item->inAltHand || item->twoHands) && !RC::inCombat()) invOwner->favMeleeAltWeapon.clear();
        if (!item->inAltHand && !hasAltEquippedWeapon() && !hasTwoHandedWeaponEquipped()) {
            invOwner->favMeleeAltWeapon.clear();
            invOwner->favMeleeWeapon.clear();
        }
    }
    if (isShield(*item)) invOwner->favShield.clear();
}

void InventorySystem::unequipItem(const InventoryItemPtr& item, bool altHand) {
    if (!item) return;
    item->itemEquipped = false;
    if (isWeapon(*item)) {
        if ((altHand || item->twoHands) && invOwner && !RC::inCombat()) invOwner->favMeleeAltWeapon.clear();
        // A main-hand removal (a two-handed weapon included) also settles the melee favourites.
        if (!altHand) {
            auto off = hasAltEquippedWeapon();
            if (!off) {
                for (const auto& i : invItems) {
                    if (i->itemEquipped && isWeapon(*i) && i->inAltHand && i != item) {
                        off = i;
                        break;
                    }
                }
            }
            if (off && off != item) {
                item->inAltHand = false;
                equipItem(off, false);
            } else if (!hasTwoHandedWeaponEquipped() && invOwner) {
                invOwner->favMeleeAltWeapon.clear();
                invOwner->favMeleeWeapon.clear();
            }
        }
    }
    if (isShield(*item) && invOwner) invOwner->favShield.clear();
    if (invOwner) invOwner->updateGladiatorStats();
    updateEquippedItems();
}

void InventorySystem::equipShield(const InventoryItemPtr& item) {
    item->itemEquipped = true;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isWeapon(*i) && i->inAltHand) {
            unequipItem(i, false);
            break;
        }
    }
}

void InventorySystem::unequipShield() {
    for (const auto& i : invItems) {
        if (i->itemEquipped && isShield(*i)) {
            unequipItem(i);
            return;
        }
    }
}

void InventorySystem::equipWeapon(const InventoryItemPtr& item, bool altHand) {
    if (!item || !isWeapon(*item)) return;
    if (altHand && !item->twoHands) {
        item->inAltHand = true;
        item->itemSlot = "alt_hand";
        if (invOwner) invOwner->favShield.clear();
    } else {
        item->itemSlot = "main_hand";
        item->inAltHand = false;
    }
    item->itemEquipped = true;
}

void InventorySystem::unequipWeapon(bool altHand) {
    for (const auto& i : invItems) {
        if (i->itemEquipped && isWeapon(*i) && (i->inAltHand == altHand || i->twoHands)) {
            unequipItem(i, altHand);
            return;
        }
    }
}

void InventorySystem::equipWeaponByID(std::int64_t itemID, bool altHand) {
    if (auto i = getInventoryItemByID(itemID)) equipItem(i, altHand);
}

void InventorySystem::unequipWeaponByID(std::int64_t itemID) {
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->ID == itemID) {
            unequipItem(i, i->inAltHand);
            return;
        }
    }
}

void InventorySystem::equipWeaponByUniqueItemID(std::int64_t uniqueID, bool altHand) {
    if (auto i = getInventoryItemByUniqueItemID(uniqueID)) equipWeapon(i, altHand);
}

void InventorySystem::unequipWeaponByUniqueItemID(std::int64_t uniqueID) {
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->uniqueItemID == uniqueID) {
            unequipItem(i, i->inAltHand);
            return;
        }
    }
}

void InventorySystem::equipItemByName(std::string_view name, bool altHand) {
    for (const auto& i : invItems) {
        if (i->itemName != name || i->itemEquipped) continue;
        if (RC::inCombat() && invOwner) {
            const auto [passed, reason] = ArenaRules::get().checkEntranceRule(
                ArenaRules::arenaRules::RULE_STANDARD, RC::player() ? *RC::player() : *invOwner, i.get());
            if (!passed) return;
        }
        equipItem(i, altHand);
        return;
    }
}

InventoryItemPtr InventorySystem::equipBestWeapon(bool ranged) {
    InventoryItemPtr best;
    const bool shield = hasShieldEquipped();
    for (const auto& i : invItems) {
        if (!isWeapon(*i) || isRangedWeapon(*i) != ranged) continue;
        if (invOwner && i->itemLevel > invOwner->characterLevel) continue;
        if (!ranged && i->twoHands && shield) continue;
        if (!best || i->itemLevel > best->itemLevel) best = i;
    }
    if (best) equipItem(best, best->inAltHand);
    return best;
}

void InventorySystem::checkTooManyWeaponsEquipped() {
    InventoryItemPtr twoHanded;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isWeapon(*i) && i->twoHands) twoHanded = i;
    }
    if (!twoHanded) return;
    const auto carried = invItems;
    for (const auto& i : carried) {
        if (i->itemEquipped && isWeapon(*i) && i->ID != twoHanded->ID) unequipItem(i, i->inAltHand);
    }
}

InventoryItemPtr InventorySystem::hasAltEquippedWeapon() const {
    for (const auto& i : invItems) {
        if (i->itemEquipped && isWeapon(*i) && i->itemSlot == "alt_hand") return i;
    }
    return nullptr;
}

InventoryItemPtr InventorySystem::getEquippedItem(const InventoryItem& item) const {
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->itemSlot == item.itemSlot) return i;
    }
    return nullptr;
}

bool InventorySystem::canWearHelmet() const {
    if (!invOwner) return true;
    if (invOwner->checkIsArenaChampion()) return true;
    return !invOwner->checkIsAutomaton();
}

void InventorySystem::clearEquippedItems() {
    for (auto* slot : {&equippedHelmet, &equippedShield, &equippedWeaponMain, &equippedWeaponAlt,
                       &equippedBreastplate, &equippedShoulderguard, &equippedGauntlet, &equippedPants,
                       &equippedShinguard, &equippedBoot, &equippedCape}) {
        *slot = blank();
    }
}

void InventorySystem::updateEquippedItems() {
    clearEquippedItems();
    for (const auto& i : invItems) {
        if (!i->itemEquipped) continue;
        InventoryItemPtr* slot = nullptr;
        const std::string& s = i->itemSlot;
        if (s == "head") slot = &equippedHelmet;
        if (s == "torso") slot = &equippedBreastplate;
        if (s == "upper_arm") slot = &equippedShoulderguard;
        if (s == "lower_arm") slot = &equippedGauntlet;
        if (s == "main_hand") slot = &equippedWeaponMain;
        if (s == "forearm") slot = &equippedShield;
        if (s == "alt_hand") slot = &equippedWeaponAlt;
        if (s == "leg") slot = &equippedPants;
        if (s == "foot") slot = &equippedBoot;
        if (s == "back") slot = &equippedCape;
        if (!slot) continue;
        auto shadow = std::make_shared<InventoryItem>();
        shadow->createItem(*i, i->itemPrefix, i->itemSuffix, i->runeID);
        shadow->itemSlot = i->itemSlot;
        shadow->inAltHand = i->inAltHand;
        shadow->itemEquipped = true;
        *slot = shadow;
    }
    tallyArmourValues();
}

void InventorySystem::setFavouriteWeapon(const InventoryItem& item, bool altHand, bool remove) {
    if (RC::inCombat() || !invOwner) return;
    GladiatorObject& o = *invOwner;
    if (isRangedWeapon(item)) {
        if (remove) {
            o.favRangedWeapon.clear();
        } else {
            o.favShield.clear();
            o.favRangedWeapon = item.itemName;
        }
    } else if (isShield(item)) {
        if (remove) {
            o.favShield.clear();
        } else {
            o.favShield = item.itemName;
        }
    } else if (altHand) {
        if (remove) {
            o.favMeleeAltWeapon.clear();
        } else {
            o.favShield.clear();
            o.favRangedWeapon.clear();
            o.favMeleeAltWeapon = item.itemName;
        }
    } else if (remove) {
        o.favMeleeWeapon.clear();
    } else {
        o.favRangedWeapon.clear();
        if (item.twoHands) o.favShield.clear();
        o.favMeleeWeapon = item.itemName;
    }
}

// --- weapons ---

InventoryItemPtr InventorySystem::getCurrentWeapon(bool altHand) const {
    for (const auto& i : invItems) {
        if (i->itemEquipped && isWeapon(*i) && i->inAltHand == altHand) return i;
    }
    return nullptr;
}

std::string InventorySystem::getCurrentWeaponType(bool altHand) const {
    auto w = getCurrentWeapon(altHand);
    return w ? w->itemWeaponType : std::string("sword");
}

double InventorySystem::getCurrentWeaponDamage(bool altHand) const {
    auto w = getCurrentWeapon(altHand);
    if (!w || !invOwner) return 0;
    return invOwner->getWeaponDamage(w.get()) + invOwner->getBonusStatWeaponDamage(*w).first +
           invOwner->getBonusRunicDamage(*w);
}

double InventorySystem::getAllWeaponsDamage() const {
    double d = getCurrentWeaponDamage(false);
    if (equippedWeaponAlt && equippedWeaponAlt->ID != 0) d += getCurrentWeaponDamage(true);
    return d;
}

bool InventorySystem::hasAnyWeaponEquipped() const { return getCurrentWeapon(false) != nullptr; }

bool InventorySystem::hasMeleeWeaponEquipped() const {
    auto w = getCurrentWeapon(false);
    return w && !isRangedWeapon(*w);
}

bool InventorySystem::hasRangedWeaponEquipped() const {
    auto w = getCurrentWeapon(false);
    return w && isRangedWeapon(*w);
}

bool InventorySystem::hasSonicWeaponEquipped() const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [](const InventoryItemPtr& i) { return i->itemEquipped && isWeapon(*i) && isSonicWeapon(*i); });
}

bool InventorySystem::hasTwoHandedWeaponEquipped() const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [](const InventoryItemPtr& i) { return i->itemEquipped && isWeapon(*i) && i->twoHands; });
}

bool InventorySystem::hasDualWieldingEquipped() const {
    return std::any_of(invItems.begin(), invItems.end(),
                       [](const InventoryItemPtr& i) { return i->itemEquipped && isWeapon(*i) && i->inAltHand; });
}

bool InventorySystem::hasOneHandWeaponEquippedOnly() const {
    if (hasTwoHandedWeaponEquipped() || hasDualWieldingEquipped() || hasSonicWeaponEquipped() ||
        hasShieldEquipped() || hasRangedWeaponEquipped()) {
        return false;
    }
    return true;
}

bool InventorySystem::hasWeaponTypeEquipped(std::string_view kind) const {
    const bool anyWeapon = std::any_of(invItems.begin(), invItems.end(),
                                       [](const InventoryItemPtr& i) { return i->itemEquipped && isWeapon(*i); });
    if (invOwner && invOwner->lostWeaponArm && anyWeapon) return false;
    return std::any_of(invItems.begin(), invItems.end(), [&](const InventoryItemPtr& i) {
        return i->itemEquipped && isWeapon(*i) && i->itemWeaponType == kind;
    });
}

bool InventorySystem::hasOneHandedGunEquipped() const {
    if (invOwner && invOwner->lostWeaponArm) return false;
    return std::any_of(invItems.begin(), invItems.end(), [](const InventoryItemPtr& i) {
        return i->itemEquipped && isWeapon(*i) && i->itemWeaponType == "gun" && !i->twoHands;
    });
}

bool InventorySystem::isRangedWeapon(const InventoryItem& item) {
    return item.itemWeaponType == "bow" || item.itemWeaponType == "gun";
}

bool InventorySystem::isSonicWeapon(const InventoryItem& item) { return item.itemWeaponType == "sonic"; }
bool InventorySystem::isShield(const InventoryItem& item) { return item.itemArmourType == "shield"; }

bool InventorySystem::showWeaponHandFront() const {
    auto w = getCurrentWeapon(false);
    return !(w && w->ID == AUTOCANNON_ID);
}

// --- shields and enchantments ---

bool InventorySystem::hasShieldEquipped() const {
    return std::any_of(invItems.begin(), invItems.end(), [](const InventoryItemPtr& i) {
        return i->itemEquipped && isShield(*i) && i->itemCurrentArmour > 0;
    });
}

double InventorySystem::getShieldBlockPower() const {
    InventoryItemPtr last;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isShield(*i)) last = i;
    }
    if (!last) return 0;
    return std::clamp(static_cast<double>(TomeOfArtefacts::getShieldBlockPower(*last)), 0.0, 25.0);
}

double InventorySystem::getEnchantPowerScores() const {
    double score = 0;
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->runeID != 0) {
            if (auto rune = TomeOfRunes::getRune(i->runeID)) score += TomeOfRunes::getRuneAmt(*rune).bonusDamage * 50.0;
        }
        for (std::int64_t bp : {i->itemPrefix, i->itemSuffix}) {
            if (bp == 0) continue;
            if (auto row = TomeOfBlueprints::getBlueprint(bp)) score += TomeOfBlueprints::getBlueprintAmt(*row) * 4.0;
        }
    }
    return score;
}

// --- favourites ---

void InventorySystem::restoreFavouriteWeapons(bool usingRanged, bool usingShield) {
    if (RC::createBossMode() || !invOwner) return;
    for (const auto& i : invItems) {
        if (isWeapon(*i)) i->itemEquipped = false;
    }
    GladiatorObject& o = *invOwner;
    auto restore = [&](std::string& favourite, bool altHand) {
        if (getInventoryItemByName(favourite)) {
            equipItemByName(favourite, altHand);
        } else {
            favourite.clear();
        }
    };
    if (usingRanged && !o.favRangedWeapon.empty()) {
        restore(o.favRangedWeapon, false);
        return;
    }
    if (usingShield && !o.favShield.empty()) {
        restore(o.favShield, true);
    } else if (!o.favMeleeAltWeapon.empty()) {
        restore(o.favMeleeAltWeapon, true);
    }
    if (!o.favMeleeWeapon.empty()) restore(o.favMeleeWeapon, false);
}

bool InventorySystem::isFavouriteWeapon(const InventoryItem& item, bool altHand) const {
    if (!invOwner) return false;
    return (item.itemName == invOwner->favMeleeWeapon && item.inAltHand == altHand) ||
           item.itemName == invOwner->favRangedWeapon;
}

InventoryItemPtr InventorySystem::getFavouriteWeapon(bool melee) const {
    if (!invOwner) return nullptr;
    const std::string& name = melee ? invOwner->favMeleeWeapon : invOwner->favRangedWeapon;
    for (const auto& i : invItems) {
        if (isWeapon(*i) && i->itemName == name) return i;
    }
    return nullptr;
}

// --- armour wear ---

std::string InventorySystem::getArmourArea(std::string_view slot) {
    if (slot == "head") return "head";
    if (slot == "torso" || slot == "back") return "torso";
    if (slot == "upper_arm" || slot == "lower_arm") return "arms";
    if (slot == "forearm") return "shield";
    if (slot == "leg" || slot == "foot") return "legs";
    return "";
}

ArmourDamageResult InventorySystem::damageArmour(std::string_view area, double amount, bool shieldBlock) {
    ArmourDamageResult result;
    if (shieldBlock) area = "shield";
    std::vector<InventoryItemPtr> pieces;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isArmour(*i) && i->itemCurrentArmour > 0) pieces.push_back(i);
    }
    std::stable_sort(pieces.begin(), pieces.end(), nameBefore);
    for (const auto& piece : pieces) {
        if (amount <= 0) break;
        if (area != "all" && getArmourArea(piece->itemSlot) != area) continue;
        // Armour left is whole: the cut toward zero also cuts what goes through.
        piece->itemCurrentArmour =
            static_cast<std::int64_t>(static_cast<double>(piece->itemCurrentArmour) - amount);
        result.damagedText = RC::tr(upper(piece->itemArmourType));
        if (piece->itemCurrentArmour <= 0) {
            amount = static_cast<double>(-piece->itemCurrentArmour);
            piece->itemCurrentArmour = 0;
            result.brokenText = result.damagedText;
            doArmourDestroyed(piece);
            if (shieldBlock) {
                amount = 0;
                break;
            }
        } else {
            amount = 0;
        }
    }
    result.amountLeft = std::max(0.0, amount);
    tallyArmourValues();
    return result;
}

std::string InventorySystem::doSunderArmour() {
    std::vector<InventoryItemPtr> pieces;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isArmour(*i) && i->itemCurrentArmour > 0) pieces.push_back(i);
    }
    if (pieces.empty()) return "";
    std::stable_sort(pieces.begin(), pieces.end(), nameBefore);
    const auto& piece = pieces.front();
    piece->itemCurrentArmour = 0;
    doArmourDestroyed(piece);
    tallyArmourValues();
    return RC::tr(upper(RC::tr(upper(piece->itemArmourType))));
}

void InventorySystem::doArmourDestroyed(const InventoryItemPtr& piece) {
    if (invOwner) invOwner->doArmourDestroyed(piece);
}

double InventorySystem::tallyArmourValues(bool current) {
    if (!invOwner) return 0;
    GladiatorObject& o = *invOwner;
    double cur[5] = {0, 0, 0, 0, 0}, max[5] = {0, 0, 0, 0, 0};
    double curTotal = 0, maxTotal = 0;
    static constexpr std::string_view areas[] = {"head", "torso", "arms", "shield", "legs"};
    for (const auto& i : invItems) {
        if (!i->itemEquipped || !isArmour(*i)) continue;
        curTotal += static_cast<double>(i->itemCurrentArmour);
        maxTotal += static_cast<double>(i->itemMaxArmour);
        const std::string area = getArmourArea(i->itemSlot);
        for (int a = 0; a < 5; ++a) {
            if (area == areas[a]) {
                cur[a] += static_cast<double>(i->itemCurrentArmour);
                max[a] += static_cast<double>(i->itemMaxArmour);
            }
        }
    }
    o.currentArmourTotal = curTotal;
    o.maxArmourTotal = maxTotal;
    o.currentArmourHead = cur[0];
    o.maxArmourHead = max[0];
    o.currentArmourTorso = cur[1];
    o.maxArmourTorso = max[1];
    o.currentArmourArms = cur[2];
    o.maxArmourArms = max[2];
    o.currentArmourShield = cur[3];
    o.maxArmourShield = max[3];
    o.currentArmourLegs = cur[4];
    o.maxArmourLegs = max[4];
    return current ? curTotal : maxTotal;
}

void InventorySystem::repairArmour() {
    for (const auto& i : invItems) {
        if (i->itemEquipped && isArmour(*i)) i->itemCurrentArmour = i->itemMaxArmour;
    }
    tallyArmourValues();
}

std::int64_t InventorySystem::doSuggestArmour() const {
    std::int64_t suggestion = 1;
    const RowTable<ItemRow>* table = RC::itemTable();
    if (!table || !invOwner) return suggestion;
    for (const ItemRow& row : *table) {
        if (row.itemArmourType != "breastplate") continue;
        if (row.itemLevel >= invOwner->characterLevel) break;
        suggestion = row.ID - 2000;
    }
    return suggestion;
}

// --- enchanted items around point spending ---

void InventorySystem::unequipEnchantedItems() {
    enchantedItemsArray.clear();
    const auto carried = invItems;
    for (const auto& i : carried) {
        if (!i->itemEquipped || (i->itemPrefix == 0 && i->itemSuffix == 0 && i->runeID == 0)) continue;
        enchantedItemsArray.emplace_back(i, i->inAltHand);
        if (!isWeapon(*i)) unequipItem(i, i->inAltHand);
    }
    if (auto w = getCurrentWeapon(false)) enchantedItemsArray.emplace_back(w, false);
    if (auto w = getCurrentWeapon(true)) enchantedItemsArray.emplace_back(w, true);
}

void InventorySystem::reequipEnchantedItems() {
    const auto records = enchantedItemsArray;
    for (const auto& [item, altHand] : records) {
        if (isWeapon(*item)) {
            equipWeaponByUniqueItemID(item->uniqueItemID, altHand);
        } else {
            equipItem(item, altHand);
        }
    }
    enchantedItemsArray.clear();
}

// --- dungeon backpack ---

void InventorySystem::addDungeonItem(std::int64_t itemID) { dungeonItems.push_back(itemID); }

void InventorySystem::removeDungeonItem(std::int64_t itemID) {
    auto it = std::find(dungeonItems.begin(), dungeonItems.end(), itemID);
    if (it != dungeonItems.end()) dungeonItems.erase(it);
}

bool InventorySystem::hasDungeonItem(std::int64_t itemID) const {
    return std::find(dungeonItems.begin(), dungeonItems.end(), itemID) != dungeonItems.end();
}

bool InventorySystem::checkDungeonBackpackFull() const {
    return static_cast<std::int64_t>(dungeonItems.size()) >= maxDungeonItems;
}

// --- computer-opponent gear ---

void InventorySystem::setNPCArmour() {
    if (!invOwner) return;
    GladiatorObject& o = *invOwner;
    if (!o.checkIsAutomaton()) {
        const std::int64_t level = o.characterLevel;
        std::int64_t cap = 0;
        if (RC::isMultiplayer()) {
            cap = level <= 5 ? 2 : level <= 10 ? 3 : static_cast<std::int64_t>((level - 1) * 0.4);
        } else {
            cap = static_cast<std::int64_t>((level - 1) * 0.8);
        }
        if (cap > 0) {
            const std::int64_t c = RC::randomBetween(1, 10);
            std::int64_t count = 0;
            const std::int64_t sets = TomeOfArtefacts::maxArmourSets;
            if (count <= cap && c < level && canWearHelmet() && attemptAddItem(1001, 1001 + sets)) ++cap;
            if (count <= cap && attemptAddItem(2001, 2001 + sets)) ++count;
            for (std::int64_t first : {3001, 4001, 5001, 6001}) {
                if (count <= cap && c < level && attemptAddItem(first, first + sets)) ++count;
            }
            if (count <= cap && RC::coinFlip(0.33) && c < level && attemptAddItem(7001, 7001 + sets)) ++count;
            if (RC::coinFlip(0.125)) attemptAddItem(8001, 8005);
        }
    }
    doMagicArmour();
    setNPCWeapon();
}

void InventorySystem::setNPCWeapon(bool altHand) {
    if (!invOwner) return;
    GladiatorObject& o = *invOwner;
    weaponSearchExhausted += 1;
    auto holds = [&](std::int64_t t) { return o.myTalents && o.myTalents->checkForTalent(t) > 0; };
    using T = TomeOfTalents::talents;
    // Only the first mastery held counts; when its chance fails the kind is drawn below.
    int r = 0;
    if (holds(T::SWORD_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 1;
    } else if (holds(T::AXE_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 2;
    } else if (holds(T::POLEARM_MASTERY)) {
        r = 3;
    } else if (holds(T::CLUB_MASTERY)) {
        if (RC::coinFlip(0.8)) r = 4;
    } else if (holds(T::BOW_MASTERY) && !o.checkIsAutomaton()) {
        if (RC::coinFlip(0.7)) {
            r = 5;
        } else if (RC::coinFlip(0.5)) {
            r = 6;
        }
    } else if (holds(T::GUN_MASTERY) || o.checkIsAutomaton()) {
        if (RC::coinFlip(0.25)) r = 6;
    } else if (holds(T::SONIC_MASTERY)) {
        if (RC::coinFlip(0.23)) r = 7;
    }
    if (o.characterClassName == "BARD" && !altHand && RC::coinFlip(0.6)) {
        o.addBardSkills();
        if (RC::coinFlip(0.4)) r = 7;
    }
    if (r == 0) {
        if (RC::coinFlip(0.8)) {
            r = static_cast<int>(RC::randomBetween(1, 4));
        } else if (RC::coinFlip(0.5)) {
            r = 5;
        } else {
            r = static_cast<int>(RC::randomBetween(1, 5));
        }
    }
    if (altHand && r > 4) r = RC::coinFlip(0.3) ? 4 : static_cast<int>(RC::randomBetween(1, 2));
    static constexpr std::pair<std::int64_t, std::int64_t> ranges[] = {
        {0, 0}, {10001, 10019}, {10101, 10110}, {10201, 10210}, {10301, 10314},
        {10401, 10410}, {10501, 10509}, {10601, 10606}};
    const bool found = attemptAddItem(ranges[r].first, ranges[r].second, 80, altHand);
    if (altHand) {
        doMagicWeapon();
        setNPCMiscItems();
    } else if (weaponSearchExhausted > 80) {
        static constexpr int kinds[] = {1, 2, 3, 4, 5, 7};
        const int k = kinds[RC::randomBetween(0, 5)];
        const std::int64_t id = 10001 + (k - 1) * 100 + RC::randomBetween(0, 2);
        attemptAddItem(id, id, 50);
        weaponSearchExhausted = 0;
        doMagicWeapon();
        setNPCMiscItems();
    } else if (!found) {
        setNPCWeapon(false);
    } else {
        doMagicWeapon();
        setNPCMiscItems();
    }
}

void InventorySystem::setNPCAltWeapon() {
    weaponSearchExhausted = 0;
    if (invOwner && hasOneHandWeaponEquippedOnly() && invOwner->canDualWield()) {
        unequipShield();
        setNPCWeapon(true);
    } else {
        setNPCMiscItems();
    }
}

void InventorySystem::setNPCMiscItems() {
    if (!invOwner || invOwner->characterLevel <= 5) return;
    const auto upperBound = 1 + static_cast<std::int64_t>(static_cast<double>(invOwner->characterLevel) * 0.1);
    const auto picks = RC::randomBetween(1, upperBound);
    for (std::int64_t p = 0; p < picks; ++p) {
        attemptAddItem(TomeOfArtefacts::minConsumableNum, TomeOfArtefacts::maxConsumableNum, 50);
    }
}

void InventorySystem::doMagicWeapon() {
    if (!invOwner) return;
    const auto d = RC::randomBetween(1, 80);
    if (d > invOwner->characterLevel) return;
    const auto carried = invItems;
    for (const auto& i : carried) {
        if (i->itemEquipped && isWeapon(*i)) {
            TomeOfArtefacts::makeRareItem(*i, false, std::nullopt, static_cast<int>(invOwner->characterLevel));
        }
    }
}

void InventorySystem::doMagicArmour() {
    if (!invOwner) return;
    const auto limit = RC::randomBetween(
        1, 1 + static_cast<std::int64_t>(std::ceil(static_cast<double>(invOwner->characterLevel) * 0.05)));
    std::int64_t enchanted = 0;
    const auto carried = invItems;
    for (const auto& i : carried) {
        const auto d = RC::randomBetween(1, 80);
        if (i->itemEquipped && isArmour(*i) && d <= invOwner->characterLevel && enchanted < limit) {
            TomeOfArtefacts::makeRareItem(*i, false, std::nullopt, static_cast<int>(invOwner->characterLevel));
            ++enchanted;
        }
    }
}

}  // namespace game
