// The arena's side of an online battle with no other machine behind it: the fair-play test
// and the 1,600-frame watchdog making the local player the winner, the other player's actions
// dropped in the local round and held between rounds, and a relayed jump's speed held to the
// game's own.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfSkills.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using S = game::TomeOfSkills::skills;

class OnlineArenaFlow : public ::testing::Test {
protected:
    // An online battle whose first round goes to the player when `playerFirst`.
    game::ArenaScene* open(bool playerFirst, bool cheatingOpponent = false) {
        game::GameData& g = harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS);
        g.myGladiatorObject->uniqueID = "hero-1";
        g.enemyGladiatorObject->uniqueID = "rival-7";
        g.enemyGladiatorObject->isMultiplayerEnemy = true;
        if (cheatingOpponent) g.enemyGladiatorObject->gold = 6000000;
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        auto& server = game::JEXServerUtils::get();
        const engine::Json rolls = {{"diceRoll", 44}, {"diceRoll2", 61}, {"primaryAction", 3}, {"secondaryAction", 5}};
        server.firstturnrolldata = engine::Json{{"commondiceroll", 58}, {"hglad", rolls}, {"eglad", rolls}};
        server.mydiceroll = playerFirst ? 15 : 4;
        server.enemydiceroll = playerFirst ? 6 : 17;
        server.rollAdvantage = playerFirst;
        auto* arena = dynamic_cast<game::ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
        if (arena == nullptr) return nullptr;
        for (int i = 0; i < 60 * 8 && !(arena->battleAI && arena->battleAI->battleInProgress); ++i) world.stepFrames(1);
        return arena;
    }

    harness::GameWorld world;
};

TEST_F(OnlineArenaFlow, AnOpponentFailingTheFairPlayTestLosesAtTheFirstRound) {
    game::ArenaScene* arena = open(false, true);
    ASSERT_NE(arena, nullptr);
    // The round begins a fifth of a second after the dice.
    world.stepFrames(20);
    EXPECT_TRUE(arena->battleAI->forceVictory);
    EXPECT_TRUE(arena->battleIsOver);
    EXPECT_EQ(arena->winner, arena->heroGladiator);
}

TEST_F(OnlineArenaFlow, ASilentOpponentLosesAfterSixteenHundredFrames) {
    game::ArenaScene* arena = open(false);
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->battleAI->battleInProgress);
    auto& ai = *arena->battleAI;
    for (int i = 0; i < 3000 && ai.forceVCounter < 1599; ++i) world.stepFrames(1);
    ASSERT_EQ(ai.forceVCounter, 1599);
    EXPECT_FALSE(ai.forceVictory);
    world.stepFrames(1);
    EXPECT_TRUE(ai.forceVictory);
    EXPECT_EQ(arena->winner, arena->heroGladiator);
    EXPECT_TRUE(arena->enemyGladiator->fledBattle);
}

TEST_F(OnlineArenaFlow, RelayedActionsAreDroppedInTheOwnRoundAndTheirJumpSpeedIsHeld) {
    game::ArenaScene* arena = open(true);
    ASSERT_NE(arena, nullptr);
    for (int i = 0; i < 600 && !arena->buttonsShowing(); ++i) world.stepFrames(1);
    ASSERT_TRUE(arena->buttonsShowing());
    EXPECT_FALSE(arena->doMultiplayerTurn(S::ATTACK_QUICK, nullptr)) << "the echo of one's own action";

    // Between rounds the other player's action waits for its round.
    arena->battleAI->betweenRounds = true;
    EXPECT_TRUE(arena->doMultiplayerTurn(S::WALK_FORWARD, nullptr));
    EXPECT_EQ(arena->pendingRelays.size(), 1u);
    arena->battleAI->betweenRounds = false;

    // The opponent's round: an unknown skill is refused, a jump's speed held to the game's.
    arena->heroGladiator->isActiveGladiator = false;
    arena->enemyGladiator->isActiveGladiator = true;
    engine::LogCapture log;
    EXPECT_FALSE(arena->doMultiplayerTurn(99999, nullptr));
    EXPECT_TRUE(log.contains("skill 99999 is not known"));
    EXPECT_TRUE(arena->doMultiplayerTurn(S::JUMP, engine::Json::array({"(0.5, -0.9)", 1e12})));
    EXPECT_TRUE(log.contains("held to 2200"));
}

}  // namespace

namespace {

TEST_F(OnlineArenaFlow, HecklesArePlayedForTheOpponentOnlyAndCoolDownForThreeTurns) {
    game::ArenaScene* arena = open(true);
    ASSERT_NE(arena, nullptr);
    for (int i = 0; i < 600 && !arena->buttonsShowing(); ++i) world.stepFrames(1);
    // Both stand at rest, so a heckle plays in full.
    arena->heroGladiator->doIdle();
    arena->enemyGladiator->doIdle();
    world.stepFrames(2);
    world.clearSounds();
    arena->doHeckled("hero-1", 1);
    world.stepFrames(2);
    EXPECT_FALSE(world.playedSound("Chickens")) << "the server's echo of the own heckle";
    arena->doHeckled("rival-7", 1);
    world.stepFrames(2);
    EXPECT_TRUE(world.playedSound("Chickens"));
    arena->doSendHeckle();
    EXPECT_EQ(arena->battleAI->heckleCoolDown, 3);
}

}  // namespace
