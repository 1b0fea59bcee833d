/*
 * Checks the item rules: damage, armour, cost and block formulas, prices and colours, the backpack
 * filter, rarity and rune rolls, enchanting and the item card. The formula cases feed hand-built
 * statistics straight to the rules and need no game. Cases that depend on the item table, the
 * player's level or the texts first create an ItemsTestWorld, which also seeds the generator.
 * Random results are checked as ranges or as sets gathered over many rolls, so the seed and the
 * order of the rolls are part of those cases. Tables of cases put their reason on the trace, which
 * names the failing row.
 */
#include "game/tomes/TomeOfArtefacts.h"

#include "ItemsTestWorld.h"

#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using Stats = TomeOfArtefacts::ItemStats;

// Fields not set here keep the defaults of ItemStats, the damage among them, so a cost case has to
// fill that in itself. The id matters even for weapons, because some unique bonuses depend on it.
Stats weapon(std::string kind, std::int64_t level, bool twoHands = false, std::string rarity = "common",
             std::int64_t id = 10001, std::int64_t alignment = 0) {
    Stats s;
    s.ID = id;
    s.itemType = "weapon";
    s.itemWeaponType = std::move(kind);
    s.itemLevel = level;
    s.twoHands = twoHands;
    s.itemRarity = std::move(rarity);
    s.alignmentValue = alignment;
    return s;
}

// The id comes before the level here, while weapon() takes the level first. Both are whole
// numbers, so swapped arguments would still compile.
Stats armour(std::string kind, std::int64_t id, std::int64_t level, std::string rarity = "common",
             std::int64_t alignment = 0) {
    Stats s;
    s.ID = id;
    s.itemType = "armour";
    s.itemArmourType = std::move(kind);
    s.itemLevel = level;
    s.itemRarity = std::move(rarity);
    s.alignmentValue = alignment;
    return s;
}

TEST(TomeOfArtefactsFormulas, WeaponDamage) {
    // Several rows differ in one value only, to show what that value does. Level-10 swords give 23
    // plain and 27 aligned; level-10 unique clubs give 40 with id 10701 and 35 with id 10715. The
    // bow and gun rows pass twoHands as true to show that it changes nothing for them.
    struct Case {
        Stats stats;
        std::int64_t expected;
        const char* why;
    } cases[] = {
        {weapon("sword", 1), 10, "level-1 common one-handed sword"},
        {weapon("sword", 1, true), 16, "the same sword two-handed adds 2.1 to the kind factor"},
        {weapon("bow", 10, true, "common", 10401), 32, "level-10 common bow: handedness never counts"},
        {weapon("gun", 10, true, "common", 10501), 28, "nor for guns"},
        {weapon("sonic", 1, true, "common", 10601), 7, "level-1 sonic instrument"},
        {weapon("club", 20, false, "legendary", 10301), 52, "level-20 legendary one-handed club"},
        {weapon("club", 10, false, "unique", 10701), 40, "the yeti club's unique bonus is 0.5"},
        {weapon("club", 10, false, "unique", 10715), 35, "other unique weapons add 0.25"},
        {weapon("sword", 10), 23, "level-10 common sword"},
        {weapon("sword", 10, false, "common", 10001, 1), 27, "an aligned weapon adds 0.2"},
        {weapon("wand", 10, false, "common", 10800), 30, "any other kind counts 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TomeOfArtefacts::setItemDamage(c.stats), c.expected);
    }
}

TEST(TomeOfArtefactsFormulas, ArmourValue) {
    // Belongs to the last row: its type is "weapon", so the armour rule must answer 0 instead of
    // working out a value.
    Stats notArmour = weapon("sword", 5);
    // The id feeds the formula as an offset within its kind. For helmet 1137 at level 40 the
    // offset is 137, less 90 makes 47, and the value is 40 x 9 + 40 x 2 = 440. Helmet 1000 has
    // offset 0, which is below 1, so at level 4 it becomes ceil(4 / 2) = 2.
    struct Case {
        Stats stats;
        std::int64_t expected;
        const char* why;
    } cases[] = {
        {armour("helmet", 1001, 1), 15, "level-1 common helmet 1001"},
        {armour("helmet", 1001, 1, "common", 1), 16, "the same helmet holy"},
        {armour("shield", 7001, 1), 27, "level-1 common shield"},
        {armour("cape", 8001, 1), 6, "level-1 common cape"},
        {armour("breastplate", 2005, 10), 96, "level-10 common breastplate"},
        {armour("helmet", 1137, 40), 440, "offset 47 after taking 90 off: level x 9 + level x 2"},
        {armour("helmet", 1000, 4), 30, "an offset below 1 becomes ceil(level / 2)"},
        {notArmour, 0, "an item that is not armour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TomeOfArtefacts::setItemArmourValue(c.stats), c.expected);
    }
}

TEST(TomeOfArtefactsFormulas, GoldCostAndBlock) {
    Stats sword = weapon("sword", 1);
    // The cost rule reads the finished damage or armour from the statistics, so the cases set it
    // by hand.
    sword.itemDamage = 10;
    Stats helmet = armour("helmet", 1001, 1);
    helmet.itemMaxArmour = 15;
    Stats cheapWeapon = weapon("sonic", 1);
    cheapWeapon.itemDamage = 1;
    Stats potion;
    potion.itemType = "magic";
    // Copied after the damage is set, so the novelty flag is the only difference from the sword:
    // 625 falls to 1.
    Stats novelty = sword;
    novelty.noveltyItem = true;
    // Traced for the cape: 6 x 50 is 300, the two halves bring it to 75, x 1.0125 gives 75.9375,
    // and doubled it is 151.875, which comes out as 152.
    Stats cape = armour("cape", 8001, 1);
    cape.itemMaxArmour = 6;
    struct Case {
        Stats stats;
        std::int64_t expected;
        const char* why;
    } cases[] = {
        {sword, 625, "level-1 common one-handed sword of damage 10"},
        {helmet, 760, "level-1 common helmet of armour 15"},
        {cheapWeapon, 96, "a weapon below the floor costs 96"},
        {potion, 1, "neither weapon nor armour at level 1: 0.50625 raised to 1"},
        {novelty, 1, "a novelty item costs 1"},
        {cape, 152, "capes are doubled: 6 x 50 x 0.5 x 0.5 x 1.0125 x 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TomeOfArtefacts::setItemCost(c.stats), c.expected);
    }
    // The pairs stand on both sides of each step. Block power is 5 plus the level divided by 8 and
    // rounded up: level 8 gives 6, level 9 gives 7, and level 80 gives 5 + 10 = 15.
    for (auto [level, block] : {std::pair{1, 6}, {8, 6}, {9, 7}, {16, 7}, {17, 8}, {80, 15}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(TomeOfArtefacts::getShieldBlockPower(level), block);
    }
}

TEST(TomeOfArtefactsValues, PriceCurrencyIconAndColour) {
    using V = std::optional<TomeOfArtefacts::ItemValue>;
    // The arguments are the gold, star and orb costs, and the first that isn't zero decides the
    // currency. With 5, 3, 2 it is gold; with 0, 3, 2 the price is 3 stars.
    V gold = TomeOfArtefacts::getItemValue(5, 3, 2);
    V stars = TomeOfArtefacts::getItemValue(0, 3, 2);
    V orbs = TomeOfArtefacts::getItemValue(0, 0, 2);
    // The lines below read through these optionals, so the test must stop if one is empty.
    ASSERT_TRUE(gold && stars && orbs);
    EXPECT_EQ(gold->currency, MoneyTypes::GOLD);
    EXPECT_EQ(stars->price, 3);
    EXPECT_EQ(orbs->currency, MoneyTypes::POWER_ORB);
    // With no cost at all the result is empty rather than a price of 0, and callers have to check
    // for it.
    EXPECT_FALSE(TomeOfArtefacts::getItemValue(0, 0, 0));
    EXPECT_FALSE(TomeOfArtefacts::getItemValue(ItemRow{})) << "a row without costs has no price";
    EXPECT_EQ(TomeOfArtefacts::getMoneyIcon("Star"), "graphics/ui/icons/icon_star_coin.png");
    // A currency name that isn't known falls back to the orb icon.
    EXPECT_EQ(TomeOfArtefacts::getMoneyIcon("anything"), "graphics/ui/icons/icon_power_orb.png");

    InventoryItem rune;
    rune.itemMiscType = "rune";
    // The rarity is set to epic to show that the item's kind is looked at first and wins.
    rune.itemRarity = "epic";
    EXPECT_EQ(TomeOfArtefacts::getItemRarityColor(rune), "FFFF00") << "runes and blueprints are yellow";
    InventoryItem odd;
    // A rarity the colour rule doesn't know gets the grey DCDCDC instead of failing.
    odd.itemRarity = "mythic";
    EXPECT_EQ(TomeOfArtefacts::getItemRarityColor(odd), "DCDCDC");
    odd.itemRarity = "unique";
    EXPECT_EQ(TomeOfArtefacts::getItemRarityColor(odd), "FF8C00");
}

TEST(TomeOfArtefactsValues, BackpackFilter) {
    InventoryItem cape;
    cape.itemType = "armour";
    cape.itemArmourType = "cape";
    InventoryItem axe;
    axe.itemType = "weapon";
    axe.itemWeaponType = "axe";
    InventoryItem potion;
    potion.itemType = "magic";
    potion.itemMiscType = "potion";
    // The category is compared with the item type, then the sub-category with the field that
    // belongs to that type: armour kind, weapon kind or magic kind. Under the category "all" the
    // sub-category is ignored, as "whatever" shows.
    struct Case {
        const InventoryItem* item;
        const char* category;
        const char* sub;
        bool shown;
        const char* why;
    } cases[] = {
        {&cape, "all", "whatever", true, "the category all shows everything"},
        {&cape, "armour", "all", true, "sub-category all shows the kind"},
        {&axe, "armour", "all", false, "a weapon is not armour"},
        {&cape, "armour", "breastplate", true, "capes also show under breastplate"},
        {&cape, "armour", "helmet", false, "but not under helmet"},
        {&axe, "weapon", "axe", true, "weapons by weapon kind"},
        {&potion, "magic", "potion", true, "magic items by magic kind"},
        {&potion, "magic", "rune", false, "another magic kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TomeOfArtefacts::checkItemSubCategory(*c.item, c.category, c.sub), c.shown);
    }
}

TEST(TomeOfArtefactsRarity, ShopGatePassRates) {
    // No world is created here, so the generator is seeded directly. The rows draw from one
    // sequence, so adding or moving a row can change the counts of those after it.
    engine::resetRng(42);
    struct Case {
        const char* rarity;
        // The limits lie around the expected count. For common, 81 in 100 of 2000 is 1620, and 80
        // either way gives 1540 to 1700. Rows without chance have equal limits.
        int minPass, maxPass;  // out of 2000
        const char* why;
    } cases[] = {
        {"common", 1540, 1700, "81 in 100"},
        {"uncommon", 1140, 1300, "61 in 100"},
        {"rare", 540, 700, "31 in 100"},
        {"epic", 150, 290, "11 in 100"},
        {"legendary", 0, 0, "110 lies above the roll"},
        {"unique", 2000, 2000, "always passes"},
        {"odd", 2000, 2000, "any other text always passes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        int passed = 0;
        for (int i = 0; i < 2000; ++i) passed += TomeOfArtefacts::checkItemRarity(c.rarity) ? 1 : 0;
        EXPECT_GE(passed, c.minPass);
        EXPECT_LE(passed, c.maxPass);
    }
}

TEST(TomeOfArtefactsRarity, EarnedFromAffixesAndRune) {
    testing::ItemsTestWorld world;
    // The affix ids in the rows marked with a tier show how it is read: 100 is tier 1, 104 tier 5,
    // 106 tier 7 and 108 tier 9. With prefix 101 and suffix 104 the higher tier, 5, makes the item
    // rare.
    struct Case {
        std::string rarity;
        std::int64_t prefix, suffix, rune;
        std::string misc;
        const char* expected;
        const char* why;
    } cases[] = {
        {"rare", 0, 0, 0, "---", "rare", "a rarity other than common is kept"},
        {"common", 0, 0, 0, "---", "common", "no affix"},
        {"common", 100, 0, 0, "---", "uncommon", "tier 1"},
        {"common", 101, 104, 0, "---", "rare", "the higher tier (5) decides"},
        {"common", 0, 106, 0, "---", "epic", "tier 7 suffix"},
        {"common", 108, 0, 0, "---", "legendary", "tier 9"},
        {"common", 109, 0, 132, "---", "epic", "a rune decides over affixes: tier 8 is epic"},
        {"common", 0, 0, 112, "rune", "common", "a rune item stays common"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        InventoryItem item;
        item.itemRarity = c.rarity;
        item.itemPrefix = c.prefix;
        item.itemSuffix = c.suffix;
        item.runeID = c.rune;
        item.itemMiscType = c.misc;
        EXPECT_EQ(TomeOfArtefacts::getItemRarity(item), c.expected);
    }
}

TEST(TomeOfArtefactsRarity, MakeRareItemByPlayerLevel) {
    // Seed 7 and player level 9, the last level below the one where better rarities can begin.
    testing::ItemsTestWorld world(7, 9);
    for (int i = 0; i < 300; ++i) {
        // A new helmet for each pass, because makeRareItem changes the item it is given.
        auto helmet = world.item(1005);
        ASSERT_NE(TomeOfArtefacts::makeRareItem(*helmet), nullptr);
        ASSERT_EQ(helmet->itemRarity, "uncommon") << "below level 10 the roll never reaches 70";
        // Each comparison counts as 0 or 1, so a sum of 1 means a prefix or a suffix but not both.
        ASSERT_EQ((helmet->itemPrefix != 0) + (helmet->itemSuffix != 0), 1);
    }
    world.setPlayerLevel(30);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        auto boots = world.item(6010);
        TomeOfArtefacts::makeRareItem(*boots);
        seen.insert(boots->itemRarity);
        ASSERT_GT(boots->itemGoldCost, 10) << "the cost is computed afresh";
    }
    // The sets must be equal, so this fails when one of the four rarities never turns up in 400
    // rolls and also when a "common" slips in.
    EXPECT_EQ(seen, (std::set<std::string>{"uncommon", "rare", "epic", "legendary"}))
        << "at level 30 the roll spans 50 to 110";
}

TEST(TomeOfArtefactsRarity, MakeRareItemWithGivenLevel) {
    // The player stays at level 1, which by itself would only give uncommon items. The better
    // rarities below can only come from the level passed in.
    testing::ItemsTestWorld world(3, 1);
    // Levels 23 and 24 stand on the two sides of the step from uncommon to rare. An affix count of
    // -1 marks a row where the number is left to chance.
    struct Case {
        int level;
        const char* rarity;
        int affixes;
    } cases[] = {{23, "uncommon", 1}, {24, "rare", -1}, {40, "epic", 2}, {56, "legendary", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto breastplate = world.item(2008);
        TomeOfArtefacts::makeRareItem(*breastplate, false, std::nullopt, c.level);
        EXPECT_EQ(breastplate->itemRarity, c.rarity);
        const int affixes = (breastplate->itemPrefix != 0) + (breastplate->itemSuffix != 0);
        // Exact count where the rarity fixes it; a rare item has one or two affixes, so only the
        // lower bound is checked.
        if (c.affixes > 0) EXPECT_EQ(affixes, c.affixes);
        else EXPECT_GE(affixes, 1);
    }
}

TEST(TomeOfArtefactsRarity, SpecialCases) {
    testing::ItemsTestWorld world(11, 40);
    // A blueprint carries exactly one affix and is levelled from its tier.
    for (int i = 0; i < 100; ++i) {
        auto blueprint = world.item(14001);
        ASSERT_NE(TomeOfArtefacts::makeRareItem(*blueprint, true), nullptr);
        const int affixes = (blueprint->itemPrefix != 0) + (blueprint->itemSuffix != 0);
        ASSERT_EQ(affixes, 1);
        // Exactly one of the two ids is set, as just asserted, so this picks the one that counts.
        const auto id = blueprint->itemPrefix != 0 ? blueprint->itemPrefix : blueprint->itemSuffix;
        // A tier 3 affix, for example, must give a level 24 blueprint.
        ASSERT_EQ(blueprint->itemLevel, *TomeOfBlueprints::getBlueprintTier(id) * 8);
    }
    // A unique item keeps its rarity and still gains affixes.
    auto unique = world.item(1200);
    // Level 56 makes an ordinary item legendary with two affixes. The unique item gets both
    // affixes but not the new rarity.
    TomeOfArtefacts::makeRareItem(*unique, false, std::nullopt, 56);
    EXPECT_EQ(unique->itemRarity, "unique");
    EXPECT_NE(unique->itemPrefix, 0);
    EXPECT_NE(unique->itemSuffix, 0);
    // Runes and plain magic items cannot be made rare.
    auto rune = world.item(14002);
    // Kept to show that a refused call leaves the rune as it was and doesn't merely return null.
    const auto runeBefore = rune->runeID;
    EXPECT_EQ(TomeOfArtefacts::makeRareItem(*rune), nullptr);
    EXPECT_EQ(rune->runeID, runeBefore);
    auto potion = world.item(11001);
    EXPECT_EQ(TomeOfArtefacts::makeRareItem(*potion), nullptr);
    // A special stat keeps the affixes in its group; "-----" means none.
    auto shield = world.item(7010);
    TomeOfArtefacts::makeRareItem(*shield, false, std::string("agility"), 56, false, std::string("HOLY"));
    // Prefixes 140 to 149 are the agility group. "HOLY" is checked separately, through an
    // alignment above 0.
    EXPECT_GE(shield->itemPrefix, 140);
    EXPECT_LE(shield->itemPrefix, 149);
    EXPECT_GT(shield->alignmentValue, 0);
    // Bonus items are re-levelled around the player.
    for (int i = 0; i < 50; ++i) {
        auto pants = world.item(3003);
        TomeOfArtefacts::makeRareItem(*pants, false, std::nullopt, std::nullopt, true);
        // The player is level 40 here, so the new level lies between 5 below and 10 above it.
        ASSERT_GE(pants->itemLevel, 35);
        ASSERT_LE(pants->itemLevel, 50);
    }
}

TEST(TomeOfArtefactsRunes, MakeRuneTiersFollowThePlayer) {
    testing::ItemsTestWorld world(5);
    InventoryItem sword;
    sword.itemWeaponType = "sword";
    InventoryItem guitar;
    guitar.itemWeaponType = "sonic";
    // The rows fit a lowest tier of level / 12 and a highest of level / 6, both rounded down and
    // kept within 1 to 8. Level 48 gives 4 to 8; level 80 gives 6 to 8, since 13 is cut to the top
    // tier.
    struct Case {
        int level, lowest, highest;
    } cases[] = {{1, 1, 1}, {11, 1, 1}, {12, 1, 2}, {48, 4, 8}, {80, 6, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        world.setPlayerLevel(c.level);
        std::set<int> tiers;
        for (int i = 0; i < 300; ++i) tiers.insert(TomeOfArtefacts::makeRune(sword).itemTier);
        // A set is sorted, so its first and last entries are the lowest and highest tier seen.
        // Both ends must really come up within the 300 draws.
        EXPECT_EQ(*tiers.begin(), c.lowest);
        EXPECT_EQ(*tiers.rbegin(), c.highest);
    }
    world.setPlayerLevel(40);
    for (int i = 0; i < 300; ++i)
        ASSERT_FALSE(TomeOfRunes::isSonicRune(TomeOfArtefacts::makeRune(guitar).ID))
            << "a sonic weapon never gets a sonic rune";
}

TEST(TomeOfArtefactsItems, EnchantAndDescribe) {
    testing::ItemsTestWorld world(9, 20);
    auto sword = world.item(10004);
    // Only the affixes and the rarity are filled in, which is what the sword must take over.
    InventoryItem enchanter;
    enchanter.itemPrefix = 103;
    enchanter.itemSuffix = 145;
    enchanter.itemRarity = "rare";
    TomeOfArtefacts::doEnchantItem(*sword, enchanter);
    EXPECT_EQ(sword->itemPrefix, 103);
    EXPECT_EQ(sword->itemSuffix, 145);
    EXPECT_EQ(sword->itemRarity, "rare");

    const std::string desc = TomeOfArtefacts::getItemDesc(*sword);
    // Finding the text at position 0 means the card starts with it.
    EXPECT_EQ(desc.rfind("Rare Level ", 0), 0u) << desc;
    EXPECT_NE(desc.find("Main Hand, Hands : 1"), std::string::npos) << desc;
    // Suffix 145 is from the agility group and gives the +3; the +2 to Strength comes from prefix
    // 103.
    EXPECT_NE(desc.find("+2 to Strength"), std::string::npos) << desc;
    EXPECT_NE(desc.find("+3 to Agility"), std::string::npos) << desc;
    EXPECT_NE(desc.find("20"), std::string::npos) << "the sword bonus line";

    // Copied from the enchanted sword with only the damage lowered, so the green arrow must come
    // from comparing the damage.
    InventoryItem weaker = *sword;
    weaker.itemDamage = 1;
    EXPECT_NE(TomeOfArtefacts::getItemDesc(*sword, false, &weaker).find("green_up_arrow"), std::string::npos);

    auto shield = world.item(7001);
    const std::string summary = TomeOfArtefacts::getItemDesc(*shield, true);
    // The 6 after the icon is the block power of a shield of level 1 to 8.
    EXPECT_NE(summary.find("shield_defence.png[/img] 6 "), std::string::npos) << summary;
    auto rune = world.item(14002);
    EXPECT_NE(TomeOfArtefacts::getItemDesc(*rune).find(engine::tr("RUNE_TAKE_TO_ENCHANTER")), std::string::npos);
    // The last argument says the card is shown at the enchanter's, where the hint to go there must
    // disappear.
    EXPECT_EQ(TomeOfArtefacts::getItemDesc(*rune, false, nullptr, true).find(engine::tr("RUNE_TAKE_TO_ENCHANTER")),
              std::string::npos)
        << "not at the enchanter's";
}

TEST(TomeOfArtefactsItems, TheCardsHeadLineAndShieldLineReadInEachLanguage) {
    testing::ItemsTestWorld world(9, 20);
    auto sword = world.item(10000);
    // Level and rarity are fixed by hand so that the head line is known to the letter in each
    // language.
    sword->itemLevel = 10;
    sword->itemRarity = "uncommon";
    auto shield = world.item(7001);
    // Taken from the rule, so this case checks the wording and the place of the percent sign, not
    // the number.
    const std::string block = std::to_string(TomeOfArtefacts::getShieldBlockPower(*shield));
    struct Case {
        const char* locale;
        const char* swordHead;
        std::string shieldLine;
        const char* why;
    };
    const Case cases[] = {
        {"en", "Uncommon Level 10 Sword", "Shield block chance : " + block + "%", "English reads as before"},
        {"tr", "Seyrek 10. seviye Kılıç", "Kalkan blok şansı : %" + block, "Turkish: ordinal level, percent first"},
        {"pl", "Miecz · poziom 10 · Niezwykły", "Szansa bloku tarczą : " + block + "%", "Polish: kind first"},
        {"fr", "Épée de niveau 10 · Peu commun", "Chance de blocage au bouclier : " + block + " %",
         "French: kind first, a space before the percent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The items are made once, before the language changes, so the card has to look up its
        // texts at each call.
        engine::translation().setLocale(c.locale);
        const std::string desc = TomeOfArtefacts::getItemDesc(*sword);
        EXPECT_EQ(desc.substr(0, desc.find('\n')), c.swordHead);
        // The line break in front requires the shield text to begin a line of its own.
        EXPECT_NE(TomeOfArtefacts::getItemDesc(*shield).find("\n" + c.shieldLine), std::string::npos)
            << TomeOfArtefacts::getItemDesc(*shield);
    }
    // The language belongs to the shared translation object, which outlives this test, so it is
    // put back for the tests that follow.
    engine::translation().setLocale("en");
}

TEST(TomeOfArtefactsItems, UnknownIdMakesNothing) {
    testing::ItemsTestWorld world;
    // Called directly because world.item() expects the id to exist and would report a failure.
    EXPECT_EQ(TomeOfArtefacts::generateItemFromItemID(99999), nullptr);
    auto dagger = TomeOfArtefacts::generateItemFromItemID(10001);
    ASSERT_NE(dagger, nullptr);
    // The damage is worked out again from the finished item, so generating an item and calling the
    // formula must agree.
    EXPECT_EQ(dagger->itemDamage, TomeOfArtefacts::setItemDamage(TomeOfArtefacts::ItemStats::fromItem(*dagger)));
}

}  // namespace
}  // namespace game
