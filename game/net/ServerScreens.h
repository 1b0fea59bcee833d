#pragma once

// What the game-server client calls on the screens it serves. A screen implements the face it
// needs and registers itself with the client; the client keeps a checked handle and asks
// whether the screen still stands before each call, so a late message never reaches a freed one.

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

}  // namespace game
