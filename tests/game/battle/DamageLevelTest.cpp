/*
 * Checks damage grading and limb loss decisions with two tables of cases, one for gradeDamage and
 * one for decideLimbLoss. Small lambdas build a plain input and change only what a row is about,
 * so a failing row points at one rule. Each loop then runs the function once per row and compares
 * the result field by field. Rolls are passed in as plain numbers, and local limb loss draws come
 * from a callable supplied by the test, so no outcome depends on chance.
 */
#include "game/characters/DamageLevel.h"
#include "game/tomes/DamageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game::test {

TEST(DamageLevelTest, GradesAHitByTheVictimsRoll) {
    using L = DamageTypes::damageLevels;
    struct Case {
        DamageLevelInputs in;
        double damage;
        std::string_view level;
        const char* why;
    };
    // A damage of 10 puts the critical and trivial results on exact halves, 12.5 and 2.5, so the
    // table also pins the rounding direction: 13 and 3, not 12 and 2.
    const auto hit = [](std::int64_t roll, double crit = 10) {
        DamageLevelInputs in;
        in.damage = 10;
        in.element = "physical";
        in.roll = roll;
        in.criticalChance = crit;
        return in;
    };
    auto quick = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.quickAttack = true;
        return in;
    };
    auto element = [&](std::int64_t roll, std::string_view e) {
        auto in = hit(roll);
        in.element = e;
        return in;
    };
    auto rage = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.attackerBattleRage = true;
        return in;
    };
    auto valour = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.heartOfValour = true;
        return in;
    };
    // Builds on element rather than hit because the rule has to hold for elements that otherwise
    // grade as regular, such as fire.
    auto allCritical = [&](std::int64_t roll, std::string_view e) {
        auto in = element(roll, e);
        in.allHitsCritical = true;
        return in;
    };
    // Several rows satisfy two rules at once and so fix their order. With roll 96 and chance 100
    // the hit qualifies as both critical and trivial, and 13 is expected only if critical is
    // tested first. Neighbouring rolls fix the limits: 10 against 11 for the chance, 94 against 95
    // for trivial.
    const Case cases[] = {
        {hit(50), 10, L::REGULAR, "an ordinary roll"},
        {hit(1), 15, L::GRIEVOUS, "a roll of 1 is grievous, x1.5"},
        {hit(10), 13, L::CRITICAL, "roll equal to the attacker's chance is critical (12.5 rounds up)"},
        {hit(11), 10, L::REGULAR, "one above the chance is not"},
        {hit(30, 40), 13, L::CRITICAL, "a higher chance gives more criticals"},
        {hit(95), 3, L::TRIVIAL, "95 or more is trivial (2.5 rounds up)"},
        {hit(100), 3, L::TRIVIAL, "the top roll"},
        {hit(96, 100), 13, L::CRITICAL, "critical is tested before trivial"},
        {quick(1), 10, L::REGULAR, "a quick attack is never grievous"},
        {quick(5), 10, L::REGULAR, "nor critical by the roll"},
        {quick(97), 3, L::TRIVIAL, "but it can be trivial"},
        {element(1, "fire"), 10, L::REGULAR, "a fire spell is always regular"},
        {element(1, "sonic"), 15, L::GRIEVOUS, "sonic grades like physical"},
        {allCritical(50, "fire"), 13, L::CRITICAL, "the all-critical rule covers every element"},
        {allCritical(1, "physical"), 13, L::CRITICAL, "and outranks grievous"},
        {rage(50), 13, L::CRITICAL, "battle rage makes it critical"},
        {rage(99), 13, L::CRITICAL, "even a trivial roll"},
        {rage(1), 15, L::GRIEVOUS, "but a roll of 1 stays grievous"},
        {valour(97), 13, L::CRITICAL, "heart of valour lifts a trivial hit"},
        {valour(1), 15, L::GRIEVOUS, "and leaves a grievous one"},
        {hit(2, 0), 10, L::REGULAR, "only a roll of 1 is grievous"},
        {hit(94, 0), 10, L::REGULAR, "94 is not yet trivial"},
        {[&] { auto in = quick(1); in.attackerBattleRage = true; return in; }(), 13, L::CRITICAL,
         "battle rage still makes a quick roll of 1 critical"},
        {element(50, "frost"), 10, L::REGULAR, "no talent reaches an elemental hit"},
        {[&] { auto in = element(97, "poison"); in.attackerBattleRage = true; return in; }(), 10, L::REGULAR,
         "not even battle rage"},
    };
    for (const Case& c : cases) {
        // The trace adds the row's reason to any failure below, and the EXPECT macros let the
        // remaining rows run.
        SCOPED_TRACE(c.why);
        const DamageGrade grade = gradeDamage(c.in);
        // Exact comparison of doubles works here because every expected value is a whole number;
        // an unrounded 12.5 would fail.
        EXPECT_EQ(grade.damage, c.damage);
        EXPECT_EQ(grade.level, c.level);
    }
    // Battle rage also raises a roll of 50 to critical, so the grade alone can't tell which talent
    // acted. The flag must be set for heart of valour only.
    EXPECT_TRUE(gradeDamage(valour(50)).heartOfValourProcced);
    EXPECT_FALSE(gradeDamage(rage(50)).heartOfValourProcced);
}

TEST(DamageLevelTest, LimbLossDraw) {
    using L = DamageTypes::damageLevels;
    struct Case {
        LimbLossInputs in;
        // One value serves both the side and the sever draw, since the callable clamps it to the
        // range asked for: 3 becomes side 2 but stays 3 for a critical hit's sever draw.
        std::int64_t drawn;  // what every local draw answers
        int side;
        std::int64_t draw;
        bool sever;
        const char* why;
    };
    const auto hit = [](std::string_view level) {
        LimbLossInputs in;
        in.level = level;
        in.skillRange = "melee";
        return in;
    };
    // The change must take its argument by reference, as the auto& lambdas do; by value it would
    // alter a copy and the row would test the plain hit.
    const auto with = [&](std::string_view level, auto change) {
        LimbLossInputs in = hit(level);
        change(in);
        return in;
    };
    // In multiplayer the side is commonRoll / 50 in whole numbers, held to 1 or 2: 100 gives 2, 99
    // gives 1, and 10 gives 0, raised to 1. The draw's upper limit follows the level, so a
    // computed 3 is cut to 2 for a grievous hit but kept for a critical one. Impossible cases
    // still expect a side, with a draw of 0.
    const Case cases[] = {
        {hit(L::GRIEVOUS), 2, 2, 2, true, "a grievous hit severs when the draw reaches 2"},
        {hit(L::GRIEVOUS), 1, 1, 1, false, "one time in two"},
        {hit(L::CRITICAL), 3, 2, 3, false, "a critical hit needs primal rage"},
        {with(L::CRITICAL, [](auto& in) { in.primalRage = true; }), 3, 2, 3, true, "with it, a draw of 3 severs"},
        {with(L::CRITICAL, [](auto& in) { in.primalRage = true; }), 2, 2, 2, false, "a 2 is not enough for a critical"},
        {with(L::GRIEVOUS, [](auto& in) { in.skillRange = "meleeAndRanged"; }), 2, 2, 2, true,
         "a melee-and-ranged skill severs too"},
        {with(L::GRIEVOUS, [](auto& in) { in.skillRange = "ranged"; }), 2, 2, 0, false, "a ranged skill never does"},
        {with(L::GRIEVOUS, [](auto& in) { in.trainingDummy = true; }), 2, 2, 0, false, "a training dummy's draw is 0"},
        {with(L::GRIEVOUS, [](auto& in) { in.allowLimbLoss = false; }), 2, 2, 0, false,
         "limb loss switched off: impossible, draw 0"},
        {with(L::GRIEVOUS, [](auto& in) { in.multiplayer = true; in.commonRoll = 100; in.victimRoll2 = 34; }), 0, 2, 2,
         true, "multiplayer: roll 100 gives side 2, 1 + ceil(34/33) = 3 clamps to 2"},
        {with(L::GRIEVOUS, [](auto& in) { in.multiplayer = true; in.commonRoll = 99; in.victimRoll2 = 0; }), 0, 1, 1,
         false, "99 / 50 is 1; 1 + ceil(0) = 1"},
        {with(L::CRITICAL, [](auto& in) { in.multiplayer = true; in.primalRage = true; in.commonRoll = 10; in.victimRoll2 = 66; }),
         0, 1, 3, true, "a roll below 50 clamps to side 1; 1 + ceil(66/33) = 3"},
        {with(L::CRITICAL, [](auto& in) { in.multiplayer = true; in.primalRage = true; in.victimRoll2 = 33; }), 0, 1, 2,
         false, "1 + ceil(33/33) = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::pair<std::int64_t, std::int64_t>> asked;
        const auto draw = [&](std::int64_t lo, std::int64_t hi) {
            asked.emplace_back(lo, hi);
            return std::clamp(c.drawn, lo, hi);
        };
        const LimbLossDecision d = decideLimbLoss(c.in, draw);
        EXPECT_EQ(d.side, c.side);
        EXPECT_EQ(d.draw, c.draw);
        EXPECT_EQ(d.sever, c.sever);
        // The threshold follows the level alone, so it is expected even where severing is
        // impossible, as in the ranged row with draw 0 and needed 2.
        EXPECT_EQ(d.needed, c.in.level == L::CRITICAL ? 3 : 2);
        if (c.in.multiplayer) {
            EXPECT_TRUE(asked.empty()) << "the server's rolls decide, no local draw";
        }
    }
}

}  // namespace game::test
