#include "BattleTestWorld.h"

#include "game/tomes/TomeOfStatusEffects.h"

namespace game::test {

using BattleAITest = BattleTestWorld;

TEST_F(BattleAITest, FirstTurnResultChoosesTheFirstRound) {
    struct Case {
        std::string result;
        bool heroFirst;
    };
    for (const Case& c : {Case{"GOOD", true}, Case{"BAD", false}}) {
        SCOPED_TRACE(c.result);
        TearDown();
        SetUp();
        begin(c.result);
        EXPECT_TRUE(ai->battleInProgress);
        EXPECT_EQ(ai->isHeroRound, c.heroFirst);
        EXPECT_EQ(ai->activeGladiator, c.heroFirst ? hero : enemy);
        EXPECT_TRUE(ai->activeGladiator->isActiveGladiator);
        EXPECT_FALSE(ai->passiveGladiator->isActiveGladiator);
        EXPECT_EQ(ai->turnsPassed, 1);
        finishRound();
        EXPECT_EQ(ai->isHeroRound, !c.heroFirst) << "the second round goes to the other side";
        EXPECT_EQ(ai->turnsPassed, 1);
        finishRound();
        EXPECT_EQ(ai->isHeroRound, c.heroFirst);
        EXPECT_EQ(ai->turnsPassed, 2);
        EXPECT_EQ(arena.roundsBegun, 3);
    }
}

TEST_F(BattleAITest, OnlyTheFirstRoundEndReportActs) {
    begin("GOOD");
    hero->roundComplete.emit(true);
    enemy->roundComplete.emit(false);
    hero->roundComplete.emit(true);
    EXPECT_TRUE(ai->processingRound);
    EXPECT_TRUE(ai->wasActiveGladiator) << "a later passive report must not overwrite the accepted one";
    world->stepFrames(40);
    EXPECT_EQ(arena.roundsBegun, 2) << "three reports, one next round";
    EXPECT_FALSE(ai->processingRound);
    EXPECT_FALSE(ai->isHeroRound);

    // A passive fighter's report ends the round without completing the side's round.
    enemy->roundComplete.emit(false);
    world->stepFrames(40);
    EXPECT_EQ(arena.roundsBegun, 3);
    EXPECT_EQ(ai->turnsPassed, 1) << "the enemy's round was not completed by its active fighter";
}

TEST_F(BattleAITest, ReportsAfterTheBattleAreIgnored) {
    begin("GOOD");
    ai->doBattleOver(hero, enemy);
    ai->doBattleOver(hero, enemy);
    EXPECT_EQ(arena.battlesOver, 1);
    hero->roundComplete.emit(true);
    EXPECT_FALSE(ai->processingRound);
    world->stepFrames(500);
    EXPECT_EQ(arena.roundsBegun, 1) << "no watchdog after the battle";
}

TEST_F(BattleAITest, TimeLimitEndsTheBattleWhenItsLastTurnIsOver) {
    ai->dayRules = {std::string(ArenaRules::arenaRules::RULE_TIME_LIMIT_10)};
    begin("GOOD");
    EXPECT_EQ(ai->turnsRemaining, 10);
    for (int round = 0; round < 22 && arena.specialDeaths.empty(); ++round) finishRound();
    EXPECT_EQ(ai->turnsPassed, 12) << "eleven turns are fought, the twelfth start ends it";
    ASSERT_EQ(arena.specialDeaths.size(), 1U);
    EXPECT_EQ(arena.specialDeaths.front(), "TIME_LIMIT_10");
    EXPECT_TRUE(arena.isStalemate);
    EXPECT_FALSE(ai->battleInProgress);
}

TEST_F(BattleAITest, TimeLimitRowsInTheirOrder) {
    using R = ArenaRules::arenaRules;
    struct Case {
        std::vector<std::string> rules;
        std::optional<std::int64_t> turns;
        std::string_view death;
    };
    const std::vector<Case> cases{
        {{std::string(R::RULE_STANDARD)}, std::nullopt, ""},
        {{std::string(R::RULE_TIME_LIMIT_15)}, 16, "TIME_LIMIT_15"},
        {{std::string(R::RULE_TIME_LIMIT_10), std::string(R::RULE_TIME_LIMIT_20)}, 21, "TIME_LIMIT_20"},
        {{std::string(R::RULE_TIME_LIMIT_15), std::string(R::RULE_TIME_LIMIT_10)}, 11, "TIME_LIMIT_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules.front());
        const auto limit = BattleAI::timeLimitOf(c.rules);
        ASSERT_EQ(limit.has_value(), c.turns.has_value());
        if (!limit) continue;
        EXPECT_EQ(limit->turns, *c.turns);
        EXPECT_EQ(limit->deathType, c.death);
    }
}

TEST_F(BattleAITest, RoundTooSoonIsRefusedAndTheWatchdogStartsATurn) {
    begin("GOOD");
    ai->roundDelay = 0;
    ai->beginRound();  // the enemy's round, started now
    ASSERT_FALSE(ai->isHeroRound);
    ai->beginRound();  // and another start at once
    EXPECT_EQ(ai->megaForceNextTurnCounter, ai->megaForceNextTurnCounterMax - 30)
        << "the refused start arms the watchdog";
    const auto turns = ai->turnsPassed;
    world->stepFrames(30);
    EXPECT_EQ(ai->turnsPassed, turns);
    world->stepFrames(1);
    EXPECT_EQ(ai->turnsPassed, turns + 1);
    EXPECT_EQ(ai->watchdogFirings, 1);
    EXPECT_TRUE(ai->isHeroRound) << "the new turn goes to the side the refused round was for";
}

TEST_F(BattleAITest, ARoundShorterThanTheGapWaitsForIt) {
    begin("GOOD");
    ai->roundDelay = 0;
    ai->beginRound();  // the enemy's round, started now
    ASSERT_FALSE(ai->isHeroRound);
    const auto rounds = arena.roundsBegun;
    ai->activeGladiator->roundComplete.emit(true);
    world->stepFrames(28);
    EXPECT_EQ(arena.roundsBegun, rounds) << "the next round waits out the 30 frames";
    world->stepFrames(3);
    EXPECT_EQ(arena.roundsBegun, rounds + 1);
    EXPECT_TRUE(ai->isHeroRound) << "the next round is the other side's";
    EXPECT_EQ(ai->watchdogFirings, 0);
}

TEST_F(BattleAITest, SilentRoundIsCutByTheWatchdog) {
    begin("GOOD");
    const auto counter = ai->megaForceNextTurnCounter;
    world->stepFrames(static_cast<int>(400 - counter));
    EXPECT_EQ(ai->watchdogFirings, 0);
    EXPECT_EQ(ai->turnsPassed, 1);
    world->stepFrames(1);
    EXPECT_EQ(ai->watchdogFirings, 1);
    EXPECT_EQ(ai->turnsPassed, 2);

    // The player's command bar pauses it.
    arena.commandBarUp = true;
    world->stepFrames(1000);
    EXPECT_EQ(ai->watchdogFirings, 1);
}

TEST_F(BattleAITest, NextRoundWaitsForStillFighters) {
    begin("GOOD");
    enemy->velocity = Vector2D{5, 0};
    ai->activeGladiator->roundComplete.emit(true);
    world->stepFrames(60);
    EXPECT_EQ(arena.roundsBegun, 1) << "a moving fighter holds the next round";
    world->stepFrames(1);
    EXPECT_EQ(enemy->velocity.x, 0) << "after a second of motion the fighters are stopped";
    world->stepFrames(1);
    EXPECT_EQ(arena.roundsBegun, 2);
}

TEST_F(BattleAITest, CommandBarStillUpKeepsTheRoundWithThePlayer) {
    begin("GOOD");
    finishRound();
    ASSERT_FALSE(ai->isHeroRound);
    arena.commandBarUp = true;
    ai->activeGladiator->roundComplete.emit(true);
    world->stepFrames(40);
    EXPECT_TRUE(ai->isHeroRound);
    EXPECT_EQ(ai->activeGladiator, hero);
}

TEST_F(BattleAITest, BadStatusesHideTheCommandBar) {
    begin("GOOD");
    EXPECT_FALSE(ai->checkForBadStatuses());
    for (auto kind : {TomeOfStatusEffects::statusEffectTypes::CONFUSED, TomeOfStatusEffects::statusEffectTypes::STUNNED}) {
        SCOPED_TRACE(std::string(kind));
        hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
        bear(*hero->myGladiatorObject, kind);
        EXPECT_TRUE(ai->checkForBadStatuses());
    }
}

TEST_F(BattleAITest, FightersFaceEachOther) {
    hero->setPosition({1000, 620});
    enemy->setPosition({200, 620});
    ai->gladiatorsFaceEachOther();
    EXPECT_TRUE(hero->myGladiatorObject->facingLeft());
    EXPECT_FALSE(enemy->myGladiatorObject->facingLeft());
    EXPECT_EQ(ai->activeGladiator, hero);
}

}  // namespace game::test
