// The figures of the keepers' services, row by row.

#include "game/panels/AlchemyPanel.h"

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

}  // namespace
