/*
 * Checks the rules that tie a character class to its subclasses, bonuses, colour, talent trees,
 * starting weapon and best statistic. Most of these are plain lookups by class number or name and
 * are compared with exact values. Where the result is drawn at random, the test gathers 200 draws
 * in a set and compares the set with the full list of allowed results, so both a missing and an
 * extra value fail.
 */
#include "game/tomes/TomeOfCharacterClasses.h"

#include "RulesTestWorld.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using C = TomeOfCharacterClasses;
using S = TomeOfSkills;
using T = TomeOfTalents;

TEST(TomeOfCharacterClasses, SubclassByRoll) {
    const struct {
        int classNum, roll;
        std::optional<std::string> expected;
        const char* why;
    } cases[] = {
        {3, 3, "ARCHER", "rogue roll 3"},
        {4, 9, "TROUBADOUR", "a roll outside 1-4 gives the first subclass"},
        {0, 2, "PALADIN", "knight roll 2"},
        {5, 4, "ZEN_MONK", "priest roll 4"},
        {6, 1, std::nullopt, "the paragon draws no subclass"},
        {7, 1, std::nullopt, "the construct draws no subclass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Passing a roll makes the result fixed; the draws below leave it out and get a random
        // subclass.
        EXPECT_EQ(C::setCharacterSubClass(c.classNum, c.roll), c.expected);
    }
    std::set<std::string> drawn;
    // A draw without a subclass becomes an empty string, which would show up in the set as an
    // extra member and fail the comparison.
    for (int i = 0; i < 200; ++i) drawn.insert(C::setCharacterSubClass(1).value_or(""));
    EXPECT_EQ(drawn, (std::set<std::string>{"FIGHTER", "BARBARIAN", "MAN_AT_ARMS", "PIT_BRAWLER"}));
}

TEST(TomeOfCharacterClasses, ClassBonuses) {
    // Names are accepted in lower case here and in upper case below. The lists are compared as
    // vectors, so their order counts as well as their contents.
    auto b = C::getCharacterClassBonuses("bard", "fool", false);
    EXPECT_EQ(b.amount, 2);
    EXPECT_EQ(b.stats, (std::vector<std::string>{"charisma", "agility"}));
    EXPECT_EQ(b.skills, (std::vector<int>{S::ARIA_OF_RESPITE, S::TAUNT, S::SURRENDER}));
    EXPECT_EQ(b.talents, (std::vector<int>{T::ALLURING, T::BALLADEER}));
    EXPECT_EQ(b.subclassTalents, (std::vector<int>{T::BLISSFUL_IGNORANCE}));

    b = C::getCharacterClassBonuses("BARD", "FOOL", true);
    EXPECT_EQ(b.skills, (std::vector<int>{S::ARIA_OF_RESPITE, S::TAUNT})) << "no surrender in multiplayer";

    // The construct gets its two statistics and nothing else in either mode; even surrender, which
    // the paragon has outside multiplayer, is absent.
    for (bool mp : {false, true}) {
        b = C::getCharacterClassBonuses("CONSTRUCT", "CONSTRUCT", mp);
        EXPECT_EQ(b.stats, (std::vector<std::string>{"strength", "intellect"}));
        EXPECT_TRUE(b.skills.empty());
        EXPECT_TRUE(b.talents.empty());
        EXPECT_TRUE(b.subclassTalents.empty());
    }
    b = C::getCharacterClassBonuses("PARAGON", "PARAGON", false);
    EXPECT_EQ(b.skills, (std::vector<int>{S::SURRENDER}));
    EXPECT_TRUE(C::getCharacterClassBonuses("KNIGHT", "MAGE", false).subclassTalents.empty())
        << "a subclass of another class grants nothing";
    EXPECT_EQ(C::getCharacterClassBonuses("wizard", "spellblade", false).subclassTalents,
              (std::vector<int>{T::ARCANE_FURY}));
}

TEST(TomeOfCharacterClasses, ClassAttributes) {
    EXPECT_FALSE(C::checkSubclassLegit(4, "ARCHER"));
    EXPECT_TRUE(C::checkSubclassLegit(3, "ARCHER"));
    // The paragon has a class number but no legitimate subclass, not even its own name, although
    // the bonus lookup accepts that pair.
    EXPECT_FALSE(C::checkSubclassLegit(6, "PARAGON"));
    EXPECT_EQ(C::getCharacterClassNum("PARAGON"), 6);
    EXPECT_EQ(C::getCharacterClassNum("GLADIATOR"), std::nullopt);
    EXPECT_EQ(C::getCharacterClassNameByNum(7), "CONSTRUCT");
    // The paragon and the construct are left out of this list, though they hold the numbers 6 and
    // 7. Code that walks the list will not meet them.
    EXPECT_EQ(C::getAllClasses(),
              (std::vector<std::string>{"KNIGHT", "WARRIOR", "WIZARD", "ROGUE", "BARD", "PRIEST"}));
    EXPECT_EQ(C::getPreferredTalentTree("warrior"), (std::array<std::string, 2>{"warfare", "warfare"}));
    // An unknown class still gets a usable pair of trees, just as an unknown class gets a default
    // colour below, so callers receive no sign that the name was wrong.
    EXPECT_EQ(C::getPreferredTalentTree("nobody"), (std::array<std::string, 2>{"warfare", "arcane"}));
    EXPECT_EQ(C::getCharacterClassColor("rogue"), "ADFF2F");
    EXPECT_EQ(C::getCharacterClassColor("nobody"), "00FF00");
}

TEST(TomeOfCharacterClasses, StartingWeapon) {
    // An archer's weapon is fixed, hence one expected value over 50 calls; a thug of the same
    // class draws from three.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(C::getStartingWeapon(3, "ARCHER"), 10401);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(C::getStartingWeapon(3, "THUG"));
    EXPECT_EQ(drawn, (std::set<int>{10001, 10101, 10301}));
}

TEST(TomeOfCharacterClasses, BestStatistic) {
    testing::RulesTestWorld world;
    auto g = testing::RulesTestWorld::makeGladiator();
    g->baseDefence = 30;
    g->baseStrength = 12;
    EXPECT_EQ(C::getGladiatorBestStat(*g), "defence");
    // Setting up the class returns the statistic it was based on, and it must agree with the
    // direct query above.
    EXPECT_EQ(C::setNPCCharacterClass(*g, true), "defence");
    // Strength is the second value of the list and shares the top figure 9 with the third, so a
    // later equal value must not replace an earlier one.
    EXPECT_EQ(C::getBestStatOf({5, 9, 9, 1, 1, 1, 1, 1}), "strength") << "ties go to the earlier statistic";
}

}  // namespace
}  // namespace game
