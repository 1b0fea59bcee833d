#include "support/LobbyStage.h"
#include "support/LobbyWorld.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace {

// The lobby against the tests' server: the realm list once connected, then inside the room
// with the player first and the room's computer gladiator below.
using LobbyScreenshot = harness::LobbyStage;

TEST_F(LobbyScreenshot, RealmsAndRoom) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_TRUE(openConnectedLobby(server));
    shot("lobby.png");
    auto* lobby = enterRoom();
    ASSERT_NE(lobby, nullptr);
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
    ASSERT_TRUE(openConnectedLobby(server));
    press("ButtonLeaderboards");
    ASSERT_TRUE(framesUntil([&] { return app_.tree().getRoot().findChild("RankPanel") != nullptr; }));
    frames(30);
    shot("leaderboard.png");
}

}  // namespace
