// Armour wear (which piece a hit lands on and how it breaks) and the enchanted items set aside
// while points are spent.

#include "game/characters/InventorySystem.h"

#include "game/characters/InventorySystemParts.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Name order for armour wear: the first 20 characters, by character code.
bool nameBefore(const InventoryItemPtr& a, const InventoryItemPtr& b) {
    // UTF-8 keeps code-point order byte by byte, so the cut is the only part that must count
    // characters.
    return engine::utf8::prefix(a->itemName, 20) < engine::utf8::prefix(b->itemName, 20);
}

}  // namespace

// --- armour wear ---

std::string InventorySystem::getArmourArea(std::string_view slot) {
    if (slot == "head") return "head";
    if (slot == "torso" || slot == "back") return "torso";
    if (slot == "upper_arm" || slot == "lower_arm") return "arms";
    // Despite its name the forearm slot is the shield's; gauntlets lie in "lower_arm" and count as
    // arms.
    if (slot == "forearm") return "shield";
    if (slot == "leg" || slot == "foot") return "legs";
    return "";
}

// Pieces soak the hit one after another until it is used up. With 12 damage on worn pieces of 5
// and 10 armour in the area, the first breaks and passes 7, the second drops to 3, and amountLeft
// is 0; damagedText then names the second and brokenText the first.
ArmourDamageResult InventorySystem::damageArmour(std::string_view area, double amount, bool shieldBlock) {
    ArmourDamageResult result;
    if (shieldBlock) area = "shield";
    // Shared pointers of its own keep the pieces alive and the loop steady while doArmourDestroyed
    // lets the owner react to a break.
    std::vector<InventoryItemPtr> pieces;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isArmour(*i) && i->itemCurrentArmour > 0) pieces.push_back(i);
    }
    // The hit order follows names and not the backpack; names alike in the first 20 characters
    // keep their list order.
    std::stable_sort(pieces.begin(), pieces.end(), nameBefore);
    for (const auto& piece : pieces) {
        if (amount <= 0) break;
        if (area != "all" && getArmourArea(piece->itemSlot) != area) continue;
        // Armour left is whole: the cut toward zero also cuts what goes through.
        piece->itemCurrentArmour =
            static_cast<std::int64_t>(static_cast<double>(piece->itemCurrentArmour) - amount);
        result.damagedText = RC::tr(engine::utf8::asciiUpper(piece->itemArmourType));
        // Example of the cut: 3 armour hit for 5.5 gives -2.5, stored as -2, so 2 points go on;
        // hit for 3.5 it gives 0, which breaks the piece and passes nothing.
        if (piece->itemCurrentArmour <= 0) {
            amount = static_cast<double>(-piece->itemCurrentArmour);
            piece->itemCurrentArmour = 0;
            result.brokenText = result.damagedText;
            doArmourDestroyed(piece);
            // A blocking shield swallows the whole hit, even the part beyond its own armour.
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
    return RC::tr(engine::upperText(RC::tr(engine::utf8::asciiUpper(piece->itemArmourType))));
}

void InventorySystem::doArmourDestroyed(const InventoryItemPtr& piece) {
    if (invOwner) invOwner->doArmourDestroyed(piece);
}

double InventorySystem::tallyArmourValues(bool current) {
    if (!invOwner) return 0;
    GladiatorObject& o = *invOwner;
    double cur[5] = {0, 0, 0, 0, 0}, max[5] = {0, 0, 0, 0, 0};
    double curTotal = 0, maxTotal = 0;
    // The order here fixes the meaning of cur[0] to cur[4] in the assignments below; change both
    // together.
    static constexpr std::string_view areas[] = {"head", "torso", "arms", "shield", "legs"};
    for (const auto& i : invItems) {
        // Broken pieces count too: they add 0 to the current sum and their full armour to the
        // maximum.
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
        // Stops at the first breastplate at or above the owner's level, so it relies on rows in
        // rising level order. For levels 1, 4 and 9 and an owner of level 9, the level 4 row is
        // the answer, given as its ID less 2000.
        if (row.itemLevel >= invOwner->characterLevel) break;
        suggestion = row.ID - 2000;
    }
    return suggestion;
}

// --- enchanted items around point spending ---

void InventorySystem::unequipEnchantedItems() {
    enchantedItemsArray.clear();
    // unequipItem works on the live list and calls the owner, so the loop walks a copy.
    const auto carried = invItems;
    for (const auto& i : carried) {
        if (!i->itemEquipped || (i->itemPrefix == 0 && i->itemSuffix == 0 && i->runeID == 0)) continue;
        enchantedItemsArray.emplace_back(i, i->inAltHand);
        // Armour comes off, while weapons stay in hand and are merely noted with their hand.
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
            // Armour passes the level check again; a piece now above the owner's level stays off,
            // unless an arena champion wears it.
            equipItem(item, altHand);
        }
    }
    enchantedItemsArray.clear();
}

}  // namespace game
