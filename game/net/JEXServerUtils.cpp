/*
 * Carries the game's traffic with its server and passes what arrives to the lobby or the fight. A
 * node under the root calls onFrame, which polls the socket; the poll raises the socket's signals,
 * and these run _connected, _closed or _on_data. Received text goes through handleMessageText,
 * which picks a handler by type, and the handlers check the data they use before the lobby gets
 * it. Outgoing messages are built as JSON and meet in sendData. attachToTree has to come first,
 * since its node drives the polling and gives screenOpen a tree to search.
 */
#include "game/net/JEXServerUtils.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/net/WebSocketClient.h"

#include <random>
#include <utility>

namespace game {

using engine::Json;
using engine::member;

namespace {

constexpr std::string_view LOBBY_SCREEN = "MultiplayerLobbyScene";
// The regular poll comes on every tenth frame.
constexpr int POLL_EVERY_FRAMES = 10;
// The reason code a server ban leaves on the record (the record's own checks use 1 to 7).
constexpr std::int64_t SERVER_BAN_CRIME = 8;
// The socket's own connect limit; the client's frame-time limit is what the lobby hears.
constexpr double SOCKET_CONNECT_SECONDS = 60;

// Drives the client from inside the tree, outside every screen, whatever is paused.
class JEXServerUtilsNode : public engine::Node {
public:
    JEXServerUtilsNode() : engine::Node("JEXServerUtils") {
        setProcess(true);
        setProcessMode(engine::ProcessMode::ALWAYS);
    }
    void process(double delta) override {
        // The node belongs to the tree and may still get frames when no client exists, so that is
        // asked before get().
        if (JEXServerUtils::exists()) JEXServerUtils::get().onFrame(delta);
    }
};

// The callback is taken by value so that the coroutine holds its own copy across the wait; a
// reference to the caller's temporary would dangle by the time it runs.
engine::Task<> afterOneFrame(engine::Node& owner, std::function<void()> then) {
    (void)owner;
    co_await engine::nextIdleFrame();
    then();
}

}  // namespace

JEXServerUtils::JEXServerUtils() : ws(std::make_unique<engine::WebSocketClient>()), rng(std::random_device{}()) {}

// Defined here, where WebSocketClient is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the socket.
JEXServerUtils::~JEXServerUtils() = default;

bool JEXServerUtils::isMultiplayer() const { return GameModes::get().isMultiplayer(); }

engine::Node* JEXServerUtils::attachToTree(engine::SceneTree& tree) {
    // A node already in this tree is reused: a second one would call onFrame twice a frame and so
    // double both the polling rate and the time-out count. If the old node is gone or stands in
    // another tree, a new one takes over the handle.
    if (engine::Node* existing = treeNode_.get(); existing != nullptr && existing->getTree() == &tree) return existing;
    engine::Node* node = tree.getRoot().addChild(std::make_unique<JEXServerUtilsNode>());
    treeNode_ = node;
    return node;
}

std::string JEXServerUtils::serverUrl() const {
    const std::string& address = GlobalVars::get().serverAddress;
    if (address.starts_with("ws://") || address.starts_with("wss://")) return address;
    return "ws://" + address;
}

void JEXServerUtils::setMultiplayerLobbyScene(engine::Node* lobby) {
    multiplayerLobbyScene = lobby;
    // Stays true after the lobby is freed and its handle empties, so gotRoomPopulations and
    // gotLeaderboardData can tell a lobby that has gone from one never registered. Registering
    // null clears it.
    lobbyRemembered_ = lobby != nullptr;
}

void JEXServerUtils::setArena(engine::Node* arena) { currentArena = arena; }

// The cast gives null both for an empty handle and for a node that is no ServerLobby, so callers
// need only one test.
ServerLobby* JEXServerUtils::lobby() const { return dynamic_cast<ServerLobby*>(multiplayerLobbyScene.get()); }

bool JEXServerUtils::screenOpen(std::string_view name) const {
    engine::Node* node = treeNode_.get();
    if (node == nullptr || node->getTree() == nullptr) return false;
    return node->getTree()->getRoot().findChild(name, false) != nullptr;
}

// Points the handle at a lobby that stands under the root after the registered one was freed. The
// message that led here is not delivered to it; later ones are.
void JEXServerUtils::takeOpenLobby() {
    engine::Node* node = treeNode_.get();
    if (node == nullptr || node->getTree() == nullptr) return;
    multiplayerLobbyScene = node->getTree()->getRoot().findChild(LOBBY_SCREEN, false);
}

// --- connection ---

void JEXServerUtils::hookSocket() {
    // The same socket serves one connection after another, so its signals are hooked once; hooking
    // them again on a reconnect would run each handler twice per event.
    if (signalsConnected) return;
    signalsConnected = true;
    ws->connectionEstablished.connect([this] { _connected(); });
    ws->connectionClosed.connect([this](bool /*clean*/) { _closed(ws->getCloseCode(), ws->getCloseReason()); });
    ws->connectionError.connect([this](const std::string& why) { _closed(0, why); });
    ws->dataReceived.connect([this] { _on_data(); });
}

void JEXServerUtils::connectToServer() {
    if (!isMultiplayer()) return;
    GlobalVars& gv = GlobalVars::get();
    // A shipped build never talks to a test or local server by its own settings; an address the
    // player gave explicitly is used as given, and a developer's run keeps the one it has.
    if (gv.usingTestServer() && !gv.serverAddressGiven && !gv.editorRun) gv.serverAddress = gv.liveServerAddress;
    if (connectedToServer) return;
    engine::log("Attempting to connect to server... ");
    if (GladiatorObject* own = currentPlayer()) curuid = own->uniqueID;
    hookSocket();
    // A refusal is only logged here. The count below starts all the same, so the lobby still hears
    // doCannotConnect when it runs out.
    if (!ws->connectToUrl(serverUrl(), SOCKET_CONNECT_SECONDS)) engine::log("connection refused");
    serverconnecttimer = 0;
    timeouttimerstarted = true;
}

void JEXServerUtils::disconnectFromServer() {
    engine::log("disconnecting from server was attempted");
    connectedToServer = false;
    // Makes onFrame poll on every frame until _closed clears the flag or the time limit passes. It
    // is set before close(), so a close event raised inside that call would still have the last
    // word.
    tryingtodisconnect = true;
    disconnectTimer_ = 0;
    ws->close(1000, "leaving");
}

void JEXServerUtils::_connected() {
    engine::log("connection established");
    connectedToServer = true;
    // Ends the connect count; left running, it would report doCannotConnect to the lobby on an
    // open connection.
    timeouttimerstarted = false;
    authenticate();
    if (ServerLobby* l = lobby()) l->doConnected();
}

void JEXServerUtils::_closed(int code, std::string_view why) {
    lastCloseCode = code;
    // The reason can be text from the other side, so its length is bounded before it is kept and
    // logged.
    lastCloseReason = std::string(why.substr(0, SERVER_TEXT_MAX_CHARS));
    // The code and reason of the close frame; 1006 is a connection that broke, 0 one that failed
    // before it opened.
    std::string said = code != 0 ? "code " + std::to_string(code) : std::string("no code");
    if (!lastCloseReason.empty()) said += ": " + lastCloseReason;
    engine::log("connection closed (" + said + ")");
    connectedToServer = false;
    tryingtodisconnect = false;
    // A fight in hand cannot hear from the other player any more.
    if (onlineFight_) {
        // Cleared before the arena is told, so inOnlineFight() already answers false during
        // doConnectionLost, and a second close event does not report the loss again.
        onlineFight_ = false;
        if (ServerArena* a = arena()) a->doConnectionLost();
    }
}

// Several messages can arrive between two polls, so the queue is read until it is empty.
void JEXServerUtils::_on_data() {
    while (auto text = ws->getPacket()) handleMessageText(*text);
}

void JEXServerUtils::onFrame(double delta) {
    // A close is driven to its end whatever the mode: the title screen leaves multiplayer
    // before it disconnects.
    if (tryingtodisconnect) {
        ws->poll();
        disconnectTimer_ += delta;
        // The flag is tested again because the poll above may have completed the close and run
        // _closed. This timer adds every frame's delta, so its limit is in real seconds, unlike
        // the connect count below.
        if (tryingtodisconnect && disconnectTimer_ > DISCONNECT_TIMEOUT_SECONDS) {
            engine::log("disconnecting took too long; the connection is dropped");
            tryingtodisconnect = false;
            ws->close();
        }
    }
    if (!isMultiplayer()) return;
    if (++pollCounter < POLL_EVERY_FRAMES) return;
    pollCounter = 0;
    ws->poll();
    // Tested after the poll, since a connection that opened during it has just stopped the count.
    if (!timeouttimerstarted) return;
    // Only the delta of each tenth frame is added, so the limit of 4 lasts about ten times as
    // long: at 60 frames a second each poll adds 1/60, and 4 is reached after 240 polls, which is
    // 2400 frames or 40 seconds. Changing POLL_EVERY_FRAMES changes this wait too.
    serverconnecttimer += delta;
    if (serverconnecttimer > serverconnecttimeout) {
        timeouttimerstarted = false;
        if (ServerLobby* l = lobby()) l->doCannotConnect();
    }
}

void JEXServerUtils::sendData(std::string_view type, Json payload) {
    if (!isMultiplayer()) return;
    Json envelope = Json::object();
    envelope["type"] = std::string(type);
    // The data part is always an object: a payload of another kind, such as an array or null, is
    // replaced by an empty one.
    envelope["data"] = payload.is_object() ? std::move(payload) : Json::object();
    if (!ws->sendText(envelope.dump())) engine::log("error sending data");
}

// --- messages the game sends ---

void JEXServerUtils::authenticate() {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) {
        engine::log("authenticate not sent: no gladiator is loaded");
        return;
    }
    Json data = Json::object();
    data["username"] = own->uniqueID;
    data["version"] = GlobalVars::get().serverVersion;
    data["gladiatorobject"] = makeGladiatorSummary(*own);
    addRecordSections(*own, data);
    // The summary is copied out before data is moved into sendData, after which it could no longer
    // be read.
    generalinfogobject = data["gladiatorobject"];
    sendData("authenticate", std::move(data));
}

void JEXServerUtils::updateServerGladiatorData(GladiatorObject& gladiator) {
    Json data = Json::object();
    data["username"] = gladiator.uniqueID;
    data["gladiatorobject"] = makeGladiatorSummary(gladiator);
    addRecordSections(gladiator, data);
    data["oathbreaker"] = false;
    generalinfogobject = data["gladiatorobject"];
    sendData("updategladiatordata", std::move(data));
}

void JEXServerUtils::uploadMyStats() {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    sendData("updateleaderboard", Json{{"gladiatorstats", makeLeaderboardStats(*own)}});
}

void JEXServerUtils::getGladiatorsInRoom(std::string_view roomname) {
    sendData("getgladsinroom", Json{{"roomname", std::string(roomname)}});
}

void JEXServerUtils::joinRoom(std::string_view roomname) {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    sendData("joinroom", Json{{"username", own->uniqueID}, {"roomname", std::string(roomname)}});
}

void JEXServerUtils::leaveRoom(std::string_view roomname) {
    GladiatorObject* own = currentPlayer();
    // An empty name stands for no room, so there is nothing to leave.
    if (roomname.empty() || own == nullptr) return;
    sendData("leaveroom", Json{{"username", own->uniqueID}, {"roomname", std::string(roomname)}});
}

// The text goes out as given: the word check and the coloured name part of LobbyChat are not
// applied here.
void JEXServerUtils::sendChatMessage(std::string_view text, std::string_view roomname) {
    sendData("newchatmessage", Json{{"text", std::string(text)}, {"roomname", std::string(roomname)}});
}

void JEXServerUtils::getLeaderboards(std::int64_t minRank, std::int64_t maxRank, std::string_view rankBy) {
    engine::Node* node = treeNode_.get();
    // The views are copied into the JSON before the wait, because the caller's text may be gone a
    // frame later.
    Json data{{"min", minRank}, {"max", maxRank}, {"rankedby", std::string(rankBy)}};
    if (node == nullptr) {
        sendData("getleaderboard", std::move(data));
        return;
    }
    // sendData tests the mode when it runs, so a request is dropped if multiplayer was left during
    // the wait.
    afterOneFrame(*node, [data = std::move(data)] { JEXServerUtils::get().sendData("getleaderboard", data); });
}

// --- messages the game receives ---

void JEXServerUtils::handleMessageText(std::string_view text) {
    ServerRead<ServerMessage> read = readServerMessage(text, engine::WebSocketClient::MAX_MESSAGE_BYTES);
    if (!read) {
        engine::log("Server message ignored: " + read.fault);
        return;
    }
    // Both references point into read, so the handlers' data lasts only for this call; a handler
    // that defers work has to copy what it needs.
    const ServerMessage& m = *read.value;
    const Json& d = m.data;
    if (m.type == "authresult") return onAuthResult(d);
    if (m.type == "newchatmessage") return onChatMessage(d);
    if (m.type == "recgladiatorsinroom") return recGladiatorsInRoom(d);
    if (m.type == "newroomeventjoin") return addGladiatorPanel(d);
    if (m.type == "newroomeventleave") return removeGladiatorPanel(d);
    if (m.type == "gotroompopulations") return gotRoomPopulations(d);
    if (m.type == "gotleaderboarddata") return gotLeaderboardData(d);
    if (m.type == "banned") return doBanned();
    if (handleDuelMessage(m.type, d)) return;
    // Unknown types are the server's business (a newer protocol); they change nothing here.
}

void JEXServerUtils::onAuthResult(const Json& data) {
    const Json& result = member(data, "result");
    // Anything but the exact text "authsuccess" counts as a refusal, a missing or non-text result
    // included.
    if (result.is_string() && result.get<std::string>() == "authsuccess") {
        sendData("getpopulation");
        uploadMyStats();
        if (GladiatorObject* own = currentPlayer()) updateServerGladiatorData(*own);
        engine::log("Authentication success");
        return;
    }
    const std::string why = result.is_string() ? result.get<std::string>().substr(0, SERVER_TEXT_MAX_CHARS) : "(none)";
    engine::log("authorization failed: " + why);
    engine::Node* node = treeNode_.get();
    if (node == nullptr) return;
    afterOneFrame(*node, [] {
        // The lobby is looked up after the wait rather than captured before it, as it may have
        // been freed in between.
        if (ServerLobby* l = JEXServerUtils::get().lobby()) l->doCannotConnect();
    });
}

void JEXServerUtils::onChatMessage(const Json& data) {
    ServerRead<ChatLine> line = readChatLine(data);
    if (!line) {
        engine::log("Chat line refused: " + line.fault);
        return;
    }
    if (ServerLobby* l = lobby()) l->addToChatLog(*line.value);
}

void JEXServerUtils::updateRoomCount() {
    if (ServerLobby* l = lobby()) l->updateGladiatorRoomCount();
}

void JEXServerUtils::recGladiatorsInRoom(const Json& data) {
    ServerRead<std::vector<GladiatorSummary>> members = readGladiatorSummaries(member(data, "gArray"));
    if (!members) {
        engine::log("Room list refused: " + members.fault);
        return;
    }
    GladiatorObject* own = currentPlayer();
    std::vector<GladiatorRow> rows;
    // The player's own row comes first and is made from the local record, so the server's entry
    // for the same id is skipped below. With own id A and a list of B, A, C the rows are A, B, C.
    if (own != nullptr) rows.push_back(makeGladiatorRow(*own));
    for (const GladiatorSummary& s : *members.value)
        if (own == nullptr || s.uniqueID != own->uniqueID) rows.push_back(makeGladiatorRow(s));
    GameData* game = currentGame();
    // The first NPC record, when there is one, closes the list, whatever the server sent.
    if (game != nullptr && game->npcGladiatorsData && !game->npcGladiatorsData->empty() &&
        (*game->npcGladiatorsData)[0] != nullptr)
        rows.push_back(makeGladiatorRow(*(*game->npcGladiatorsData)[0], true));
    if (ServerLobby* l = lobby()) l->recRoomSelected(rows);
    updateRoomCount();
}

void JEXServerUtils::addGladiatorPanel(const Json& data) {
    ServerRead<GladiatorSummary> s = readGladiatorSummary(member(data, "gObject"));
    if (!s) {
        engine::log("Room join refused: " + s.fault);
        return;
    }
    GladiatorObject* own = currentPlayer();
    const bool isOwn = own != nullptr && s.value->uniqueID == own->uniqueID;
    // The player's own join adds no panel, because recGladiatorsInRoom already puts that row in
    // the list.
    if (screenOpen(LOBBY_SCREEN) && !isOwn)
        if (ServerLobby* l = lobby()) l->doAddGladiatorPanel(makeGladiatorRow(*s.value));
    updateRoomCount();
}

void JEXServerUtils::removeGladiatorPanel(const Json& data) {
    // Only the id of a leaving gladiator is read.
    const Json& id = member(member(data, "gObject"), "uniqueID");
    // The type is tested first, since get_ref on a value that is not a string would fail.
    if (!id.is_string() || id.get_ref<const std::string&>().size() > SERVER_TEXT_MAX_CHARS) {
        engine::log("Room leave refused: no \"uniqueID\"");
        return;
    }
    GladiatorObject* own = currentPlayer();
    const std::string& uid = id.get_ref<const std::string&>();
    if (screenOpen(LOBBY_SCREEN) && (own == nullptr || uid != own->uniqueID))
        if (ServerLobby* l = lobby()) l->doRemoveGladiatorPanel(uid);
    updateRoomCount();
}

void JEXServerUtils::gotRoomPopulations(const Json& data) {
    if (!screenOpen(LOBBY_SCREEN) || !lobbyRemembered_) return;
    ServerRead<RoomPopulations> p = readRoomPopulations(data);
    if (!p) {
        engine::log("Room populations refused: " + p.fault);
        return;
    }
    // A missing or zero total leaves both numbers as they were: a message with total 0 and 5
    // players online does not change playersonline either.
    if (p.value->totalgamesplayed && *p.value->totalgamesplayed != 0) {
        totalgamesplayed = *p.value->totalgamesplayed;
        playersonline = p.value->playersonline.value_or(playersonline);
    }
    // With no lobby behind the handle, these populations are not shown; the open screen is only
    // picked up for the next message.
    if (ServerLobby* l = lobby())
        l->updateRoomPopulations(true, p.value->populationArray);
    else
        takeOpenLobby();
}

void JEXServerUtils::gotLeaderboardData(const Json& data) {
    if (!screenOpen(LOBBY_SCREEN) || !lobbyRemembered_) return;
    ServerRead<std::vector<LeaderboardRow>> rows = readLeaderboardRows(member(data, "leaderboardarray"));
    if (!rows) {
        engine::log("Leaderboard refused: " + rows.fault);
        return;
    }
    if (ServerLobby* l = lobby())
        l->doLeaderboardsDataReceived(*rows.value, static_cast<int>(rows.value->size()));
    else
        takeOpenLobby();
}

void JEXServerUtils::doBanned() {
    // The ban goes onto the local record first, so the mark is made even when no lobby is there to
    // show the panel.
    if (GladiatorObject* own = currentPlayer()) own->setAsOathbreaker(true, SERVER_BAN_CRIME);
    if (ServerLobby* l = lobby()) l->showOathBreakerPanel();
}

}  // namespace game
