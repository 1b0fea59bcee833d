/*
 * Tests the general helpers: random draws, clamping, percentages, text, angles and scene tree
 * utilities. Tests that draw at random reset the shared generator to a fixed seed first, so a run
 * is repeatable, and draw often enough to meet every possible value. Most of the others are tables
 * of cases with the reason beside each.
 */
#include "game/utils/JEXUtils.h"

#include "support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Node2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// Scales by 100 and measures the distance to the nearest whole number. The tolerance is needed
// because hundredths are not exact in binary: 0.07 x 100 comes out slightly above 7.
bool isHundredth(double v) { return std::abs(v * 100.0 - std::round(v * 100.0)) < 1e-9; }

TEST(JEXUtilsRandom, WholeNumbersIncludeBothBounds) {
    engine::resetRng(7);
    struct Case {
        std::int64_t a, b;
        // Empty means the range is too long to list. The loop then checks the lowest and highest
        // value and the count instead, which for 1 to 20 must be 20 different numbers.
        std::set<std::int64_t> expected;
        const char* why;
    } cases[] = {
        {1, 20, {}, "both 1 and 20 come out"},
        {5, 5, {5}, "equal bounds always give that number"},
        {3, 1, {1, 2, 3}, "reversed bounds stay between the two"},
        {-2, 0, {-2, -1, 0}, "negative bounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(JEXUtils::randomBetween(c.a, c.b));
        if (c.expected.empty()) {
            EXPECT_EQ(*seen.begin(), std::min(c.a, c.b));
            EXPECT_EQ(*seen.rbegin(), std::max(c.a, c.b));
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(std::abs(c.b - c.a) + 1));
        } else {
            EXPECT_EQ(seen, c.expected);
        }
    }
}

TEST(JEXUtilsRandom, RealsAreHundredthsIncludingBothBounds) {
    engine::resetRng(11);
    // Kept as whole hundredths, so rounding noise in the reals cannot split one step into two
    // entries. From 0 to 100 there are 101 steps, each drawn about 198 times on average.
    std::set<long long> steps;
    for (int i = 0; i < 20000; ++i) {
        const double v = JEXUtils::randomBetween(0.0, 1.0, true);
        ASSERT_TRUE(isHundredth(v)) << v;
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
        steps.insert(std::llround(v * 100.0));
    }
    EXPECT_EQ(steps.size(), 101u) << "every step 0.00 .. 1.00 comes out";
    EXPECT_TRUE(steps.count(0) && steps.count(100));
}

TEST(JEXUtilsRandom, PitchVarianceSpansSeventyToOneThirty) {
    engine::resetRng(3);
    // Both start outside any possible pitch and on the wrong side, so the first draw replaces
    // them.
    double lo = 10, hi = -10;
    for (int i = 0; i < 5000; ++i) {
        const double p = JEXUtils::getPitchVariance();
        ASSERT_TRUE(isHundredth(p));
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    EXPECT_NEAR(lo, 0.70, 1e-9);
    EXPECT_NEAR(hi, 1.30, 1e-9);
}

TEST(JEXUtilsRandom, CoinFlip) {
    engine::resetRng(5);
    int heads = 0, quarter = 0;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_TRUE(JEXUtils::coinFlip(1.0)) << "1 is always true";
        ASSERT_TRUE(JEXUtils::coinFlip(1.5)) << "more than 1 is always true";
        heads += JEXUtils::coinFlip() ? 1 : 0;
        quarter += JEXUtils::coinFlip(0.25) ? 1 : 0;
    }
    // For 4000 fair flips the standard deviation of the share is about 0.008, so a margin of 0.05
    // is more than six deviations wide.
    EXPECT_NEAR(heads / 4000.0, 0.5, 0.05);
    EXPECT_NEAR(quarter / 4000.0, 0.25, 0.05);
}

// The list mixes entries with and without a leading number sign and returns them unchanged, so a
// caller has to cope with both forms.
TEST(JEXUtilsRandom, ColourListEntriesComeOutAsWritten) {
    engine::resetRng(13);
    std::set<std::string> seen;
    for (int i = 0; i < 4000; ++i) seen.insert(JEXUtils::getRandomColor());
    EXPECT_EQ(seen.size(), 27u) << "every entry of the list can come out";
    EXPECT_TRUE(seen.count("#0000AA")) << "first entry, with its number sign";
    EXPECT_TRUE(seen.count("000000")) << "last entry, without one";
    EXPECT_FALSE(seen.count("#800000")) << "no hue-set colour without the flag";
}

TEST(JEXUtilsRandom, HueSetGivesTwelveDarkHues) {
    engine::resetRng(9);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(JEXUtils::getRandomColor(true));
    EXPECT_EQ(seen.size(), 12u);
    // Half brightness is 0.5 x 255 = 127.5, rounded to 128, which is 80 in hexadecimal.
    EXPECT_TRUE(seen.count("#800000")) << "hue 0 at brightness 0.5 is dark red";
    EXPECT_TRUE(seen.count("#008080")) << "hue 6/12 is dark cyan";
}

// All cases use the bounds 0 to 3, both inclusive. With cycling, any value outside jumps to the
// opposite bound however far it lies: 9 gives 0, where a modulo by 4 would give 1.
TEST(JEXUtilsMinMax, ClampsAndCyclesToTheOppositeBound) {
    struct Case {
        int value;
        bool loop;
        int expected;
        const char* why;
    } cases[] = {
        {3, true, 3, "upper bound stays"},
        {0, true, 0, "lower bound stays"},
        {4, true, 0, "above cycles to the lower bound"},
        {9, true, 0, "far above also gives the lower bound: not a modulo"},
        {-1, true, 3, "below cycles to the upper bound"},
        {-5, true, 3, "far below also gives the upper bound"},
        {4, false, 3, "above clamps"},
        {-1, false, 0, "below clamps"},
        {2, false, 2, "inside is unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(JEXUtils::minMax(c.value, 0, 3, c.loop), c.expected);
    }
    // Leaving out the last argument clamps; cycling would have returned 0.0.
    EXPECT_DOUBLE_EQ(JEXUtils::minMax(1.5, 0.0, 1.0), 1.0) << "reals too";
}

// The percentage part is rounded before it is added or subtracted. 15 percent of 10 is 1.5,
// rounded to 2, so subtracting gives 8; rounding the final 8.5 instead would give 9. A maximum of
// 0 yields 0 rather than a division by zero.
TEST(JEXUtilsPercent, RoundsHalvesAwayFromZero) {
    struct Case {
        double result, expected;
        const char* why;
    } cases[] = {
        {JEXUtils::getPercent(5, 0), 0, "max 0"},
        {JEXUtils::getPercent(0, 5), 0, "current 0"},
        {JEXUtils::getPercent(1, 3), 33, "one third"},
        {JEXUtils::getPercent(2, 3), 67, "two thirds round up"},
        {JEXUtils::getPercent(1, 4, false), 0.25, "without doInt: the plain fraction"},
        {JEXUtils::addPercent(10, 15), 12, "1.5 rounds up"},
        {JEXUtils::subtractPercent(10, 15), 8, "minus the rounded 2"},
        {JEXUtils::returnPercent(10, 25), 3, "2.5 rounds up"},
        {JEXUtils::returnPercent(-10, 25), -3, "-2.5 rounds away from zero"},
        {JEXUtils::addPercent(200, 50), 300, "exact"},
        {JEXUtils::getPercent(1, 8), 13, "12.5 rounds up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(c.result, c.expected);
    }
}

// The filter keeps plain ASCII letters, digits and spaces, so both bytes of an accented letter
// vanish. Upper-casing, in contrast, understands UTF-8 and changes a two-byte first letter as a
// whole. Lengths turn into whole feet, 3 x 3.28 = 9.84 giving 10, but metric values are left
// unrounded.
TEST(JEXUtilsText, FiltersAndCutsText) {
    struct Case {
        std::string result, expected;
        const char* why;
    } cases[] = {
        {JEXUtils::checkRegexText("Hello, world!"), "Hello world", "punctuation removed, the space kept"},
        {JEXUtils::checkRegexText("!?#@%&*"), "", "symbols alone give nothing"},
        {JEXUtils::checkRegexText("caf\xC3\xA9 2\nnight"), "caf 2night", "accents and line breaks removed"},
        {JEXUtils::firstLetterToUpper("maximus"), "Maximus", "first letter"},
        {JEXUtils::firstLetterToUpper("mAX"), "MAX", "the rest unchanged"},
        {JEXUtils::firstLetterToUpper(""), "", "empty"},
        {JEXUtils::firstLetterToUpper("\xC3\xB6laf"), "\xC3\x96laf", "a letter beyond A to Z is upper-cased too"},
        {JEXUtils::firstLetterToUpper("\xC5\xBC\xC3\xB3\xC5\x82w"), "\xC5\xBB\xC3\xB3\xC5\x82w", "only the first letter"},
        {JEXUtils::getFirstParagraph("one\ntwo\nthree"), "one", "up to the first break"},
        {JEXUtils::getFirstParagraph("single"), "single", "no break: all"},
        {JEXUtils::getMetricAmount(3, false), "10ft", "3 x 3.28 rounded"},
        {JEXUtils::getMetricAmount(3, true), "3m", "metric as it stands"},
        {JEXUtils::getMetricAmount(1.85, true), "1.85m", "metric not rounded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(JEXUtilsText, AlphabetizeSortsByCodeAndCollapsesEqualTexts) {
    // The text acts as a unique key: four entries go in and three come out, with the later "beta"
    // overwriting the icon of the earlier one.
    const auto sorted = JEXUtils::alphabetize({{"beta", "b1"}, {"Zeta", "z"}, {"alpha", "a"}, {"beta", "b2"}});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].text, "Zeta") << "capitals sort before lower case";
    EXPECT_EQ(sorted[1].text, "alpha");
    EXPECT_EQ(sorted[2].text, "beta");
    EXPECT_EQ(sorted[2].icon, "b2") << "the last duplicate's icon is kept";
}

// Results lie from -pi, included, up to pi, excluded. Turning from 0.1 to 2 pi - 0.1 differs by 2
// pi - 0.2, which is brought into that range as -0.2.
TEST(JEXUtilsMotion, TurnsTheShortWayRound) {
    constexpr double pi = 3.14159265358979323846;
    struct Case {
        double from, to, expected;
        const char* why;
    } cases[] = {
        {0.0, pi / 2, pi / 2, "a quarter turn"},
        {0.1, 2 * pi - 0.1, -0.2, "across zero the short way"},
        {0.0, pi, -pi, "a half turn lies at the lower end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(JEXUtils::shortestAngle(c.from, c.to), c.expected, 1e-9);
    }
    // The target at (0, 10) lies a quarter turn from rotation 0. The result is a rate, the angle
    // divided by the 0.2 time: about 7.85 radians per second.
    EXPECT_NEAR(JEXUtils::SmoothLookAtRigid(0.0, 0, 0, 0, 10, 0.2), (pi / 2) / 0.2, 1e-9);

    // A node without a body turns by that rate for the time given.
    engine::Node2D node("Needle");
    // The last argument is the time step: 0.1 at that rate covers half of the quarter turn, about
    // 0.785 radians.
    JEXUtils::SmoothLookAt(node, {0, 10}, 0.2, 0.1);
    EXPECT_NEAR(node.getRotation(), (pi / 2) / 0.2 * 0.1, 1e-5);
}

TEST(JEXUtilsPieces, ComparatorsOrderPairsBySecond) {
    std::vector<std::pair<std::string, int>> v{{"a", 3}, {"b", 1}, {"c", 2}};
    // The comparators are templates, so the pair's types must be spelled out when one is passed to
    // std::sort as a function.
    std::sort(v.begin(), v.end(), JEXUtils::sortAscending<std::string, int>);
    EXPECT_EQ(v.front().first, "b");
    std::sort(v.begin(), v.end(), JEXUtils::sortDescending<std::string, int>);
    EXPECT_EQ(v.front().first, "a");
}

TEST(JEXUtilsPieces, ReparentWaitsForTheEndOfTheFrame) {
    harness::HeadlessWorld world;
    auto* a = world.root().createChild<engine::Node>("A");
    auto* b = world.root().createChild<engine::Node>("B");
    auto* child = a->createChild<engine::Node>("Child");
    JEXUtils::reparentDeferred(*child, *b);
    // The call only queues the move. Code running later in the same frame still finds the child
    // under its old parent.
    EXPECT_EQ(child->getParent(), a) << "not before the frame ends";
    world.stepFrames(1);
    EXPECT_EQ(child->getParent(), b);
}

TEST(JEXUtilsPieces, ScreenshotNamesMustBePlainFileNames) {
    engine::LogCapture console;
    // Refused are an empty name, a step to the parent folder, a subfolder and an absolute path, so
    // no name with a path in it gets through here.
    for (std::string_view bad : {"", "../outside", "a/b", "/abs"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(JEXUtils::takeScreenshot(bad));
    }
}

}  // namespace
}  // namespace game
