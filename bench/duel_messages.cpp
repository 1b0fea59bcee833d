// How fast an online battle's messages are handled: the client's reader and handlers taking a
// round's worth of received messages (the other player's actions, a jump among them, a heckle
// and the turn sync) on the game's thread, and the tests' server relaying one player's actions
// to the other in a fight over loopback sockets.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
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

// Takes every call as the battle screen would, without a battle behind it.
class CountingArena : public engine::Node, public game::ServerArena {
public:
    CountingArena() : engine::Node("ArenaScene") {}
    // The turn, roll, sync and heckle calls add into this one sum, which the benchmark hands to
    // DoNotOptimize after its loop; the calls with empty bodies leave it alone.
    std::int64_t seen = 0;
    bool hasWinner() const override { return false; }
    void loadGladiatorRolls(const game::TurnRolls& r) override { seen += r.commondiceroll; }
    void doSyncTurnsFromServer() override { ++seen; }
    // A null params has size 0 and an array of two has size 2, so skill 104 with two parameters
    // adds 106.
    bool doMultiplayerTurn(std::int64_t skillid, const Json& params) override {
        seen += skillid + static_cast<std::int64_t>(params.size());
        return true;
    }
    void doHeckled(const std::string&, std::int64_t n) override { seen += n; }
    void doMultiplayerSpareOrKillReceived(bool, const game::FightRecord&, const game::FightRecord&) override {}
    void doOpponentLeft(const game::FightRecord&) override {}
    void doConnectionLost() override {}
};

std::vector<std::string> aRoundOfMessages() {
    // Messages are turned into text ahead of the timed loop, so the loop hands the client strings,
    // as a socket would, without paying for building them.
    auto envelope = [](const char* type, Json data) { return Json{{"type", type}, {"data", std::move(data)}}.dump(); };
    const Json rolls = {{"diceRoll", 44}, {"diceRoll2", 61}, {"primaryAction", 3}, {"secondaryAction", 5}};
    // Braces around name and value pairs build a Json object, but the params of skill 104 hold a
    // bare string and a number, which makes them an array of two.
    return {envelope("domultiplayerturn", {{"skillid", 102}, {"params", nullptr}}),
            envelope("domultiplayerturn", {{"skillid", 104}, {"params", {"(0.42, -0.91)", 1650.5}}}),
            envelope("domultiplayerturn", {{"skillid", 107}, {"params", nullptr}}),
            envelope("hecklereceived", {{"username", "rival-7"}, {"hecklenum", 3}}),
            envelope("dosyncturnsfromserver", {{"commondiceroll", 58}, {"hglad", rolls}, {"eglad", rolls}})};
}

void BM_ClientHandlesBattleMessages(benchmark::State& state) {
    engine::LogCapture quiet;
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    // The game data must exist before the player's record is stored in it below.
    game::GlobalVars::get().createNewGameData();
    auto player = std::make_shared<game::GladiatorObject>();
    player->setIsPlayer(true);
    player->createNewGladiator(1);
    player->uniqueID = "hero-1";
    game::GlobalVars::get().gameData->myGladiatorObject = player;
    engine::SceneTree tree;
    // The tree owns the arena, so this raw pointer stays good until the tree goes at the end of
    // the function.
    auto* arena = tree.getRoot().addChild(std::make_unique<CountingArena>());
    game::JEXServerUtils& client = game::JEXServerUtils::get();
    client.attachToTree(tree);
    client.setArena(arena);
    const std::vector<std::string> messages = aRoundOfMessages();
    for (auto _ : state) {
        for (const std::string& m : messages) client.handleMessageText(m);
        // Both lists are emptied after each round, so entries cannot pile up from one iteration to
        // the next and change what a round costs.
        client.performedActions.clear();
        client.appliedActions.clear();
    }
    benchmark::DoNotOptimize(arena->seen);
    // One iteration handles five messages, so the reported rate is messages a second, not rounds.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}
BENCHMARK(BM_ClientHandlesBattleMessages);

struct Player {
    engine::WebSocketClient ws;
    std::vector<Json> inbox;
    bool send(const std::string& type, Json data) { return ws.sendText(Json{{"type", type}, {"data", std::move(data)}}.dump()); }
    // Works the socket on the calling thread until done() holds, or returns false once 20 seconds
    // have passed. The condition is tested first, so one that already holds returns without
    // polling. Only this player's socket is served, so waiting for both players takes a call on
    // each.
    template <class Done>
    bool pollUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Parsing runs with exceptions off: text that is not JSON enters the inbox as a
            // discarded value, which count() passes over because it is not an object.
            ws.poll();
            while (auto text = ws.getPacket()) inbox.push_back(Json::parse(*text, nullptr, false));
            std::this_thread::yield();
        }
        return true;
    }
    // Scans the whole inbox at each call, and pollUntil calls it on every turn of its loop, so a
    // long inbox makes waiting dearer.
    std::size_t count(const std::string& type) const {
        std::size_t n = 0;
        // value() throws on anything but an object, so is_object() has to come first; the
        // comparison then adds 0 or 1.
        for (const auto& m : inbox) n += m.is_object() && m.value("type", "") == type;
        return n;
    }
    // Connects, waits for the socket to open, then authenticates, since nothing can be sent before
    // it is open. It succeeds on exactly one "authresult", so call it once for each Player, with
    // an inbox holding no earlier one.
    bool logOn(const testserver::GameTestServer& server, const std::string& id) {
        ws.connectToUrl("ws://" + server.address(), 5.0);
        if (!pollUntil([&] { return ws.getState() == engine::WebSocketClient::State::OPEN; })) return false;
        const Json summary = {{"characterName", id}, {"uniqueID", id}, {"powerScore", 10}, {"characterLevel", 3},
                              {"speciesName", "HUMAN"}, {"characterClassName", "WARRIOR"}};
        send("authenticate", {{"username", id}, {"version", "0.0.1"}, {"gladiatorobject", summary},
                              {"gladiatorData", {{"characterName", id}, {"uniqueID", id}}}});
        return pollUntil([&] { return count("authresult") == 1; });
    }
};

// One player's actions reach the other as "domultiplayerturn" through a fight on the server.
void BM_TestServerRelaysBattleActions(benchmark::State& state) {
    constexpr int ACTIONS = 100;
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}, .lifetime = std::chrono::seconds(600)});
    // Declared after the server, so both sockets are destroyed before it.
    Player a, b;
    if (!a.logOn(server, "hero-1") || !b.logOn(server, "rival-7")) {
        state.SkipWithError("the players could not log on");
        return;
    }
    a.send("challengereq", {{"challenger", "hero-1"}, {"challengee", "rival-7"}, {"arenaNumber", 1}});
    b.pollUntil([&] { return b.count("newchallenge") == 1; });
    // Sent after the wait above, so that the answer follows the challenge's arrival at the other
    // player.
    b.send("challengeans", {{"challenger", "hero-1"}, {"challengee", "rival-7"}, {"accepted", true}});
    a.send("readypressed", {{"username", "hero-1"}});
    b.send("readypressed", {{"username", "rival-7"}});
    if (!a.pollUntil([&] { return a.count("allready") == 1; }) || !b.pollUntil([&] { return b.count("allready") == 1; })) {
        state.SkipWithError("the fight did not begin");
        return;
    }
    const Json action = {{"skillid", 104}, {"params", {"(0.42, -0.91)", 1650.5}}, {"username", "hero-1"}};
    for (auto _ : state) {
        // Counting from what is already there makes the target relative: with 0 before, the wait
        // ends at 100 arrivals.
        const std::size_t before = b.count("domultiplayerturn");
        for (int i = 0; i < ACTIONS; ++i) a.send("broadcastbattleaction", action);
        if (!b.pollUntil([&] { return b.count("domultiplayerturn") >= before + ACTIONS; })) {
            state.SkipWithError("the actions did not all arrive");
            return;
        }
        // Without this each iteration would leave 100 more messages for count() to scan, and later
        // iterations would measure the scan as well as the relay.
        b.inbox.clear();
    }
    state.SetItemsProcessed(state.iterations() * ACTIONS);
}
// Wall-clock time is used because much of an iteration can be spent waiting for the relay, which
// this thread's CPU time would not show.
BENCHMARK(BM_TestServerRelaysBattleActions)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
