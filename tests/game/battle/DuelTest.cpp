#include "../characters/GladiatorTestWorld.h"

#include "support/DuelRunner.h"

namespace game::test {

using DuelTest = GladiatorTestWorld;

TEST_F(DuelTest, SeededDuelsEndAndRepeat) {
    struct Case {
        std::int64_t heroSpecies, enemySpecies;
        double heroHealth, enemyHealth;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 100, 100, "two of a kind"},
        {1, 2, 60, 140, "an outmatched hero"},
        {2, 3, 200, 200, "long-lived fighters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (std::uint64_t seed : {1ULL, 7ULL, 42ULL}) {
            SCOPED_TRACE(seed);
            const auto make = [&](std::int64_t species, double health) {
                auto g = makeRecord(species);
                g->maxHealth = health;
                g->currentHealth = health;
                return g;
            };
            const auto first = harness::runDuel(world->tree(), make(c.heroSpecies, c.heroHealth),
                                                make(c.enemySpecies, c.enemyHealth), seed);
            EXPECT_TRUE(first.ended);
            EXPECT_TRUE(first.winner == "hero" || first.winner == "enemy") << first.winner;
            EXPECT_EQ(first.watchdogFirings, 0);
            EXPECT_GT(first.rounds, 1);
            EXPECT_FALSE(first.actions.empty());
            const auto again = harness::runDuel(world->tree(), make(c.heroSpecies, c.heroHealth),
                                                make(c.enemySpecies, c.enemyHealth), seed);
            EXPECT_EQ(again.actions, first.actions) << "same seed, same duel";
            EXPECT_EQ(again.winner, first.winner);
            EXPECT_EQ(again.frames, first.frames);
        }
    }
}

}  // namespace game::test

namespace game::test {

TEST_F(DuelTest, ManySeedsNeverStall) {
    for (std::uint64_t seed = 100; seed < 160; ++seed) {
        SCOPED_TRACE(seed);
        auto hero = makeRecord(static_cast<std::int64_t>(1 + seed % 3));
        auto enemy = makeRecord(static_cast<std::int64_t>(1 + (seed / 3) % 3));
        hero->characterLevel = enemy->characterLevel = (seed % 2 == 0) ? 1 : 40;
        const auto report = harness::runDuel(world->tree(), hero, enemy, seed);
        ASSERT_TRUE(report.ended);
        EXPECT_EQ(report.watchdogFirings, 0);
    }
}

}  // namespace game::test
