#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "support/CampaignFixture.h"
#include "support/RealTime.h"
#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"

#include <functional>

namespace {

// The challenge box in the room, as a player challenged by another sees it.
class ChallengeScreenshot : public harness::ScreenshotStage {
protected:
    bool framesUntil(const std::function<bool()>& done) {
        return harness::stepUntil([this] { frames(1); }, done);
    }
};

TEST_F(ChallengeScreenshot, ChallengedInTheRoom) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    game::GameData& game = harness::beginArmedCampaign(7);
    game.myGladiatorObject->characterName = "Aurelia";
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars::get().serverAddress = server.address();
    game::GlobalVars::get().serverAddressGiven = true;
    open(game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
    ASSERT_TRUE(framesUntil([] { return game::JEXServerUtils::get().connectedToServer; }));
    frames(150);
    press("ButtonInvis");
    auto* lobby = dynamic_cast<game::MultiplayerLobbyScene*>(app_.tree().getCurrentScene());
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(framesUntil([&] { return lobby->lobbyMode == game::MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }));
    engine::Json challenger = {{"characterName", "Cassia Ironveil"}, {"uniqueID", "rival-7"}, {"powerScore", 312},
                               {"characterLevel", 8},  {"speciesName", "HUMAN"}, {"characterClassName", "WARRIOR"},
                               {"thischallengearenanum", 1}};
    lobby->doChallengedByGladiator(challenger);
    frames(30);
    shot("challenge.png");
}

}  // namespace
