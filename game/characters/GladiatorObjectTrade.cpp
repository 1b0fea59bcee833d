// Money, prices and trade, starting gear, and the record's side of equipping and facing.

#include "game/characters/GladiatorObjectParts.h"

#include "game/characters/Gladiator.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kSaleValue = 1.0;     // a buyer pays the whole final price
constexpr double kResaleValue = 0.1;   // a seller gets a tenth

enum class Currency { NONE, GOLD, STARS, ORBS };

// An item is priced in one currency, picked by the first non-zero cost in the order gold, stars,
// orbs. With a gold cost of 50 and a star cost of 3 it is a gold item and the 3 is ignored.
// Pricing, affordability and payment all ask here, so they agree on the purse.
Currency currencyOf(const InventoryItem& item) {
    if (item.itemGoldCost != 0) return Currency::GOLD;
    if (item.itemStarCost != 0) return Currency::STARS;
    if (item.itemPowerOrbCost != 0) return Currency::ORBS;
    return Currency::NONE;
}

}  // namespace

// The three balances stop at zero. A charge of 50 against 30 gold leaves 0 and reports nothing, so
// whether the buyer can pay has to be settled before the charge.
void GladiatorObject::changeGold(std::int64_t amt) { gold = std::max<std::int64_t>(0, gold + amt); }
void GladiatorObject::changeStars(std::int64_t amt) { stars = std::max<std::int64_t>(0, stars + amt); }
void GladiatorObject::changePowerOrbs(std::int64_t amt) {
    powerOrbs = std::max<std::int64_t>(0, powerOrbs + amt);
}

void GladiatorObject::resetStellarCrystals() {
    if (myInventory) myInventory->removeItemFromInventoryByID(InventorySystem::STELLAR_CRYSTALS_ID, true);
}

double GladiatorObject::getDiscount(double amount, bool isSelling) const {
    // Charisma becomes a percentage from 0 to 50: 22 gives 10, anything up to 2 gives nothing, and
    // 102 reaches the cap.
    const double b = std::clamp(totalCharisma * 0.5 - 1, 0.0, 50.0);
    double result = 0;
    if (isSelling) {
        result = RC::addPercent(amount, b);
    } else {
        double d = b;
        const GameData* g = RC::game();
        if (g && g->isFestivalDay) d += g->festivalDiscount;
        // The festival discount is added after the cap, so the total can pass 50 percent. The
        // floor keeps a purchase at no less than a tenth of its amount: 200 never drops below 20.
        result = std::max(RC::subtractPercent(amount, d), amount * 0.1);
    }
    return RC::roundHalfAway(result);
}

std::int64_t GladiatorObject::getItemFinalCost(const InventoryItem& item, bool isSelling) const {
    // Charisma and the festival move gold prices only. Star and orb costs are returned as they
    // stand, whether buying or selling.
    switch (currencyOf(item)) {
        case Currency::GOLD:
            return static_cast<std::int64_t>(getDiscount(static_cast<double>(item.itemGoldCost), isSelling));
        case Currency::STARS: return item.itemStarCost;
        case Currency::ORBS: return item.itemPowerOrbCost;
        case Currency::NONE: break;
    }
    return 0;
}

std::int64_t GladiatorObject::getSkillCost(const Skill& skill) const {
    double cost = 12 * skill.skillTier;
    if (RC::isMultiplayer()) cost /= 2;
    cost = getDiscount(cost, false);
    // The clamp comes after the multiplayer halving and the discount, so a skill costs at least 1
    // even when tier 0 makes the base price 0.
    return static_cast<std::int64_t>(decimalCeil(std::clamp(cost, 1.0, 1000.0)));
}

// More than a test: it stores the buying price in itemFinalCost, the field changeMoney later
// charges. An item with no cost in any currency gets a price of 0 and still answers false.
bool GladiatorObject::hasMoney(InventoryItem& item) const {
    item.itemFinalCost = getItemFinalCost(item, false);
    switch (currencyOf(item)) {
        case Currency::GOLD: return hasGold(item.itemFinalCost);
        case Currency::STARS: return hasStars(item.itemFinalCost);
        case Currency::ORBS: return hasPowerOrbs(item.itemFinalCost);
        case Currency::NONE: break;
    }
    return false;
}

// With no inventory this answers true and checkBackpackFull answers false, so neither blocks a
// purchase; buyItem itself turns that case away.
bool GladiatorObject::checkUnderMaxQty(const InventoryItem& item) const {
    return !myInventory || myInventory->checkUnderMaxQty(item);
}

bool GladiatorObject::checkBackpackFull() const { return myInventory && myInventory->checkBackpackFull(); }

// Works from the itemFinalCost already on the item and does not price it again. A final cost of 45
// takes 45 from the buyer, while a seller's share is 4.5 before decimalCeil.
void GladiatorObject::changeMoney(const InventoryItem& item, bool gainMoney) {
    const double cost = static_cast<double>(item.itemFinalCost);
    const auto amount = static_cast<std::int64_t>(
        gainMoney ? decimalCeil(cost * kResaleValue) : -decimalCeil(cost * kSaleValue));
    switch (currencyOf(item)) {
        case Currency::GOLD: changeGold(amount); break;
        case Currency::STARS: changeStars(amount); break;
        case Currency::ORBS: changePowerOrbs(amount); break;
        case Currency::NONE: break;
    }
}

// Affordability is not checked here. Call hasMoney on the same item first, since it also sets the
// price that is charged.
PurchaseResult GladiatorObject::buyItem(const InventoryItemPtr& item) {
    if (!item || !myInventory) return {};
    // A piece above the buyer's level goes into the backpack unworn.
    const bool equip = item->itemEquippable && RC::doShowCharacterAfterEquip() && item->itemLevel <= characterLevel;
    // The item goes in first: when the backpack refuses it nothing is paid.
    InventoryItemPtr added =
        myInventory->addItemToInventory(*item, equip, item->itemPrefix, item->itemSuffix, item->runeID);
    if (!added) return {false, false};
    changeMoney(*item, false);
    added->buyBack = false;
    // The second value says the item can be worn, not that it was put on; a piece above the
    // buyer's level also returns true here.
    return {true, item->itemEquippable};
}

void GladiatorObject::sellItem(const InventoryItemPtr& item) {
    if (!item || !myInventory) return;
    // The caller must have set itemFinalCost to the selling price, as nothing on this path works
    // it out.
    changeMoney(*item, true);
    myInventory->removeItemFromInventory(*item);
}

bool GladiatorObject::buySkill(const Skill& skill) {
    if (mySkills) mySkills->addSkill(skill.ID);
    // Skills are paid for in stars, from the price already stored on the skill. getSkillCost
    // returns a price but does not store it there.
    const std::int64_t price = skill.itemFinalCost;
    changeStars(-static_cast<std::int64_t>(decimalCeil(static_cast<double>(price) * kSaleValue)));
    return false;
}

void GladiatorObject::addSkill(std::int64_t skillID, bool addToBattleBar) {
    if (!mySkills) return;
    mySkills->addSkill(skillID);
    if (addToBattleBar) mySkills->addSkillToBattleBar(skillID);
}

void GladiatorObject::addBardSkills() {
    for (std::int64_t id : {S::POWER_CHORD, S::WAIL, S::SOLO, S::SHRED, S::TAUNT}) addSkill(id, true);
}

void GladiatorObject::addStartingWeapon() {
    if (!myInventory) return;
    // A record with no class set is treated as class 0 with an empty subclass name.
    const int classNum = static_cast<int>(characterClassNum.value_or(0));
    myInventory->addItemToInventoryByID(
        TomeOfCharacterClasses::getStartingWeapon(classNum, characterSubClassName.value_or("")));
    if (RC::isMultiplayer()) {
        myInventory->addDebugArmourSet(1);
        myInventory->removeItemFromInventoryByID(1001);
    } else if (!checkIsAutomaton()) {
        myInventory->addItemToInventoryByID(2001);
        myInventory->addItemToInventoryByID(3001);
    }
}

void GladiatorObject::addEquipment() {
    if (startingGearAdded) return;
    // Set before any gear is handed out, so a repeated call returns at once and nothing is given
    // twice.
    startingGearAdded = true;
    resetArmourValue(true);
    if (!checkIsArenaChampion() && allowRandomInventory && characterLevel > 1 && myInventory) {
        myInventory->setNPCArmour();
    }
    if (RC::zenMaster() && !RC::createBossMode() && !checkIsArenaChampion()) {
        doRandomStats();
        if (isPlayer) {
            addStartingWeapon();
            // This must follow doRandomStats: the player's seven base values end at a flat 25,
            // whatever was in them before.
            for (double* b : {&baseStrength, &baseAgility, &baseIntellect, &baseAttack, &baseDefence,
                              &baseStamina, &baseCharisma}) {
                *b = 25;
            }
        } else {
            consumablesSet = false;
            doRandomStats();
            if (!checkIsAutomaton() && myInventory) myInventory->setNPCArmour();
        }
        if (myTalents) myTalents->addTalent(T::DUAL_WIELDING, 1);
        if (isPlayer) addSkill(S::DETONATE, true);
        if (!RC::isMultiplayer() && myInventory) myInventory->setNPCMiscItems();
    }
}

std::vector<InventoryItemPtr>& GladiatorObject::getMyInventory() {
    // clearAllSystems has to leave an inventory in place, because the next line uses it unchecked.
    // The caller gets the live list, so edits to it change the inventory itself.
    if (!myInventory) clearAllSystems();
    return myInventory->invItems;
}

void GladiatorObject::equipItem(const InventoryItemPtr& item, bool altHand) {
    if (myInventory) myInventory->equipItem(item, altHand);
    // Emitted even when there is no inventory, so listeners should read the equipment again and
    // not assume it changed.
    equipmentChanged.emit();
}

void GladiatorObject::unequipItem(const InventoryItemPtr& item, bool altHand) {
    if (myInventory) myInventory->unequipItem(item, altHand);
    equipmentChanged.emit();
}

void GladiatorObject::hideWeapon() {
    if (myInventory) {
        // Hiding while unarmed keeps the weapon remembered earlier. Nothing is unequipped here;
        // only the figure stops showing it.
        if (auto w = myInventory->getCurrentWeapon()) lastEquippedWeapon = w;
    }
    if (myGladiator) myGladiator->showWeapon(false);
}

// Works as a toggle through lastWeapon. The first call stores the weapon in hand and equips the
// other kind, the second puts the stored one back and clears it, and the third chooses afresh.
void GladiatorObject::switchWeapon() {
    if (!myInventory) return;
    InventorySystem& inv = *myInventory;
    if (lastWeapon) {
        inv.equipItem(lastWeapon, false);
        lastWeapon.reset();
    } else {
        lastWeapon = inv.getCurrentWeapon();
        if (inv.hasRangedWeaponEquipped()) {
            if (!favMeleeWeapon.empty()) {
                inv.equipItemByName(favMeleeWeapon);
            } else {
                inv.equipBestWeapon(false);
            }
            // A favourite off-hand weapon wins over a favourite shield; the shield is tried only
            // when no such weapon is named.
            if (!favMeleeAltWeapon.empty()) {
                inv.equipItemByName(favMeleeAltWeapon, true);
            } else if (!favShield.empty()) {
                inv.equipItemByName(favShield);
                if (myGladiator) myGladiator->showShield(true);
            }
        } else {
            // Copied before the shield comes off, so the choice below does not depend on what
            // unequipping does to the favourite.
            const std::string rangedFavourite = favRangedWeapon;
            if (!favShield.empty()) {
                inv.unequipShield();
                if (myGladiator) myGladiator->showShield(false);
            }
            if (!rangedFavourite.empty()) {
                inv.equipItemByName(rangedFavourite);
            } else {
                inv.equipBestWeapon(true);
            }
        }
    }
    inv.updateEquippedItems();
    if (myGladiator) myGladiator->showWeapon(true);
}

bool GladiatorObject::canDualWield() const {
    if (lostShieldArm) return false;
    return myTalents && myTalents->checkForTalent(T::DUAL_WIELDING) > 0;
}

// Judges only the item and what is worn now, so a caller also needs canDualWield for the arm and
// the talent. An item already equipped is refused, as is pairing with a ranged or two-handed
// weapon.
bool GladiatorObject::canDualWieldThisWeapon(const InventoryItem& item) const {
    if (item.itemType != "weapon" || item.twoHands || item.itemEquipped) return false;
    if (InventorySystem::isRangedWeapon(item)) return false;
    if (myInventory && (myInventory->hasRangedWeaponEquipped() || myInventory->hasTwoHandedWeaponEquipped())) {
        return false;
    }
    return true;
}

bool GladiatorObject::facingLeft() const { return facingDirection == facing.LEFT; }

void GladiatorObject::setDirection(std::string_view direction) {
    // Any text other than LEFT is stored as RIGHT, so facingLeft has just two values to tell
    // apart.
    facingDirection = std::string(direction == facing.LEFT ? facing.LEFT : facing.RIGHT);
}

}  // namespace game
