#pragma once

// A lobby against the tests' game server, for flow tests: the game world on a campaign day in
// multiplayer mode, the lobby opened and connected, a room entered, and other players who are
// plain WebSocket clients speaking the protocol by hand.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/tomes/GameModes.h"
#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"

#include "engine/core/Json.h"
#include "engine/net/WebSocketClient.h"

#include <functional>
#include <string>
#include <vector>

namespace harness {

class LobbyWorld {
public:
    explicit LobbyWorld(const std::string& heroId = "hero-1") {
        game = &startCampaignDay(world);
        game->myGladiatorObject->uniqueID = heroId;
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    }

    void useServer(const testserver::GameTestServer& server) {
        game::GlobalVars::get().serverAddress = server.address();
        game::GlobalVars::get().serverAddressGiven = true;
    }

    bool framesUntil(const std::function<bool()>& done) {
        return stepUntil([this] { world.stepFrames(1); }, done);
    }

    // Opens the lobby and waits until it has logged on and asked for the populations.
    // `address` instead of the server's own (a TLS front before it, say).
    game::MultiplayerLobbyScene* openConnected(const testserver::GameTestServer& server, const std::string& address = {}) {
        useServer(server);
        if (!address.empty()) game::GlobalVars::get().serverAddress = address;
        lobby = dynamic_cast<game::MultiplayerLobbyScene*>(world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
        if (lobby == nullptr) return nullptr;
        if (!framesUntil([&] { return game::JEXServerUtils::get().connectedToServer && server.received("getpopulation") >= 1; }))
            return nullptr;
        world.stepFrames(130);  // past the closed exit of the first two seconds
        return lobby;
    }

    // Presses the first realm row and waits until the room shows and the server has the join.
    bool enterFirstRoom(const testserver::GameTestServer& server) {
        const std::size_t joins = server.received("joinroom");
        if (!world.pressButton("ButtonInvis")) return false;
        return framesUntil([&] {
            return lobby->lobbyMode == game::MultiplayerLobbyScene::LobbyModes::IN_LOBBY &&
                   server.received("joinroom") > joins;
        });
    }

    std::vector<game::LobbyNamePanel*> rows() const {
        std::vector<game::LobbyNamePanel*> out;
        for (engine::Node* n : lobby->findChild("Rows")->getChildren())
            if (auto* r = dynamic_cast<game::LobbyNamePanel*>(n); r != nullptr && !r->isQueuedForDeletion())
                out.push_back(r);
        return out;
    }

    GameWorld world;
    game::GameData* game = nullptr;
    game::MultiplayerLobbyScene* lobby = nullptr;
};

// Another player, by hand: logs on with a summary and can join, talk and read what arrives.
class RawPlayer {
public:
    RawPlayer(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}

    // Its messages need no game frames: it waits in real time.
    bool logOn(const testserver::GameTestServer& server) {
        ws.connectToUrl("ws://" + server.address(), 5.0);
        if (!waitFor([&] { return ws.getState() == engine::WebSocketClient::State::OPEN; })) return false;
        const engine::Json who = {{"characterName", name_}, {"uniqueID", id_},       {"powerScore", 10},
                                  {"characterLevel", 3},    {"speciesName", "HUMAN"}, {"characterClassName", "WARRIOR"}};
        send("authenticate", {{"username", id_}, {"version", "0.0.1"}, {"gladiatorobject", who}});
        return waitFor([&] { return !of("authresult").empty(); });
    }
    bool join(const std::string& room) { return send("joinroom", {{"username", id_}, {"roomname", room}}); }
    bool say(const std::string& room, const std::string& text) {
        return send("newchatmessage", {{"text", text}, {"roomname", room}});
    }
    bool waitFor(const std::function<bool()>& done) {
        return stepUntil([this] { pump(); }, done);
    }
    bool send(const std::string& type, engine::Json data) {
        return ws.sendText(engine::Json{{"type", type}, {"data", std::move(data)}}.dump());
    }
    void pump() {
        ws.poll();
        while (auto text = ws.getPacket()) received.push_back(engine::Json::parse(*text, nullptr, false));
    }
    // The "data" of every message of this type received so far.
    std::vector<engine::Json> of(const std::string& type) const {
        std::vector<engine::Json> out;
        for (const engine::Json& m : received)
            if (m.is_object() && m.value("type", "") == type) out.push_back(m.value("data", engine::Json::object()));
        return out;
    }

    engine::WebSocketClient ws;
    std::vector<engine::Json> received;

private:
    std::string id_;
    std::string name_;
};

}  // namespace harness
