// How fast online messages are handled: the client's reader and handlers taking typical
// received messages (a chat line, a room of twenty, a leaderboard page of a hundred, the
// populations) on the game's thread, and the tests' server relaying chat lines from one player
// to another over loopback sockets.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/LobbyChat.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/net/WebSocketClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Json;

// Takes every call as the lobby does, making each chat line up as the log shows it.
class CountingLobby : public engine::Node, public game::ServerLobby {
public:
    CountingLobby() : engine::Node("MultiplayerLobbyScene") {}
    // A running total of line lengths, row counts and panel calls. It gives the handlers' work a
    // result that the benchmark reads at the end.
    std::size_t seen = 0;
    void doConnected() override {}
    void doCannotConnect() override {}
    // Builds the shown text only to take its length, so the cost of formatting a chat line is part
    // of the timing.
    void addToChatLog(const game::ChatLine& line) override { seen += game::LobbyChat::shownLine(line).size(); }
    void recRoomSelected(const std::vector<game::GladiatorRow>& rows) override { seen += rows.size(); }
    void doAddGladiatorPanel(const game::GladiatorRow&) override { ++seen; }
    void doRemoveGladiatorPanel(std::string_view) override { ++seen; }
    void updateGladiatorRoomCount() override {}
    void updateRoomPopulations(bool, const std::vector<std::int64_t>& p) override { seen += p.size(); }
    void doLeaderboardsDataReceived(const std::vector<game::LeaderboardRow>& rows, int) override { seen += rows.size(); }
    void showOathBreakerPanel() override {}
};

// One gladiator's summary as sent in messages. The number sets the name, id and power: 3 gives
// "Gladiator 3", "g3" and 103.
Json summary(int i) {
    return Json{{"characterName", "Gladiator " + std::to_string(i)}, {"uniqueID", "g" + std::to_string(i)},
                {"powerScore", 100 + i},  {"characterLevel", 5},
                {"speciesName", "HUMAN"}, {"characterClassName", "WARRIOR"}};
}

// Four messages as wire text, built before timing starts so that only their handling is measured.
// Room rows carry ids g0 to g19. Board rows fall in power and elo, from 9000 and 2000 down to 8901
// and 1901 for the hundredth.
std::vector<std::string> typicalMessages() {
    Json room = Json::array();
    for (int i = 0; i < 20; ++i) room.push_back(summary(i));
    Json board = Json::array();
    for (int i = 0; i < 100; ++i)
        board.push_back(Json{{"gladiatorName", "Leader " + std::to_string(i)}, {"characterLevel", 40},
                             {"fightRecord", "10 - 2"}, {"powerScore", 9000 - i}, {"speciesName", "HUMAN"},
                             {"characterClassName", "BARD"}, {"elo", 2000 - i}});
    // Wraps the data in the type and data pair that Player::send also uses, and dumps it to a
    // string because the handler takes text.
    auto envelope = [](const char* type, Json data) { return Json{{"type", type}, {"data", std::move(data)}}.dump(); };
    return {envelope("newchatmessage", {{"text", "[color=#FFFF99]Cassia :[/color] Well met, [b]friend[/b]!"},
                                        {"sender", "g1"}, {"senderName", "Cassia"}}),
            envelope("recgladiatorsinroom", {{"gArray", room}}),
            envelope("gotleaderboarddata", {{"leaderboardarray", board}}),
            envelope("gotroompopulations", {{"populationArray", {3, 0, 1}}, {"totalgamesplayed", 40}, {"playersonline", 4}})};
}

void BM_ClientHandlesReceivedMessages(benchmark::State& state) {
    engine::LogCapture quiet;  // refusals and the like would print otherwise
    // The mode, game data and player are set up before the first message is handled, so handlers
    // that look at the global state find a current game with a gladiator in it.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars::get().createNewGameData();
    auto player = std::make_shared<game::GladiatorObject>();
    player->setIsPlayer(true);
    player->createNewGladiator(1);
    game::GlobalVars::get().gameData->myGladiatorObject = player;
    engine::SceneTree tree;
    // The tree owns the lobby. The raw pointer kept here is good for as long as the tree, which
    // lives to the end of this function.
    auto* lobby = tree.getRoot().addChild(std::make_unique<CountingLobby>());
    game::JEXServerUtils::get().attachToTree(tree);
    game::JEXServerUtils::get().setMultiplayerLobbyScene(lobby);
    const std::vector<std::string> messages = typicalMessages();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& m : messages) {
            // Called directly on this thread with no socket in between, so network time is not in
            // the result.
            game::JEXServerUtils::get().handleMessageText(m);
            bytes += m.size();
        }
    }
    benchmark::DoNotOptimize(lobby->seen);
    // One iteration handles the whole set of four, so the item rate is messages per second and not
    // sets per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ClientHandlesReceivedMessages);

// A player by hand over a loopback socket.
struct Player {
    engine::WebSocketClient ws;
    std::size_t received = 0;
    bool send(const std::string& type, Json data) { return ws.sendText(Json{{"type", type}, {"data", std::move(data)}}.dump()); }
    template <class Done>
    bool pollUntil(Done done) {
        // Twenty seconds from the start of this call, on a clock that does not jump when the
        // system time is changed. A lost message ends the wait with false and does not hang the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            ws.poll();
            while (ws.getPacket()) ++received;
            // Gives other threads a chance to run between polls, without the delay a sleep would
            // add to the measured time.
            std::this_thread::yield();
        }
        return true;
    }
    // Connects, then announces the player and asks for the room. The socket has to be open before
    // the first send, hence the wait. True means both messages were handed over, not that the
    // server has dealt with them; the caller waits for that itself.
    bool join(const testserver::GameTestServer& server, const std::string& id) {
        ws.connectToUrl("ws://" + server.address(), 5.0);
        if (!pollUntil([&] { return ws.getState() == engine::WebSocketClient::State::OPEN; })) return false;
        // The length of the id serves as the summary number: "talker" becomes g6 and "listener"
        // g8. Two ids of the same length would share a uniqueID.
        send("authenticate", {{"username", id}, {"version", "0.0.1"}, {"gladiatorobject", summary(id.size())}});
        send("joinroom", {{"username", id}, {"roomname", "THE_BADLANDS"}});
        return true;
    }
};

// Chat lines from one player reach the other (and come back to the sender) through the server.
void BM_TestServerRelaysChat(benchmark::State& state) {
    constexpr int LINES = 100;
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}, .lifetime = std::chrono::seconds(600)});
    Player a, b;
    if (!a.join(server, "talker") || !b.join(server, "listener")) {
        state.SkipWithError("the players could not log on");
        return;
    }
    // Both in the room before the count starts.
    a.pollUntil([&] { return server.received("joinroom") == 2; });
    const Json line = {{"text", "[color=#FFFF99]Talker :[/color] Who dares to face me?"}, {"roomname", "THE_BADLANDS"}};
    for (auto _ : state) {
        // Taken before the sends, so packets that b counted earlier are left out. With 5 received
        // so far, the wait ends at 105.
        const std::size_t before = b.received;
        for (int i = 0; i < LINES; ++i) a.send("newchatmessage", line);
        if (!b.pollUntil([&] { return b.received >= before + LINES; })) {
            state.SkipWithError("the lines did not all arrive");
            // The benchmark library needs the loop to be left after an error is reported, so this
            // returns at once.
            return;
        }
        a.pollUntil([] { return true; });
    }
    // Counts lines sent, 100 for each iteration, and not the copies delivered.
    state.SetItemsProcessed(state.iterations() * LINES);
}
// Measured by wall clock, because the time until the lines arrive matters here, including any work
// done outside this thread.
BENCHMARK(BM_TestServerRelaysChat)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
