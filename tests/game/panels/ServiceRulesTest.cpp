// The figures of the keepers' services, row by row.

#include "game/panels/AlchemyPanel.h"
#include "game/panels/ResetTalentsPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceRules, AlchemyRateGrowsTenGoldALevelBetweenItsBounds) {
    struct Row {
        std::int64_t level;
        std::int64_t rate;
        const char* why;
    };
    const Row rows[] = {
        {1, 100, "100 gold a star at level 1"},
        {2, 110, "10 more for the next level"},
        {50, 590, "level 50"},
        {90, 990, "just below the top"},
        {91, 1000, "the top from level 91"},
        {92, 1000, "held at the top"},
        {400, 1000, "held at the top"},
        {0, 90, "level 0 follows the line"},
        {-8, 10, "the floor"},
        {-40, 10, "held at the floor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(game::AlchemyPanel::rateFor(r.level), r.rate);
    }
}

TEST(ServiceRules, TalentResetPriceGrowsHalfALevelAmountAResetLessChameleon) {
    struct Row {
        std::int64_t level;
        std::int64_t resets;
        double chameleon;
        bool multiplayer;
        std::int64_t price;
        const char* why;
    };
    const Row rows[] = {
        {2, 0, 0, false, 4, "ceil(3.6)"},
        {10, 0, 0, false, 18, "level 10"},
        {10, 1, 0, false, 27, "after one reset, x 1.5"},
        {10, 2, 0, false, 36, "after two, x 2"},
        {11, 1, 0, false, 30, "29.7 rounded up"},
        {11, 1, 15, false, 25, "CHAMELEON 1: 4.5 off becomes 5"},
        {11, 1, 30, false, 21, "CHAMELEON 2: 9 off"},
        {26, 3, 0, false, 118, "46.8 x 2.5 comes out just above 117"},
        {20, 0, 15, false, 31, "36 less 5.4 rounded to 5"},
        {50, 4, 0, false, 270, "90 x 3"},
        {2, 0, 0, true, 20, "multiplayer"},
        {60, 5, 45, true, 20, "multiplayer, whatever else"},
        {10, 0, 105, false, 0, "a reduction beyond the price leaves it free, never below nothing"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(game::ResetTalentsPanel::priceFor(r.level, r.resets, r.chameleon, r.multiplayer), r.price);
    }
}

}  // namespace
