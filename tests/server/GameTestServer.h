#pragma once

// A game server for the tests only (never shipped, never started by the game): it speaks the
// server's side of the game's protocol on 127.0.0.1, on its own thread, so that real game
// clients can log on, see the realm's rooms and their populations, enter rooms, chat and read
// the leaderboards. It keeps everything in memory and stops by itself after its lifetime.
//
//   testserver::GameTestServer server({.rooms = {"Mordecai", "Dunmarrow"}});
//   setenv("CORVALON3_SERVER_ADDRESS", server.address().c_str(), 1);
//
// What it relies on is what the client sends; what it adds of its own: the chat relay names
// the sender from the connection that sent the line (the "sender" and "senderName" fields), so
// a client never has to trust a name written inside the line.

#include <chrono>
#include <cstdint>
#include <utility>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace testserver {

struct ServerOptions {
    // The realm's rooms, in the order "gotroompopulations" counts them.
    std::vector<std::string> rooms;
    // Made-up players on the leaderboard besides those who logged on (for paging).
    int leaderboardRows = 0;
    // However a test goes, the server is gone after this.
    std::chrono::seconds lifetime{120};
    // Port 0 takes a free one.
    unsigned short port = 0;
    // Players the server's fair-play check has banned: they log on and are told "banned".
    std::vector<std::string> banned{};
    // Whether a player who leaves a fight, or whose connection closes, is reported to the other
    // ("opponenthasleft"); off, the other side is left to its own watchdog.
    bool tellLeaves = true;
};

class GameTestServer {
public:
    explicit GameTestServer(ServerOptions options);
    ~GameTestServer();
    GameTestServer(const GameTestServer&) = delete;
    GameTestServer& operator=(const GameTestServer&) = delete;

    [[nodiscard]] unsigned short port() const;
    // "127.0.0.1:port", the form of the game's server addresses.
    [[nodiscard]] std::string address() const;
    // How many messages of this type it has taken so far (every type when empty).
    [[nodiscard]] std::size_t received(const std::string& type = {}) const;
    // Fights whose spare-or-kill result has come, and fights in hand now.
    [[nodiscard]] std::size_t fightsDecided() const;
    [[nodiscard]] std::size_t fightsInHand() const;
    // One player's wins and losses as the server counts them.
    [[nodiscard]] std::pair<std::int64_t, std::int64_t> fightRecord(const std::string& uid) const;
    // Players logged on right now.
    [[nodiscard]] std::size_t playersOnline() const;
    // Blocks until the server has stopped (its lifetime ran out); for the stand-alone program.
    void wait();

    // The largest message taken; a bigger one ends that connection.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 4 * 1024 * 1024;
    static constexpr std::size_t MAX_PLAYERS = 64;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testserver
