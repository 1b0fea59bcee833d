// The readers of challenge and battle messages: the ranges the battle relies on are held to
// the digit, and a message outside them is refused whole, with its reason.

#include "game/battle/FirstTurnDice.h"
#include "game/characters/GladiatorObject.h"
#include "game/net/DuelMessages.h"
#include "game/net/JEXServerUtils.h"

#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Json;

// Every default lies inside its range, so a row that changes one argument is refused for that
// number alone: rolls(101) spoils diceRoll and leaves 7, 3 and 8 good.
Json rolls(double d1 = 40, double d2 = 7, double p = 3, double s = 8) {
    return Json{{"diceRoll", d1}, {"diceRoll2", d2}, {"primaryAction", p}, {"secondaryAction", s}};
}

// The single numbers are taken as Json, not as int, so that a row can pass a text such as "5" or a
// fraction-typed 12.0. The eglad section is always the good default, so a refusal never comes from
// there.
Json allReady(Json mine, Json theirs, Json common = 37, Json hglad = rolls()) {
    return Json{{"dicerolls", {{"mydiceroll", mine}, {"enemydiceroll", theirs}, {"advantage", true}}},
                {"newwinandlossdata", {{"fightsWon", 3}, {"fightsLost", 1}}},
                {"commondiceroll", common},
                {"hglad", hglad},
                {"eglad", rolls()}};
}

// Each limit is tried from both sides where it matters: 100 passes and 101 fails for the shared
// roll, 1 passes and 0 fails for a first-turn roll. A new limit needs both rows, or a reader that
// refuses everything would still pass.
TEST(DuelMessages, RangesOfReceivedNumbersHoldToTheDigit) {
    struct Row {
        bool ok;
        bool read;
        const char* why;
    } rows[] = {
        {true, bool(game::readAllReady(allReady(1, 20))), "first-turn rolls 1 and 20 are in"},
        {false, bool(game::readAllReady(allReady(0, 20))), "a first-turn roll of 0 is out"},
        {false, bool(game::readAllReady(allReady(1, 21))), "an opponent's first-turn roll of 21 is out"},
        {false, bool(game::readAllReady(allReady(21, 1))), "an own first-turn roll of 21 is out"},
        {true, bool(game::readAllReady(allReady(5, 5, 100))), "a shared roll of 100 is in"},
        {false, bool(game::readAllReady(allReady(5, 5, 101))), "a shared roll of 101 is out"},
        {false, bool(game::readAllReady(allReady(5, 5, 0))), "a shared roll of 0 is out"},
        {false, bool(game::readAllReady(allReady(5, 5, 50, rolls(40, 7, 9, 8)))), "an action roll of 9 is out"},
        {false, bool(game::readAllReady(allReady(5, 5, 50, rolls(101)))), "a defence roll of 101 is out"},
        {false, bool(game::readAllReady(allReady("5", 5))), "a text for a roll"},
        {true, bool(game::readWeatherNumbers({{"num1", 1}, {"num2", 100}, {"num3", 50}})), "weather 1 and 100 are in"},
        {false, bool(game::readWeatherNumbers({{"num1", 0}, {"num2", 100}, {"num3", 50}})), "a weather number of 0 is out"},
        {false, bool(game::readWeatherNumbers({{"num1", 1}, {"num2", 100}, {"num3", 101}})), "num3 of 101 is out"},
        {false, bool(game::readWeatherNumbers({{"num1", 1}, {"num2", 100}})), "a missing number"},
        {true, bool(game::readHeckle({{"username", "r7"}, {"hecklenum", 4}})), "heckle 4 is in"},
        {false, bool(game::readHeckle({{"username", "r7"}, {"hecklenum", 5}})), "heckle 5 is out"},
        {false, bool(game::readRelayedAction({{"skillid", 104}, {"params", {1, 2, 3, 4, 5, 6, 7, 8, 9}}})),
         "nine parameters are more than an action has"},
        {false, bool(game::readRelayedAction({{"skillid", 104}, {"params", "(0,1)"}})), "parameters that are no list"},
        {true, bool(game::readRelayedAction({{"skillid", 104}, {"params", nullptr}})), "no parameters"},
        {false, bool(game::readSpareOrKill({{"spare", 1}, {"winnerRecord", {{"fightsWon", 1}, {"fightsLost", 0}}},
                                           {"loserRecord", {{"fightsWon", 0}, {"fightsLost", 1}}}})),
         "a number for the choice"},
        {true, bool(game::readChallengeAnswer({{"accepted", false}})), "a decline needs nothing more"},
        {false, bool(game::readChallengeAnswer({{"accepted", true}, {"challenger", "r7"}})), "an acceptance without sections"},
        {false, bool(game::readNewChallenge({{"challengerobj", {{"uniqueID", "r7"}}}})), "a challenger with no name"},
    };
    // The readers already ran while the table was being filled; this loop just compares their
    // answers, so a breakpoint in a reader is hit before the first trace is set.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(r.read, r.ok);
    }
    // Whole where whole is asked for; the fighters' rolls as received.
    const auto a = game::readAllReady(allReady(12.0, 3, 37.0, rolls(50, 7, 3, 8)));
    // An assertion that stops the test, because the lines below look into a.value, which holds
    // nothing after a refusal.
    ASSERT_TRUE(a);
    // The shared roll went in as 37.0, a floating-point JSON number. It is accepted because it has
    // no fraction, and it comes out equal to the integer 37.
    EXPECT_EQ(a.value->rolls.commondiceroll, 37);
    EXPECT_DOUBLE_EQ(a.value->rolls.hglad.diceRoll, 50.0);
    EXPECT_EQ(a.value->newwinandlossdata.fightsWon, 3);
    // A challenge with no arena, or the server's zero, names none.
    EXPECT_FALSE(game::readNewChallenge({{"challengerobj", {{"characterName", "C"}, {"uniqueID", "r7"}, {"powerScore", 1},
                                                           {"characterLevel", 2}, {"speciesName", "HUMAN"},
                                                           {"characterClassName", "BARD"}}},
                                         {"arenaNumber", 0}})
                     .value->arenaNumber);
}

// A missing number, a number with no arena record and one below the first all fall back to arena
// 1, so the caller never gets an arena that cannot be fought in.
TEST(DuelMessages, TheArenaOfAChallengeIsItsRecordsOrTheFirst) {
    struct Row {
        std::optional<std::int64_t> number;
        int fought;
        const char* why;
    } rows[] = {
        {1, 1, "arena 1 has a record"},
        {10, 1, "the favourite never chosen"},
        {std::nullopt, 1, "none given"},
        {-3, 1, "below the first"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(game::JEXServerUtils::arenaNumberOrFirst(r.number), r.fought);
    }
}

TEST(DuelMessages, SharedDrawsRepeatForTheSameDiceAndStayInTheirBounds) {
    std::vector<std::int64_t> draws;
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) {
        // The bounds are given high first here and low first in the second call below. Both must
        // yield the same number, so the two machines may name the bounds in either order without
        // drifting apart.
        const std::int64_t n = game::JEXServerUtils::sharedDraw(37, 4, i, 12, 2);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 12);
        EXPECT_EQ(n, game::JEXServerUtils::sharedDraw(37, 4, i, 2, 12)) << "the same draw on the other machine";
        seen.insert(n);
    }
    // From 2 to 12 there are 11 numbers. Since the loop has already held every draw within those
    // bounds, 11 distinct values means that none of them is missing.
    EXPECT_EQ(seen.size(), 11u) << "every number from 2 to 12 comes up";
    // Two unrelated draws from 1 to 100 agree about once in a hundred, so some of the 50 pairs may
    // match by chance. Asking for more than 40 differences leaves room for that and still catches
    // a first argument that is ignored.
    int differ = 0;
    for (int i = 0; i < 50; ++i)
        differ += game::JEXServerUtils::sharedDraw(37, 4, i, 1, 100) != game::JEXServerUtils::sharedDraw(38, 4, i, 1, 100);
    EXPECT_GT(differ, 40) << "another round's dice give other draws";
}

TEST(DuelMessages, OnlineFirstTurnDiceGiveTheTurnToExactlyOneSide) {
    game::GladiatorObject a, b;
    // Equal agility takes the modifier out of the table, leaving the rolls and the advantage to
    // decide.
    a.totalAgility = b.totalAgility = 10;
    struct Row {
        std::int64_t mine, theirs;
        bool advantage;
        bool good;
        const char* why;
    } rows[] = {
        {12, 9, false, true, "the higher roll starts"},
        {9, 12, true, false, "the lower roll does not, advantage or not"},
        {10, 10, true, true, "a tie goes to the side with the advantage"},
        {10, 10, false, false, "and away from the other"},
        {1, 1, true, true, "a tie at 1 with the advantage"},
        {1, 1, false, false, "a tie at 1 without it"},
        {20, 20, false, false, "a tie at 20 without it"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const auto mine = game::multiplayerDice(a, b, r.mine, r.theirs, r.advantage);
        // The same round as the opponent's machine computes it: fighters and rolls change places
        // and the advantage is negated. With 10 against 10, one side calls with true and the other
        // with false.
        const auto theirs = game::multiplayerDice(b, a, r.theirs, r.mine, !r.advantage);
        EXPECT_EQ(game::diceResult(mine) == "GOOD", r.good);
        // The two results must differ. If they were equal, both machines would start or both would
        // wait for the other.
        EXPECT_NE(game::diceResult(mine), game::diceResult(theirs));
    }
    // Two points of agility weigh on each side's own roll.
    a.totalAgility = 12;
    // The agilities are now 12 and 10, so the roll of 10 is raised by the difference of 2 to 12.
    EXPECT_EQ(game::multiplayerDice(a, b, 10, 11, false).roll, 12);
    // Seen from the other side the same 12 turns up as the number to beat: needed is the
    // opponent's roll of 10 with the opponent's 2 points added.
    EXPECT_EQ(game::multiplayerDice(b, a, 11, 10, false).needed, 12);
}

}  // namespace
