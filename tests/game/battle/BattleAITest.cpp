/*
 * Plays battles through BattleAI against an arena that records what it is asked to do, and checks
 * who acts, when the next round starts and what ends a battle. A round ends when a fighter emits
 * roundComplete; the first report is accepted, and after a delay the other side's round begins.
 * Two rounds make a turn, and turn starts drive the time limit and the heckle cooldown. A watchdog
 * counts frames and forces a new turn when no round follows in time. The AI acts as frames pass,
 * so the tests step the world between a report and its result.
 */
#include "BattleTestWorld.h"

#include "game/battle/RoundFlow.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game::test {

using BattleAITest = BattleTestWorld;

TEST_F(BattleAITest, FirstTurnResultChoosesTheFirstRound) {
    struct Case {
        std::string result;
        bool heroFirst;
    };
    // Each row rebuilds the fixture by hand to get an untouched battle; the framework's own
    // TearDown then cleans up after the last one.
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
        // The count rises when a turn starts, not when it ends: it is 1 in the first and second
        // rounds and becomes 2 with the third.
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
    // All three reports arrive before a frame is stepped. The first sets processingRound, and the
    // others must change nothing while it is set. The flag passed along tells whether the reporter
    // was the active fighter.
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
    // Ending the battle twice must reach the arena once, as more than one cause can end the same
    // fight.
    ai->doBattleOver(hero, enemy);
    ai->doBattleOver(hero, enemy);
    EXPECT_EQ(arena.battlesOver, 1);
    hero->roundComplete.emit(true);
    EXPECT_FALSE(ai->processingRound);
    // 500 frames is more than the 400 the watchdog counts, so one that was still running would
    // have started a round.
    world->stepFrames(500);
    EXPECT_EQ(arena.roundsBegun, 1) << "no watchdog after the battle";
}

TEST_F(BattleAITest, TimeLimitEndsTheBattleWhenItsLastTurnIsOver) {
    ai->dayRules = {std::string(ArenaRules::arenaRules::RULE_TIME_LIMIT_10)};
    begin("GOOD");
    // A limit of 10 is stored as 11 turns, and the start of the first turn has already used one of
    // them.
    EXPECT_EQ(ai->turnsRemaining, 10);
    // The battle opens in turn 1 and two finished rounds start another, so 22 rounds lead to 22 /
    // 2 + 1 = 12, the turn whose start ends the fight. The loop also stops as soon as a death is
    // recorded.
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
    // The number of turns is one more than the rule says, so 15 becomes 16. In both rows with two
    // rules the one listed later sets the limit, whether it is longer, as 20 after 10, or shorter,
    // as 10 after 15.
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
        // A row without a limit stops here, since there is no value on either side to read.
        if (!limit) continue;
        EXPECT_EQ(limit->turns, *c.turns);
        EXPECT_EQ(limit->deathType, c.death);
    }
}

TEST_F(BattleAITest, RoundTooSoonIsRefusedAndTheWatchdogStartsATurn) {
    begin("GOOD");
    // With no delay between rounds, what holds back a start is the minimum gap alone.
    ai->roundDelay = 0;
    ai->beginRound();  // the enemy's round, started now
    ASSERT_FALSE(ai->isHeroRound);
    ai->beginRound();  // and another start at once
    // Only 30 counts are left before the maximum. The watchdog fires when the counter goes past
    // it, so 30 frames change nothing and the 31st starts the turn.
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
    // The two steps, 28 and then 3 frames, enclose the 30-frame gap. No watchdog firing at the end
    // shows that the round started in the normal way and was not forced after a refusal.
    world->stepFrames(28);
    EXPECT_EQ(arena.roundsBegun, rounds) << "the next round waits out the 30 frames";
    world->stepFrames(3);
    EXPECT_EQ(arena.roundsBegun, rounds + 1);
    EXPECT_TRUE(ai->isHeroRound) << "the next round is the other side's";
    EXPECT_EQ(ai->watchdogFirings, 0);
}

// The watchdog cuts a round whose completion is still on its way: the late report must not end
// the player's new round, which waits for the player's command and ends with it.
TEST_F(BattleAITest, AReportTheWatchdogOutranLeavesTheNextRoundToItsFighter) {
    begin("BAD");
    ASSERT_FALSE(ai->isHeroRound);
    ai->roundDelay = 0;
    // The report is now under way but has not arrived, as no frame has been stepped. Calling
    // doPrepareNextTurn by hand takes the watchdog's place and moves the battle on before it does.
    routines::doRoundComplete(*enemy);
    ai->doPrepareNextTurn(true);
    ASSERT_TRUE(ai->isHeroRound);
    arena.commandBarUp = true;
    const auto rounds = arena.roundsBegun;
    const auto turns = ai->turnsPassed;
    // A full second is enough for the late report to arrive. If it were accepted, a round would
    // begin or processingRound would be set.
    world->stepFrames(60);
    EXPECT_EQ(arena.roundsBegun, rounds) << "no round starts while the player chooses";
    EXPECT_FALSE(ai->processingRound);

    arena.commandBarUp = false;
    routines::doRoundComplete(*hero);
    world->stepFrames(40);
    EXPECT_TRUE(ai->heroRoundComplete) << "the player's command completed the player's round";
    EXPECT_EQ(arena.roundsBegun, rounds + 1);
    EXPECT_FALSE(ai->isHeroRound) << "the enemy's round follows";
    // The enemy's round is the second of the same turn, so the count must not rise.
    EXPECT_EQ(ai->turnsPassed, turns);
}

TEST_F(BattleAITest, SilentRoundIsCutByTheWatchdog) {
    begin("GOOD");
    const auto counter = ai->megaForceNextTurnCounter;
    // The counter may already have moved during begin, so its value is subtracted: from 5 it takes
    // 395 frames to reach 400. Reaching 400 is still allowed, and the next frame fires.
    world->stepFrames(static_cast<int>(400 - counter));
    EXPECT_EQ(ai->watchdogFirings, 0);
    EXPECT_EQ(ai->turnsPassed, 1);
    world->stepFrames(1);
    EXPECT_EQ(ai->watchdogFirings, 1);
    EXPECT_EQ(ai->turnsPassed, 2);

    // The player's command bar pauses it.
    arena.commandBarUp = true;
    // Far more than the 400 frames that would fire the watchdog again if it went on counting.
    world->stepFrames(1000);
    EXPECT_EQ(ai->watchdogFirings, 1);
}

TEST_F(BattleAITest, NextRoundWaitsForStillFighters) {
    begin("GOOD");
    // Any speed counts as motion here. The report is accepted, but the start waits until the
    // fighters are still, for at most 60 frames. The 61st frame stops them and the 62nd begins the
    // round.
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
        // Cleared so that each status has to hide the bar alone; otherwise the second pass would
        // succeed because of the first status.
        hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
        bear(*hero->myGladiatorObject, kind);
        EXPECT_TRUE(ai->checkForBadStatuses());
    }
}

TEST_F(BattleAITest, FightersFaceEachOther) {
    // The hero stands to the right of the enemy, so he has to face left and the enemy right.
    // Turning them must not change whose round it is.
    hero->setPosition({1000, 620});
    enemy->setPosition({200, 620});
    ai->gladiatorsFaceEachOther();
    EXPECT_TRUE(hero->myGladiatorObject->facingLeft());
    EXPECT_FALSE(enemy->myGladiatorObject->facingLeft());
    EXPECT_EQ(ai->activeGladiator, hero);
}

TEST_F(BattleAITest, ChampionBattlesHaveNoTimeLimit) {
    GameData* game = GlobalVars::get().gameData.get();
    ASSERT_NE(game, nullptr);
    // Set before the battle begins, with a rule in place that would otherwise end the fight at the
    // start of turn 12.
    game->battleType = GameData::LOCAL_CHAMPION_BATTLE;
    ai->dayRules = {std::string(ArenaRules::arenaRules::RULE_TIME_LIMIT_10)};
    begin("GOOD");
    // 26 finished rounds lead to turn 26 / 2 + 1 = 14, two turns past the point where the limit
    // would have struck.
    for (int round = 0; round < 26; ++round) finishRound();
    EXPECT_TRUE(arena.specialDeaths.empty());
    EXPECT_TRUE(ai->battleInProgress);
    EXPECT_EQ(ai->turnsPassed, 14) << "the twelfth turn and those after it are fought";
    // The game data is reached through a global, so the battle type is put back for whatever uses
    // it next.
    game->battleType = GameData::NO_BATTLE;
}

TEST_F(BattleAITest, WatchdogPausesWhileThePlayerChoosesOrTheDiceRoll) {
    struct Case {
        const char* what;
        // A pointer to a member lets one loop switch a different arena flag in each row.
        bool RecordingArena::*flag;
    };
    const Case cases[] = {
        {"command bar", &RecordingArena::commandBarUp},
        {"jump swipe", &RecordingArena::swipeUp},
        {"dice", &RecordingArena::rollingDice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        begin("GOOD");
        const auto counted = ai->megaForceNextTurnCounter;
        // Brings the counter to exactly 390, ten short of the limit, so that a pause can be told
        // from a reset: after the pause, ten more frames must pass quietly and the eleventh must
        // fire.
        world->stepFrames(static_cast<int>(400 - counted - 10));
        arena.*c.flag = true;
        world->stepFrames(2000);
        EXPECT_EQ(ai->watchdogFirings, 0);
        EXPECT_EQ(ai->megaForceNextTurnCounter, 390) << "paused, not reset";
        arena.*c.flag = false;
        world->stepFrames(10);
        EXPECT_EQ(ai->watchdogFirings, 0);
        world->stepFrames(1);
        EXPECT_EQ(ai->watchdogFirings, 1) << "the 401st counted frame";
    }
}

TEST_F(BattleAITest, SwipedJumpsClimbAndSlowSwipesJumpAsStandard) {
    struct Case {
        Vector2D direction;
        double speed;
        bool facingLeft;
        Vector2D expectedDirection;
        double expectedSpeed;
        const char* why;
    };
    // Negative y points up. A climb weaker than -0.8 is raised to it, so -0.2 and 0.5 both become
    // -0.8, while x keeps its size and the vector is not scaled back to length one. Below a speed
    // of 750 the jump gets 750 and -0.8, which makes even a steep -0.95 flatter.
    const Case cases[] = {
        {{0.5, -0.9}, 1200, false, {0.5, -0.9}, 1200, "a steep fast swipe stays as it is"},
        {{0.5, -0.9}, 1200, true, {-0.5, -0.9}, 1200, "a fighter facing left swipes mirrored"},
        {{0.9, -0.2}, 1200, false, {0.9, -0.8}, 1200, "a flat swipe climbs at -0.8"},
        {{0.9, 0.5}, 1200, false, {0.9, -0.8}, 1200, "a downward swipe climbs at -0.8"},
        {{0.3, -0.95}, 749, false, {0.3, -0.8}, 750, "a slow swipe is a standard jump"},
        {{0.3, -0.95}, 750, false, {0.3, -0.95}, 750, "750 is not slow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto jump = BattleAI::jumpFromSwipe(c.direction, c.speed, c.facingLeft);
        EXPECT_DOUBLE_EQ(jump.direction.x, c.expectedDirection.x);
        EXPECT_DOUBLE_EQ(jump.direction.y, c.expectedDirection.y);
        EXPECT_DOUBLE_EQ(jump.speed, c.expectedSpeed);
    }
}

TEST_F(BattleAITest, CommandsGoToTheFighterAndThePlayersJumpToTheSwipe) {
    // The fighters need their arena and each other set before commands can be carried out in this
    // test.
    for (Gladiator* g : {hero, enemy}) g->arena = &arena;
    hero->myEnemyGladiator = enemy;
    enemy->myEnemyGladiator = hero;
    begin("GOOD");
    const auto skill = [this](std::int64_t id) { return hero->myGladiatorObject->mySkills->getSkill(id); };
    // An empty command must pass without a swipe or a log line; the checks below would count
    // either.
    ai->doAction(nullptr, hero);
    ai->doAction(skill(TomeOfSkills::JUMP), enemy);
    EXPECT_EQ(arena.swipeDetects, 0) << "only the player aims a jump by swiping";
    // The hero's jump only opens the swipe. The action waits for its direction, so the log has to
    // stay empty until REST is given, which is carried out at once.
    ai->doAction(skill(TomeOfSkills::JUMP), hero);
    EXPECT_EQ(arena.swipeDetects, 1);
    EXPECT_TRUE(arena.logged.empty()) << "no action yet";
    ai->doAction(skill(TomeOfSkills::REST), hero);
    ASSERT_EQ(arena.logged.size(), 1U);
    EXPECT_EQ(arena.logged[0].fighter, hero);
    EXPECT_EQ(arena.logged[0].skillID, TomeOfSkills::REST);
}

TEST_F(BattleAITest, CommandBarOnlyForAPlayerWhoMayAct) {
    begin("GOOD");
    ASSERT_EQ(ai->activeGladiator, hero);
    // Starting the battle may already have shown the bar, so the checks compare with this count
    // and not with zero.
    const int shown = arena.barsShown;
    ai->showBattleButtons();
    EXPECT_EQ(arena.barsShown, shown + 1);

    arena.rollingDice = true;
    ai->showBattleButtons();
    EXPECT_EQ(arena.barsShown, shown + 1) << "not while the dice roll";
    arena.rollingDice = false;

    hero->myGladiatorObject->currentHealth = 0;
    // For a dead player the call does more than skip the bar: it must ask the arena to hide it,
    // which is why the hidden count is taken just before.
    const int hidden = arena.barsHidden;
    ai->showBattleButtons();
    EXPECT_EQ(arena.barsShown, shown + 1) << "a dead player gets no command bar";
    EXPECT_EQ(arena.barsHidden, hidden + 1);
}

TEST_F(BattleAITest, HeckleCooldownAndPanelFollowTheTurnsAndRounds) {
    // Set before begin, because the start of the first turn already lowers it. The three turn
    // starts in this test take it from 2 to 1, to 0, and leave it there.
    ai->heckleCoolDown = 2;
    begin("GOOD");
    EXPECT_EQ(ai->heckleCoolDown, 1) << "lowered at the turn start";
    finishRound();
    finishRound();
    EXPECT_EQ(ai->turnsPassed, 2);
    EXPECT_EQ(ai->heckleCoolDown, 0);
    finishRound();
    finishRound();
    EXPECT_EQ(ai->heckleCoolDown, 0) << "never below 0";
    // One entry for each of the five rounds begun, the first by begin and four by finishRound. The
    // hero has the first, third and fifth, which are the ones without the panel.
    EXPECT_EQ(arena.hecklePanels, (std::vector<bool>{false, true, false, true, false}))
        << "the panel shows in the opponent's rounds";
}

}  // namespace game::test
