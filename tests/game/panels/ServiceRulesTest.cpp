// The figures of the keepers' services, row by row.

#include "game/panels/AlchemyPanel.h"
#include "game/panels/EnchantPanel.h"
#include "game/panels/ResetTalentsPanel.h"

#include "game/characters/InventorySystem.h"
#include "game/tomes/ItemsTestWorld.h"

#include <gtest/gtest.h>

namespace {

// The rate is 90 + 10 x level, held between 10 and 1000. Level 50 gives 590, level 91 reaches 1000
// and level -8 reaches 10, so the rows on either side of those two levels pin both bounds.
TEST(ServiceRules, AlchemyRateGrowsTenGoldALevelBetweenItsBounds) {
    struct Row {
        std::int64_t level;
        std::int64_t rate;
        const char* why;
    };
    const Row rows[] = {
        {1, 100, "100 gold a star at level 1"},
        {2, 110, "10 more for the next level"},
        {50, 590, "level 50"},
        {90, 990, "just below the top"},
        {91, 1000, "the top from level 91"},
        {92, 1000, "held at the top"},
        {400, 1000, "held at the top"},
        {0, 90, "level 0 follows the line"},
        {-8, 10, "the floor"},
        {-40, 10, "held at the floor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(game::AlchemyPanel::rateFor(r.level), r.rate);
    }
}

// The price is 1.8 x level x (1 + resets / 2), rounded up, and the CHAMELEON percentage is then
// taken from that whole number. The order matters: at level 11 after one reset 29.7 becomes 30, 15
// per cent of it is 4.5, rounded to 5, which leaves 25. Taking the percentage from the unrounded
// 29.7 would give 4.455, rounded to 4. In multiplayer the price is a flat 20 and the other figures
// have no say.
TEST(ServiceRules, TalentResetPriceGrowsHalfALevelAmountAResetLessChameleon) {
    struct Row {
        std::int64_t level;
        std::int64_t resets;
        double chameleon;
        bool multiplayer;
        std::int64_t price;
        const char* why;
    };
    // In the row for level 26 the exact product is 117, but floating point lands a hair above it
    // and rounding up gives 118. Rewriting the formula in another order of multiplication can
    // change that row.
    const Row rows[] = {
        {2, 0, 0, false, 4, "ceil(3.6)"},
        {10, 0, 0, false, 18, "level 10"},
        {10, 1, 0, false, 27, "after one reset, x 1.5"},
        {10, 2, 0, false, 36, "after two, x 2"},
        {11, 1, 0, false, 30, "29.7 rounded up"},
        {11, 1, 15, false, 25, "CHAMELEON 1: 4.5 off becomes 5"},
        {11, 1, 30, false, 21, "CHAMELEON 2: 9 off"},
        {26, 3, 0, false, 118, "46.8 x 2.5 comes out just above 117"},
        {20, 0, 15, false, 31, "36 less 5.4 rounded to 5"},
        {50, 4, 0, false, 270, "90 x 3"},
        {2, 0, 0, true, 20, "multiplayer"},
        {60, 5, 45, true, 20, "multiplayer, whatever else"},
        {10, 0, 105, false, 0, "a reduction beyond the price leaves it free, never below nothing"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(game::ResetTalentsPanel::priceFor(r.level, r.resets, r.chameleon, r.multiplayer), r.price);
    }
}

using game::EnchantPanel;
using E = EnchantPanel::Enchantments;
using V = EnchantPanel::Verdict;

// An item has either a rune or up to two blueprint enchantments, one as prefix and one as suffix,
// never both kinds. A blueprint whose own place is taken moves to the other place if that is free,
// and keeps its number there. A unique item takes one prefix blueprint only, and it goes into the
// suffix.
TEST(ServiceRules, EnchantingAndForgingPairsFollowTheTable) {
    struct Row {
        E item;
        bool unique;
        bool sonicWeapon;
        E brings;
        bool sonicRune;
        V verdict;
        // Only the enchantment to be added, in the place it will take, not the item's state
        // afterwards: an item with prefix 100 that receives suffix 130 expects {0, 130, 0}.
        E pair;
        const char* why;
    };
    // Each enchantment triple reads prefix, suffix, rune, with 0 for an empty place. Of the two
    // flags after the item the first is unique and the second a sonic weapon.
    const Row rows[] = {
        {{}, false, false, {0, 0, 120}, false, V::ALLOWED, {0, 0, 120}, "a plain item takes a rune"},
        {{}, false, false, {0, 0, 105}, true, V::RUNE_BAD, {0, 0, 105}, "a sonic rune into a sword"},
        {{}, false, true, {0, 0, 105}, true, V::ALLOWED, {0, 0, 105}, "a sonic rune into a sonic weapon"},
        {{}, false, false, {100, 0, 0}, false, V::ALLOWED, {100, 0, 0}, "a plain item takes a prefix"},
        {{}, false, false, {0, 110, 0}, false, V::ALLOWED, {0, 110, 0}, "a plain item takes a suffix"},
        {{100, 0, 0}, false, false, {120, 0, 0}, false, V::ALLOWED, {0, 120, 0}, "a second prefix becomes the suffix"},
        {{100, 0, 0}, false, false, {0, 130, 0}, false, V::ALLOWED, {0, 130, 0}, "a prefix then a suffix"},
        {{0, 110, 0}, false, false, {0, 130, 0}, false, V::ALLOWED, {130, 0, 0}, "a second suffix becomes the prefix"},
        {{0, 110, 0}, false, false, {120, 0, 0}, false, V::ALLOWED, {120, 0, 0}, "a suffix then a prefix"},
        {{100, 110, 0}, false, false, {120, 0, 0}, false, V::BLUEPRINT_ALREADY, {120, 0, 0}, "both places taken, a prefix"},
        {{100, 110, 0}, false, false, {0, 130, 0}, false, V::BLUEPRINT_ALREADY, {0, 130, 0}, "both places taken, a suffix"},
        {{100, 0, 0}, false, false, {0, 0, 120}, false, V::BLUEPRINT_ALREADY, {0, 0, 120}, "a prefix refuses a rune"},
        {{0, 110, 0}, false, false, {0, 0, 120}, false, V::BLUEPRINT_ALREADY, {0, 0, 120}, "a suffix refuses a rune"},
        {{0, 0, 120}, false, false, {0, 0, 121}, false, V::RUNE_ALREADY, {0, 0, 121}, "a rune refuses a rune"},
        {{0, 0, 120}, false, false, {100, 0, 0}, false, V::RUNE_ALREADY, {100, 0, 0}, "a rune refuses a blueprint"},
        {{}, true, false, {100, 0, 0}, false, V::ALLOWED, {0, 100, 0}, "unique, no suffix: a prefix becomes the suffix"},
        {{}, true, false, {0, 110, 0}, false, V::BLUEPRINT_ALREADY, {0, 110, 0}, "unique: a suffix blueprint is refused"},
        {{}, true, false, {0, 0, 120}, false, V::BLUEPRINT_ALREADY, {0, 0, 120}, "unique: a rune is refused"},
        {{0, 100, 0}, true, false, {120, 0, 0}, false, V::BLUEPRINT_ALREADY, {120, 0, 0}, "unique with its suffix: refused"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const EnchantPanel::Judgement j = EnchantPanel::judge(r.item, r.unique, r.sonicWeapon, r.brings, r.sonicRune);
        EXPECT_EQ(j.verdict, r.verdict);
        // The pair has a meaning only for an allowed match, so the pairs written in the refused
        // rows are not compared.
        if (r.verdict == V::ALLOWED) {
            EXPECT_EQ(j.pair.prefix, r.pair.prefix);
            EXPECT_EQ(j.pair.suffix, r.pair.suffix);
            EXPECT_EQ(j.pair.rune, r.pair.rune);
        }
    }
}

// Enchanting costs 100 plus an eighth of the item's gold and an eighth of the enchantment's,
// unmaking 100 plus a tenth of the item's gold. Each share is rounded up by itself before the sum;
// the CRAFTSMAN percentage of the sum is rounded to the nearest coin and taken off, and the result
// stops at 0.
TEST(ServiceRules, EnchantAndUnmakePricesTakeAnEighthAndATenthLessCraftsman) {
    struct Row {
        bool unmake;
        std::int64_t itemGold;
        std::int64_t enchantmentGold;
        double craftsman;
        std::int64_t price;
        const char* why;
    };
    // Two prices of 1 give 100 + 1 + 1 = 102, where an eighth of their sum would give 101. For
    // 1234 unmade at 25 per cent, 224 less 56 is 168. The enchantment's gold is not read in the
    // unmaking rows.
    const Row rows[] = {
        {false, 1000, 2400, 0, 525, "100 + 125 + 300"},
        {false, 1000, 2400, 25, 394, "CRAFTSMAN 1 takes 131.25, rounded to 131"},
        {false, 1000, 2400, 50, 262, "CRAFTSMAN 2 takes 262.5, a half rounded up to 263"},
        {false, 1, 1, 0, 102, "each eighth rounded up on its own"},
        {false, 9, 0, 0, 102, "9 / 8 rounded up"},
        {false, 8, 16, 0, 103, "whole eighths"},
        {false, 0, 0, 0, 100, "the fee alone"},
        {false, 1000, 2400, 100, 0, "four levels of CRAFTSMAN: free"},
        {false, 1000, 2400, 125, 0, "a reduction beyond the price never pays the player"},
        {true, 1234, 0, 0, 224, "100 + 124"},
        {true, 1230, 0, 0, 223, "an exact tenth is not rounded up"},
        {true, 1231, 0, 0, 224, "a little over a tenth is"},
        {true, 1234, 0, 25, 168, "CRAFTSMAN 1 takes 56"},
        {true, 0, 0, 0, 100, "the fee alone"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::int64_t price = r.unmake ? EnchantPanel::unmakePrice(r.itemGold, r.craftsman)
                                            : EnchantPanel::enchantPrice(r.itemGold, r.enchantmentGold, r.craftsman);
        EXPECT_EQ(price, r.price);
    }
}

// A save keeps an item as its entry and rebuilds it from its row: the rebuilt piece.
game::InventoryItem reloaded(const game::InventoryItem& piece, game::GameData& data) {
    // The id must have a row in the item data, because the lookup is dereferenced at once. The row
    // builds the base item first and the saved entry is applied over it, so whatever differs from
    // the row has to come back through the entry.
    game::InventoryItem again;
    again.createItem(*data.itemData.find(piece.ID));
    again.takeEntry(piece.entry());
    return again;
}

TEST(ServiceRules, UnmakingGivesEachBlueprintAndRuneBackWithItsOwnIdentity) {
    game::testing::ItemsTestWorld world(7, 30);
    // A copy of the world's item, so the enchantments set below stay on this one sword.
    game::InventoryItem sword = *world.item(10001);
    sword.itemPrefix = 100;   // BURLY, tier 1
    sword.itemSuffix = 131;
    sword.runeID = 105;       // SONIC_1
    // The pieces come in a fixed order, prefix, suffix, rune, and the checks below index them by
    // it. The count is asserted first so that no index runs past the end.
    const auto pieces = EnchantPanel::unmadePieces(sword);
    ASSERT_EQ(pieces.size(), 3u) << "a blueprint for the prefix, one for the suffix, a rune";
    struct Want {
        std::int64_t id;
        const char* kind;
        E enchantment;
        const char* why;
    };
    const Want wants[] = {
        {EnchantPanel::BLUEPRINT_TEMPLATE, "blueprint", {100, 0, 0}, "the prefix as a prefix blueprint"},
        {EnchantPanel::BLUEPRINT_TEMPLATE, "blueprint", {0, 131, 0}, "the suffix as a suffix blueprint"},
        {EnchantPanel::RUNE_TEMPLATE, "rune", {0, 0, 105}, "the rune as a rune"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(wants[i].why);
        const game::InventoryItem& p = *pieces[i];
        EXPECT_EQ(p.ID, wants[i].id);
        EXPECT_EQ(p.itemMiscType, wants[i].kind);
        EXPECT_EQ(p.itemPrefix, wants[i].enchantment.prefix);
        EXPECT_EQ(p.itemSuffix, wants[i].enchantment.suffix);
        EXPECT_EQ(p.runeID, wants[i].enchantment.rune);
        EXPECT_EQ(p.itemCurrentQty, 1);
        EXPECT_GT(p.itemGoldCost, 0) << "priced by its enchantment";
        // Name, level, price and rarity are compared after a round trip, since a piece that fell
        // back to its template's figures on loading would no longer match the one in the bag.
        const game::InventoryItem again = reloaded(p, world.game());
        EXPECT_EQ(again.itemName, p.itemName) << "a load gives the same piece";
        EXPECT_EQ(again.itemLevel, p.itemLevel);
        EXPECT_EQ(again.itemGoldCost, p.itemGoldCost);
        EXPECT_EQ(again.itemRarity, p.itemRarity);
    }
    EXPECT_EQ(pieces[0]->itemLevel, 8) << "a tier-1 blueprint is a level-8 piece";
    EXPECT_EQ(pieces[2]->itemLevel, 10) << "a tier-1 rune is a level-10 piece";
    // Both blueprints share one template id, so the names can differ only through the enchantment
    // they carry.
    EXPECT_NE(pieces[0]->itemName, pieces[1]->itemName);

    // Stacking: only identical pieces share an entry, and only with room in the stack.
    game::InventorySystem bag;
    bag.setupInventory(&world.player());
    // The entry counts below start from an empty bag.
    bag.invItems.clear();
    auto roomy = [](game::InventoryItemPtr p) {
        p->itemMaxQty = 3;  // as a game-data file with stacking templates would have it
        return p;
    };
    // The pieces are made anew for each call, so the bag meets an equal but separate object.
    // addPiece returns the entry that holds the piece, which is why a joined piece gives back the
    // first pointer.
    const auto first = EnchantPanel::addPiece(bag, roomy(EnchantPanel::unmadePieces(sword)[0]));
    const auto same = EnchantPanel::addPiece(bag, roomy(EnchantPanel::unmadePieces(sword)[0]));
    EXPECT_EQ(first, same) << "an identical prefix blueprint joins the stack";
    EXPECT_EQ(first->itemCurrentQty, 2);
    // Adds one of each kind: the prefix blueprint is the third of its stack, and the other two
    // open new entries, which makes three entries in all.
    for (const auto& p : EnchantPanel::unmadePieces(sword)) EnchantPanel::addPiece(bag, roomy(p));
    EXPECT_EQ(first->itemCurrentQty, 3) << "the third prefix blueprint fills the stack";
    ASSERT_EQ(bag.invItems.size(), 3u) << "the suffix blueprint and the rune keep entries of their own";
    for (const auto& held : bag.invItems) {
        SCOPED_TRACE(held->itemName);
        // Each comparison counts as 0 or 1, so the sum is the number of enchantments on the entry;
        // 2 would mean that two pieces had been merged.
        const int kinds = (held->itemPrefix != 0) + (held->itemSuffix != 0) + (held->runeID != 0);
        EXPECT_EQ(kinds, 1) << "each entry carries exactly its own enchantment";
    }
    EnchantPanel::addPiece(bag, roomy(EnchantPanel::unmadePieces(sword)[0]));
    EXPECT_EQ(bag.invItems.size(), 4u) << "a full stack starts a new entry";
    game::InventoryItem other = sword;
    other.itemSuffix = 132;
    // Index 1 is the suffix blueprint, here with 132 instead of 131. The entry for 131 holds one
    // of three, so only the different suffix can keep them apart.
    const auto lone = EnchantPanel::addPiece(bag, roomy(EnchantPanel::unmadePieces(other)[1]));
    EXPECT_EQ(lone->itemCurrentQty, 1) << "another suffix is another piece, though the stack has room";
    EXPECT_EQ(bag.invItems.size(), 5u);
}

}  // namespace
