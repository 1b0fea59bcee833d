// A fight against the room's computer gladiator from the lobby: the room is left, the bot of
// this visit is the opponent, the favourite arena is the field, and the battle runs by
// single-player rules (the computer decides the bot's rounds, standard rules, the solo choice
// to spare or slay, nothing relayed through the server) while the game stays multiplayer; the
// end comes back to the lobby with one fight fewer until the shops restock.

#include "support/LobbyWorld.h"
#include "game/battle/DamageIntake.h"

#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/SkillSystem.h"
#include "game/panels/D20Dice.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfSkills.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyBotFight, TheRoomsBotIsFoughtBySoloRulesAndTheRoadLeadsBack) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    harness::LobbyWorld w;
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.enterFirstRoom(server));
    game::GameData& g = *w.game;
    ASSERT_TRUE(g.npcGladiatorsData && g.npcGladiatorsData->size() == 1);
    const std::shared_ptr<game::GladiatorObject> bot = (*g.npcGladiatorsData)[0];
    ASSERT_EQ(w.rows().back()->gladiator.uniqueID, bot->uniqueID);
    EXPECT_EQ(bot->characterLevel, g.myGladiatorObject->characterLevel - 1) << "one level below the hero";
    const int fightsUntilRestock = g.MPFightsUntilRestock;
    const std::string favourite = g.arenaData.arenaName;

    // The bot row's fight button: the room is left and the arena opens without a versus screen.
    ASSERT_TRUE(w.world.pressButton("ButtonAction"));
    ASSERT_TRUE(w.framesUntil([&] { return server.received("leaveroom") == 1; }));
    ASSERT_TRUE(w.framesUntil([&] { return w.world.currentSceneName() == game::SceneNames::ARENA_SCENE; }));
    auto* arena = dynamic_cast<game::ArenaScene*>(w.world.tree().getCurrentScene());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(g.enemyGladiatorObject, bot);
    EXPECT_TRUE(bot->isBot);
    EXPECT_FALSE(bot->isMultiplayerEnemy);
    EXPECT_EQ(g.arenaName, favourite);
    EXPECT_TRUE(game::GameModes::get().isMultiplayer()) << "the mode stays multiplayer";
    EXPECT_TRUE(arena->botFight);
    EXPECT_FALSE(arena->checkIsMultiplayer()) << "the battle's multiplayer branches are off";
    EXPECT_EQ(g.dailyArenaRules, std::vector<std::string>{std::string(game::ArenaRules::arenaRules::RULE_STANDARD)});

    // The first turn by the local d20, then one round each: the computer plays the bot.
    w.world.advanceSeconds(1.0);
    ASSERT_TRUE(w.world.pressButton(game::D20Dice::BUTTON_ROLL));
    // A player of iron health, so the bot's round cannot end the battle.
    game::GladiatorObject& hero = *g.myGladiatorObject;
    hero.baseVitality = 5000;
    hero.updateGladiatorStats();
    hero.currentHealth = hero.maxHealth;
    game::BattleAI* ai = arena->getBattleAI();
    ASSERT_NE(ai, nullptr);
    auto heroRound = [&] {
        return ai->battleInProgress && ai->isHeroRound && ai->activeGladiator == arena->heroGladiator &&
               !ai->processingRound;
    };
    ASSERT_TRUE(w.framesUntil(heroRound));
    const auto rest = g.myGladiatorObject->mySkills->getSkill(game::TomeOfSkills::REST);
    ASSERT_NE(rest, nullptr);
    arena->battleButtonPressed(rest);
    ASSERT_TRUE(w.framesUntil([&] { return ai->activeGladiator == arena->enemyGladiator; }));
    ASSERT_TRUE(w.framesUntil(heroRound)) << "the bot's round was played here, by the computer";
    ASSERT_FALSE(arena->battleIsOver);

    // The bot falls: the solo choice to spare or slay, then the way back to the lobby.
    arena->enemyGladiator->myGladiatorObject->currentHealth = 0;
    game::routines::checkForDeath(*arena->enemyGladiator, false);
    ASSERT_TRUE(arena->battleIsOver);
    ASSERT_TRUE(w.framesUntil([&] { return arena->getSpareOrKillPanel() != nullptr; }));
    EXPECT_FALSE(arena->getSpareOrKillPanel()->isMultiplayer) << "nothing waits for a server's relay";
    ASSERT_TRUE(w.world.pressButton(game::SpareOrKillPanel::BUTTON_SPARE));
    ASSERT_TRUE(w.framesUntil([&] { return arena->exitButtonsShown; }));
    w.world.advanceSeconds(0.5);
    ASSERT_TRUE(w.world.pressButton(game::ArenaScene::BTN_EXIT));
    ASSERT_TRUE(w.framesUntil([&] { return w.world.currentSceneName() == game::SceneNames::MULTIPLAYER_LOBBY_SCENE; }));
    EXPECT_EQ(g.MPFightsUntilRestock, fightsUntilRestock - 1);
    EXPECT_EQ(server.received("broadcastbattleaction"), 0u) << "a bot fight relays no action";
    EXPECT_EQ(server.received("gladiatorRoundComplete"), 0u);
}

}  // namespace
