// The arena of an online duel, as the player whose turn it is sees it: the first round won on
// the server's dice, the command bar with the move-time bar of online play, the other player's
// gladiator opposite.

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"

#include "support/ArenaFlowFixture.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

namespace {

using OnlineDuelScreenshot = harness::ArenaStage;

TEST_F(OnlineDuelScreenshot, ThePlayersRound) {
    game::GameData& g = harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS);
    g.myGladiatorObject->characterName = "Aurelia";
    g.myGladiatorObject->uniqueID = "hero-1";
    g.enemyGladiatorObject->characterName = "Cassia Ironveil";
    g.enemyGladiatorObject->uniqueID = "rival-7";
    g.enemyGladiatorObject->isMultiplayerEnemy = true;
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    auto& server = game::JEXServerUtils::get();
    const engine::Json rolls = {{"diceRoll", 44}, {"diceRoll2", 61}, {"primaryAction", 3}, {"secondaryAction", 5}};
    server.firstturnrolldata = engine::Json{{"commondiceroll", 58}, {"hglad", rolls}, {"eglad", rolls}};
    server.mydiceroll = 15;
    server.enemydiceroll = 6;
    server.rollAdvantage = true;
    open(game::SceneNames::ARENA_SCENE);
    auto* arena = dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->checkIsMultiplayer());
    for (int i = 0; i < 60 * 8 && !arena->buttonsShowing(); ++i) frames(1);
    ASSERT_TRUE(arena->buttonsShowing()) << "the server's dice gave the player the first round";
    EXPECT_EQ(arena->battleAI->commonRoll, 58);
    frames(30);
    shot("online_duel.png");
}

}  // namespace
