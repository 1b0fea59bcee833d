/*
 * Checks how shop stock is generated, traded, saved and loaded. Stock is a list of owned items
 * built for a shop name and a level, and it depends on the player's level, the alignment and the
 * game mode, so tests set these before they build. Buying and selling change that list in place.
 * Saving writes all twelve shops under their index, and loading rebuilds the items from the item
 * table, which is why an entry whose row is gone can't come back.
 */
#include "game/tomes/TomeOfShopKeepers.h"

#include "game/characters/InventoryItem.h"
#include "game/tomes/TomeOfArtefacts.h"

#include "game/tomes/CampaignTestWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace game {
namespace {

using testing::CampaignTestWorld;
using Shop = TomeOfShopKeepers;
using SN = TomeOfShopKeepers::ShopNames;

bool sortedByGold(const Shop::Stock& stock) {
    // Equal prices next to each other still count as sorted, since only a strictly lower price
    // after a higher one breaks the order.
    return std::is_sorted(stock.begin(), stock.end(),
                          [](const auto& a, const auto& b) { return a->itemGoldCost < b->itemGoldCost; });
}

TEST(ShopStock, EachShopSellsOnlyItsKindsWithinTheLevelMargin) {
    CampaignTestWorld w(5);
    // Only shops 1 to 9 generate stock here; the names left out are checked for empty stock after
    // the loop.
    for (std::size_t i = 1; i <= 9; ++i) {
        const auto name = Shop::shopNames[i];
        SCOPED_TRACE(name);
        const auto subs = Shop::getInvItemSubTypes(name);
        const auto stock = Shop::buildShopKeeperInventory(name, 2);
        ASSERT_FALSE(stock.empty());
        // The magic shop is the one exception to the price order.
        EXPECT_TRUE(sortedByGold(stock) || name == SN::LFK) << "generated stock is sorted by price";
        for (const auto& item : stock) {
            // The field that holds an item's kind depends on its type: armour and weapons each
            // have their own, and everything else is read from the misc type.
            const std::string& sub = item->itemType == "armour"   ? item->itemArmourType
                                     : item->itemType == "weapon" ? item->itemWeaponType
                                                                  : item->itemMiscType;
            EXPECT_NE(std::find(subs.begin(), subs.end(), sub), subs.end()) << item->itemName;
            EXPECT_FALSE(item->itemEquipped);
            EXPECT_NE(item->itemRarity, "legendary") << "a legendary row never passes the rarity gate";
            // Magic items are left out of the level limit.
            if (item->itemType != "magic") {
                // Player level 1: L 2, v 7, so levels up to 9 (nothing can lie below 2 - 17.5).
                EXPECT_LE(item->itemLevel, 9) << item->itemName;
            }
            EXPECT_GE(item->itemCurrentQty, 1);
            // An item whose maximum quantity is 0 may still be sold as a single unit, so the upper
            // bound is never below 1.
            EXPECT_LE(item->itemCurrentQty, std::max<std::int64_t>(item->itemMaxQty, 1));
        }
    }
    // An unknown name behaves like the shops without goods: it gives empty lists and not an error.
    for (auto none : {SN::PLAYER, SN::TRAINING_ARENA, SN::FIGHT_SELECTOR, std::string_view("NOBODY")}) {
        EXPECT_TRUE(Shop::buildShopKeeperInventory(none, 2).empty()) << none;
        EXPECT_TRUE(Shop::getInvItemSubTypes(none).empty()) << none;
    }
    // The player has four item categories although no stock is ever generated under that name, so
    // having categories does not mean that a shop sells something.
    EXPECT_EQ(Shop::getShopKeeperItemCategories(SN::PLAYER).size(), 4u);
    EXPECT_EQ(Shop::getShopKeeperItemCategories(SN::HECHAOS), std::vector<std::string_view>{"armour"});
    EXPECT_TRUE(Shop::getShopKeeperItemCategories(SN::FIGHT_SELECTOR).empty());
}

TEST(ShopStock, TheMagicShopGetsBlueprintsAndRunesAndNoPotionsInMultiplayer) {
    CampaignTestWorld w(7);
    const auto stock = Shop::buildShopKeeperInventory(SN::LFK, 2);
    const auto count = [&](std::string_view kind) {
        return std::count_if(stock.begin(), stock.end(), [&](const auto& i) { return i->itemMiscType == kind; });
    };
    EXPECT_GE(count("blueprint"), 5);
    EXPECT_LE(count("blueprint"), 12);
    EXPECT_GE(count("rune"), 5);
    EXPECT_LE(count("rune"), 12);
    EXPECT_GT(count("potion"), 0);

    // The mode is read while the stock is being built, so the same shop and level now give a
    // different list; the stock built above keeps its potions.
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    const auto mp = Shop::buildShopKeeperInventory(SN::LFK, 2);
    EXPECT_EQ(std::count_if(mp.begin(), mp.end(), [](const auto& i) { return i->itemMiscType == "potion"; }), 0);
    // At least five blueprints and five runes make ten items, hence more than 9 even with no
    // potions.
    EXPECT_GT(mp.size(), 9u) << "blueprints and runes remain";
}

TEST(ShopStock, RareUpgradesFollowThePlayersLevelAndAlignedStockHisSide) {
    struct Case {
        std::int64_t level;
        bool good;
        const char* why;
    };
    for (const Case c : {Case{1, true, "level 1: no upgrades"}, Case{10, true, "level 10: six upgrades"},
                         Case{20, false, "an evil player finds aligned items unholy"}}) {
        SCOPED_TRACE(c.why);
        // A new world for each case stops the level and alignment of one case from reaching the
        // next.
        CampaignTestWorld w(11);
        // Level and alignment have to be set before any stock is built, because they decide the
        // upgrades and the side of aligned items.
        w.player().characterLevel = c.level;
        w.player().alignmentValue = c.good ? 100 : -100;
        std::size_t rare = 0;
        for (std::size_t i = 1; i <= 9; ++i) {
            // The level passed is one above the player's, in line with the 2 that the other tests
            // pass for a player of level 1.
            for (const auto& item : Shop::buildShopKeeperInventory(Shop::shopNames[i], static_cast<int>(c.level) + 1)) {
                const bool enchanted = item->itemPrefix != 0 || item->itemSuffix != 0 || item->runeID != 0;
                if (enchanted && item->itemType != "magic") ++rare;  // blueprints and runes carry theirs
                if (item->alignmentValue != 0) {
                    // The sign of the item's alignment must match the player's side: positive for
                    // a good player, negative for an evil one. Neutral items, with 0, are skipped.
                    EXPECT_EQ(item->alignmentValue > 0, c.good) << item->itemName;
                }
            }
        }
        if (c.level == 1) {
            EXPECT_EQ(rare, 0u);
        } else {
            // The upgrades are counted over all nine shops and only their presence is checked,
            // since chance decides where they land and how many can be told apart.
            EXPECT_GT(rare, 0u);
        }
    }
}

TEST(ShopStock, BuyingTakesUnitsAndSellingBringsSingleItemsBack) {
    CampaignTestWorld w;
    auto make = [](std::int64_t id, std::int64_t qty) {
        auto item = TomeOfArtefacts::generateItemFromItemID(id);
        item->itemCurrentQty = qty;
        return item;
    };
    // The first two entries are separate stacks of the same item, with 2 and 1 units, so the sale
    // below can show what happens to entries that share a name.
    Shop::Stock stock{make(11003, 2), make(11003, 1), make(10104, 1)};
    Shop::shopkeeperSellItem(*stock[0], stock);
    ASSERT_EQ(stock.size(), 2u) << "one of two entries of the same name lost its last unit";
    // Both entries of that name lose a unit: the first falls from 2 to 1 and stays, the second
    // falls from 1 to 0 and is removed, which leaves this one and the sword.
    EXPECT_EQ(stock[0]->itemCurrentQty, 1);

    auto sword = make(10104, 1);
    // The sword is sold while still worn, so the checks below can show that the shop's entry does
    // not keep that state.
    sword->itemEquipped = true;
    Shop::Stock other{make(2010, 1)};
    Shop::shopkeeperBuyItem(*sword, other);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other.front()->ID, 10104) << "first, even at a shop that does not deal in swords";
    EXPECT_TRUE(other.front()->buyBack);
    EXPECT_FALSE(other.front()->itemEquipped);
    EXPECT_EQ(other.front()->itemCurrentQty, 1);
    Shop::shopkeeperBuyItem(*make(11003, 3), other);
    // The list still has two entries: single items such as the sword can be bought back, stackable
    // goods are gone once sold.
    EXPECT_EQ(other.size(), 2u) << "a stackable item does not come back";
}

TEST(ShopStock, TheSectionRoundTripsAndSkipsEntriesWithoutATableRow) {
    CampaignTestWorld w;
    GameData& g = w.game();
    auto shops = Shop::createShopKeepers();
    shops[1].inventory = Shop::buildShopKeeperInventory(SN::BORS, 2);
    auto sold = TomeOfArtefacts::generateItemFromItemID(2010);
    // Puts a bought-back item at the head of generated stock, so the round trip also has to keep
    // an order that sorting by price would not give.
    Shop::shopkeeperBuyItem(*sold, shops[1].inventory);
    shops[8].inventory = Shop::buildShopKeeperInventory(SN::LFK, 2);

    engine::Json data = engine::Json::object();
    Shop::saveShopKeepers(data, shops, g.itemData);
    const auto& section = data["shopKeepersData"];
    ASSERT_EQ(section.size(), 12u);
    // Each shop has its own key, even with no stock; shop 0 is written as an empty section and not
    // left out.
    for (int s = 0; s < 12; ++s) EXPECT_TRUE(section.contains(std::to_string(s)));
    EXPECT_TRUE(section["0"].empty());
    EXPECT_EQ(section["1"]["0"].size(), 13u) << "the thirteen-key item record";

    auto loaded = Shop::loadShopKeepers(section, g.itemData);
    ASSERT_EQ(loaded.size(), 12u);
    for (std::size_t s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(loaded[s].shopName, Shop::shopNames[s]);
        // The sizes must match before the items are compared by index, or the loop could read past
        // the end of the loaded list.
        ASSERT_EQ(loaded[s].inventory.size(), shops[s].inventory.size());
        for (std::size_t i = 0; i < shops[s].inventory.size(); ++i) {
            // Items are compared position by position, so the saved order has to survive as well
            // as the contents.
            EXPECT_EQ(loaded[s].inventory[i]->ID, shops[s].inventory[i]->ID);
            EXPECT_EQ(loaded[s].inventory[i]->itemName, shops[s].inventory[i]->itemName);
            EXPECT_EQ(loaded[s].inventory[i]->itemCurrentQty, shops[s].inventory[i]->itemCurrentQty);
            // After loading, a bought-back item can be told from the rest only by its place in the
            // list.
            EXPECT_FALSE(loaded[s].inventory[i]->buyBack) << "the mark is not saved";
        }
    }
    EXPECT_EQ(loaded[1].inventory.front()->ID, 2010) << "a bought-back item is still first";

    // An entry whose item has no row is skipped with one line; the rest of the stock loads.
    engine::Json broken = section;
    broken["1"]["0"]["ID"] = 987654;
    // A key that is no item index is passed over without a message, so the single log line counted
    // below belongs to the unknown item.
    broken["1"]["inventory"] = "ignored";
    engine::LogCapture log;
    auto partial = Shop::loadShopKeepers(broken, g.itemData);
    // Only the entry with the unknown identifier is lost; shop 8 was not touched and keeps its
    // full stock.
    EXPECT_EQ(partial[1].inventory.size(), shops[1].inventory.size() - 1);
    EXPECT_EQ(partial[8].inventory.size(), shops[8].inventory.size());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(Shop::findBrokenStock(partial, g.itemData)) << "no table row is priced 1 to 10 gold";
}

}  // namespace
}  // namespace game
