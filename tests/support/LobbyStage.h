#pragma once

// Pictures of the lobby against the tests' game server: a campaign gladiator in multiplayer
// mode, the lobby opened and connected, and the way into the realm's room.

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

namespace harness {

class LobbyStage : public ScreenshotStage {
protected:
    bool framesUntil(const std::function<bool()>& done) {
        return stepUntil([this] { frames(1); }, done);
    }

    // Aurelia, level 7, connected to `server` and looking at the realm list; false when the
    // lobby did not connect.
    bool openConnectedLobby(testserver::GameTestServer& server) {
        game::GameData& game = beginArmedCampaign(7);
        game.myGladiatorObject->characterName = "Aurelia";
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().serverAddress = server.address();
        game::GlobalVars::get().serverAddressGiven = true;
        open(game::SceneNames::MULTIPLAYER_LOBBY_SCENE);
        if (!framesUntil([] { return game::JEXServerUtils::get().connectedToServer; })) return false;
        frames(150);
        return true;
    }

    // Presses the realm and waits until the room shows; null when it does not.
    game::MultiplayerLobbyScene* enterRoom() {
        press("ButtonInvis");
        auto* lobby = dynamic_cast<game::MultiplayerLobbyScene*>(app_.tree().getCurrentScene());
        if (lobby == nullptr ||
            !framesUntil([&] { return lobby->lobbyMode == game::MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }))
            return nullptr;
        return lobby;
    }
};

}  // namespace harness
