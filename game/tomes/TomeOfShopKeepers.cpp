/*
 * Builds, trades, repairs, saves and loads the stock of the shops. A build walks the item table,
 * keeps the rows the shop may sell, and sorts the draws into the stock or a side list called
 * bonus; that list joins a magic shop's stock, while in weapon and armour shops it feeds the rare
 * upgrades. Alignment and price order are settled last, once the stock is complete. Trades change
 * a stock in place. Saved shops are keyed by their position in shopNames, so the order of that
 * table is part of the save format.
 */
#include "game/tomes/TomeOfShopKeepers.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using SN = TomeOfShopKeepers::ShopNames;
using Stock = TomeOfShopKeepers::Stock;

// Rows with these two identifiers are drawn 5 to 12 times per build instead of once, so one table
// row can yield several different blueprints or runes.
constexpr std::int64_t BLUEPRINT_TEMPLATE = 14001;
constexpr std::int64_t RUNE_TEMPLATE = 14002;

bool oneOf(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool isWeaponShop(std::string_view s) {
    return oneOf(s, {SN::BORS, SN::BRUNHILDA, SN::FATHER_PAINBRINGER, SN::MR_MUJI, SN::GABS_DEEJ});
}
bool isArmourShop(std::string_view s) { return oneOf(s, {SN::CYCLADIAN, SN::FOREST_BRAT, SN::HECHAOS}); }

bool contains(const std::vector<std::string_view>& list, std::string_view v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

void shuffle(Stock& stock) { engine::rng().shuffle(std::span<std::shared_ptr<InventoryItem>>(stock)); }

// Without a game or a gladiator the level counts as 1, which leaves a build with no rare upgrades.
int playerLevel() {
    const GameData* g = GlobalVars::get().gameData.get();
    return g && g->myGladiatorObject ? static_cast<int>(g->myGladiatorObject->characterLevel) : 1;
}

bool playerIsGood() {
    const GameData* g = GlobalVars::get().gameData.get();
    return !(g && g->myGladiatorObject) || g->myGladiatorObject->checkIsGood();
}

const RowTable<ItemRow>& itemTableOfGame() {
    // The static empty table lets the function return a reference even without a game, so callers
    // can loop over it or search it with no null check.
    static const RowTable<ItemRow> empty;
    const GameData* g = GlobalVars::get().gameData.get();
    return g ? g->itemData : empty;
}

// Draws of one row; ends the row's remaining draws when it returns false.
bool drawOnce(const ItemRow& row, std::string_view kind, int L, double v, bool multiplayer, Stock& stock,
              Stock& bonus) {
    auto item = std::make_shared<InventoryItem>();
    item->createItem(row);
    // Blueprints and runes go to the bonus list before the level and rarity checks, so neither
    // check limits them.
    if (item->itemMiscType == "blueprint") {
        item->setupBlueprint();
        bonus.push_back(std::move(item));
        return true;
    }
    if (item->itemMiscType == "rune") {
        item->setupRune(*item);
        bonus.push_back(std::move(item));
        return true;
    }
    const bool magic = item->itemType == "magic";
    const double level = static_cast<double>(item->itemLevel);
    // The level window is L + v at the top and L - 2.5 x v at the bottom. At L = 100, v is 36, so
    // items above level 136 are dropped and non-magic ones below level 10 leave the normal stock.
    // Magic items have no lower bound.
    if (level > L + v) return true;
    if (!magic && level < L - 2.5 * v) {
        // An outlevelled single item is kept in the bonus list, where rareUpgrades may still turn
        // it into something worth selling; a stackable one is dropped.
        if (item->itemMaxQty == 1) {
            item->itemEquipped = false;
            bonus.push_back(std::move(item));
            return false;
        }
        return true;
    }
    if (multiplayer && item->itemMiscType == "potion") return true;
    if (!TomeOfArtefacts::checkItemRarity(item->itemRarity, L)) return true;
    // Single items have a quantity of exactly 1; stackable ones get a random quantity up to their
    // maximum.
    item->itemCurrentQty = item->itemMaxQty == 1 ? 1 : JEXUtils::randomBetween(1, item->itemMaxQty);
    item->itemEquipped = false;
    stock.push_back(std::move(item));
    (void)kind;
    return true;
}

// Makes maxRare attempts, not maxRare sure upgrades: an attempt is lost when its source is empty,
// the picked item is not common, or makeRareItem leaves it common. A coin flip chooses the bonus
// list if it has entries, otherwise the stock is used.
void rareUpgrades(int maxRare, Stock& stock, Stock& bonus) {
    for (int i = 0; i < maxRare; ++i) {
        Stock* from = nullptr;
        if (JEXUtils::coinFlip() && !bonus.empty()) from = &bonus;
        else if (!stock.empty()) from = &stock;
        if (from == nullptr) continue;
        const auto at = static_cast<std::size_t>(JEXUtils::randomBetween(0, static_cast<std::int64_t>(from->size()) - 1));
        // The copied shared pointer keeps the item alive when its entry is erased below. The index
        // stays valid until then because nothing is added to or taken from the list in between.
        auto pick = (*from)[at];
        if (pick->itemRarity != TomeOfArtefacts::Rarities::COMMON) continue;
        (void)TomeOfArtefacts::makeRareItem(*pick, false, {}, {}, from == &bonus);
        if (pick->itemRarity == TomeOfArtefacts::Rarities::COMMON) continue;
        auto copy = std::make_shared<InventoryItem>();
        copy->cloneInventoryItem(*pick);
        copy->itemEquipped = false;
        from->erase(from->begin() + static_cast<std::ptrdiff_t>(at));
        // The upgraded copy always lands in the stock, so a bonus item becomes sellable here,
        // while a stock item just moves to the end.
        stock.push_back(std::move(copy));
    }
}

}  // namespace

// One empty record per key, in the order of shopNames; saving and loading rely on that order to
// match stocks to shops.
std::vector<ShopKeeper> TomeOfShopKeepers::createShopKeepers() {
    std::vector<ShopKeeper> shops;
    for (auto name : shopNames) shops.push_back(ShopKeeper{std::string(name), {}});
    return shops;
}

std::string_view TomeOfShopKeepers::getShopItemKind(std::string_view sName) {
    if (isWeaponShop(sName)) return "weapon";
    if (isArmourShop(sName)) return "armour";
    if (sName == SN::LFK) return "magic";
    return {};
}

std::vector<std::string_view> TomeOfShopKeepers::getInvItemSubTypes(std::string_view s) {
    if (s == SN::BORS) return {"axe", "polearm"};
    if (s == SN::BRUNHILDA) return {"club"};
    if (s == SN::CYCLADIAN) return {"armguard", "breastplate", "shoulderguard"};
    if (s == SN::FATHER_PAINBRINGER) return {"gun", "bow"};
    if (s == SN::FOREST_BRAT) return {"boot", "pants"};
    if (s == SN::HECHAOS) return {"helmet", "cape", "shield"};
    if (s == SN::MR_MUJI) return {"sword"};
    if (s == SN::LFK) return {"potion", "blueprint", "rune"};
    if (s == SN::GABS_DEEJ) return {"sonic"};
    return {};
}

std::vector<std::string_view> TomeOfShopKeepers::getShopKeeperItemCategories(std::string_view sName) {
    if (isWeaponShop(sName)) return {"weapon"};
    if (isArmourShop(sName)) return {"armour"};
    if (sName == SN::LFK) return {"magic"};
    if (sName == SN::PLAYER) return {"all", "weapon", "armour", "magic"};
    return {};
}

std::vector<std::string_view> TomeOfShopKeepers::getShopKeeperItemSubCategories(std::string_view itemKind,
                                                                                std::string_view /*sName*/) {
    std::vector<std::string_view> out;
    for (const auto& sub : ItemTypes::getItemSubCategories(itemKind)) out.push_back(sub.second);
    return out;
}

// Weapons and armour are judged by their subtype alone, so a shop sells them only if the subtype
// is in its list. The magic shop takes any magic row whatever its subtype, and for other shops the
// row's type must equal the shop's kind.
bool TomeOfShopKeepers::allowSaleOfItem(std::string_view sName, const ItemRow& row, std::string_view itemKind,
                                        const std::vector<std::string_view>& subKinds) {
    const std::string& type = row.itemType;
    if (type == "armour") return contains(subKinds, row.itemArmourType);
    if (type == "weapon") return contains(subKinds, row.itemWeaponType);
    if (sName == SN::LFK) return type == "magic";
    return !itemKind.empty() && type == itemKind;
}

Stock TomeOfShopKeepers::buildShopKeeperInventory(std::string_view sName, int L) {
    Stock stock;
    const std::string_view kind = getShopItemKind(sName);
    if (kind.empty()) return stock;
    const bool allowRare = kind != "magic";
    const auto subKinds = getInvItemSubTypes(sName);
    const int P = playerLevel();
    // Rare attempts grow with the player's level P, not the stock level: P = 5 gives 0, P = 6
    // gives 0 + 3 = 3 and P = 20 gives 2 + 10 = 12.
    int maxRare = static_cast<int>(std::floor(P * 0.1));
    if (P > 5) maxRare += static_cast<int>(std::ceil(P * 0.5));
    // Subtracting 1e-9 stops a product that lands a hair above a whole number from being rounded
    // up a step. At L = 10 the result is 6 + 3 = 9.
    const double v = 6 + std::ceil(L * 0.3 - 1e-9);
    const bool multiplayer = GameModes::get().isMultiplayer();

    Stock bonus;
    for (const ItemRow& row : itemTableOfGame()) {
        const std::int64_t id = row.ID;
        const std::int64_t draws =
            (id == BLUEPRINT_TEMPLATE || id == RUNE_TEMPLATE) ? JEXUtils::randomBetween(5, 12) : 1;
        for (std::int64_t d = 0; d < draws; ++d) {
            if (!row.availableInShop) continue;
            if (row.itemBaseName.empty()) continue;
            if (!allowSaleOfItem(sName, row, kind, subKinds)) continue;
            if (!drawOnce(row, kind, L, v, multiplayer, stock, bonus)) break;
        }
    }
    shuffle(stock);
    if (kind == "magic") {
        shuffle(stock);
        // The bonus items must join before the alignment and sorting steps below, so that these
        // cover them too.
        stock.insert(stock.end(), bonus.begin(), bonus.end());
    }
    if (allowRare && maxRare > 0) rareUpgrades(maxRare, stock, bonus);
    // Items that carry an alignment are turned to the player's side. This runs after the rare
    // upgrades so that upgraded copies are included; neutral items stay at 0.
    const std::int64_t sign = playerIsGood() ? 1 : -1;
    for (auto& item : stock)
        if (item->alignmentValue != 0) item->setAlignment(sign);
    // The sort is stable, so the earlier shuffle still decides the order among items of equal
    // price.
    sortShopKeeperInventory(stock);
    return stock;
}

// The name is a string by value, not a view, so the coroutine owns it for as long as it runs. The
// stock is built before the wait and reflects the player and table of that moment.
engine::Task<Stock> TomeOfShopKeepers::setShopKeeperInventory(std::string sName, int characterLevel) {
    Stock stock = buildShopKeeperInventory(sName, characterLevel);
    co_await engine::nextIdleFrame();
    co_return stock;
}

void TomeOfShopKeepers::sortShopKeeperInventory(Stock& stock, std::string_view /*sortName*/) {
    std::stable_sort(stock.begin(), stock.end(),
                     [](const auto& a, const auto& b) { return a->itemGoldCost < b->itemGoldCost; });
}

void TomeOfShopKeepers::shopkeeperSellItem(const InventoryItem& item, Stock& stock) {
    // The name is copied because the item may itself be an entry of this stock; erasing that entry
    // could destroy it while the name is still being compared.
    const std::string name = item.itemName;
    for (auto& entry : stock) {
        if (entry->itemName != name) continue;
        entry->itemCurrentQty -= 1;
        if (entry->itemCurrentQty <= 0) entry->itemCurrentQty = 0;
    }
    std::erase_if(stock, [&](const auto& e) { return e->itemName == name && e->itemCurrentQty <= 0; });
}

void TomeOfShopKeepers::shopkeeperBuyItem(const InventoryItem& item, Stock& stock) {
    if (item.itemMaxQty != 1) return;
    auto back = std::make_shared<InventoryItem>();
    // The stock gets its own clone, so setting the quantity, equipped and buy-back marks does not
    // alter the item passed in.
    back->cloneInventoryItem(item);
    back->itemCurrentQty = 1;
    back->itemEquipped = false;
    back->buyBack = true;
    stock.insert(stock.begin(), std::move(back));
}

// The price tested is the one in the item table, not the entry's own. Null entries, unknown
// identifiers and rows priced 0 do not count as broken.
bool TomeOfShopKeepers::findBrokenStock(const std::vector<ShopKeeper>& shops, const RowTable<ItemRow>& itemTable) {
    for (const auto& shop : shops) {
        for (const auto& entry : shop.inventory) {
            if (!entry) continue;
            const ItemRow* row = itemTable.find(entry->ID);
            if (row != nullptr && row->itemGoldCost >= 1 && row->itemGoldCost <= 10) return true;
        }
    }
    return false;
}

// The shops are taken by value, so the coroutine keeps its own list of records across its waits.
// The restock is asked for first, and the short delay follows only in that case.
engine::Task<std::vector<bool>> TomeOfShopKeepers::checkForBrokenShopItems(std::vector<ShopKeeper> shops) {
    const bool required = findBrokenStock(shops, itemTableOfGame());
    if (required) {
        engine::log("Restock of items required.");
        if (GameData* g = GlobalVars::get().gameData.get()) g->doStockShops(true);
        co_await engine::delay(0.2);
    }
    co_await engine::nextIdleFrame();
    co_return std::vector<bool>{required};
}

engine::Json& TomeOfShopKeepers::saveShopKeepers(engine::Json& data, const std::vector<ShopKeeper>& shops,
                                                 const RowTable<ItemRow>& itemTable) {
    engine::Json section = engine::Json::object();
    for (std::size_t s = 0; s < shops.size(); ++s) {
        engine::Json stock = engine::Json::object();
        // The slot number advances only for entries that are written, so null entries leave no
        // gaps in the saved keys.
        std::int64_t slot = 0;
        for (const auto& item : shops[s].inventory) {
            if (!item) continue;
            // Rebuilt from its row first, so a saved level is never below the row's.
            const ItemRow* row = itemTable.find(item->ID);
            if (row == nullptr) {
                stock[std::to_string(slot++)] = item->entry().stored();
                continue;
            }
            // The entry goes through its stored form and checks, as a load would read it.
            InventoryItem fresh;
            fresh.createItem(*row);
            fresh.takeEntry(ItemEntry::read(item->entry().stored(), LoadGuard("item " + std::to_string(fresh.ID))));
            stock[std::to_string(slot++)] = fresh.entry().stored();
        }
        section[std::to_string(s)] = std::move(stock);
    }
    data["shopKeepersData"] = std::move(section);
    return data;
}

// Starts from a full set of empty shops, so a missing or malformed shop section leaves just that
// shop without stock.
std::vector<ShopKeeper> TomeOfShopKeepers::loadShopKeepers(const engine::Json& section,
                                                           const RowTable<ItemRow>& itemTable) {
    std::vector<ShopKeeper> shops = createShopKeepers();
    if (!section.is_object()) {
        engine::log("shopKeepersData: the section is not a dictionary; the shops stay empty");
        return shops;
    }
    const LoadGuard guard("shopKeepersData");
    for (std::size_t s = 0; s < shops.size(); ++s) {
        const auto& stock = engine::member(section, std::to_string(s));
        if (!stock.is_object()) continue;
        std::size_t taken = 0;
        for (auto it = stock.begin(); it != stock.end(); ++it) {
            if (it.key() == "inventory" || !it.value().is_object()) continue;
            // Only accepted entries count towards the limit; entries skipped for an unknown
            // identifier do not.
            if (taken == maxSavedEntriesPerShop) {
                engine::log("shopKeepersData: shop " + std::to_string(s) + " holds too many entries; the rest were skipped");
                break;
            }
            const ItemEntry saved = ItemEntry::read(it.value(), guard);
            const ItemRow* row = itemTable.find(saved.ID);
            if (row == nullptr) {
                engine::log("shopKeepersData: item " + std::to_string(saved.ID) + " is not in the item table; skipped");
                continue;
            }
            auto item = std::make_shared<InventoryItem>();
            // The row's values go in first and the saved entry is laid over them, so this order
            // must stay: createItem after takeEntry could overwrite what was saved.
            item->createItem(*row);
            item->takeEntry(saved);
            // Weapons and armour take their formula price; other kinds keep their row's price
            // (the formula would sell every potion for 1 gold).
            const bool priced = item->itemType == "weapon" || item->itemType == "armour";
            if (item->itemGoldCost > 0 && priced) item->itemGoldCost = TomeOfArtefacts::setItemCost(*item);
            shops[s].inventory.push_back(std::move(item));
            ++taken;
        }
    }
    return shops;
}

}  // namespace game
