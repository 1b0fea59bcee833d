/*
 * Checks how doRoundComplete ends a fighter's round and when the roundComplete signal goes out. A
 * completion first latches the fighter and then waits; the signal's argument is stored in reports,
 * so the vector's size tells how many rounds were reported. A projectile in flight or rolling dice
 * hold the report back, while a settled spirit change or a reached end game lengthens its wait.
 * doBeginRound opens the fighter again and silences a completion still waiting from the old round.
 * Frame counts rest on 60 frames a second.
 */
#include "BattleTestWorld.h"

#include "game/battle/RoundFlow.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/TomeOfSkills.h"

#include <cmath>
#include <functional>

namespace game::test {

class RoundCompleteTest : public BattleTestWorld {
protected:
    void SetUp() override {
        BattleTestWorld::SetUp();
        // Fighters on their own, without the turn controller starting rounds.
        standOpposite(arena);
        hero->isActiveGladiator = true;
        hero->roundComplete.connect(hero, [this](bool active) { reports.push_back(active); });
    }
    std::vector<bool> reports;
};

TEST_F(RoundCompleteTest, OneCompletionAndOneReportPerRound) {
    routines::doRoundComplete(*hero);
    routines::doRoundComplete(*hero, "again");
    // 0.2 s are 12 frames: 11 are just too few and 13 are enough. The second call above must add
    // no report of its own.
    world->stepFrames(11);
    EXPECT_TRUE(reports.empty()) << "the report waits 0.2 s";
    world->stepFrames(2);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports.front());
    routines::doRoundComplete(*hero);
    world->stepFrames(30);
    EXPECT_EQ(reports.size(), 1U) << "a completed round stays completed until the next round start";

    routines::doBeginRound(*hero, true, enemy);
    // One frame lets the round start get past its status ticks, which wait an idle frame, before
    // the new round is completed.
    world->stepFrames(1);
    routines::doRoundComplete(*hero);
    world->stepFrames(30);
    EXPECT_EQ(reports.size(), 2U);
}

// A long round (a routine and a spirit cut-scene) can outlast the turn controller's watchdog,
// which then starts the next round while the completion still waits. Its late report would end
// that new round before its fighter has acted.
TEST_F(RoundCompleteTest, ACompletionOvertakenByTheNextRoundReportsNothing) {
    routines::doRoundComplete(*hero);
    // 5 of the 12 waiting frames pass, so the completion is still pending when the new round
    // begins.
    world->stepFrames(5);
    routines::doBeginRound(*hero, false, enemy);
    world->stepFrames(30);
    EXPECT_TRUE(reports.empty()) << "the plain completion's report";
    routines::endSpiritCutScene(*hero);
    world->stepFrames(30);
    EXPECT_TRUE(reports.empty()) << "a spirit cut-scene of the old round ending in the new one";

    // Without this last step the empty list could also mean that the fighter was stuck as
    // completed; a normal report rules that out.
    routines::doRoundComplete(*hero);
    world->stepFrames(30);
    EXPECT_EQ(reports.size(), 1U) << "the new round's own completion reports";
}

TEST_F(RoundCompleteTest, SmallSpiritChangesAddUpUntilTheySettle) {
    auto& g = *hero->myGladiatorObject;
    g.currentSpirit = 0;
    hero->tallyUpSpirit(9);
    // The returned optional holds a value whether or not anything settled, so the spirit and the
    // tally have to tell the two apart. 9 stays in the tally; 9 + 3 = 12 passes a tenth of 100,
    // goes into currentSpirit and empties the tally.
    ASSERT_TRUE(routines::checkSpiritEffects(*hero).has_value());
    EXPECT_EQ(g.currentSpirit, 0) << "9 of 100 is below a tenth";
    EXPECT_EQ(hero->tempSpiritAmt, 9);
    hero->tallyUpSpirit(3);
    const auto settled = routines::checkSpiritEffects(*hero);
    ASSERT_TRUE(settled.has_value());
    EXPECT_GT(g.currentSpirit, 0);
    EXPECT_EQ(hero->tempSpiritAmt, 0);
    // The second member is the extra wait in seconds, the same 0.33 that delays the report after a
    // settled change.
    EXPECT_DOUBLE_EQ(settled->second, 0.33);
}

TEST_F(RoundCompleteTest, ProjectileInFlightHoldsTheReport) {
    hero->didProjectileAttack = true;
    routines::doRoundComplete(*hero);
    world->stepFrames(60);
    EXPECT_TRUE(reports.empty());
    // The landing clears the mark and its resolution ends the round.
    hero->doProjectileAttackComplete();
    // The held completion has already latched this flag, so it must be cleared or the second call
    // would be ignored.
    hero->roundCompleteFlag = false;
    routines::doRoundComplete(*hero);
    world->stepFrames(13);
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(RoundCompleteTest, DiceOnScreenHoldTheCompletion) {
    arena.rollingDice = true;
    routines::doRoundComplete(*hero);
    world->stepFrames(60);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(hero->processingRoundComplete) << "the dice's verdict finishes it";
}

TEST_F(RoundCompleteTest, TheReportComesAfterItsWaits) {
    struct Case {
        // Runs after the world is rebuilt. The lambdas capture this and not the fighters, so hero
        // is read from the new world when the case runs.
        std::function<void()> setup;
        int frames;  // the report comes on the frame after this many
        bool settles;
        const char* why;
    };
    // Frames are seconds times 60, rounded up: 0.2 s is 12, 0.33 s adds 20 and 0.6 s adds 36. The
    // training-dummy row tallies 20, twice what settles in the second row, so the battle type is
    // what keeps its spirit at zero.
    const Case cases[] = {
        {[] {}, 12, false, "0.2 s when nothing is settled"},
        {[this] { hero->tallyUpSpirit(10); }, 32, true, "0.33 s more when a spirit change is settled"},
        {[] { RecordContext::game()->endGameReached = true; }, 48, false, "0.6 s more once the end game is reached"},
        {[this] { RecordContext::game()->battleType = GameData::TRAINING_DUMMY; hero->tallyUpSpirit(20); }, 12, false,
         "a training-dummy battle settles no spirit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Rebuilds the world inside one test, so that no latch, tally or pending wait carries
        // over. The fixture object itself lives on, so reports has to be cleared by hand.
        TearDown();
        SetUp();
        reports.clear();
        GameData* game = RecordContext::game();
        ASSERT_NE(game, nullptr);
        game->endGameReached = false;
        game->battleType = GameData::NO_BATTLE;
        hero->myGladiatorObject->currentSpirit = 0;
        c.setup();
        routines::doRoundComplete(*hero);
        world->stepFrames(c.frames - 1);
        EXPECT_TRUE(reports.empty());
        world->stepFrames(3);
        EXPECT_EQ(reports.size(), 1U);
        EXPECT_EQ(hero->myGladiatorObject->currentSpirit != 0, c.settles);
        game->endGameReached = false;
        game->battleType = GameData::NO_BATTLE;
    }
}

TEST_F(RoundCompleteTest, EachCompletionTicksTheCooldownsOnceAndPartsFightersTooClose) {
    auto& g = *hero->myGladiatorObject;
    g.addSkill(TomeOfSkills::BARBARIAN_STORM, true);
    g.mySkills->getSkill(TomeOfSkills::BARBARIAN_STORM)->cooldown = 3;
    g.potionCooldown = 2;
    hero->arcaneFuryThreshold = true;
    hero->setPosition({700, 620});
    enemy->setPosition({780, 620});
    routines::doRoundComplete(*hero);
    // If this second completion took effect, the cooldowns would end at 1 and 0 instead of 2 and
    // 1.
    routines::doRoundComplete(*hero);
    world->stepFrames(60);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(g.mySkills->getSkill(TomeOfSkills::BARBARIAN_STORM)->cooldown, 2);
    EXPECT_EQ(g.potionCooldown, 1);
    EXPECT_FALSE(hero->arcaneFuryThreshold);
    EXPECT_NEAR(std::abs(enemy->getPosition().x - hero->getPosition().x), ArenaServices::closeRange + 100, 1)
        << "80 apart: moved off to the close range plus 100";
}

}  // namespace game::test
