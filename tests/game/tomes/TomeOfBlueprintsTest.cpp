/*
 * Checks how blueprint rows are drawn by tier, looked up by identifier and turned into amounts and
 * text. The tests work on a game world whose tables they replace or extend, and the functions
 * under test read those tables at each call, so a change takes effect at once. A draw with a
 * statistic gives a fixed answer, while a draw without one is random and is checked over many
 * repeats. The summary test also switches the shared locale and has to put it back.
 */
#include "game/tomes/TomeOfBlueprints.h"

#include "ItemsTestWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// The parameters put the statistic before the talent, but the row stores the talent first. Both
// names are the same in each row, so tests built on this helper can tell rows apart only by
// identifier, tier, statistic or talent.
BlueprintRow blueprintRow(int id, int tier, std::string stat = "strength", int talent = 0) {
    return BlueprintRow{id, tier, talent, std::move(stat), "BURLY", "OF_THE_BOAR"};
}

TEST(TomeOfBlueprints, DrawByStatisticWalksTheGroupDownwards) {
    testing::ItemsTestWorld world;
    struct Case {
        int lowest, highest;
        const char* stat;
        std::int64_t expected;
        const char* why;
    } cases[] = {
        {8, 10, "strength", 109, "the highest strength row whose tier fits"},
        {1, 2, "agility", 141, "the group is walked from 149 down"},
        {3, 3, "defence", 172, "one tier"},
        {11, 12, "vitality", 110, "no tier fits: the group's lowest row"},
        {8, 10, "luck", 109, "any other statistic takes the strength group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Repeating the call shows that a draw by statistic involves no chance: the same tiers and
        // statistic must give the same row each time.
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ(TomeOfBlueprints::getBlueprintByTier(c.lowest, c.highest, std::string(c.stat)).ID, c.expected);
    }
}

TEST(TomeOfBlueprints, RandomDrawSkipsTheLastKeyAndTheRewardRange) {
    testing::ItemsTestWorld world(21);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const auto row = TomeOfBlueprints::getBlueprintByTier(1, 10);
        // An assertion that ends the test is used here, so one bad row is reported once and not up
        // to 5000 times.
        ASSERT_LE(row.ID, TomeOfBlueprints::LAST_RANDOM_ID);
        seen.insert(row.ID);
    }
    EXPECT_FALSE(seen.count(244)) << "the last key is never drawn";
    // The bound is looser than the full range, so the test does not hang on each single row
    // turning up.
    EXPECT_GT(seen.size(), 120u) << "the rest of the random range is reachable";
    for (int i = 0; i < 300; ++i) {
        const auto row = TomeOfBlueprints::getBlueprintByTier(6, 7);
        ASSERT_GE(row.itemTier, 6);
        ASSERT_LE(row.itemTier, 7);
    }
}

TEST(TomeOfBlueprints, TablesOfOneOrNoRowsDoNotFail) {
    testing::ItemsTestWorld world;
    world.game().blueprintsData = {blueprintRow(150, 4, "stamina")};
    // A single row is the exception to the rule that the last key is never drawn; without it this
    // table could give nothing.
    EXPECT_EQ(TomeOfBlueprints::getBlueprintByTier(1, 10).ID, 150) << "the only row is drawn";
    world.game().blueprintsData = {blueprintRow(100, 1), blueprintRow(101, 1), blueprintRow(102, 1)};
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(TomeOfBlueprints::getBlueprintByTier(1, 1).ID);
    EXPECT_EQ(seen, (std::set<std::int64_t>{100, 101})) << "the table's last key is never drawn";
    // Both rows that fit tier 1 lie in the range the random draw avoids, and row 100 has tier 5.
    // Redrawing can't find a better row, so the limit on redraws is what ends the search.
    world.game().blueprintsData = {blueprintRow(232, 1), blueprintRow(233, 1), blueprintRow(100, 5)};
    const auto stands = TomeOfBlueprints::getBlueprintByTier(1, 1).ID;
    EXPECT_TRUE(stands == 232 || stands == 233) << "after 50 redraws the row stands whatever its identifier";
    world.game().blueprintsData = {};
    // Identifier 100 comes back although the table is empty, so a caller gets a row even when
    // there is none to draw.
    EXPECT_EQ(TomeOfBlueprints::getBlueprintByTier(1, 10).ID, 100) << "nothing to draw: the fallback";
    EXPECT_EQ(world.game().maxBlueprints, -1);
}

TEST(TomeOfBlueprints, LookUpsAmountsAndSummaries) {
    testing::ItemsTestWorld world;
    EXPECT_EQ(TomeOfBlueprints::getBlueprintName(0), "NONE");
    // The flag picks which of the row's two names is shown: true gives the prefix form, false the
    // suffix form.
    EXPECT_EQ(TomeOfBlueprints::getBlueprintName(100, true), "Burly");
    EXPECT_EQ(TomeOfBlueprints::getBlueprintName(100, false), "of the Boar");
    EXPECT_FALSE(TomeOfBlueprints::getBlueprintTier(99));
    EXPECT_EQ(TomeOfBlueprints::getBlueprintLevel(105), 12);
    world.game().blueprintsData.add(blueprintRow(300, 2));
    EXPECT_EQ(TomeOfBlueprints::getBlueprintTier(300), 2) << "a row added after loading is found";

    struct Case {
        int tier, talentMax;
        int expected;
        const char* why;
    } cases[] = {
        {1, 0, 1, "tier 1 adds 1"}, {2, 0, 1, "ceil(1)"}, {3, 0, 2, "ceil(1.5)"},
        {10, 0, 5, "tier 10 adds 5"}, {10, 3, 3, "a talent blueprint stops at the talent's maximum"},
        {4, 3, 2, "below the maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The row is never added to the blueprint table: the amount comes from the row passed in,
        // and only the talent's maximum is looked up. Tier 10 gives ceil(10 x 0.5) = 5, which a
        // talent maximum of 3 cuts to 3.
        TomeOfBlueprints::BlueprintRow row;
        row.itemTier = c.tier;
        if (c.talentMax > 0) {
            row.talentID = 201;
            TalentRow talent;
            talent.ID = 201;
            talent.maxLevel = c.talentMax;
            world.game().talentsData.add(talent);
        }
        EXPECT_EQ(TomeOfBlueprints::getBlueprintAmt(row), c.expected);
    }
    EXPECT_EQ(TomeOfBlueprints::getBlueprintSummary(104), "+3 to Strength");
    EXPECT_EQ(TomeOfBlueprints::getBlueprintSummary(104, false), "+3 to Strength");

    struct Summary {
        const char* locale;
        const char* summary;
        const char* why;
    };
    const Summary summaries[] = {
        {"en", "+3 to Strength", "English reads as before"},
        {"tr", "Güç +3", "Turkish: the statistic first, no postposition to agree"},
        {"pl", "Siła: +3", "Polish: no preposition that would need the genitive"},
        {"fr", "+3 en Force", "French: en before the statistic"},
    };
    for (const Summary& c : summaries) {
        SCOPED_TRACE(c.why);
        engine::translation().setLocale(c.locale);
        EXPECT_EQ(TomeOfBlueprints::getBlueprintSummary(104), c.summary);
    }
    // The locale outlives this test, so leaving it on French would change the texts later tests
    // compare. The loop uses only EXPECT checks, which carry on after a failure, so this line is
    // still reached.
    engine::translation().setLocale("en");
}

}  // namespace
}  // namespace game
