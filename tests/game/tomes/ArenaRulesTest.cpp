/*
 * Pins down how arena rules are drawn, stored, turned into text and applied at the entrance. Each
 * test first builds a world, then asks the shared ArenaRules instance about lists of rule names
 * held as plain strings. Some answers depend on more than the arguments: the day and the battle
 * type are set on the world's game before the call. Random draws are checked by properties over
 * many rounds, while contexts that force a fixed result are compared exactly.
 */
#include "game/tomes/ArenaRules.h"

#include "RulesTestWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using R = ArenaRules::arenaRules;
using Rules = std::vector<std::string>;

bool has(const Rules& list, std::string_view rule) {
    return std::find(list.begin(), list.end(), rule) != list.end();
}

TEST(ArenaRules, TheDrawKeepsItsInvariants) {
    testing::RulesTestWorld world;
    const ArenaRules& rules = ArenaRules::get();
    // Lookups compare text, not addresses, so the drawn std::string values can be counted against
    // these views directly.
    const std::set<std::string_view> neverDrawn = {R::RULE_SURVIVAL, R::RULE_TAG_TEAM, R::RULE_NO_ARMOUR,
                                                   R::RULE_NO_SHIELDS, R::RULE_NO_MELEE_ATTACKS};
    int standard = 0;
    std::set<std::string> seen;
    for (int i = 0; i < 3000; ++i) {
        // The two remainders run through all four combinations every six rounds: 0 has both
        // hazards, 1 and 5 neither, 2 and 4 spikes only, 3 chasm only. Of the 3000 draws, 1000
        // have a chasm and 2000 do not.
        const bool chasm = i % 3 == 0;
        const bool spikes = i % 2 == 0;
        const Rules list = rules.drawRules(chasm, spikes, {});
        SCOPED_TRACE(::testing::PrintToString(list));
        // This has to stop the test, because back() below is undefined on an empty list.
        ASSERT_FALSE(list.empty());
        ASSERT_LE(list.size(), 3u);
        for (const auto& r : list) {
            EXPECT_EQ(neverDrawn.count(r), 0u);
            seen.insert(r);
        }
        if (chasm) {
            EXPECT_EQ(list.back(), R::RULE_CHASM);
            EXPECT_FALSE(has(list, R::RULE_STANDARD)) << "the standard rule never stands beside the chasm";
        } else {
            EXPECT_FALSE(has(list, R::RULE_CHASM));
        }
        if (!spikes) {
            EXPECT_FALSE(has(list, R::RULE_SPIKES));
        }
        // rfind with position 0 can match only at the start, so this is a prefix test that covers
        // every rule whose name begins this way.
        const bool doubling = std::any_of(list.begin(), list.end(), [](const std::string& r) {
            return r.rfind("RULE_DOU", 0) == 0;
        });
        if (doubling) {
            EXPECT_FALSE(has(list, R::RULE_NO_SPECIAL_SKILLS));
        }
        if (!chasm && list == Rules{std::string(R::RULE_STANDARD)}) ++standard;
    }
    // Half of the 2000 draws without a chasm is 1000. For a fair half the standard deviation is
    // about 22, so a margin of 300 leaves chance practically no room to break either bound.
    EXPECT_GT(standard, 700) << "about half of the draws without a chasm are standard";
    EXPECT_LT(standard, 1300);
    EXPECT_TRUE(seen.count(std::string(R::RULE_ALL_HITS_CRITICAL)));
    EXPECT_TRUE(seen.count(std::string(R::RULE_NO_COOLDOWNS)));
}

// Every case sets a single context field, so each condition must be enough by itself. Both hazards
// are passed as true on purpose: an ordinary draw with a chasm ends in the chasm rule and never
// holds the standard one, so a missed reset shows up at once.
TEST(ArenaRules, ResetsGiveTheStandardRuleAlone) {
    testing::RulesTestWorld world;
    const Rules standard = {std::string(R::RULE_STANDARD)};
    const struct {
        ArenaRules::DrawContext ctx;
        const char* why;
    } cases[] = {
        {{.multiplayer = true}, "multiplayer"},
        {{.currentDay = 1}, "the first day"},
        {{.championBattle = true}, "a champion battle"},
        {{.setting = std::string(ArenaRules::settings::NO_SPECIALS)}, "no specials"},
        {{.playerLevel = 1}, "a level-1 player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(ArenaRules::get().drawRules(true, true, c.ctx), standard);
    }
}

TEST(ArenaRules, SetRandomRulesStoresTheDaysList) {
    testing::RulesTestWorld world;
    // Day 1 forces the standard rule, which makes the otherwise random result predictable.
    world.game().currentDay = 1;
    const Rules list = ArenaRules::get().setRandomRules(true, true);
    EXPECT_EQ(list, Rules{std::string(R::RULE_STANDARD)});
    EXPECT_EQ(world.game().dailyArenaRules, list);
}

TEST(ArenaRules, DisplayText) {
    testing::RulesTestWorld world;
    const ArenaRules& rules = ArenaRules::get();
    // Rebuilds the expected text from the same translations, so the test checks layout and order
    // and not the wording.
    const auto part = [](std::string_view r) { return engine::tr(r) + " : " + engine::tr(std::string(r) + "_DESC"); };

    Rules one = {std::string(R::RULE_STANDARD)};
    EXPECT_EQ(rules.getRules(one), part(R::RULE_STANDARD)) << "a single rule has no line break";

    Rules two = {std::string(R::RULE_NO_ITEMS), std::string(R::RULE_DOUBLE_FIRE)};
    // With two rules the break follows every part, the last one included.
    EXPECT_EQ(rules.getRules(two), part(R::RULE_NO_ITEMS) + "\n" + part(R::RULE_DOUBLE_FIRE) + "\n");

    // getRules edits the list it is given, which is why these lists are not const. Once the
    // standard rule is removed one rule remains, and the text takes the form without a break.
    Rules chasm = {std::string(R::RULE_STANDARD), std::string(R::RULE_CHASM)};
    EXPECT_EQ(rules.getRules(chasm), part(R::RULE_CHASM));
    EXPECT_EQ(chasm, Rules{std::string(R::RULE_CHASM)}) << "the passed list loses the standard rule";
}

TEST(ArenaRules, MembershipIsSuspendedInChampionBattles) {
    testing::RulesTestWorld world;
    const Rules list = {std::string(R::RULE_TIME_LIMIT_10), std::string(R::RULE_NO_ITEMS)};
    EXPECT_TRUE(ArenaRules::get().checkArenaHasRule(R::RULE_NO_ITEMS, list));
    EXPECT_TRUE(ArenaRules::get().arenaHasTimeLimit(list));
    // The list stays the same; only the battle type changes, so the opposite answers below must
    // come from the current game.
    world.game().setBattleType(GameData::ARENA_CHAMPION_BATTLE);
    EXPECT_FALSE(ArenaRules::get().checkArenaHasRule(R::RULE_NO_ITEMS, list));
    EXPECT_FALSE(ArenaRules::get().arenaHasTimeLimit(list));
}

TEST(ArenaRules, EntranceAsksForAWeaponInTheMainHand) {
    testing::RulesTestWorld world;
    const Rules list = {std::string(R::RULE_NO_ITEMS), std::string(R::RULE_DOUBLE_FIRE)};

    auto unarmed = testing::RulesTestWorld::makeGladiator();
    auto result = ArenaRules::get().checkGladiatorPassedArenaEntranceRules(list, *unarmed);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, "RULE_NO_WEAPON_NO_ENTRY");

    auto offHand = testing::RulesTestWorld::makeGladiator();
    testing::RulesTestWorld::equip(*offHand, testing::DAGGER);
    // The off-hand state is put together by hand: the main slot is emptied, the items are flagged,
    // and the alternate slot points to the first of them. front() relies on equip having put the
    // dagger into the inventory.
    offHand->myInventory->equippedWeaponMain.reset();
    for (auto& item : offHand->myInventory->invItems) item->inAltHand = true;
    offHand->myInventory->equippedWeaponAlt = offHand->myInventory->invItems.front();
    EXPECT_FALSE(ArenaRules::get().checkGladiatorPassedArenaEntranceRules(list, *offHand).first)
        << "a weapon only in the off hand";

    auto archer = testing::RulesTestWorld::makeGladiator();
    testing::RulesTestWorld::equip(*archer, testing::SHORT_BOW);
    result = ArenaRules::get().checkGladiatorPassedArenaEntranceRules(list, *archer);
    EXPECT_TRUE(result.first);
    // A pass carries no reason at all, as opposed to an empty text.
    EXPECT_EQ(result.second, std::nullopt);
}

}  // namespace
}  // namespace game
