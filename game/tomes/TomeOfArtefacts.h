#pragma once

// The rules of items: rarities and their odds, making rare items (affixes, runes, alignment),
// the rarity an item earns, weapon damage, armour, gold cost and shield block, item
// descriptions, values, pictures and colours, the backpack filter and making an item by id.
// It works on the item handed to it and holds no changing value of its own.

#include "engine/core/Json.h"
#include "game/globals/GameDataRows.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfRunes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class InventoryItem;
class Skill;

class TomeOfArtefacts {
public:
    struct Rarities {
        static constexpr std::string_view COMMON = "common";
        static constexpr std::string_view UNCOMMON = "uncommon";
        static constexpr std::string_view RARE = "rare";
        static constexpr std::string_view EPIC = "epic";
        static constexpr std::string_view LEGENDARY = "legendary";
        static constexpr std::string_view UNIQUE = "unique";
    };
    static constexpr std::array<std::string_view, 6> allRarities = {
        Rarities::COMMON, Rarities::UNCOMMON, Rarities::RARE,
        Rarities::EPIC, Rarities::LEGENDARY, Rarities::UNIQUE};
    // Shop pass thresholds (a roll of 1-100) and the rarity steps of rare-item making.
    static constexpr std::array<int, 5> rarityOdds = {20, 40, 70, 90, 110};

    static constexpr int maxArmourSets = 24;
    static constexpr int minConsumableNum = 11001;
    // The current game's largest consumable id (below 12000, from its item table); 11028
    // without a current game.
    [[nodiscard]] static int maxConsumableNum();
    static constexpr int weaponSpecialBonus = 20;
    static constexpr int maxCharacterLevel = TomeOfKnowledge::maxCharacterLevel;

    // The fields the formulas read, taken from an item or from an item-table row.
    struct ItemStats {
        std::int64_t ID = 0;
        std::string itemType;
        std::string itemArmourType = "---";
        std::string itemWeaponType = "---";
        bool twoHands = false;
        std::int64_t itemLevel = 1;
        std::string itemRarity = "common";
        std::int64_t alignmentValue = 0;
        std::int64_t itemPrefix = 0;
        std::int64_t itemSuffix = 0;
        std::int64_t runeID = 0;
        std::int64_t itemDamage = 0;
        std::int64_t itemMaxArmour = 0;
        bool noveltyItem = false;

        [[nodiscard]] static ItemStats fromItem(const InventoryItem& item);
        [[nodiscard]] static ItemStats fromRow(const ItemRow& row);
    };

    [[nodiscard]] static bool checkItemRarity(std::string_view rarity, int characterLevel = 0);
    // Makes the item uncommon or better in place; nullptr (item unchanged) when it cannot be
    // made rare. "-----" for either stat counts as none.
    static InventoryItem* makeRareItem(InventoryItem& item, bool isBlueprint = false,
                                       std::optional<std::string> blueprintSpecialStat = {},
                                       std::optional<int> characterLevel = {}, bool isBonus = false,
                                       std::optional<std::string> holySpecialStat = {});
    [[nodiscard]] static std::string getItemRarity(const InventoryItem& item);
    static InventoryItem& doEnchantItem(InventoryItem& item, const InventoryItem& enchantingItem);
    // A rune for the player's level; no sonic rune for a sonic weapon.
    [[nodiscard]] static TomeOfRunes::RuneRow makeRune(const InventoryItem& item);

    static std::int64_t setItemDamage(InventoryItem& item);  // also stores itemDamage
    [[nodiscard]] static std::int64_t setItemDamage(const ItemStats& stats);
    [[nodiscard]] static std::int64_t setItemArmourValue(const InventoryItem& item);
    [[nodiscard]] static std::int64_t setItemArmourValue(const ItemStats& stats);
    [[nodiscard]] static std::int64_t setItemCost(const InventoryItem& item);
    [[nodiscard]] static std::int64_t setItemCost(const ItemStats& stats);
    [[nodiscard]] static std::int64_t getShieldBlockPower(const InventoryItem& item);
    [[nodiscard]] static std::int64_t getShieldBlockPower(std::int64_t itemLevel);

    // Rich text for item cards; refreshes the item's damage.
    [[nodiscard]] static std::string getItemDesc(InventoryItem& item, bool summary = false,
                                                 const InventoryItem* compareItem = nullptr,
                                                 bool atEnchanters = false);

    struct ItemValue {
        std::int64_t price = 0;
        std::string_view currency;  // a MoneyTypes value
    };
    [[nodiscard]] static std::optional<ItemValue> getItemValue(std::int64_t gold, std::int64_t stars,
                                                               std::int64_t powerOrbs);
    [[nodiscard]] static std::optional<ItemValue> getItemValue(const InventoryItem& item);
    [[nodiscard]] static std::optional<ItemValue> getItemValue(const ItemRow& row);
    [[nodiscard]] static std::optional<ItemValue> getItemValue(const Skill& skill);
    [[nodiscard]] static std::string_view getMoneyIcon(std::string_view currency);
    // Picture paths for a screen to set; a missing item picture gives the missing-asset picture.
    [[nodiscard]] static std::string getItemPicTexture(const InventoryItem& item);
    [[nodiscard]] static std::string getItemIconTexture(const InventoryItem& item);
    // Set the picture element at `nodePath` under `scene` (a texture rect) to those pictures.
    static void setItemPicTexture(engine::Node& scene, std::string_view nodePath, const InventoryItem& item);
    static void setItemIconTexture(engine::Node& scene, std::string_view nodePath, const InventoryItem& item);
    // Six-digit hex without "#".
    [[nodiscard]] static std::string_view getItemRarityColor(const InventoryItem& item);
    [[nodiscard]] static std::string_view getRarityColor(std::string_view rarity);
    [[nodiscard]] static bool checkItemSubCategory(const InventoryItem& item, std::string_view category,
                                                   std::string_view subCategory);

    // A new item from the current game's item table; nullptr when the table lacks the id.
    [[nodiscard]] static std::shared_ptr<InventoryItem> generateItemFromItemID(std::int64_t id);
    [[nodiscard]] static std::shared_ptr<InventoryItem> generateItem(const Skill& skill);
};

}  // namespace game
