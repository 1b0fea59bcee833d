/*
 * Checks how stored reward entries are read, and what granting them does to a gladiator. An entry
 * is a list whose first value names the kind and whose later values are read by position as
 * numbers or text. It is parsed first, then passed by reference to the grant, which may change it
 * as well as the gladiator. Kinds that can't be granted leave a log line.
 */
#include "game/tomes/TomeOfRewards.h"

#include "game/characters/InventorySystem.h"

#include "game/tomes/CampaignTestWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::CampaignTestWorld;

// An entry as a champion record stores it.
RewardEntry entryOf(const engine::Json& stored) {
    // A failed parse is recorded as a test failure, yet the function still has to return
    // something, so an empty entry takes its place and the caller never reads an empty optional.
    auto entry = RewardEntry::fromStored(stored);
    EXPECT_TRUE(entry.has_value()) << stored.dump();
    return entry.value_or(RewardEntry{});
}

std::int64_t heldQuantity(GladiatorObject& g, std::int64_t id) {
    // Sums over all entries with this identifier, so the result does not depend on whether a grant
    // adds to an existing stack or opens a new one.
    std::int64_t n = 0;
    for (const auto& item : g.myInventory->invItems)
        if (item->ID == id) n += item->itemCurrentQty;
    return n;
}

TEST(RewardEntry, StoredEntriesAreReadTypedAndWrittenBackAsTheyWere) {
    struct Case {
        const char* stored;
        bool isEntry;
        std::int64_t amount;
        std::string text2;
        const char* why;
    } cases[] = {
        {R"(["InvItem",10003,2,5,1,44])", true, 10003, "", "an item with its rune"},
        {R"(["InvItem",11001,0,0,3,""])", true, 11001, "", "an empty rune"},
        {R"(["Stat",2,"strength"])", true, 2, "strength", "a statistic names itself"},
        {R"(["XP",1.5])", true, 1, "", "a real stays a real and reads as its whole part"},
        {R"(["Gold"])", true, 0, "", "a kind alone"},
        {R"([])", false, 0, "", "no kind"},
        {R"([3,1])", false, 0, "", "a kind that is no text"},
        {R"(["Gold",1,2,3,4,5,6])", false, 0, "", "more than six values"},
        {R"(["Gold",{"a":1}])", false, 0, "", "a value that is no number or text"},
        {R"(["Gold",true])", false, 0, "", "a flag is no amount"},
        {R"("Gold")", false, 0, "", "not a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto stored = engine::Json::parse(c.stored);
        const auto entry = RewardEntry::fromStored(stored);
        ASSERT_EQ(entry.has_value(), c.isEntry);
        // A refused entry has nothing further to compare, and reading through it would be invalid.
        if (!entry) continue;
        // Comparing the written text catches changes of type that the readers hide: 1.5 must be
        // written back as 1.5 although its whole part reads as 1.
        EXPECT_EQ(entry->stored().dump(), stored.dump());
        EXPECT_EQ(entry->wholeAt(1), c.amount);
        // Position 2 of an item entry holds a number, and reading a number as text gives an empty
        // string rather than its digits.
        EXPECT_EQ(entry->textAt(2), c.text2);
        EXPECT_EQ(entry->wholeAt(9), 0) << "a missing position reads as 0";
    }
    EXPECT_FALSE(RewardEntry::fromStored(engine::Json::array({"Stat", 1, std::string(300, 's')})))
        << "texts have a size limit";
}

TEST(TomeOfRewards, ItemEntriesCutTheirQuantityAndWriteItBack) {
    struct Case {
        engine::Json entry;
        std::int64_t given;
        std::int64_t written;
        const char* why;
    };
    const Case cases[] = {
        {engine::Json::array({"InvItem", 11003, 0, 0, 4}), 2, 2, "4 x 0.35 rounds up to 2"},
        {engine::Json::array({"InvItem", 11003, 0, 0, 2}), 1, 1, "2 x 0.35 rounds up to 1"},
        {engine::Json::array({"InvItem", 11003, 0, 0, 1}), 1, 1, "a single item stays one"},
        {engine::Json::array({"InvItem", 11003, 0, 0, 1, ""}), 1, 1, "an empty rune is none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new world for each case keeps items granted by one case out of the next.
        CampaignTestWorld w;
        RewardEntry entry = entryOf(c.entry);
        // Only the difference is checked, since the player may already hold some of this item.
        const auto before = heldQuantity(w.player(), 11003);
        TomeOfRewards::grantReward(w.player(), entry);
        EXPECT_EQ(heldQuantity(w.player(), 11003) - before, c.given);
        // The cut quantity is also stored at position 4 of the entry, so the record matches what
        // was handed over. For 4 items, 4 x 0.35 = 1.4 is rounded up to 2, and both the player's
        // gain and the entry show 2.
        EXPECT_EQ(entry.wholeAt(4), c.written);
    }
}

TEST(TomeOfRewards, MoneyStatisticsExperienceAndRefusals) {
    CampaignTestWorld w;
    GladiatorObject& g = w.player();
    g.gold = 30;
    RewardEntry gold = entryOf(engine::Json::array({"Gold", -100}));
    TomeOfRewards::grantReward(g, gold);
    // The loss of 100 is larger than the 30 held, so the result stops at 0 instead of reaching
    // -70.
    EXPECT_EQ(g.gold, 0) << "a purse never falls below 0";
    const auto stars = g.stars;
    RewardEntry star = entryOf(engine::Json::array({"Star", 5}));
    TomeOfRewards::grantReward(g, star);
    EXPECT_EQ(g.stars, stars + 5);
    const auto orbs = g.powerOrbs;
    RewardEntry orb = entryOf(engine::Json::array({"PowerOrb", 2}));
    TomeOfRewards::grantReward(g, orb);
    EXPECT_EQ(g.powerOrbs, orbs + 2);
    const double strength = g.baseStrength;
    RewardEntry stat = entryOf(engine::Json::array({"Stat", 1, "strength"}));
    TomeOfRewards::grantReward(g, stat);
    EXPECT_EQ(g.baseStrength, strength + 1);
    const auto xp = g.currentXP;
    RewardEntry exp = entryOf(engine::Json::array({"XP", 3}));
    TomeOfRewards::grantReward(g, exp);
    // This asks only that experience does not fall; the exact gain from an entry of 3 is not fixed
    // here.
    EXPECT_GE(g.currentXP, xp);

    // Capturing starts after the successful grants, so the two lines counted below come from the
    // two refused kinds alone.
    engine::LogCapture log;
    RewardEntry blueprint = entryOf(engine::Json::array({"BluePrint", 1}));
    TomeOfRewards::grantReward(g, blueprint);
    RewardEntry odd = entryOf(engine::Json::array({"Mystery", 1}));
    TomeOfRewards::grantReward(g, odd);
    // The count must hold before the first line is read by index.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "BluePrint reward not yet implemented ");
}

TEST(TomeOfRewards, AnAutomatonTakesNoArmour) {
    CampaignTestWorld w;
    GladiatorObject& g = w.player();
    g.speciesNum = 16;
    // Confirms that this species number does count as an automaton; otherwise the check on the
    // armour would not be testing the rule it is meant for.
    ASSERT_TRUE(g.checkIsAutomaton());
    const auto before = g.myInventory->invItems.size();
    RewardEntry armour = entryOf(engine::Json::array({"InvItem", 1001, 0, 0, 1}));
    TomeOfRewards::grantReward(g, armour);
    // The quantity asked for is 1, which the cut leaves at 1, so an unchanged item list can't be
    // the result of rounding down to nothing.
    EXPECT_EQ(g.myInventory->invItems.size(), before);
}

}  // namespace
}  // namespace game
