/*
 * Plays whole duels between computer-made fighters through harness::runDuel on the world's tree
 * and judges them by the report that comes back. Two of the tests play each seed twice and compare
 * actions, winner and frames; the other two play each seed once and look only for duels that hang
 * or fail. A replay can match only if the fighters are equal too, so both are built anew from
 * fixed build seeds for each run. The seed given to runDuel is separate from those build seeds.
 */
#include "../characters/GladiatorTestWorld.h"

#include "support/ComputerFighters.h"
#include "support/DuelRunner.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"

#include <map>

namespace game::test {

using DuelTest = GladiatorTestWorld;

// Three pairings under three seeds make nine duels, each played twice. The health values differ
// widely, so short, lopsided and long fights all have to end and repeat.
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
            // Armed level-10 warriors of the species, with the case's health.
            const auto make = [&](std::int64_t species, double health) {
                // The species number doubles as the build seed, so two calls for one species ask
                // for the same fighter. In the first case both sides are built from identical
                // arguments.
                auto g = harness::makeComputerFighter({10, species, "WARRIOR"}, static_cast<std::uint64_t>(species));
                // Maximum and current health are set together, so the fighter starts full at the
                // case's value and not at what its level gave it.
                g->maxHealth = health;
                g->currentHealth = health;
                return g;
            };
            const auto first = harness::runDuel(world->tree(), make(c.heroSpecies, c.heroHealth),
                                                make(c.enemySpecies, c.enemyHealth), seed);
            EXPECT_TRUE(first.ended);
            EXPECT_TRUE(first.winner == "hero" || first.winner == "enemy") << first.winner;
            // A duel can end even though the watchdog had to step in, so the count is checked
            // apart from the ending.
            EXPECT_EQ(first.watchdogFirings, 0);
            EXPECT_GT(first.rounds, 1);
            EXPECT_FALSE(first.actions.empty());
            // make runs again here, so nothing the first duel did to its fighters carries over
            // into the replay.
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

// Seeds 100 to 159, each played once with no replay; what matters is only that the duels end
// without the watchdog.
TEST_F(DuelTest, ManySeedsNeverStall) {
    for (std::uint64_t seed = 100; seed < 160; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds fight at level 1 and odd ones at level 40. Nine consecutive seeds go through
        // the nine species pairings, so eighteen cover each pairing at both levels.
        const std::int64_t level = (seed % 2 == 0) ? 1 : 40;
        // Seed 100 gives species 1 + 100 % 3 = 2 for the hero and 1 + 33 % 3 = 1 for the enemy,
        // both at level 1.
        auto hero = harness::makeComputerFighter({level, static_cast<std::int64_t>(1 + seed % 3), "WARRIOR"}, seed);
        // Adding 1000 keeps the enemy's build seeds, 1100 to 1159, apart from the hero's 100 to
        // 159.
        auto enemy = harness::makeComputerFighter({level, static_cast<std::int64_t>(1 + (seed / 3) % 3), "KNIGHT"}, seed + 1000);
        const auto report = harness::runDuel(world->tree(), hero, enemy, seed);
        ASSERT_TRUE(report.ended);
        EXPECT_EQ(report.watchdogFirings, 0);
    }
}

}  // namespace game::test

namespace game::test {

// Opponents as the game makes them, three levels, every class and many species, paired with
// one of their level or the next: a thousand seeds, each duel ends on its own and repeats.
TEST_F(DuelTest, ThousandSeedsOfComputerFightersEndAndRepeat) {
    using SP = TomeOfSpecies;
    const harness::FighterKind kinds[] = {
        {1, SP::SPECIES_HUMAN, "WARRIOR"},     {1, SP::SPECIES_GUNTERIAN, "KNIGHT"},
        {1, SP::SPECIES_CYCLADIAN, "BARD"},    {10, SP::SPECIES_ELDOR_HATHIAN, "WIZARD"},
        {10, SP::SPECIES_KLERGISH, "ROGUE"},   {10, SP::SPECIES_FAE, "PRIEST"},
        {10, SP::SPECIES_HALLIAN, "WARRIOR"},  {40, SP::SPECIES_UNDEAD, "PRIEST"},
        {40, SP::SPECIES_GOLEM, "BARD"},       {40, SP::SPECIES_CRAGGITE, "KNIGHT"},
        {40, SP::SPECIES_HUMAN, "WIZARD"},     {40, SP::SPECIES_FLORALISK, "ROGUE"},
    };
    constexpr std::size_t KINDS = std::size(kinds);
    std::map<std::string, int> endings;
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const auto& a = kinds[seed % KINDS];
        // The partner's offset grows by one every twelve seeds: seeds 0 to 11 pair a kind with
        // itself, 12 to 23 with the next in the table. Seed 25 takes kinds 25 % 12 = 1 and (2 +
        // 25) % 12 = 3. After 144 seeds each ordered pair has met once and the cycle starts again.
        const auto& b = kinds[(seed / KINDS + seed) % KINDS];
        const auto run = [&] {
            // Build seeds are odd for the first fighter and even for the second, 1 and 2 for seed
            // 0, 3 and 4 for seed 1, so no two fighters of different duels share one.
            return harness::runDuel(world->tree(), harness::makeComputerFighter(a, 2 * seed + 1),
                                    harness::makeComputerFighter(b, 2 * seed + 2), seed);
        };
        const auto first = run();
        ASSERT_TRUE(first.ended) << a.className << " against " << b.className;
        EXPECT_EQ(first.watchdogFirings, 0);
        EXPECT_EQ(first.exceptions, 0);
        ASSERT_FALSE(first.actions.empty());
        ++endings[first.endedBy];
        const auto again = run();
        ASSERT_EQ(again.actions, first.actions) << "same seed, same duel";
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.winner, first.winner);
    }
    // If no duel ended in death, operator[] creates the entry with 0 and the check fails as it
    // should.
    EXPECT_GT(endings["death"], 0);
}

}  // namespace game::test

namespace game::test {

// Every class at levels 10, 40 and 80 with its whole skill set: a thousand seeded duels end by
// themselves, no round waits for the watchdog and no sequence stops on an error, and the
// fighters reach well beyond the basic actions.
TEST_F(DuelTest, ThousandSeedsAtHigherLevelsUseTheirSkillsAndNeverStall) {
    using SP = TomeOfSpecies;
    const harness::FighterKind kinds[] = {
        {10, SP::SPECIES_HUMAN, "WIZARD"},     {10, SP::SPECIES_GUNTERIAN, "BARD"},
        {10, SP::SPECIES_UNDEAD, "PRIEST"},    {40, SP::SPECIES_CYCLADIAN, "ROGUE"},
        {40, SP::SPECIES_AUTOMATON, "WARRIOR"}, {40, SP::SPECIES_FAE, "WIZARD"},
        {40, SP::SPECIES_KLERGISH, "KNIGHT"},  {80, SP::SPECIES_GOLEM, "PRIEST"},
        {80, SP::SPECIES_FLORALISK, "BARD"},   {80, SP::SPECIES_ELDOR_HATHIAN, "KNIGHT"},
        {80, SP::SPECIES_HALLIAN, "ROGUE"},    {80, SP::SPECIES_CRAGGITE, "WARRIOR"},
    };
    constexpr std::size_t KINDS = std::size(kinds);
    std::map<std::string, int> skillsUsed;
    // Seed 5000 starts at kinds 5000 % 12 = 8 and (416 + 5000) % 12 = 4, a level 80 bard against a
    // level 40 warrior.
    for (std::uint64_t seed = 5000; seed < 6000; ++seed) {
        SCOPED_TRACE(seed);
        const auto& a = kinds[seed % KINDS];
        const auto& b = kinds[(seed / KINDS + seed) % KINDS];
        const auto report = harness::runDuel(world->tree(), harness::makeComputerFighter(a, 2 * seed + 1),
                                             harness::makeComputerFighter(b, 2 * seed + 2), seed);
        ASSERT_TRUE(report.ended) << a.className << " " << a.level << " against " << b.className << " " << b.level;
        EXPECT_EQ(report.watchdogFirings, 0);
        EXPECT_EQ(report.exceptions, 0);
        // Keeps the text after the first colon as the skill's number. Without a colon, find gives
        // npos, adding 1 wraps to 0 and the whole text is kept.
        for (const std::string& action : report.actions) ++skillsUsed[action.substr(action.find(':') + 1)];
    }
    int beyondBasics = 0;
    for (const auto& [id, count] : skillsUsed) {
        // stoi throws on text that does not start with a number, so a malformed action fails the
        // test.
        const int n = std::stoi(id);
        // Both bounds are exclusive. The map holds each number once, so a skill counts once
        // however often it was used.
        if (n > TomeOfSkills::ATTACK_QUICK && n < TomeOfSkills::DRINK_SMALL_HEALTH_POTION) ++beyondBasics;
    }
    EXPECT_GE(beyondBasics, 40) << "skills beyond rest, walk, jump and the three attacks";
}

}  // namespace game::test
