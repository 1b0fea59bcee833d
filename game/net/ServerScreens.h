#pragma once

// What the game-server client calls on the screens it serves. A screen implements the face it
// needs and registers itself with the client; the client keeps a checked handle and asks
// whether the screen still stands before each call, so a late message never reaches a freed one.

#include "game/net/DuelMessages.h"
#include "game/net/ServerMessages.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ServerLobby {
public:
    virtual ~ServerLobby() = default;
    virtual void doConnected() = 0;
    virtual void doCannotConnect() = 0;
    virtual void addToChatLog(const ChatLine& line) = 0;
    virtual void recRoomSelected(const std::vector<GladiatorRow>& rows) = 0;
    virtual void doAddGladiatorPanel(const GladiatorRow& row) = 0;
    virtual void doRemoveGladiatorPanel(std::string_view uniqueID) = 0;
    virtual void updateGladiatorRoomCount() = 0;
    virtual void updateRoomPopulations(bool show, const std::vector<std::int64_t>& populations) = 0;
    virtual void doLeaderboardsDataReceived(const std::vector<LeaderboardRow>& rows, int count) = 0;
    virtual void showOathBreakerPanel() = 0;

    // A line of the lobby's own, trusted markup (a cancelled challenge).
    virtual void addLocalChatLine(std::string /*markup*/) {}

    // --- challenges ---
    virtual void hideChallengeBox() {}
    // The other gladiator's name in the challenge in hand ("" when none).
    [[nodiscard]] virtual std::string nametodisplayifcancelled() const { return {}; }
};

// The versus screen of an online fight, found by its name "BattleIntroScene".
class ServerVersus {
public:
    virtual ~ServerVersus() = default;
    virtual void doForceEndBattleIntro() = 0;
    virtual void prepareEnemyLight(bool enemyReady) = 0;
};

// The battle screen of an online fight, remembered through setArena.
class ServerArena {
public:
    virtual ~ServerArena() = default;
    [[nodiscard]] virtual bool hasWinner() const = 0;
    // The round's rolls onto the fighters: "hglad" on the own, "eglad" on the opponent's.
    virtual void loadGladiatorRolls(const TurnRolls& rolls) = 0;
    virtual void doSyncTurnsFromServer() = 0;
    // The other player's action; false when it is dropped (its fighter is not the active one).
    virtual bool doMultiplayerTurn(std::int64_t skillid, const engine::Json& params) = 0;
    virtual void doHeckled(const std::string& username, std::int64_t heckleNum) = 0;
    virtual void doMultiplayerSpareOrKillReceived(bool spare, const FightRecord& winnerRecord,
                                                  const FightRecord& loserRecord) = 0;
    // The opponent has left ("opponenthasleft"): a disconnection win unless a winner is known.
    virtual void doOpponentLeft(const FightRecord& newRecord) = 0;
    // The own connection closed during the fight.
    virtual void doConnectionLost() = 0;
};

}  // namespace game
