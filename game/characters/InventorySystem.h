/*
 * Keeps a gladiator's gear in one flat list, where being worn is a flag on the item and not a
 * place of its own. Equipping settles which worn pieces give way, sets the flags, lets the owner
 * refresh its stats and then rebuilds the slot copies from the list. That rebuild ends in
 * tallyArmourValues, which writes the armour totals to the owner; armour damage and repair end
 * there as well. The favourite names live on the owner and are rewritten as weapons and shields
 * change hands.
 */
#pragma once

// The backpack and worn equipment of one gladiator: one list of carried items (newest first),
// stacking, who may wear and hold what, one shadow copy per body slot for drawing, favourite
// weapons, armour wear and the equipment of computer opponents.

#include "engine/core/Json.h"
#include "game/characters/InventoryItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

class GladiatorObject;

// [amount left, damaged kind text, broken kind text]
struct ArmourDamageResult {
    // Damage that passed the armour, never below 0; it stays 0 when the last piece hit held.
    double amountLeft = 0;
    // Kind of the last piece hit, whether it broke or not; empty when nothing was hit.
    std::string damagedText;
    // Kind of the last piece that broke. One hit can break several, and then the earlier names are
    // overwritten.
    std::string brokenText;
};

// On a carried item itemEquipped, inAltHand and itemSlot decide what is worn and where. For
// weapons the last two must agree, because some look-ups test the flag and others the slot text.
class InventorySystem {
public:
    static constexpr std::int64_t SHANK_ID = 10000;
    static constexpr std::int64_t AUTOCANNON_ID = 10507;
    static constexpr std::int64_t STELLAR_CRYSTALS_ID = 15002;
    static constexpr std::int64_t maxDungeonItems = 8;

    // May be null: equipping still sets the flags then, but level limits, favourites and armour
    // totals are skipped.
    GladiatorObject* invOwner = nullptr;  // owner, not owned
    // Order carries meaning: look-ups such as getCurrentWeapon return the first match, and
    // equipBestWeapon keeps the earlier of two weapons with equal levels.
    std::vector<InventoryItemPtr> invItems;
    std::int64_t maxInventorySize = 99;
    // The slot members from here on are separate objects built by updateEquippedItems, so a change
    // made to one does not reach the carried item and is lost at the next rebuild. An empty slot
    // holds a fresh item after a rebuild and not null.
    InventoryItemPtr equippedHelmet;
    InventoryItemPtr equippedShield;
    InventoryItemPtr equippedWeaponMain;
    InventoryItemPtr equippedWeaponAlt;
    InventoryItemPtr equippedBreastplate;
    InventoryItemPtr equippedShoulderguard;
    InventoryItemPtr equippedGauntlet;
    InventoryItemPtr equippedPants;
    InventoryItemPtr equippedShinguard;
    InventoryItemPtr equippedBoot;
    InventoryItemPtr equippedCape;
    std::int64_t weaponSearchExhausted = 0;
    std::int64_t armourSearchExhausted = 0;
    // Filled by unequipEnchantedItems and used up by reequipEnchantedItems. An enchanted weapon in
    // hand can be listed twice, once by the enchantment loop and once by the hand look-up; putting
    // it back twice sets the same flags.
    std::vector<std::pair<InventoryItemPtr, bool>> enchantedItemsArray;  // [item, off hand]
    std::vector<std::int64_t> dungeonItems;
    std::vector<std::pair<std::string, std::int64_t>> equippedWeapons;  // [name, unique number]

    InventorySystem();

    // Set-up and persistence.
    void setupInventory(GladiatorObject* owner);
    engine::Json& saveData(engine::Json& data) const;
    void loadData(const engine::Json& data);
    // The items by slot index, as the save file's section holds them (never wrapped).
    void loadSection(const engine::Json& section);

    // Adding and removing.
    InventoryItemPtr addItemToInventoryByID(std::int64_t itemID, std::int64_t prefix = 0,
                                            std::int64_t suffix = 0, bool altHand = false,
                                            std::int64_t runeId = 0, bool doNotEquip = false);
    InventoryItemPtr addItemToInventory(const ItemRow& sourceRow, bool equip = false,
                                        std::int64_t prefix = 0, std::int64_t suffix = 0,
                                        std::int64_t runeId = 0);
    InventoryItemPtr addItemToInventory(const InventoryItem& source, bool equip = false,
                                        std::int64_t prefix = 0, std::int64_t suffix = 0,
                                        std::int64_t runeId = 0);
    bool attemptAddItem(std::int64_t lowestID, std::int64_t highestID, std::int64_t maxMisses = 50,
                        bool altHand = false);
    void addDebugArmourSet(std::int64_t setNum);
    bool removeItemFromInventory(const InventoryItem& item, bool removeAll = false,
                                 std::int64_t forcedID = 0);
    bool removeItemFromInventoryByName(std::string_view name);
    bool removeItemFromInventoryByID(std::int64_t itemID, bool removeAll = false);
    void clearInventory();
    void clearMiscItems();
    void confiscateShank();

    // Counting and look-ups.
    [[nodiscard]] std::int64_t checkInventoryItemQty(const InventoryItem& item) const;
    [[nodiscard]] std::int64_t checkInventoryItemQtyByID(std::int64_t itemID) const;
    [[nodiscard]] std::pair<std::string, bool> getInventorySize() const;
    [[nodiscard]] bool checkBackpackFull() const;
    [[nodiscard]] bool checkUnderMaxQty(const InventoryItem& item) const;
    [[nodiscard]] bool checkInventoryForItemByID(std::int64_t itemID) const;
    [[nodiscard]] bool checkInventoryForItem(const InventoryItem& item) const;
    [[nodiscard]] bool checkInventoryHasMeleeWeapon() const;
    [[nodiscard]] bool checkInventoryHasRangedWeapon() const;
    [[nodiscard]] InventoryItemPtr checkConsumables(std::string_view wantedKind) const;
    [[nodiscard]] std::string showAllConsumables() const;
    // [name, quantity, id] per item, oldest first.
    [[nodiscard]] std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>
    getInventoryIDArray();
    [[nodiscard]] std::vector<InventoryItemPtr> getUseableItems(bool dungeonOnly = false) const;
    [[nodiscard]] double getInventoryTotalWeight() const { return 0; }
    [[nodiscard]] double getEquipmentBurden(bool armourOnly = false) const;
    [[nodiscard]] InventoryItemPtr getInventoryItemByName(std::string_view name) const;
    [[nodiscard]] InventoryItemPtr getInventoryItemByID(std::int64_t itemID) const;
    [[nodiscard]] InventoryItemPtr getInventoryItemByUniqueItemID(std::int64_t uniqueID) const;
    [[nodiscard]] std::vector<InventoryItemPtr> getCurrentArmour() const;
    [[nodiscard]] InventoryItemPtr getCurrentArmour(std::string_view armourKind) const;
    [[nodiscard]] std::vector<InventoryItemPtr> getAllEquippedArmour() const;
    [[nodiscard]] bool helmetAllowHair() const;
    [[nodiscard]] InventoryItemPtr getMiscItem() const;
    [[nodiscard]] static bool checkIsSameItem(const InventoryItem& a, const InventoryItem& b);
    [[nodiscard]] std::string getEquipmentSummary() const;
    void printAllInventory(bool withMagicItems = false) const;
    void printFavouriteWeapons() const;

    // Equipping.
    void equipItem(const InventoryItemPtr& item, bool altHand = false);
    // With altHand false this also settles the main hand, which can move an off-hand weapon across
    // and so change more than the given item.
    void unequipItem(const InventoryItemPtr& item, bool altHand = false);
    void equipShield(const InventoryItemPtr& item);
    void unequipShield();
    // A step of equipItem: it sets hand, slot text and worn flag, without checking levels, making
    // room or rebuilding the copies.
    void equipWeapon(const InventoryItemPtr& item, bool altHand);
    void unequipWeapon(bool altHand);
    void equipWeaponByID(std::int64_t itemID, bool altHand);
    void unequipWeaponByID(std::int64_t itemID);
    void equipWeaponByUniqueItemID(std::int64_t uniqueID, bool altHand);
    void unequipWeaponByUniqueItemID(std::int64_t uniqueID);
    void equipItemByName(std::string_view name, bool altHand = false);
    InventoryItemPtr equipBestWeapon(bool ranged = false);
    void checkTooManyWeaponsEquipped();
    [[nodiscard]] InventoryItemPtr hasAltEquippedWeapon() const;
    [[nodiscard]] InventoryItemPtr getEquippedItem(const InventoryItem& item) const;
    [[nodiscard]] bool canWearHelmet() const;
    void updateEquippedItems();
    void clearEquippedItems();
    // Does nothing during combat, so what is taken up in a fight does not replace the remembered
    // choice.
    void setFavouriteWeapon(const InventoryItem& item, bool altHand, bool remove = false);
    void printAllWeapons() const {}

    // Weapons.
    [[nodiscard]] InventoryItemPtr getCurrentWeapon(bool altHand = false) const;
    // An empty hand answers "sword", so use getCurrentWeapon to tell an empty hand from a real
    // sword.
    [[nodiscard]] std::string getCurrentWeaponType(bool altHand = false) const;
    [[nodiscard]] double getCurrentWeaponDamage(bool altHand = false) const;
    [[nodiscard]] double getAllWeaponsDamage() const;
    // Asks about the main hand alone; a weapon held just in the off hand gives false.
    [[nodiscard]] bool hasAnyWeaponEquipped() const;
    [[nodiscard]] bool hasMeleeWeaponEquipped() const;
    [[nodiscard]] bool hasRangedWeaponEquipped() const;
    [[nodiscard]] bool hasSonicWeaponEquipped() const;
    [[nodiscard]] bool hasTwoHandedWeaponEquipped() const;
    [[nodiscard]] bool hasDualWieldingEquipped() const;
    [[nodiscard]] bool hasOneHandWeaponEquippedOnly() const;
    [[nodiscard]] bool hasWeaponTypeEquipped(std::string_view kind) const;
    [[nodiscard]] bool hasOneHandedGunEquipped() const;
    [[nodiscard]] static bool isRangedWeapon(const InventoryItem& item);
    [[nodiscard]] static bool isSonicWeapon(const InventoryItem& item);
    [[nodiscard]] static bool isShield(const InventoryItem& item);
    [[nodiscard]] bool showWeaponHandFront() const;

    // Shields and enchantments.
    [[nodiscard]] bool hasShieldEquipped() const;
    [[nodiscard]] double getShieldBlockPower() const;
    [[nodiscard]] double getEnchantPowerScores() const;

    // Favourites.
    void restoreFavouriteWeapons(bool usingRanged = false, bool usingShield = false);
    [[nodiscard]] bool isFavouriteWeapon(const InventoryItem& item, bool altHand = false) const;
    [[nodiscard]] InventoryItemPtr getFavouriteWeapon(bool melee) const;

    // Armour wear.
    ArmourDamageResult damageArmour(std::string_view area, double amount, bool shieldBlock = false);
    std::string doSunderArmour();
    void doArmourDestroyed(const InventoryItemPtr& piece);
    // Writes all the owner's totals either way; the flag just picks whether the current or the
    // maximum sum is returned. Without an owner the answer is 0.
    double tallyArmourValues(bool current = false);
    void repairArmour();
    [[nodiscard]] std::int64_t doSuggestArmour() const;
    // The body area a slot lies in ("head", "torso", "arms", "shield", "legs"; empty for none).
    [[nodiscard]] static std::string getArmourArea(std::string_view slot);

    // Enchanted items around point spending.
    void unequipEnchantedItems();
    // Has to follow unequipEnchantedItems, which starts by clearing the record; a second unequip
    // before this call would lose the note of the armour already taken off.
    void reequipEnchantedItems();

    // The dungeon backpack.
    void addDungeonItem(std::int64_t itemID);
    void removeDungeonItem(std::int64_t itemID);
    [[nodiscard]] bool hasDungeonItem(std::int64_t itemID) const;
    [[nodiscard]] bool checkDungeonBackpackFull() const;
    [[nodiscard]] const std::vector<std::int64_t>& getDungeonItems() const { return dungeonItems; }
    void clearDungeonItems() { dungeonItems.clear(); }

    // Computer-opponent gear.
    void setNPCArmour();
    void setNPCWeapon(bool altHand = false);
    void setNPCAltWeapon();
    void setNPCMiscItems();
    void doMagicWeapon();
    void doMagicArmour();

private:
    InventoryItemPtr addMadeItem(InventoryItemPtr made, bool equip);
    // Clears the worn flag without updating stats or slot copies, so the caller has to do both, as
    // equipItem does at its end.
    void takeOffToMakeRoom(const InventoryItemPtr& item);
    [[nodiscard]] bool isArmourForAutomaton(std::string_view itemType) const;
};

}  // namespace game
