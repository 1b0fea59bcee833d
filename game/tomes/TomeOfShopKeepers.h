#pragma once

// The shopkeepers' table: the twelve shop keys, the stock of the nine trading shops built from
// the item table by level, rarity, alignment and shop kind, single trades applied to a stock
// (buying takes a unit away, a sold single item comes back first as buy-back), the repair of
// broken stock and the shop stock's save section. The current game owns the records.

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "game/globals/GameData.h"
#include "game/tomes/TomeOfStoryCast.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InventoryItem;

class TomeOfShopKeepers {
public:
    using Stock = std::vector<std::shared_ptr<InventoryItem>>;
    using ShopNames = TomeOfStoryCast::StoryCast;
    static constexpr const std::array<std::string_view, 12>& shopNames = TomeOfStoryCast::castKeys;

    enum Reactions : int { NEUTRAL = 1, PLEASED = 2, ANGRY = 3 };

    // A saved shop holds at most this many entries; the rest are skipped with one line.
    static constexpr std::size_t maxSavedEntriesPerShop = 1000;

    [[nodiscard]] static std::vector<ShopKeeper> createShopKeepers();
    // The stock a shop gets for stock level L; P, the player's level, sets the rare upgrades.
    [[nodiscard]] static Stock buildShopKeeperInventory(std::string_view sName, int characterLevel);
    // The same, completing after one idle frame as the restock expects.
    [[nodiscard]] static engine::Task<Stock> setShopKeeperInventory(std::string sName, int characterLevel);
    [[nodiscard]] static bool allowSaleOfItem(std::string_view sName, const ItemRow& row,
                                              std::string_view itemKind,
                                              const std::vector<std::string_view>& subKinds);
    [[nodiscard]] static std::vector<std::string_view> getInvItemSubTypes(std::string_view sName);
    // The shop's item kind ("weapon", "armour", "magic"), or empty for a shop that sells nothing.
    [[nodiscard]] static std::string_view getShopItemKind(std::string_view sName);
    [[nodiscard]] static std::vector<std::string_view> getShopKeeperItemCategories(std::string_view sName);
    [[nodiscard]] static std::vector<std::string_view> getShopKeeperItemSubCategories(std::string_view itemKind,
                                                                                      std::string_view sName);
    // By gold price, lowest first; equal prices keep their order.
    static void sortShopKeeperInventory(Stock& stock, std::string_view sortName = "COST");
    // Every entry of the bought item's name loses a unit; emptied entries leave the stock.
    static void shopkeeperSellItem(const InventoryItem& item, Stock& stock);
    // A sold single item comes back first, marked as buy-back; a stackable one does not.
    static void shopkeeperBuyItem(const InventoryItem& item, Stock& stock);
    // True when some entry's table row is priced 1 to 10 gold.
    [[nodiscard]] static bool findBrokenStock(const std::vector<ShopKeeper>& shops, const RowTable<ItemRow>& itemTable);
    // Forces a restock of the current game when the stock is broken; completes with [required].
    [[nodiscard]] static engine::Task<std::vector<bool>> checkForBrokenShopItems(std::vector<ShopKeeper> shops);
    static engine::Json& saveShopKeepers(engine::Json& data, const std::vector<ShopKeeper>& shops,
                                         const RowTable<ItemRow>& itemTable);
    // Twelve records; entries whose ID has no table row are skipped with one line each.
    [[nodiscard]] static std::vector<ShopKeeper> loadShopKeepers(const engine::Json& section,
                                                                 const RowTable<ItemRow>& itemTable);
};

}  // namespace game
