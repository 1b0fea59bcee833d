// The versus screen of an online duel: READY waits for the other player (the server is told
// once), the ready lamp lights on the server's word, "allready" ends the screen, EXIT tells the
// server the fight is off, and the start checks refuse a fight whose opponent carries no weapon
// or breaks the fair-play rules, naming who.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleIntroScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/tomes/GameModes.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using game::BattleIntroScene;

// Runs the versus screen against a real, armed opponent with no server behind it. SetUp turns the
// first NPC gladiator into a remote player, and open() then brings up the scene and lets it settle
// before a test looks at it. Server messages are handed straight to JEXServerUtils as JSON text,
// so a test decides what arrives and when, even before the screen exists. Results are read from
// the scene, the node tree, the log and the gladiators' records.
class VersusOnlineFlow : public ::testing::Test {
protected:
    void SetUp() override {
        game = &harness::startCampaignDayWithOpponents(world);
        game->myGladiatorObject->uniqueID = "hero-1";
        game->enemyGladiatorObject = (*game->npcGladiatorsData)[0];
        game->enemyGladiatorObject->uniqueID = "rival-7";
        game->enemyGladiatorObject->characterName = "Cassia";
        game->enemyGladiatorObject->isBot = false;
        game->enemyGladiatorObject->isMultiplayerEnemy = true;
        // An unarmed opponent would bring up the refusal box, so the tests that expect a normal
        // start need a weapon here.
        if (!game->enemyGladiatorObject->myInventory->hasAnyWeaponEquipped()) game->enemyGladiatorObject->addStartingWeapon();
        game->arenaName = "ARENA_CLIFFS_OF_CARNAGE";
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    }
    void TearDown() override {
        // The ready flag and the game mode sit in single instances outside this fixture, and SetUp
        // does not clear the flag. Left set, it could light the lamp in a later test.
        game::JEXServerUtils::get().opponentReady = false;
        game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    }
    bool lampLit() {
        engine::Node* fg = world.tree().getRoot().findChild("EnemyReadyFG");
        // Asks for visibility through the whole tree, because a lamp node that exists but is
        // hidden, itself or by a parent, counts as unlit.
        return fg != nullptr && fg->isVisibleInTree();
    }

    BattleIntroScene* open() {
        // Gives null when the scene that opened is of another type, so callers assert on the
        // result before using it.
        auto* scene = dynamic_cast<BattleIntroScene*>(world.openScene(game::SceneNames::BATTLE_INTRO_SCENE));
        // 360 frames, six seconds at 60 a second, take the screen past its opening.
        if (scene != nullptr) world.stepFrames(60 * 6);
        return scene;
    }
    game::JEXConfirmationBox* box() {
        return dynamic_cast<game::JEXConfirmationBox*>(world.tree().getRoot().findChild("JEXConfirmationBox"));
    }

    harness::GameWorld world;
    // Borrowed from the campaign setup; valid only after SetUp has run.
    game::GameData* game = nullptr;
};

TEST_F(VersusOnlineFlow, ReadyWaitsForTheOtherPlayerAndAllReadyOpensTheArena) {
    BattleIntroScene* versus = open();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(box(), nullptr) << "two armed, fair records: no refusal";
    ASSERT_TRUE(versus->readyButton()->isVisibleInTree());
    // The capture has to stand before the press, or the failed send would go unseen.
    engine::LogCapture log;
    versus->onButtonPressed(nullptr, std::string(BattleIntroScene::BTN_TO_BATTLE), {});
    EXPECT_TRUE(versus->readyButton()->isDisabled());
    EXPECT_TRUE(log.contains("error sending data")) << "\"readypressed\" went to the (absent) server";
    EXPECT_FALSE(versus->endIntroAlready) << "against a person READY alone opens nothing";

    auto& client = game::JEXServerUtils::get();
    // READY was pressed above, yet this message alone must only light the lamp; the screen ends on
    // "allready".
    client.handleMessageText(R"({"type":"opponentreadypressed","data":{}})");
    EXPECT_TRUE(world.playedSound("harrowind_clink")) << "the opponent's lamp lit";
    const engine::Json rolls = {{"diceRoll", 44}, {"diceRoll2", 61}, {"primaryAction", 3}, {"secondaryAction", 5}};
    client.handleMessageText(engine::Json{{"type", "allready"},
                                          {"data",
                                           {{"dicerolls", {{"mydiceroll", 14}, {"enemydiceroll", 9}, {"advantage", false}}},
                                            {"newwinandlossdata", {{"fightsWon", 7}, {"fightsLost", 2}}},
                                            {"commondiceroll", 37.0},
                                            {"hglad", rolls},
                                            {"eglad", rolls}}}}
                                 .dump());
    EXPECT_TRUE(versus->endIntroAlready);
    EXPECT_EQ(client.mydiceroll, 14);
    EXPECT_EQ(client.enemydiceroll, 9);
    EXPECT_EQ(client.rollAdvantage, false);
    EXPECT_EQ(game->myGladiatorObject->fightsWon, 7);
    EXPECT_EQ(game->myGladiatorObject->fightsLost, 2);
}

// The other machine reached its versus screen first and pressed READY before this one's opened.
TEST_F(VersusOnlineFlow, AReadyThatCameBeforeTheScreenLightsTheLampWhenItOpens) {
    game::JEXServerUtils::get().handleMessageText(R"({"type":"opponentreadypressed","data":{}})");
    BattleIntroScene* versus = open();
    ASSERT_NE(versus, nullptr);
    EXPECT_TRUE(lampLit());
    EXPECT_TRUE(world.playedSound("harrowind_clink"));
}

TEST_F(VersusOnlineFlow, AnOpponentWithoutAWeaponOrBreakingTheRulesIsRefusedByName) {
    // Each row breaks one rule only, so the text shown proves which check refused the fight.
    struct Row {
        bool unarmed;
        bool cheating;
        std::string text;
        const char* why;
    } rows[] = {
        {true, false, engine::tr("NO_WEAPON_EQUIPPED") + " : Cassia\n" + engine::tr("BATTLE_IS_NOT_HAPPENING_2"), "no weapon"},
        {false, true, engine::format(engine::tr("GLADIATOR_BANNED"), {"Cassia"}), "the fair-play test"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        if (r.unarmed) {
            // Called with both flag values, so that no weapon stays equipped on either.
            game->enemyGladiatorObject->myInventory->unequipWeapon(false);
            game->enemyGladiatorObject->myInventory->unequipWeapon(true);
        }
        // Set on every pass: 100 keeps the unarmed row within the fair-play rules, while 6000000
        // breaks them.
        game->enemyGladiatorObject->gold = r.cheating ? 6000000 : 100;
        BattleIntroScene* versus = open();
        ASSERT_NE(versus, nullptr);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->getMainLabel()->getText(), r.text);
        EXPECT_TRUE(versus->syncWarningShown);
        world.stepFrames(20);
        ASSERT_TRUE(world.pressButton("ButtonYes"));
        world.stepFrames(200);
        EXPECT_EQ(world.currentSceneName(), game::SceneNames::MULTIPLAYER_LOBBY_SCENE) << "the box's button leads out";
        // The same opponent serves the next row, which must be armed to reach the fair-play
        // refusal.
        if (r.unarmed) game->enemyGladiatorObject->addStartingWeapon();
    }
}

}  // namespace
