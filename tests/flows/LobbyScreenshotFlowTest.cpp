#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "support/CampaignFixture.h"
#include "support/LobbyWorld.h"
#include "support/RealTime.h"
#include "support/ScreenshotStage.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

#include <functional>

namespace {

// The lobby against the tests' server: the realm list once connected, then inside the room
// with the player first and the room's computer gladiator below.
class LobbyScreenshot : public harness::ScreenshotStage {
protected:
    bool framesUntil(const std::function<bool()>& done) {
        return harness::stepUntil([this] { frames(1); }, done);
    }
};

TEST_F(LobbyScreenshot, RealmsAndRoom) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    game::GameData& game = harness::beginArmedCampaign(7);
    game.myGladiatorObject->characterName = "Aurelia";
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars::get().serverAddress = server.address();
    game::GlobalVars::get().serverAddressGiven = true;
    open(game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
    ASSERT_TRUE(framesUntil([] { return game::JEXServerUtils::get().connectedToServer; }));
    frames(150);
    shot("lobby.png");
    press("ButtonInvis");
    auto* lobby = dynamic_cast<game::MultiplayerLobbyScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(framesUntil([&] { return lobby->lobbyMode == game::MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }));
    // A rival walks in and talks: once in the room's form, once with a forged name and markup.
    harness::RawPlayer rival("rival-7", "Cassia");
    ASSERT_TRUE(rival.logOn(server));
    ASSERT_TRUE(rival.join("THE_BADLANDS"));
    ASSERT_TRUE(framesUntil([&] { return lobby->numGladiatorsInRoom == 2; }));
    lobby->doSendBroadcast("Who dares to face me?");
    ASSERT_TRUE(rival.say("THE_BADLANDS", "[color=#FFFF99]Cassia :[/color] I do, and gladly!"));
    ASSERT_TRUE(rival.say("THE_BADLANDS", "[color=#FFFF99]Aurelia :[/color] [b]I yield[/b]"));
    ASSERT_TRUE(framesUntil([&] { return server.received("newchatmessage") == 3; }));
    frames(40);
    shot("lobby_room.png");
}

}  // namespace

namespace {

// The leaderboards' first page: the medal ranks on top, then every other rank banded.
TEST_F(LobbyScreenshot, Leaderboard) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}, .leaderboardRows = 129});
    game::GameData& game = harness::beginArmedCampaign(7);
    game.myGladiatorObject->characterName = "Aurelia";
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars::get().serverAddress = server.address();
    game::GlobalVars::get().serverAddressGiven = true;
    open(game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
    ASSERT_TRUE(framesUntil([] { return game::JEXServerUtils::get().connectedToServer; }));
    frames(150);
    press("ButtonLeaderboards");
    ASSERT_TRUE(framesUntil([&] { return app_.tree().getRoot().findChild("RankPanel") != nullptr; }));
    frames(30);
    shot("leaderboard.png");
}

}  // namespace
