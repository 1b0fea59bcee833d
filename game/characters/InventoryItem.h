#pragma once

// One thing a fighter can carry or a shop can offer: a weapon, an armour piece or shield, or a
// magic item (potion, blueprint, rune). Made from a row of the item table or copied from another
// item, then individualised by enchantments, rune, alignment, rarity, quantity and prices.

#include "engine/core/Json.h"
#include "game/characters/ItemEntry.h"
#include "game/characters/Vector2D.h"
#include "game/globals/GameDataRows.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class InventoryItem {
public:
    std::int64_t ID = 0;  // item-table id; 0 marks a blank item
    std::string itemName;
    std::string itemBaseName;
    std::string fileName;
    std::string itemType;        // "armour", "weapon" or "magic"
    std::string itemArmourType;  // "---" when not armour
    std::string itemWeaponType;  // "---" when not a weapon
    std::string itemMiscType;    // "---" when not potion/blueprint/rune
    std::string itemDesc;
    std::string itemSlot;
    bool twoHands = false;
    bool inAltHand = false;
    std::int64_t itemCurrentDurability = 0;
    std::int64_t itemMaxDurability = 0;
    std::int64_t itemMaxArmour = 0;
    std::int64_t itemCurrentArmour = 0;  // 0 means broken
    std::int64_t itemDamage = 0;
    std::int64_t itemSkill = 0;
    std::int64_t itemPrefix = 0;
    std::int64_t itemSuffix = 0;
    std::int64_t itemGoldCost = 0;
    std::int64_t itemStarCost = 0;
    std::int64_t itemPowerOrbCost = 0;
    std::int64_t itemFinalCost = 0;
    std::int64_t maxUses = 0;
    std::int64_t itemCurrentQty = 0;
    std::int64_t itemMaxQty = 0;
    bool itemEquipped = false;
    bool itemEquippable = false;
    std::string itemRarity;
    std::string offsetPos;  // "x,y[,x,y...]" up to four pairs
    Vector2D offsetVectorA;
    Vector2D offsetVectorB;
    Vector2D offsetVectorC;
    Vector2D offsetVectorD;
    bool availableInShop = false;
    std::string sfxName;
    std::string projectileName;
    std::int64_t runeID = 0;
    bool allowHair = false;
    bool isSkill = false;
    std::int64_t itemLevel = 1;
    std::string areaSpecial = "none";
    bool buyBack = false;
    bool noveltyItem = false;
    std::int64_t alignmentValue = 0;  // >0 holy, <0 unholy
    std::int64_t uniqueItemID = 0;

    // Fills this item from an item-table row. The row is only read.
    void createItem(const ItemRow& row, std::int64_t prefix = 0, std::int64_t suffix = 0,
                    std::int64_t runeId = 0);
    // A copy of another item shares its unique number.
    void createItem(const InventoryItem& source, std::int64_t prefix = 0, std::int64_t suffix = 0,
                    std::int64_t runeId = 0);

    // Makes this item a blueprint; -1 means "not passed" for prefix and suffix.
    void setupBlueprint(InventoryItem* target = nullptr, std::int64_t prefix = -1,
                        std::int64_t suffix = -1);
    // Puts a rune on `target` (every caller passes this item); 0 draws one for the player's level.
    void setupRune(InventoryItem& target, std::int64_t runeId = 0);

    void updateItemProps(const ItemRow& sourceRow);
    void updateItemProps(const InventoryItem& source);

    // Rebuilds itemName. `source` is a row (or an item's row form); null means this item.
    void setItemName(std::int64_t prefix = 0, std::int64_t suffix = 0,
                     const ItemRow* source = nullptr, std::int64_t alignment = 0);

    void setAlignment(std::int64_t forcedAlignment = 0);
    [[nodiscard]] bool isHoly() const { return alignmentValue > 0; }
    [[nodiscard]] bool isUnholy() const { return alignmentValue < 0; }

    // What a save keeps of this item.
    [[nodiscard]] ItemEntry entry() const;
    // The item must first be made by createItem from the entry's table row.
    void takeEntry(const ItemEntry& saved);
    // Writes this item's entry under the index as text; returns the section.
    engine::Json& saveData(engine::Json& section, std::int64_t index) const;
    void loadData(const engine::Json& entry);

    void cloneInventoryItem(const InventoryItem& other);
    void printInventoryDetails() const;

    // This item in the shape of an item-table row, so that item and row sources share one path.
    [[nodiscard]] ItemRow toRow() const;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

}  // namespace game
