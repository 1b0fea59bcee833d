#pragma once

// One player of an online duel, driven headless against a game server: logs on through the
// lobby, enters the first realm, challenges the other player (or waits for its challenge and
// accepts), presses READY, fights with simple choices of its own (walk up, strike, rest) and,
// as winner, spares. The flow tests run one such player in their own process and the other in
// a program of its own (corvalon3_duel_client), and compare what the two saw.

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

class GameWorld;

struct OnlineDuelOptions {
    std::string serverAddress;
    std::string uniqueID;
    std::string name;
    bool challenger = false;
    std::string opponentID;
    // However the duel goes, the player gives up waiting after this much real time.
    int patienceSeconds = 240;
};

struct OnlineDuelReport {
    bool reachedArena = false;
    bool ended = false;
    bool won = false;
    bool disconnectionWin = false;
    bool defaultWin = false;  // the watchdog or the fair-play test
    bool verdictReceived = false;
    bool spared = false;
    int hour = 0, weather = 0;
    double temperature = 0;
    std::int64_t mydiceroll = 0, enemydiceroll = 0;
    bool advantage = false;
    bool firstTurnWon = false;
    std::int64_t fightsWon = 0, fightsLost = 0;
    std::int64_t turnSyncs = 0;
    std::int64_t relayedDropped = 0;
    // The round's shared roll after every turn sync, in order.
    std::vector<std::int64_t> commonRolls;
    // Every action performed on this screen (both fighters, in order), and those of the other
    // player applied from the relay.
    std::vector<std::int64_t> performed;
    std::vector<std::int64_t> applied;

    [[nodiscard]] engine::Json toJson() const;
    static OnlineDuelReport fromJson(const engine::Json& j);
};

// Plays the duel in a fresh world of its own (a game in the multiplayer mode).
OnlineDuelReport playOnlineDuel(GameWorld& world, const OnlineDuelOptions& options);

}  // namespace harness
