/*
 * Covers talent identifiers, the amount a talent is worth at a level, table look-ups and the
 * description texts built from those amounts. Amounts come in pairs, first for the level held and
 * then for the next one, and the texts follow the same order. The translation table is global, so
 * the description test clears it before and after use.
 */
#include "game/tomes/TomeOfTalents.h"

#include "RulesTestWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using T = TomeOfTalents;

// Checking the last identifier of a group guards all before it: a talent inserted in the middle
// shifts every later number. FORKED_TONGUE at 201 and ENCORE at 217 enclose 17 consecutive
// identifiers.
TEST(TomeOfTalents, IdentifiersRunConsecutivelyInTheirGroups) {
    EXPECT_EQ(T::FORKED_TONGUE, 201);
    EXPECT_EQ(T::ENCORE, 217);
    EXPECT_EQ(T::FINAL_JUDGEMENT, 317);
    EXPECT_EQ(T::BLOOD_MAGIC, 417);
    EXPECT_EQ(T::EXCELSIOR, 517);
    EXPECT_EQ(T::PORTAL, 613);
    EXPECT_EQ(T::ULTIMATE_FUSION, 713);
    EXPECT_EQ(T::COGNITIVE_FIREWALL, 1045);
    EXPECT_EQ(T::HEART_OF_VALOUR, 1100);
    EXPECT_EQ(T::ARCANE_FURY, 1131);
    EXPECT_EQ(T::BLISSFUL_IGNORANCE, 1136);
    EXPECT_EQ(T::allTalentKeys().size(), 176u);
}

TEST(TomeOfTalents, AmountPerLevel) {
    const struct {
        int id, level;
        // Amount at the given level, then at the next: CHI_ENERGY at level 2 gives 2 x 150 = 300
        // and 3 x 150 = 450.
        std::array<int, 2> expected;
        const char* why;
    } cases[] = {
        {T::MASSIVE, 1, {90, 180}, "90 a level"},
        {T::CHI_ENERGY, 2, {300, 450}, "150 a level"},
        {T::PORTAL, 3, {3, 4}, "unlisted talents grant 1"},
        {T::SWORD_MASTERY, 0, {0, 3}, "level 0 is worth nothing yet"},
        {T::OVERLOAD, 2, {16, 24}, "8 a level"},
        {T::TERRAIN_URBAN_BONUS, 1, {5, 10}, "urban is the odd terrain bonus"},
        {T::TERRAIN_BEACH_BONUS, 1, {10, 20}, "the other terrain bonuses"},
        {T::TERRAIN_DESERT_PENALTY, 1, {5, 10}, "desert is an odd terrain penalty"},
        {T::BATTLE_FORGED, 1, {10, 20}, "a class talent of 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(T::getTalentAmount(c.id, c.level), c.expected);
    }
    // The identifier may also come as text; 1131 is ARCANE_FURY, worth 75 a level.
    EXPECT_EQ(T::getTalentAmount(std::string_view("1131"), 1), (std::array<int, 2>{75, 150}));
}

TEST(TomeOfTalents, LookUpsOverTheTalentsTable) {
    testing::RulesTestWorld world;
    const TalentRow* row = T::getTalent(T::ARCANE_FURY);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->talentName, "ARCANE_FURY");
    EXPECT_EQ(T::getTalentName(T::MASSIVE), "MASSIVE");

    // Has to exist before the failing look-up, or the message would not be captured.
    engine::LogCapture log;
    EXPECT_EQ(T::getTalent(9999), nullptr);
    EXPECT_TRUE(log.contains("No talent found for talent ID 9999"));
    EXPECT_EQ(T::getTalentName(9999), "No talent");
}

TEST(TomeOfTalents, DescriptionTextsFillEveryPlaceholderWithTheAmount) {
    engine::translation().clear();
    ASSERT_TRUE(engine::translation().loadCsv(
        "key,en\nSWORD_MASTERY_DESC,Swords +%s% (%s)\nPORTAL_DESC,No numbers here\n", "test"));

    auto info = T::getTalentInfo(T::SWORD_MASTERY, "SWORD_MASTERY", 0, true);
    EXPECT_EQ(info.texts[0], "Swords +[color=#ffd47e]0[/color]% ([color=#ffd47e]0[/color])");
    EXPECT_EQ(info.texts[1], "Swords +[color=#ffd47e]3[/color]% ([color=#ffd47e]3[/color])");

    // The held level 4 would give 12 and 15; the last argument forces level 1, hence 3 and 6.
    info = T::getTalentInfo(T::SWORD_MASTERY, "SWORD_MASTERY", 4, true, 1);
    EXPECT_EQ(info.amounts, (std::array<int, 2>{3, 6})) << "a forced level wins over the held one";

    // %1$s names its argument by position, so one amount can fill it twice.
    ASSERT_TRUE(engine::translation().loadCsv("key,fr\nSWORD_MASTERY_DESC,Épées %1$s % (+%1$s)\n", "fr/test"));
    engine::translation().setLocale("fr");
    info = T::getTalentInfo(T::SWORD_MASTERY, "SWORD_MASTERY", 1, true);
    EXPECT_EQ(info.texts[0], "Épées [color=#ffd47e]3[/color] % (+[color=#ffd47e]3[/color])") << "by position too";
    // PORTAL_DESC was loaded in English only, so the locale goes back before it is read.
    engine::translation().setLocale("en");

    info = T::getTalentInfo(T::PORTAL, "PORTAL", 1, true);
    EXPECT_EQ(info.texts[0], "No numbers here");
    EXPECT_EQ(info.texts[1], "No numbers here");
    engine::translation().clear();
}

TEST(TomeOfTalents, TreeFilterList) {
    EXPECT_EQ(T::getAllTalentTrees(), (std::vector<std::string>{"all", "warfare", "arcane", "survival", "theatrics",
                                                                "adventure", "robotics"}));
}

}  // namespace
}  // namespace game
