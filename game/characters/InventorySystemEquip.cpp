// Equipping and unequipping, weapons and hands, shields and enchantments, and the favourite
// pieces a record remembers.

#include "game/characters/InventorySystem.h"

#include "game/characters/InventorySystemParts.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

InventoryItemPtr blank() { return std::make_shared<InventoryItem>(); }

}  // namespace

// --- equipping ---

void InventorySystem::equipItem(const InventoryItemPtr& item, bool altHand) {
    if (!item) return;
    // Cleared first so that the loop below does not take the item for the one it displaces, and so
    // that each early return leaves it off.
    item->itemEquipped = false;
    item->inAltHand = altHand;
    // An automaton does not wear armour; the piece stays off, but stats and copies are still
    // refreshed because it may have been worn until now.
    if (isArmour(*item) && invOwner && invOwner->checkIsAutomaton()) {
        invOwner->updateGladiatorStats();
        updateEquippedItems();
        return;
    }
    if (invOwner && item->itemLevel > invOwner->characterLevel) {
        // An item above the owner's level is refused, except that for an arena champion the
        // carried item itself is lowered: a level 12 sword put on by a level 9 champion becomes
        // level 9.
        if (!invOwner->checkIsArenaChampion()) return;
        item->itemLevel = invOwner->characterLevel;
    }
    const bool shieldItem = isShield(*item);
    const bool weaponItem = isWeapon(*item);
    const auto carried = invItems;
    for (const auto& other : carried) {
        if (other->ID == 0) continue;
        const bool sameSlot = other->itemSlot == item->itemSlot;
        // Weapons compete whatever their slot text says, because equipWeapon switches it between
        // "main_hand" and "alt_hand". Other items compete within their own slot.
        if (!sameSlot && !(weaponItem && isWeapon(*other))) continue;
        if (shieldItem) {
            // A shield takes the off hand, so the off-hand weapon stops being a favourite. The
            // carried shield matches its own slot in this loop, so this runs even when no other
            // shield is carried.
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
                // Two one-handed weapons clash just when they want the same hand: with a sword in
                // the main hand, a dagger equipped with altHand true leaves the sword on.
                if (invOwner) (altHand ? invOwner->favMeleeAltWeapon : invOwner->favMeleeWeapon).clear();
                takeOffToMakeRoom(other);
            }
        } else if (other->itemSlot != "main_hand" && other->itemSlot != "alt_hand" && other->itemEquipped) {
            takeOffToMakeRoom(other);
        }
    }
    if (weaponItem) {
        // A one-handed melee weapon for the main hand is the one kind that leaves a shield in
        // place.
        if (altHand || item->twoHands || isRangedWeapon(*item)) {
            unequipShield();
            if (isRangedWeapon(*item) || hasAltEquippedWeapon()) {
                // A one-handed gun for the main hand passes the loop above beside an off-hand
                // weapon, since their hands differ, so that weapon is removed here.
                if (auto off = hasAltEquippedWeapon(); off && off != item) unequipWeapon(true);
            }
        }
        equipWeapon(item, altHand);
    } else if (shieldItem) {
        equipShield(item);
    }
    item->itemEquipped = true;
    // Uses the hand that equipWeapon settled on and not the one asked for: a two-handed weapon
    // requested for the off hand is remembered as the main-hand favourite.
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
        // This check spares the off-hand favourite during combat; the next one, for a main-hand
        // weapon that leaves no other weapon worn, clears both names even then.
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
                // hasAltEquippedWeapon goes by slot text; this second search goes by the hand flag
                // and catches a weapon whose two marks differ.
                for (const auto& i : invItems) {
                    if (i->itemEquipped && isWeapon(*i) && i->inAltHand && i != item) {
                        off = i;
                        break;
                    }
                }
            }
            if (off && off != item) {
                item->inAltHand = false;
                // The off-hand weapon moves over: with a sword in the main hand and a dagger in
                // the off hand, taking off the sword makes the dagger the main-hand weapon.
                // equipItem repeats its level check on the way.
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
    // Set before the off hand is emptied, because unequipItem rebuilds the slot copies and should
    // already see the shield.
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
        // A broken shield is found too, since armour left is not asked about here as it is in
        // hasShieldEquipped.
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
        // Slot text and hand flag change together: hasAltEquippedWeapon reads the first,
        // getCurrentWeapon the second, and updateEquippedItems files by the first.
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
        // A two-handed weapon matches either hand. Passing altHand on matters: false lets
        // unequipItem bring an off-hand weapon across.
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
    // Calls equipWeapon and not equipItem: no level check, no displaced weapon and no refresh, so
    // it suits a hand that is already free.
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
        // Worn copies are passed over, so calling this twice with one name can fill both hands
        // from two equal weapons.
        if (i->itemName != name || i->itemEquipped) continue;
        if (RC::inCombat() && invOwner) {
            // In combat the entrance rule is put to the player's gladiator when there is one,
            // otherwise to the owner. A refusal ends the search, even if another item has the same
            // name.
            const auto [passed, reason] = ArenaRules::get().checkEntranceRule(
                ArenaRules::arenaRules::RULE_STANDARD, RC::player() ? *RC::player() : *invOwner, i.get());
            if (!passed) return;
        }
        // The name can be a view of an owner's favourite, which equipItem may clear or rewrite, so
        // the loop must not read it again after this call.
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
        // A worn shield wins over a two-handed melee weapon; a ranged choice ignores this, and
        // equipItem then takes the shield off.
        if (!ranged && i->twoHands && shield) continue;
        // Strictly greater, so among levels 5, 8 and 8 the first 8 in the list is kept.
        if (!best || i->itemLevel > best->itemLevel) best = i;
    }
    if (best) equipItem(best, best->inAltHand);
    return best;
}

void InventorySystem::checkTooManyWeaponsEquipped() {
    InventoryItemPtr twoHanded;
    for (const auto& i : invItems) {
        // The last worn two-handed weapon in the list is the one kept; others with a different ID
        // come off below.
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
        // Set after createItem, so the copy shows the hand the item is in now: equipWeapon may
        // have changed slot and flag since the item was made. If two worn items share a slot, the
        // later one in the list is shown.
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
            // A bow or gun leaves no hand for a shield, and the melee branches below in turn
            // forget the ranged favourite.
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
    // The slot copy tells whether the off hand is filled, so it must be up to date; the damage
    // itself comes from the carried weapon.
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
    // Decided by ruling out the other cases, so empty hands answer true as well.
    if (hasTwoHandedWeaponEquipped() || hasDualWieldingEquipped() || hasSonicWeaponEquipped() ||
        hasShieldEquipped() || hasRangedWeaponEquipped()) {
        return false;
    }
    return true;
}

bool InventorySystem::hasWeaponTypeEquipped(std::string_view kind) const {
    const bool anyWeapon = std::any_of(invItems.begin(), invItems.end(),
                                       [](const InventoryItemPtr& i) { return i->itemEquipped && isWeapon(*i); });
    // Without the weapon arm no kind counts as held, although the item keeps its worn flag.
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
        // A shield with no armour left stays worn but no longer counts, which lets equipBestWeapon
        // choose a two-handed weapon again.
        return i->itemEquipped && isShield(*i) && i->itemCurrentArmour > 0;
    });
}

double InventorySystem::getShieldBlockPower() const {
    InventoryItemPtr last;
    for (const auto& i : invItems) {
        if (i->itemEquipped && isShield(*i)) last = i;
    }
    if (!last) return 0;
    // A value of 40 becomes 25 and a negative one 0.
    return std::clamp(static_cast<double>(TomeOfArtefacts::getShieldBlockPower(*last)), 0.0, 25.0);
}

double InventorySystem::getEnchantPowerScores() const {
    double score = 0;
    for (const auto& i : invItems) {
        if (i->itemEquipped && i->runeID != 0) {
            // Runes and blueprints use different scales: a rune bonus of 0.2 adds 10 points, a
            // blueprint amount of 3 adds 12.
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
        // All weapons come off first because equipItemByName skips worn items; a favourite still
        // in hand would otherwise not be found.
        if (isWeapon(*i)) i->itemEquipped = false;
    }
    GladiatorObject& o = *invOwner;
    auto restore = [&](std::string& favourite, bool altHand) {
        if (getInventoryItemByName(favourite)) {
            equipItemByName(favourite, altHand);
        } else {
            // A favourite that is no longer carried is forgotten instead of being looked for
            // again.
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
    // Main hand last: if this favourite is two-handed, equipItem takes off whatever the step above
    // put in the off hand.
    if (!o.favMeleeWeapon.empty()) restore(o.favMeleeWeapon, false);
}

bool InventorySystem::isFavouriteWeapon(const InventoryItem& item, bool altHand) const {
    if (!invOwner) return false;
    // The melee name must also match in its hand; the ranged name is enough by itself.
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

}  // namespace game
