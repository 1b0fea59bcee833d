#pragma once

// The game's one link to the game server: one WebSocket, JSON envelopes {"type", "data"},
// polled on every tenth frame from a node under the root, so every handler runs inside a poll
// on the game's thread. Outside multiplayer it is inert: no connecting, sending, polling or
// time-out counting (and no console lines about it). It never retries or reconnects by itself:
// the lobby connects when it opens, the title screen disconnects.
//
//   auto& server = JEXServerUtils::get();
//   server.setMultiplayerLobbyScene(this);      // a screen that is a ServerLobby
//   server.connectToServer();                   // about 40 s later doCannotConnect() if silent

#include "game/globals/SingleInstance.h"
#include "game/net/ServerMessages.h"

#include "engine/core/Json.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class SceneTree;
class WebSocketClient;
}  // namespace engine

namespace game {

struct ChallengeAnswer;
class GladiatorObject;
class ServerArena;
class ServerLobby;
class ServerVersus;

class JEXServerUtils : public SingleInstance<JEXServerUtils> {
public:
    JEXServerUtils();
    ~JEXServerUtils();
    JEXServerUtils(const JEXServerUtils&) = delete;
    JEXServerUtils& operator=(const JEXServerUtils&) = delete;

    // --- connection ---
    void connectToServer();
    // A clean close; the socket is polled every frame until it completes or times out, so a
    // new connection never reuses a socket that is still closing.
    void disconnectFromServer();
    // The lobby screen; it must also be a ServerLobby (checked at each call).
    void setMultiplayerLobbyScene(engine::Node* lobby);
    void setArena(engine::Node* arena);
    // One envelope; outside multiplayer nothing. A refused write logs "error sending data".
    void sendData(std::string_view type, engine::Json payload = engine::Json::object());
    // The frame hook: polls on every tenth frame and counts the connect time-out.
    void onFrame(double delta);
    // The client's node under the root, made once per tree (its frame hook drives onFrame).
    engine::Node* attachToTree(engine::SceneTree& tree);
    // The address connected to: "ws://" and serverAddress, unless that names its scheme.
    [[nodiscard]] std::string serverUrl() const;

    // --- messages the game sends ---
    void authenticate();
    void updateServerGladiatorData(GladiatorObject& gladiator);
    void uploadMyStats();
    void getGladiatorsInRoom(std::string_view roomname);
    void joinRoom(std::string_view roomname);
    void leaveRoom(std::string_view roomname);
    void sendChatMessage(std::string_view text, std::string_view roomname);
    // Waits one frame, then asks for the ranks minRank..maxRank.
    void getLeaderboards(std::int64_t minRank, std::int64_t maxRank, std::string_view rankBy);

    // --- challenges (JEXServerChallenges.cpp) ---
    // Remembers the challengee, sends the own record and the challenge with the favourite arena.
    void challengeGladiator(std::string_view challengerID, std::string_view challengeeID);
    // The arena a challenge number fights in: its record's number, or the first arena when the
    // number has none (a favourite never chosen is 10).
    [[nodiscard]] static int arenaNumberOrFirst(std::optional<std::int64_t> arenaNumber);
    // The player's answer to the challenge in hand, and the challenger's withdrawal.
    void answerChallenge(std::string_view challengerID, bool accepted);
    void cancelChallenge();

    // --- the online battle (JEXServerBattle.cpp) ---
    // The shared roll at the start of a round of any battle that is not an online one.
    void doSoloCommonRoll();
    // Whether a battle against another player is in hand (challenge accepted, not yet over).
    [[nodiscard]] bool inOnlineFight() const { return onlineFight_; }
    void readyPressed();
    // The fight called off (versus screen, settings); the other player returns to the lobby.
    void leaveArena();
    void broadcastBattleAction(std::int64_t skillid, engine::Json params);
    void gladiatorRoundComplete();
    void arenaOver();
    void sendHeckle(std::int64_t heckleNum);
    void sendSpareOrKill(bool spare);
    // The first-turn rolls of "allready" (kept in firstturnrolldata) onto the fighters.
    void loadFirstTurnRolls();
    // A draw both machines make alike in an online battle: from the round's shared dice, the
    // turn syncs so far and the draws already made this round (so the same sequence of draws
    // gives the same numbers on both). Whole, both bounds included, in either order.
    [[nodiscard]] std::int64_t sharedRandomBetween(std::int64_t a, std::int64_t b);
    // The index-th such draw for a round's shared roll after so many turn syncs.
    [[nodiscard]] static std::int64_t sharedDraw(std::int64_t common, std::int64_t syncs, std::int64_t index,
                                                 std::int64_t a, std::int64_t b);
    // The client's own draw, not shared (waited on by battle code outside online battles).
    [[nodiscard]] double serverRandomBetween(double a, double b, bool isFloat = false);

    // What happened to relayed actions, for the tests and the benchmark.
    std::int64_t relayedActionsApplied = 0;
    std::int64_t relayedActionsDropped = 0;
    std::int64_t turnSyncsReceived = 0;
    // This battle's actions as broadcast from here (both fighters) and as applied from the relay.
    std::vector<std::int64_t> performedActions;
    std::vector<std::int64_t> appliedActions;

    // One received text, read and handed to its type's handler (the socket's data event runs
    // it; a text that is no envelope, or of a type with no handler, is dropped with a line).
    void handleMessageText(std::string_view text);

    // What the client asks of the screens above it, set where the game's tree is made: a screen
    // change by screen name, and an error notice by translation key.
    std::function<void(std::string_view)> changeScreen;
    std::function<void(std::string_view)> showNotice;

    // --- state ---
    std::unique_ptr<engine::WebSocketClient> ws;
    std::mt19937_64 rng;
    std::string curuid;
    bool connectedToServer = false;
    bool tryingtodisconnect = false;
    int pollCounter = 0;
    static constexpr double serverconnecttimeout = 4;
    double serverconnecttimer = 0;
    bool timeouttimerstarted = false;
    bool signalsConnected = false;
    engine::NodeHandle<engine::Node> multiplayerLobbyScene;
    engine::NodeHandle<engine::Node> currentArena;

    std::optional<engine::Json> generalinfogobject;
    std::string lastgladiatorchallenged;
    std::optional<std::int64_t> enemyPreferredArenaNumber;
    std::int64_t arenaCode = 1;
    std::string opponentuid;
    std::int64_t commondiceroll = 0;
    std::int64_t mydiceroll = 0;
    std::int64_t enemydiceroll = 0;
    std::optional<bool> rollAdvantage;
    std::optional<engine::Json> firstturnrolldata;
    // The other player's READY, which can come before this machine's versus screen has opened.
    bool opponentReady = false;
    std::int64_t totalgamesplayed = -1;
    std::int64_t playersonline = -1;
    // Of the last close: its code (1006 for a dropped connection, 0 when it never opened) and
    // reason, or what failed.
    int lastCloseCode = 0;
    std::string lastCloseReason;
    // A close that has not completed within this many seconds of frame time is dropped.
    static constexpr double DISCONNECT_TIMEOUT_SECONDS = 5;

private:
    void hookSocket();
    void _connected();
    void _closed(int code, std::string_view why);
    void _on_data();
    [[nodiscard]] bool isMultiplayer() const;
    // The lobby, when the remembered one still stands.
    [[nodiscard]] ServerLobby* lobby() const;
    // Whether a screen of this name stands directly under the root.
    [[nodiscard]] bool screenOpen(std::string_view name) const;
    void takeOpenLobby();

    void onAuthResult(const engine::Json& data);
    void onChatMessage(const engine::Json& data);
    void recGladiatorsInRoom(const engine::Json& data);
    void addGladiatorPanel(const engine::Json& data);
    void removeGladiatorPanel(const engine::Json& data);
    void gotRoomPopulations(const engine::Json& data);
    void gotLeaderboardData(const engine::Json& data);
    void doBanned();

    // The challenge and battle types; false for a type they do not handle.
    bool handleDuelMessage(const std::string& type, const engine::Json& data);
    bool handleBattleMessage(const std::string& type, const engine::Json& data);
    void doWeatherReceived(const engine::Json& data);
    void opponentReadyPressed();
    void allReady(const engine::Json& data);
    void doSyncTurnsFromServer(const engine::Json& data);
    void doMultiplayerTurn(const engine::Json& data);
    void doHeckleReceived(const engine::Json& data);
    void doSpareOrKill(const engine::Json& data);
    void opponentLeftArena(const engine::Json& data);
    [[nodiscard]] ServerArena* arena() const;
    [[nodiscard]] ServerVersus* versus() const;
    void newChallenge(const engine::Json& data);
    void challengeAns(const engine::Json& data);
    void opponentChallengeCancelled();
    // The accepted challenge's opponent, read through the save file's checks; false (with the
    // reason on the console and on screen) when the record cannot be a gladiator.
    bool buildOpponent(const ChallengeAnswer& answer);
    void refuseOpponent(const std::string& why);
    void updateRoomCount();

    engine::NodeHandle<engine::Node> treeNode_;
    // A lobby was registered at some time (its handle turns empty when it is freed).
    bool lobbyRemembered_ = false;
    double disconnectTimer_ = 0;
    bool onlineFight_ = false;
    std::int64_t sharedDraws_ = 0;
};

}  // namespace game
