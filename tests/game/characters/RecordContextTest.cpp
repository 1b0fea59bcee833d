// The one world the rules ask: the current game's, or one a test swaps in.

#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/GameMain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::GameData;
using game::RecordContext;

// Global state is reset before and after each test, so a game installed by one test is not the
// current game in the next, or in another suite.
struct RecordContextTest : ::testing::Test {
    RecordContextTest() { game::resetGlobalState(); }
    ~RecordContextTest() override { game::resetGlobalState(); }
};

TEST_F(RecordContextTest, DaytimeRunsFromSunriseToBeforeSunset) {
    struct Case {
        int hour;
        bool day;
        const char* why;
    };
    const Case cases[] = {
        {5, false, "before sunrise"}, {6, true, "sunrise"},  {16, true, "the last daytime hour"},
        {17, false, "sunset"},        {19, false, "dusk"},   {0, false, "midnight"},
    };
    GameData game;
    // Declared after the game so that it is destroyed first: the swap ends while the world it
    // points to still exists.
    RecordContext::Swap swap(game.world());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The hour changes while the swap stays in place, so the answer has to be worked out at
        // each call and not kept from the first.
        game.currentHour = c.hour;
        EXPECT_EQ(RecordContext::isDaytime(), c.day);
    }
}

TEST_F(RecordContextTest, ASwappedInWorldAnswersUntilItGoes) {
    // Overrides two answers and inherits the rest, including the lack of a game behind it.
    struct StormyWorld : RecordContext::World {
        [[nodiscard]] bool isStormy() const override { return true; }
        [[nodiscard]] int commonDiceRoll() const override { return 42; }
    };
    game::GlobalVars::get().gameData = std::make_unique<GameData>();
    GameData& current = *game::GlobalVars::get().gameData;
    EXPECT_EQ(&RecordContext::world(), &current.world()) << "the current game's world";
    {
        StormyWorld stormy;
        // The swap lasts for this block. Swaps nest, and must end in the reverse order of their
        // making, which block scope ensures here.
        RecordContext::Swap swap(stormy);
        EXPECT_TRUE(RecordContext::isStormy());
        EXPECT_EQ(RecordContext::commonDiceRoll(), 42);
        EXPECT_EQ(RecordContext::game(), nullptr) << "the swapped-in world has no game";
        {
            GameData other;
            RecordContext::Swap inner(other.world());
            EXPECT_EQ(RecordContext::game(), &other) << "the latest swap wins";
        }
        // The inner swap has ended, so the answer comes from the stormy world again and not
        // straight from the current game.
        EXPECT_EQ(RecordContext::commonDiceRoll(), 42);
    }
    EXPECT_FALSE(RecordContext::isStormy());
    EXPECT_EQ(RecordContext::game(), &current);
}

TEST_F(RecordContextTest, ANewGameKeepsNoAnswerOfTheLast) {
    game::GlobalVars::get().gameData = std::make_unique<GameData>();
    // The query is stored on the world of the current GameData, so it lives no longer than that
    // game does.
    RecordContext::world().meleeRangeQuery = [](const game::GladiatorObject&) { return true; };
    const game::GladiatorObject record;
    EXPECT_TRUE(RecordContext::inMeleeRange(record));
    // The new game is built before the old one is destroyed, so both exist for a moment. The new
    // world must still start without the old query, and then the answer is false.
    game::GlobalVars::get().gameData = std::make_unique<GameData>();
    EXPECT_FALSE(RecordContext::inMeleeRange(record));
}

}  // namespace
