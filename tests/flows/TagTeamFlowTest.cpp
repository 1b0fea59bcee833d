// Tag-team battles on the real arena screen: each side's partner stands behind its fighter, a tag
// swaps the side's two records between ring and bench and ends the round 3.2 s after it starts,
// both of the player's gladiators fight, and a death brings the living partner in.

#include "game/battle/ArenaScene.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/BattleAI.h"
#include "game/battle/TagTeamMoves.h"
#include "game/panels/BattleButtons.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/TeamMatePanel.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using game::ArenaScene;
using game::Gladiator;
using game::GladiatorObject;
using game::GlobalVars;

// A first campaign day whose rule is tag team: the player and a partner against two of the day's
// opponents. The developer flag starts the battle with the player's round, without dice.
class TagTeamFlow : public ::testing::Test {
protected:
    void SetUp() override {
        harness::startCampaignDayWithOpponents(world);
        ASSERT_TRUE(g().npcGladiatorsData.has_value());
        main = g().myGladiatorObject;
        partner = (*g().npcGladiatorsData)[0];
        g().enemyGladiatorObject = (*g().npcGladiatorsData)[1];
        enemyPartner = (*g().npcGladiatorsData)[2];
        g().teamMateMyGladiatorObject = partner;
        g().teamMateEnemyGladiatorObject = enemyPartner;
        g().arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        g().dailyArenaRules = {"RULE_TAG_TEAM"};
        GlobalVars::get().zenMaster = true;
    }
    void TearDown() override { GlobalVars::get().zenMaster = false; }

    game::GameData& g() { return *GlobalVars::get().gameData; }

    ArenaScene* open() {
        auto* arena = dynamic_cast<ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        EXPECT_NE(arena, nullptr);
        return arena;
    }
    game::BattleButtons* bar(ArenaScene* arena) { return harness::commandBar(*arena); }
    game::CharacterMiniPanel* heroPanel(ArenaScene* arena) {
        return dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("CharacterMiniPanel"));
    }
    // Steps until the player's command bar is up (the player's next round); false after a minute.
    bool waitForPlayersRound(ArenaScene* arena) {
        for (int i = 0; i < 3600; ++i) {
            if (arena->buttonsShowing()) return true;
            if (arena->battleIsOver) return false;
            world.stepFrames(1);
        }
        return false;
    }

    harness::GameWorld world;
    std::shared_ptr<GladiatorObject> main, partner, enemyPartner;
};

TEST_F(TagTeamFlow, PartnersStandBehindTheirSidesAndFollowThem) {
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->isTagTeamBattle);
    Gladiator* hero = arena->heroGladiator;
    Gladiator* foe = arena->enemyGladiator;
    Gladiator* heroMate = arena->teamMateHeroGladiator;
    Gladiator* foeMate = arena->teamMateEnemyGladiator;
    ASSERT_TRUE(heroMate != nullptr && foeMate != nullptr);
    EXPECT_EQ(heroMate->myGladiatorObject, partner);
    EXPECT_EQ(foeMate->myGladiatorObject, enemyPartner);
    EXPECT_TRUE(partner->isPlayer) << "the player's partner is one of the player's side";
    EXPECT_TRUE(heroMate->isVisible());
    EXPECT_FLOAT_EQ(heroMate->getPosition().x, hero->getPosition().x - 250);
    EXPECT_FLOAT_EQ(heroMate->getPosition().y, hero->getPosition().y - 60);
    EXPECT_FLOAT_EQ(foeMate->getPosition().x, foe->getPosition().x + 250);
    EXPECT_EQ(hero->myTeamMateGladiator, heroMate);
    EXPECT_EQ(heroMate->myTeamMateGladiator, hero);
    EXPECT_EQ(foeMate->myEnemyGladiator, hero) << "each partner is linked against the other side's fighter";
    EXPECT_EQ(heroMate->myDamageSplat, hero->myDamageSplat) << "partners share their side's splats";

    // The opening re-binding marks the fighters in the ring and names the partners.
    ASSERT_TRUE(waitForPlayersRound(arena));
    EXPECT_TRUE(main->isTaggedIn);
    EXPECT_FALSE(partner->isTaggedIn);
    EXPECT_TRUE(g().enemyGladiatorObject->isTaggedIn);
    EXPECT_FALSE(enemyPartner->isTaggedIn);
    EXPECT_FALSE(heroMate->weaponNode && heroMate->weaponNode->isVisible()) << "the bench carries no weapon";
    game::TeamMatePanel* mate = heroPanel(arena)->getTeamMatePanel();
    EXPECT_TRUE(mate->isVisible());
    EXPECT_EQ(mate->getNameText()->getText(), partner->characterName);
    EXPECT_EQ(bar(arena)->getSwitchButton()->getText(), engine::tr("TAG_IN") + " " + partner->characterName);

    // A partner far from its fighter walks up behind it at the next round start.
    heroMate->setPosition({hero->getPosition().x - 900, heroMate->getPosition().y});
    arena->updateTeammates();
    world.advanceSeconds(4);
    const float gap = hero->getPosition().x - heroMate->getPosition().x;
    EXPECT_GE(gap, 220);
    EXPECT_LE(gap, 260);
    // One already near only turns to face it.
    const float before = heroMate->getPosition().x;
    arena->updateTeammates();
    world.advanceSeconds(2);
    EXPECT_FLOAT_EQ(heroMate->getPosition().x, before);
}

TEST_F(TagTeamFlow, APlayersTagSwapsThePartnersInAndBothCanFight) {
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(waitForPlayersRound(arena));
    // The opponent's blows may not end either of the player's gladiators in this test.
    for (const auto& g : {main, partner}) g->maxHealth = g->currentHealth = 1e6;
    Gladiator* hero = arena->heroGladiator;
    Gladiator* heroMate = arena->teamMateHeroGladiator;
    ASSERT_FALSE(hero->roundCompleteFlag);
    ASSERT_TRUE(world.pressButton("ButtonSwitch"));
    int framesToRoundEnd = 0;
    while (framesToRoundEnd < 400 && !hero->roundCompleteFlag) {
        world.stepFrames(1);
        ++framesToRoundEnd;
    }
    // 1.2 s + 0.5 s + 1.5 s: the end of the round is asked for 192 frames after the press.
    EXPECT_NEAR(framesToRoundEnd, 192, 2);
    EXPECT_EQ(hero->myGladiatorObject, partner) << "the front fighter now shows the partner";
    EXPECT_EQ(heroMate->myGladiatorObject, main);
    EXPECT_TRUE(partner->isTaggedIn);
    EXPECT_FALSE(main->isTaggedIn);
    EXPECT_EQ(heroPanel(arena)->getNameText()->getText(), partner->characterName);
    EXPECT_EQ(heroPanel(arena)->getTeamMatePanel()->getNameText()->getText(), main->characterName);
    EXPECT_EQ(bar(arena)->myGladiatorObject, partner) << "the bar offers the partner's skills";
    EXPECT_EQ(bar(arena)->getSwitchButton()->getText(), engine::tr("TAG_IN") + " " + main->characterName);

    // The partner fights: its next round's command moves it.
    ASSERT_TRUE(waitForPlayersRound(arena));
    world.advanceSeconds(0.3);
    const float x = hero->getPosition().x;
    ASSERT_TRUE(world.pressButton("WALK_FORWARD"));
    world.advanceSeconds(1.5);
    EXPECT_NE(hero->getPosition().x, x) << "the partner walked";
    EXPECT_EQ(hero->myGladiatorObject, partner);

    // A second tag brings the player's own gladiator back, and it fights again.
    ASSERT_TRUE(waitForPlayersRound(arena));
    world.advanceSeconds(0.3);
    ASSERT_TRUE(world.pressButton("ButtonSwitch"));
    world.advanceSeconds(3.4);
    EXPECT_EQ(hero->myGladiatorObject, main);
    EXPECT_TRUE(main->isTaggedIn);
    EXPECT_FALSE(partner->isTaggedIn);
    ASSERT_TRUE(waitForPlayersRound(arena));
    world.advanceSeconds(0.3);
    const float x2 = hero->getPosition().x;
    ASSERT_TRUE(world.pressButton("WALK_FORWARD"));
    world.advanceSeconds(1.5);
    EXPECT_NE(hero->getPosition().x, x2);
    EXPECT_FALSE(arena->battleIsOver);
}

TEST_F(TagTeamFlow, TheComputersTagSwapsItsRecordsWithoutTakingThePlayersRound) {
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(waitForPlayersRound(arena));
    const auto opponent = g().enemyGladiatorObject;
    arena->doTagInTeamMate(false, true, false, false);
    world.advanceSeconds(4);
    EXPECT_EQ(arena->enemyGladiator->myGladiatorObject, enemyPartner);
    EXPECT_EQ(arena->teamMateEnemyGladiator->myGladiatorObject, opponent);
    EXPECT_TRUE(arena->buttonsShowing()) << "the player's round still waits for a command";
    EXPECT_TRUE(arena->getBattleAI()->isHeroRound);
}

TEST_F(TagTeamFlow, ADeathBringsTheLivingPartnerIntoTheRing) {
    ArenaScene* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(waitForPlayersRound(arena));
    // Only the death the test brings may end a gladiator: the opponent's blows may not fell the partner.
    partner->maxHealth = partner->currentHealth = 1e6;
    Gladiator* hero = arena->heroGladiator;
    Gladiator* heroMate = arena->teamMateHeroGladiator;
    // The player rests; the gladiator falls during the opponent's round.
    world.advanceSeconds(0.3);
    ASSERT_TRUE(world.pressButton("REST"));
    for (int i = 0; i < 1200 && arena->getBattleAI()->isHeroRound; ++i) world.stepFrames(1);
    ASSERT_FALSE(arena->getBattleAI()->isHeroRound);
    main->doDeath();
    ASSERT_TRUE(game::routines::checkForDeath(*hero, false));
    world.advanceSeconds(1.2 + 1.2 + 0.1);
    EXPECT_EQ(hero->myGladiatorObject, partner) << "the partner is swapped in 2.4 s after the death";
    EXPECT_EQ(heroMate->myGladiatorObject, main);
    world.advanceSeconds(2);
    EXPECT_TRUE(hero->isVisible()) << "the living partner lands in the ring";
    EXPECT_FALSE(heroMate->isVisible()) << "the dead gladiator stays out of sight";
    EXPECT_FALSE(arena->battleIsOver) << "the side fights on";
    ASSERT_TRUE(waitForPlayersRound(arena)) << "the partner's rounds come";
    EXPECT_EQ(bar(arena)->myGladiatorObject, partner);
    EXPECT_FALSE(bar(arena)->getSwitchButton()->isVisible()) << "no tag back to a dead gladiator";
}

TEST(TagTeamWalk, TheFollowWalkTakesItsTimeFromTheFrontFightersDistance) {
    struct Case {
        double distance, expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 0.8, "never under 0.8 s"},
        {1200, 1.2, "a millisecond a pixel"},
        {9000, 3.5, "never over 3.5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(game::routines::teamMateWalkTime(c.distance, 0), c.expected);
        EXPECT_DOUBLE_EQ(game::routines::teamMateWalkTime(c.distance, 0.25), c.expected + 0.25);
    }
}

}  // namespace
