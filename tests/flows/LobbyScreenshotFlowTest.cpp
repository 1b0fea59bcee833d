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
    frames(30);
    shot("lobby_room.png");
}

}  // namespace
