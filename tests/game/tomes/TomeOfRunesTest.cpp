/*
 * Checks rune identifiers, random draws by tier, damage and effect figures, rarity, and the names
 * and summaries in four languages. Identifiers follow from element and tier, and the other lookups
 * start from them. Names are worked out when a rune is fetched and are written into the shared
 * table row, so what that row shows depends on the last fetch and the locale at that time. Tests
 * that change the locale put it back at the end.
 */
#include "game/tomes/TomeOfRunes.h"

#include "ItemsTestWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

TEST(TomeOfRunes, IdentifiersAndSonicTest) {
    EXPECT_EQ(TomeOfRunes::runeID("fire", 3), 112);
    EXPECT_EQ(TomeOfRunes::runeID("poison", 8), 147);
    // The tiers of one element are not all adjacent: sonic tier 1 is 105, but tier 6 is 133. Fire
    // tier 3 is 112, two above its tier 1 at 110.
    EXPECT_EQ(TomeOfRunes::runeID("sonic", 6), 133);
    // The cases sit on both edges of the two sonic blocks, 105 to 109 and 133 to 135, with
    // neighbours such as 104, 110 and 136 that must be refused.
    struct Case {
        std::int64_t id;
        bool sonic;
    } cases[] = {{105, true}, {109, true}, {133, true}, {135, true},
                 {104, false}, {110, false}, {130, false}, {136, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TomeOfRunes::isSonicRune(c.id), c.sonic);
    }
}

TEST(TomeOfRunes, DrawByTier) {
    testing::ItemsTestWorld world(13);
    std::set<std::int64_t> tierOne;
    for (int i = 0; i < 500; ++i) {
        // The last argument set to false keeps sonic runes out, so tier 1 gives five runes and not
        // six. The draw further down leaves it at its default and has to reach the sonic ones too.
        const auto rune = TomeOfRunes::getRuneByTier(1, 1, false);
        ASSERT_EQ(rune.itemTier, 1);
        ASSERT_NE(rune.ID, 105) << "sonic runes are refused";
        tierOne.insert(rune.ID);
    }
    EXPECT_EQ(tierOne, (std::set<std::int64_t>{100, 110, 115, 120, 125}));
    std::set<std::int64_t> all;
    for (int i = 0; i < 3000; ++i) all.insert(TomeOfRunes::getRuneByTier(1, 8).ID);
    EXPECT_FALSE(all.count(147)) << "the table's last key is never drawn";
    // Identifiers 100 to 147 make 48 runes; without the last one, 47 remain. So many draws are
    // made that missing one of them by chance is next to impossible.
    EXPECT_EQ(all.size(), 47u);
}

TEST(TomeOfRunes, OneRowTableAndFallback) {
    testing::ItemsTestWorld world;
    world.game().runesData = {RuneRow{120, 1, "LIGHTNING_1", "lightning", {}, {}}};
    EXPECT_EQ(TomeOfRunes::getRuneByTier(1, 1).ID, 120) << "a table of one row gives that row";
    // The only row has tier 1, so tier 5 finds nothing, and rune 100 is returned although this
    // table does not hold it.
    EXPECT_EQ(TomeOfRunes::getRuneByTier(5, 5).ID, 100) << "nothing fits: the tier-1 physical rune";
    world.game().runesData = {};
    EXPECT_EQ(TomeOfRunes::getRuneByTier(1, 8).ID, 100);
}

TEST(TomeOfRunes, AmountsRarityAndSummaries) {
    testing::ItemsTestWorld world;
    const auto fire = TomeOfRunes::getRune(112);
    const auto physical = TomeOfRunes::getRune(102);
    ASSERT_TRUE(fire && physical);
    EXPECT_EQ(TomeOfRunes::getRuneAmt(*fire).bonusDamage, 12);
    EXPECT_EQ(TomeOfRunes::getRuneAmt(*fire).effectChance, 24);
    // The physical rune has twice the figures of the fire rune: 24 against 12 for damage and 48
    // against 24 for the effect chance.
    EXPECT_EQ(TomeOfRunes::getRuneAmt(*physical).bonusDamage, 24);
    EXPECT_EQ(TomeOfRunes::getRuneAmt(*physical).effectChance, 48);

    const std::string fireText = TomeOfRunes::getRuneSummary(112);
    const std::string physicalText = TomeOfRunes::getRuneSummary(102);
    EXPECT_EQ(std::count(fireText.begin(), fireText.end(), '\n'), 1);
    EXPECT_NE(fireText.back(), '\n') << "the fire rune goes on with its effect line";
    // The physical summary ends after its damage line, with the line break kept and no effect
    // line, even though an effect chance of 48 is worked out for it.
    EXPECT_EQ(physicalText, "+24 bonus Physical damage\n");
    EXPECT_EQ(TomeOfRunes::getRuneSummary(112, true), "+12 FIRE");

    struct Case {
        std::int64_t id;
        const char* kind;
        const char* rarity;
    } cases[] = {{132, "rune", "common"}, {100, "---", "uncommon"}, {112, "---", "rare"},
                 {132, "---", "epic"}, {999, "---", "uncommon"}};
    for (const auto& c : cases) {
        // Rune 132 appears twice on purpose: the kind "rune" makes it common, while with any other
        // kind tested here the identifier decides and gives epic. An unknown identifier counts as
        // uncommon.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TomeOfRunes::getRuneRarity(c.id, c.kind), c.rarity);
    }
}

TEST(TomeOfRunes, SummaryAndNameAreOnePhrasePerLanguage) {
    testing::ItemsTestWorld world;
    struct Case {
        const char* locale;
        const char* fireSummary;
        const char* physicalSummary;
        const char* fireName;
        const char* why;
    };
    const Case cases[] = {
        {"en", "+12 bonus Fire damage\n24% chance Fire effect", "+24 bonus Physical damage\n", "Rune of Fire Damage III",
         "English reads as before"},
        {"tr", "+12 ek ateş hasarı\n%24 ateş etkisi şansı", "+24 ek fiziksel hasar\n", "Ateş Hasarı Rünü III",
         "Turkish: percent first, the possessive on damage"},
        {"pl", "+12 do obrażeń od ognia\n24% szansy na efekt ognia", "+24 do obrażeń fizycznych\n",
         "Runa obrażeń od ognia III", "Polish: the element in its case"},
        {"fr", "+12 aux dégâts de feu\n24 % de chances d'effet de feu", "+24 aux dégâts physiques\n",
         "Rune de dégâts de feu III", "French: the element after the noun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::translation().setLocale(c.locale);
        EXPECT_EQ(TomeOfRunes::getRuneSummary(112), c.fireSummary);
        EXPECT_EQ(TomeOfRunes::getRuneSummary(102), c.physicalSummary);
        // The rune is fetched again after each change of locale, because a name fetched earlier
        // stays in its old language.
        EXPECT_EQ(TomeOfRunes::getRune(112)->runeName, c.fireName) << "named afresh in the language of the moment";
    }
    // The locale is shared with the tests that follow, and those expect English.
    engine::translation().setLocale("en");
}

TEST(TomeOfRunes, Naming) {
    testing::ItemsTestWorld world;
    const auto rune = TomeOfRunes::getRune(112);
    ASSERT_TRUE(rune);
    EXPECT_EQ(rune->runeName, "Rune of Fire Damage III");
    EXPECT_EQ(rune->fileName, "rune_fire_3");
    EXPECT_EQ(TomeOfRunes::getRuneName(112), "Rune of Fire Damage III");
    // Reading the table directly shows the name only because the rune was fetched above. Code that
    // needs a current name should go through the fetch and not read the row itself.
    EXPECT_EQ(world.game().runesData.find(112)->runeName, "Rune of Fire Damage III")
        << "naming writes into the shared row";
    EXPECT_EQ(TomeOfRunes::getRuneName(999), "NONE");
    EXPECT_FALSE(TomeOfRunes::getRune(999));

    InventoryItem sword;
    // The item carries both a base name key and a display name: a known rune gives a compound
    // name, an unknown one falls back to the display name.
    sword.itemBaseName = "GLADIUS";
    sword.itemName = "Gladius";
    EXPECT_EQ(TomeOfRunes::getInvItemRuneName(sword, 112), "Burning Gladius");
    EXPECT_EQ(TomeOfRunes::getInvItemRuneName(sword, 999), "Gladius") << "no row: the item's own name";
}

}  // namespace
}  // namespace game
