#include "BattleTestWorld.h"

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
    hero->doRoundComplete();
    hero->doRoundComplete("again");
    world->stepFrames(11);
    EXPECT_TRUE(reports.empty()) << "the report waits 0.2 s";
    world->stepFrames(2);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports.front());
    hero->doRoundComplete();
    world->stepFrames(30);
    EXPECT_EQ(reports.size(), 1U) << "a completed round stays completed until the next round start";

    hero->doBeginRound(true, enemy);
    world->stepFrames(1);
    hero->doRoundComplete();
    world->stepFrames(30);
    EXPECT_EQ(reports.size(), 2U);
}

TEST_F(RoundCompleteTest, SmallSpiritChangesAddUpUntilTheySettle) {
    auto& g = *hero->myGladiatorObject;
    g.currentSpirit = 0;
    hero->tallyUpSpirit(9);
    ASSERT_TRUE(hero->checkSpiritEffects().has_value());
    EXPECT_EQ(g.currentSpirit, 0) << "9 of 100 is below a tenth";
    EXPECT_EQ(hero->tempSpiritAmt, 9);
    hero->tallyUpSpirit(3);
    const auto settled = hero->checkSpiritEffects();
    ASSERT_TRUE(settled.has_value());
    EXPECT_GT(g.currentSpirit, 0);
    EXPECT_EQ(hero->tempSpiritAmt, 0);
    EXPECT_DOUBLE_EQ(settled->second, 0.33);
}

TEST_F(RoundCompleteTest, ProjectileInFlightHoldsTheReport) {
    hero->didProjectileAttack = true;
    hero->doRoundComplete();
    world->stepFrames(60);
    EXPECT_TRUE(reports.empty());
    // The landing clears the mark and its resolution ends the round.
    hero->doProjectileAttackComplete();
    hero->roundCompleteFlag = false;
    hero->doRoundComplete();
    world->stepFrames(13);
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(RoundCompleteTest, DiceOnScreenHoldTheCompletion) {
    arena.rollingDice = true;
    hero->doRoundComplete();
    world->stepFrames(60);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(hero->processingRoundComplete) << "the dice's verdict finishes it";
}

}  // namespace game::test
