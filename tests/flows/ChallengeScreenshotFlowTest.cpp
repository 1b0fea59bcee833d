#include "support/LobbyStage.h"

#include "engine/core/SceneTree.h"

namespace {

// The challenge box in the room, as a player challenged by another sees it.
using ChallengeScreenshot = harness::LobbyStage;

TEST_F(ChallengeScreenshot, ChallengedInTheRoom) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_TRUE(openConnectedLobby(server));
    auto* lobby = enterRoom();
    ASSERT_NE(lobby, nullptr);
    engine::Json challenger = {{"characterName", "Cassia Ironveil"}, {"uniqueID", "rival-7"}, {"powerScore", 312},
                               {"characterLevel", 8},  {"speciesName", "HUMAN"}, {"characterClassName", "WARRIOR"},
                               {"thischallengearenanum", 1}};
    lobby->doChallengedByGladiator(challenger);
    frames(30);
    shot("challenge.png");
}

}  // namespace
