// Formulas that round a product of decimals, scanned over their ranges against the same
// arithmetic done exactly in whole numbers.

#include "CharacterTestWorld.h"

#include "game/characters/GladiatorObject.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cstdint>

namespace game::test {

namespace {

using Rounding = CharacterTestWorld;

// Exact ceil, floor and half-away rounding of n / d for d > 0.
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }
// Integer division in C++ drops the fraction toward zero, so -7 / 2 gives -3.
std::int64_t truncDiv(std::int64_t n, std::int64_t d) { return n / d; }
// Works on the magnitude and restores the sign last, because adding half of d to a negative n
// would round halves the wrong way. For -5 / 10: (2 x 5 + 10) / 20 = 1, then -1. For 16 / 10: (32
// + 10) / 20 = 2.
std::int64_t roundDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t a = (2 * (n < 0 ? -n : n) + d) / (2 * d);
    return n < 0 ? -a : a;
}

TEST(DecimalRounding, WholeResultsAndHalvesOfDecimalProducts) {
    struct Case {
        double value;
        double ceil, floor, trunc, round;
        const char* why;
    };
    // The products are computed in double on purpose, so the binary error is already in the input.
    // The sign of a zero result is not tested, since -0.0 equals 0.0.
    const Case cases[] = {
        {1.1 * 50, 55, 55, 55, 55, "1.1 x 50 is 55.000000000000007 in binary"},
        {0.58 * 100, 58, 58, 58, 58, "0.58 x 100 is 57.99999999999999 in binary"},
        {2.2 * 25, 55, 55, 55, 55, "the boss orbs at level 25"},
        {(118.0 - 60) / (160 - 60) * 100, 58, 58, 58, 58, "weight 118 of 60..160"},
        {100 * (1 - 0.0075 * 40), 70, 70, 70, 70, "the experience factor at level 40"},
        {0.5, 1, 0, 0, 1, "a half rounds away from zero"},
        {-0.5, -0, -1, -0, -1, "and below zero too"},
        {0.15 * 10, 2, 1, 1, 2, "1.5 as binary may hold it, a hair off"},
        {0.35 * 10, 4, 3, 3, 4, "3.5 as binary may hold it, a hair off"},
        {55.1, 56, 55, 55, 55, "a true fraction is not moved"},
        {-2.7, -2, -3, -2, -3, "a true fraction below zero"},
        {1234567.001, 1234568, 1234567, 1234567, 1234567, "a thousandth on a large value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Exact comparison without a tolerance: a result a hair off the whole number fails.
        EXPECT_EQ(decimalCeil(c.value), c.ceil);
        EXPECT_EQ(decimalFloor(c.value), c.floor);
        EXPECT_EQ(decimalTrunc(c.value), c.trunc);
        EXPECT_EQ(decimalRound(c.value), c.round);
    }
}

TEST_F(Rounding, DefendChanceIsExactOverItsRange) {
    struct Row { std::int64_t defence; double expected; const char* why; };
    const Row rows[] = {
        {50, 55, "1.1 x 50 is 55, not 56"},
        {100, 110, "1.1 x 100 is 110, not 111"},
        {7, 8, "7.7 rounds up to 8"},
    };
    auto g = bareRecord();
    // Weight and height both sit at 50 % of their ranges, where the body bonuses are zero, so they
    // can add nothing to the chance. With charisma at 0 the rows below show 1.1 x defence alone.
    g->minWeight = 60, g->maxWeight = 160, g->characterWeight = 110;
    g->minHeight = 150, g->maxHeight = 250, g->characterHeight = 200;
    g->totalCharisma = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        g->totalDefence = static_cast<double>(r.defence);
        EXPECT_EQ(g->getDefendChance(0, "ignore").first, r.expected);
    }
    // Mismatches are counted over the 41 x 301 pairs, so a wrong formula gives one failure and not
    // thousands.
    int wrong = 0;
    for (std::int64_t charisma = 0; charisma <= 40; ++charisma) {
        for (std::int64_t defence = 0; defence <= 300; ++defence) {
            g->totalCharisma = static_cast<double>(charisma);
            g->totalDefence = static_cast<double>(defence);
            // 0.25 x charisma + 1.1 x defence, in hundredths.
            const auto exact = ceilDiv(25 * charisma + 110 * defence, 100);
            // Charisma 1 and defence 7 make 25 + 770 = 795 hundredths, which rounds up to 8.
            if (g->getDefendChance(0, "ignore").first != static_cast<double>(exact)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Rounding, BossPowerOrbsAreExactOverEveryLevel) {
    struct Row { std::int64_t level; std::int64_t expected; };
    // Level 25 gives 11 + 55 = 66. In binary 2.2 x 25 lies just above 55, so a plain ceil would
    // make it 56 and the total 67.
    const Row rows[] = {{25, 66}, {45, 110}, {50, 121}, {55, 132}};
    auto g = bareRecord();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        g->characterLevel = r.level;
        EXPECT_EQ(g->getBossPowerOrbs(), r.expected);
    }
    for (std::int64_t level = 1; level <= 200; ++level) {
        SCOPED_TRACE(level);
        g->characterLevel = level;
        // Set again on each pass, because the previous level left it at 3. A nonzero id raises
        // both the base and the step: at level 25 that is 13 + 60 = 73 instead of 66.
        g->grandChampionID = 0;
        EXPECT_EQ(g->getBossPowerOrbs(), 11 + ceilDiv(22 * level, 10));
        g->grandChampionID = 3;
        EXPECT_EQ(g->getBossPowerOrbs(), 13 + ceilDiv(24 * level, 10));
    }
}

TEST_F(Rounding, ExperienceRewardIsExactForEveryLevelAndScore) {
    auto player = makePlayer();
    // The level that scales the reward is the player's, which makePlayer puts into the current
    // game. The winner's own level is not set here.
    auto winner = bareRecord();
    int wrong = 0;
    for (std::int64_t level = 6; level <= 80; ++level) {
        player->characterLevel = level;
        // 1 - 0.0075 x level, in ten-thousandths, never below 0.4.
        const std::int64_t factor = std::max<std::int64_t>(4000, 10000 - 75 * level);
        for (std::int64_t score = 1; score <= 1000; ++score) {
            // Score 10 at level 40 gives 10 x 7000 / 10000 = 7. At level 80 the factor reaches
            // exactly 4000, the lower limit.
            if (winner->getReward(static_cast<double>(score), false) !=
                static_cast<double>(ceilDiv(score * factor, 10000)))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "of 75,000 level and score pairs";
}

TEST_F(Rounding, BodyBonusesAreExactOverTheirRanges) {
    auto g = bareRecord();
    g->minWeight = 60, g->maxWeight = 160;
    g->minHeight = 150, g->maxHeight = 250;
    g->characterWeight = 118;
    // If the binary error cut 58 % down to 57 %, the bonus would be (57 - 50) x 0.2 = 1.4 and
    // round to 1.
    EXPECT_EQ(g->getCharacterWeightHealthBonus(), 2) << "118 is 58 % of 60..160: (58 - 50) x 0.2 = 1.6";
    struct Range { double lo, hi; };
    // Spans of 100, 90, 40 and 240: those other than 100 give percentages with a fraction to cut
    // off.
    for (const Range range : {Range{60, 160}, Range{40, 130}, Range{35, 75}, Range{90, 330}}) {
        g->minWeight = range.lo, g->maxWeight = range.hi;
        g->minHeight = range.lo, g->maxHeight = range.hi;
        const auto lo = static_cast<std::int64_t>(range.lo);
        const auto span = static_cast<std::int64_t>(range.hi - range.lo);
        for (std::int64_t m = lo; m <= lo + span; ++m) {
            SCOPED_TRACE(std::to_string(m) + " in " + std::to_string(lo) + ".." + std::to_string(lo + span));
            g->characterWeight = static_cast<double>(m);
            g->characterHeight = static_cast<double>(m);
            // 41 in 40..130 is 100 / 90 = 1.1, cut to 1 %. m starts at lo, so the numerator is
            // never negative.
            const std::int64_t percent = truncDiv((m - lo) * 100, span);
            // (percent - 50) x 0.2 and x 0.05, each rounded with halves away from zero.
            const std::int64_t health = std::clamp<std::int64_t>(roundDiv((percent - 50) * 2, 10), -25, 25);
            // Parry runs from -3 to 3 here, because -2.5 at the low end rounds away from zero.
            // Health runs from -10 to 10, so neither reaches its clamp.
            const std::int64_t parry = std::clamp<std::int64_t>(roundDiv((percent - 50) * 5, 100), -10, 10);
            EXPECT_EQ(g->getCharacterWeightHealthBonus(), health);
            // Speed follows from the health bonus after rounding: 118 in 60..160 has health 2 and
            // speed -6, not 3 x 1.6. Its clamp does take effect: health 10 would give -30 and
            // becomes -25.
            EXPECT_EQ(g->getCharacterWeightSpeedBonus(), -std::clamp<std::int64_t>(3 * health, -25, 25));
            EXPECT_EQ(g->getCharacterHeightParryBonus(), parry);
        }
    }
}

}  // namespace

}  // namespace game::test
