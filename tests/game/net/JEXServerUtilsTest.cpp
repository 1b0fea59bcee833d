// The game-server client against the tests' own game server: logging on, the connect time-out
// on the frame clock, rooms and their members, chat, leaderboard pages, and what it refuses.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"
#include "support/ServerPeer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Json;
using game::JEXServerUtils;

// Three rooms, which is why the populations after logging on are compared with three zeros.
const std::vector<std::string> kRooms = {"Mordecai", "Dunmarrow", "Saltreach"};

// A lobby that only writes down what it was told.
class RecordingLobby : public engine::Node, public game::ServerLobby {
public:
    // It is a Node so that the scene tree can own it, and a ServerLobby so that the client can
    // report to it.
    RecordingLobby() : engine::Node("MultiplayerLobbyScene") {}
    // Counters rather than flags, so that a report made twice shows up as 2 and fails a test that
    // expects 1.
    int connected = 0, cannotConnect = 0, roomCounts = 0, banned = 0;
    std::vector<game::ChatLine> chat;
    std::vector<std::vector<game::GladiatorRow>> roomLists;
    std::vector<game::GladiatorRow> joined;
    std::vector<std::string> left;
    // One entry is added per report, so back() is the latest and size() tells how many came. Tests
    // wait on these sizes instead of on a fixed number of frames.
    std::vector<std::vector<std::int64_t>> populations;
    std::vector<std::vector<game::LeaderboardRow>> leaderboards;

    void doConnected() override { ++connected; }
    void doCannotConnect() override { ++cannotConnect; }
    void addToChatLog(const game::ChatLine& line) override { chat.push_back(line); }
    void recRoomSelected(const std::vector<game::GladiatorRow>& rows) override { roomLists.push_back(rows); }
    void doAddGladiatorPanel(const game::GladiatorRow& row) override { joined.push_back(row); }
    // The id arrives as a view, so its characters are copied into a string; the text behind the
    // view need not outlive the call.
    void doRemoveGladiatorPanel(std::string_view id) override { left.emplace_back(id); }
    void updateGladiatorRoomCount() override { ++roomCounts; }
    void updateRoomPopulations(bool, const std::vector<std::int64_t>& p) override { populations.push_back(p); }
    void doLeaderboardsDataReceived(const std::vector<game::LeaderboardRow>& rows, int) override {
        leaderboards.push_back(rows);
    }
    void showOathBreakerPanel() override { ++banned; }
};

using Peer = harness::ServerPeer;

// The smallest summary the reader accepts. The subclass is optional and left out; the last test of
// the file adds it to see the class text change.
Json summaryOf(const std::string& name, const std::string& uid) {
    return Json{{"characterName", name},   {"uniqueID", uid},          {"powerScore", 10},
                {"characterLevel", 3},    {"speciesName", "HUMAN"},   {"characterClassName", "WARRIOR"}};
}

// Sets up a player, one bot and a recording lobby around the one shared client. No connection is
// made here: a test either starts a server and calls logOn, or feeds text straight to the client.
class ServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode comes first because the client neither connects nor sends outside multiplayer.
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().createNewGameData();
        // A borrowed pointer. GlobalVars owns the game data, so calling createNewGameData again in
        // a test would leave this one stale.
        game = game::GlobalVars::get().gameData.get();
        player = std::make_shared<game::GladiatorObject>();
        player->setIsPlayer(true);
        player->createNewGladiator(1);
        // Fixed ids, because the tests look for "hero-1" and "bot-1" in room lists, chat lines and
        // summaries.
        player->uniqueID = "hero-1";
        player->characterName = "Titus";
        game->myGladiatorObject = player;
        bot = std::make_shared<game::GladiatorObject>();
        bot->createNewGladiator(2);
        bot->uniqueID = "bot-1";
        // Exactly one bot, which makes the last row of a room list predictable: own row, rival,
        // bot, three in all.
        game->npcGladiatorsData = std::vector<std::shared_ptr<game::GladiatorObject>>{bot};
        // The tree owns the lobby; the fixture and the client keep plain pointers to it. It must
        // therefore stay in the tree for as long as messages are being handled.
        lobby = static_cast<RecordingLobby*>(world.tree().getRoot().addChild(std::make_unique<RecordingLobby>()));
        client().setMultiplayerLobbyScene(lobby);
    }

    static JEXServerUtils& client() { return JEXServerUtils::get(); }

    // Marking the address as given matters: without it, connecting may put the live server's
    // address in place of the one set here.
    void useServer(const testserver::GameTestServer& server) {
        game::GlobalVars& gv = game::GlobalVars::get();
        gv.serverAddress = server.address();
        gv.serverAddressGiven = true;
    }

    // Steps the world until the condition holds and tells whether it did. With a condition that is
    // never true and a small limit it simply lets time pass, as in framesUntil([] { return false;
    // }, 60), where the false result is expected and dropped.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 1 << 30) {
        return harness::stepUntil([this] { world.stepFrames(1); }, done, maxFrames);
    }

    // Connects and waits until the exchange after logging on has settled at both ends. Being void,
    // it can use ASSERT, but a failure leaves this helper alone: the calling test carries on to
    // its next line.
    void logOn(testserver::GameTestServer& server) {
        useServer(server);
        client().connectToServer();
        // Two conditions, since the messages cross: the populations must have reached the lobby
        // and the record must have reached the server. Waiting for one alone would let a test
        // count messages while the other was still on its way.
        ASSERT_TRUE(framesUntil([&] { return !lobby->populations.empty() && server.received("updategladiatordata") == 1; }))
            << "no room populations after logging on";
    }

    // Declared first and so destroyed last: the fixture's shared pointers let go of the gladiators
    // before the world is taken down.
    harness::GameWorld world;
    game::GameData* game = nullptr;
    std::shared_ptr<game::GladiatorObject> player, bot;
    RecordingLobby* lobby = nullptr;
};

TEST_F(ServerClientTest, LogsOnAndSendsItsRecordThenAsksForThePopulations) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    EXPECT_TRUE(client().connectedToServer);
    EXPECT_EQ(lobby->connected, 1);
    // Exact counts, so a message sent twice during the log-on fails as surely as one not sent.
    EXPECT_EQ(server.received("authenticate"), 1u);
    EXPECT_EQ(server.received("getpopulation"), 1u);
    EXPECT_EQ(server.received("updateleaderboard"), 1u);
    EXPECT_EQ(server.received("updategladiatordata"), 1u);
    EXPECT_EQ(lobby->populations.back(), (std::vector<std::int64_t>{0, 0, 0}));
    ASSERT_TRUE(client().generalinfogobject.has_value());
    EXPECT_EQ((*client().generalinfogobject)["uniqueID"], "hero-1");
    EXPECT_EQ(client().generalinfogobject->size(), 6u) << "a summary has its six keys";
}

TEST_F(ServerClientTest, ConnectingWhileConnectedNeitherConnectsAgainNorArmsTheTimeOut) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    // A second call on an open connection has to do nothing. Were the time-out armed here, it
    // could later report a failed connection to a lobby that is happily online.
    client().connectToServer();
    EXPECT_FALSE(client().timeouttimerstarted);
    // A second authenticate would need some frames to reach the server, so 60 are let through
    // before counting.
    framesUntil([] { return false; }, 60);
    EXPECT_EQ(server.received("authenticate"), 1u);
}

TEST_F(ServerClientTest, RoomListPutsTheOwnRowFirstOnceAndTheBotLast) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    // A bare connection that plays the rival. It does nothing by itself, so the test sends each of
    // its messages and picks up the answers.
    Peer other(server.address());
    ASSERT_TRUE(other.waitOpen());
    other.send("authenticate", {{"username", "rival-7"}, {"version", "0.0.1"},
                                {"gladiatorobject", summaryOf("Cassia", "rival-7")}});
    // The answer is awaited before the rival joins a room, so that the join comes from a player
    // the server already knows.
    ASSERT_EQ(other.next("authresult")["result"], "authsuccess");
    other.send("joinroom", {{"username", "rival-7"}, {"roomname", "Dunmarrow"}});
    // Our own client in the room too, so the server's list holds us and the rival.
    client().joinRoom("Dunmarrow");
    // One join is the rival's and one is ours. Asking for the list before both have arrived could
    // return a room with one of us missing.
    ASSERT_TRUE(framesUntil([&] { return server.received("joinroom") == 2; }));
    client().getGladiatorsInRoom("Dunmarrow");
    // Three rows, not four: the server's list has us and the rival, the client puts our own row in
    // front and adds the bot. Four would mean that our row appears twice.
    ASSERT_TRUE(framesUntil([&] { return !lobby->roomLists.empty() && lobby->roomLists.back().size() == 3; }));
    const auto& rows = lobby->roomLists.back();
    EXPECT_EQ(rows[0].uniqueID, "hero-1");
    EXPECT_FALSE(rows[0].isBot);
    EXPECT_EQ(rows[1].uniqueID, "rival-7");
    EXPECT_EQ(rows[2].uniqueID, "bot-1");
    EXPECT_TRUE(rows[2].isBot);
}

TEST_F(ServerClientTest, MembersComingAndGoingReachTheLobbyButNeverTheOwnOnes) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    client().joinRoom("Saltreach");
    // We must be in the room before the rival enters, since the test waits for the event of that
    // entry and not for a list.
    ASSERT_TRUE(framesUntil([&] { return server.received("joinroom") == 1; }));
    Peer other(server.address());
    ASSERT_TRUE(other.waitOpen());
    other.send("authenticate", {{"username", "rival-7"}, {"version", "0.0.1"},
                                {"gladiatorobject", summaryOf("Cassia", "rival-7")}});
    ASSERT_EQ(other.next("authresult")["result"], "authsuccess");
    framesUntil([] { return false; }, 30);
    other.send("joinroom", {{"username", "rival-7"}, {"roomname", "Saltreach"}});
    ASSERT_TRUE(framesUntil([&] { return !lobby->joined.empty(); }));
    EXPECT_EQ(lobby->joined[0].characterName, "Cassia");
    other.send("leaveroom", {{"username", "rival-7"}, {"roomname", "Saltreach"}});
    // The leave event is checked by id alone, as that is all the lobby is given to find the panel
    // by.
    ASSERT_TRUE(framesUntil([&] { return !lobby->left.empty(); }));
    EXPECT_EQ(lobby->left[0], "rival-7");

    // The server echoing our own id changes nothing.
    const std::size_t joins = lobby->joined.size(), leaves = lobby->left.size();
    // Handed straight to the message handler, without the socket. The effect is there when the
    // call returns, so the sizes can be compared with no frames in between.
    client().handleMessageText(Json{{"type", "newroomeventjoin"}, {"data", {{"gObject", summaryOf("Titus", "hero-1")}}}}.dump());
    client().handleMessageText(Json{{"type", "newroomeventleave"}, {"data", {{"gObject", {{"uniqueID", "hero-1"}}}}}}.dump());
    EXPECT_EQ(lobby->joined.size(), joins);
    EXPECT_EQ(lobby->left.size(), leaves);
}

TEST_F(ServerClientTest, ChatComesBackWithTheSenderTheServerNames) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    client().joinRoom("Mordecai");
    ASSERT_TRUE(framesUntil([&] { return server.received("joinroom") == 1; }));
    Peer other(server.address());
    ASSERT_TRUE(other.waitOpen());
    other.send("authenticate", {{"username", "rival-7"}, {"version", "0.0.1"},
                                {"gladiatorobject", summaryOf("Cassia", "rival-7")}});
    ASSERT_EQ(other.next("authresult")["result"], "authsuccess");
    other.send("joinroom", {{"username", "rival-7"}, {"roomname", "Mordecai"}});
    // A line that claims to be from somebody else.
    other.send("newchatmessage", {{"text", "[color=#ff0]Titus[/color]: I yield"}, {"roomname", "Mordecai"}});
    ASSERT_TRUE(framesUntil([&] { return !lobby->chat.empty(); }));
    EXPECT_EQ(lobby->chat[0].text, "[color=#ff0]Titus[/color]: I yield");
    EXPECT_EQ(lobby->chat[0].senderID, "rival-7");
    EXPECT_EQ(lobby->chat[0].senderName, "Cassia");

    // Our own line comes back to us too.
    client().sendChatMessage("hail", "Mordecai");
    // The count includes the rival's earlier line, so 2 means that our own came back once.
    ASSERT_TRUE(framesUntil([&] { return lobby->chat.size() == 2; }));
    EXPECT_EQ(lobby->chat[1].senderID, "hero-1");
}

TEST_F(ServerClientTest, LeaderboardPagesOfAHundredRanks) {
    // 129 others and ourselves: ranks 1-100 and 101-130.
    testserver::GameTestServer server({.rooms = kRooms, .leaderboardRows = 129});
    logOn(server);
    // Ranks count from 1 and both ends are included: 1 to 100 is a full page of 100.
    client().getLeaderboards(1, 100, "OVERALL");
    // Nothing has been sent when the call returns. A caller that needs the page has to wait for
    // the lobby's report.
    EXPECT_EQ(server.received("getleaderboard"), 0u) << "the request leaves a frame later";
    ASSERT_TRUE(framesUntil([&] { return lobby->leaderboards.size() == 1; }));
    EXPECT_EQ(lobby->leaderboards[0].size(), 100u);
    EXPECT_EQ(lobby->leaderboards[0][0].gladiatorName, "Leader 001");
    client().getLeaderboards(101, 200, "THIS_WEEK");
    ASSERT_TRUE(framesUntil([&] { return lobby->leaderboards.size() == 2; }));
    // With 130 ranks in all, the page from 101 to 200 holds 101 to 130, which is 30 rows.
    EXPECT_EQ(lobby->leaderboards[1].size(), 30u);
    client().getLeaderboards(201, 300, "TODAY");
    // A page past the end is still reported, with no rows. The wait is on the number of reports,
    // so silence for an empty page would fail here.
    ASSERT_TRUE(framesUntil([&] { return lobby->leaderboards.size() == 3; }));
    EXPECT_TRUE(lobby->leaderboards[2].empty());
}

TEST_F(ServerClientTest, AFailedLogOnTellsTheLobbyAFrameLater) {
    testserver::GameTestServer server({.rooms = kRooms});
    // Set before connecting, so that the log-on carries a version the server turns down.
    game::GlobalVars::get().serverVersion = "9.9.9";
    engine::LogCapture log;
    // logOn cannot be used here: it waits for populations, and a refused client gets none.
    useServer(server);
    client().connectToServer();
    ASSERT_TRUE(framesUntil([&] { return log.contains("authorization failed: version mismatch"); }));
    // The log line is written before the lobby hears of it. Checking for 0 now and 1 after two
    // frames pins down that the report is put off and is made once.
    EXPECT_EQ(lobby->cannotConnect, 0);
    world.stepFrames(2);
    EXPECT_EQ(lobby->cannotConnect, 1);
    EXPECT_TRUE(client().connectedToServer) << "the socket stays open until the title disconnects";
}

TEST_F(ServerClientTest, ADisconnectCompletesOutsideMultiplayerBeforeTheSocketIsUsedAgain) {
    testserver::GameTestServer server({.rooms = kRooms});
    logOn(server);
    // The title screen leaves multiplayer first, then disconnects.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    engine::LogCapture log;
    client().disconnectFromServer();
    // The flag falls at once, while tryingtodisconnect stays up until the close is through. Code
    // that wants to connect again has to look at the second one.
    EXPECT_FALSE(client().connectedToServer);
    ASSERT_TRUE(framesUntil([&] { return !client().tryingtodisconnect; }));
    EXPECT_TRUE(log.contains("connection closed (code 1000")) << "the close completed rather than being dropped";
    // 1000 is the WebSocket code for a normal close.
    EXPECT_EQ(client().lastCloseCode, 1000);
    EXPECT_TRUE(framesUntil([&] { return server.playersOnline() == 0; }));
}

TEST_F(ServerClientTest, ADroppedConnectionIsReportedAsClosedWithItsCode) {
    // Held by pointer so that the server can be destroyed in the middle of the test.
    auto server = std::make_unique<testserver::GameTestServer>(testserver::ServerOptions{.rooms = kRooms});
    logOn(*server);
    engine::LogCapture log;
    server.reset();  // the server's end goes away without a close
    ASSERT_TRUE(framesUntil([&] { return !client().connectedToServer; }));
    // 1006 is the WebSocket code for a connection that ended without a close frame. It is never
    // sent by the peer; the client's own end sets it.
    EXPECT_EQ(client().lastCloseCode, 1006);
    EXPECT_FALSE(client().lastCloseReason.empty()) << "what broke is said";
    EXPECT_TRUE(log.contains("connection closed (code 1006: ")) << "a drop is a close, not an error";
}

// The connect time-out runs on counted frame time: only the regularly polled frames add their
// duration, so it fires after about 40 s at any steady frame rate.
TEST_F(ServerClientTest, TheConnectTimeOutFiresAfterAboutFortySecondsAtAnyFrameRate) {
    for (int fps : {30, 60, 120}) {
        SCOPED_TRACE(fps);
        // Back to zero for each frame rate, since the loop below runs until this counter moves.
        lobby->cannotConnect = 0;
        // Nothing is expected to answer on this port, so the connection stays unmade and the
        // time-out has to do its work.
        game::GlobalVars::get().serverAddress = "127.0.0.1:1";
        game::GlobalVars::get().serverAddressGiven = true;
        // Otherwise connecting would be taken as already done and no timer would start.
        client().connectedToServer = false;
        client().connectToServer();
        int frames = 0;
        // The limit of 200 counted seconds, 6000 frames at 30 a second, ends the test with a
        // failed check if the time-out never fires.
        while (lobby->cannotConnect == 0 && frames < 200 * fps) {
            // The client is stepped directly with a made-up frame length, so forty counted seconds
            // pass without waiting for them.
            client().onFrame(1.0 / fps);
            ++frames;
        }
        // Frames turned back into counted time. At 60 a second the bounds below admit 2395 to 2429
        // frames.
        const double seconds = static_cast<double>(frames) / fps;
        EXPECT_GT(seconds, 39.9);
        EXPECT_LT(seconds, 40.5);
    }
}

TEST_F(ServerClientTest, OutsideMultiplayerNothingConnectsSendsOrCounts) {
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    engine::LogCapture log;
    client().connectToServer();
    client().sendData("leavearena", Json{{"username", "hero-1"}});
    for (int i = 0; i < 100; ++i) client().onFrame(1.0 / 60.0);
    EXPECT_FALSE(client().timeouttimerstarted);
    // An exact comparison of a double is fine here: the timer must not have been added to at all.
    EXPECT_EQ(client().serverconnecttimer, 0.0);
    // The message after << is evaluated only when the check fails, and then there is at least one
    // line, so front() is never called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    // The same call in multiplayer, still without a connection, does complain. That shows the
    // silence above came from the mode and not from a call that had nothing to say.
    client().sendData("leavearena", Json{{"username", "hero-1"}});
    EXPECT_TRUE(log.contains("error sending data"));
}

TEST_F(ServerClientTest, AShippedBuildTakesTheLiveServerUnlessThePlayerNamedOne) {
    game::GlobalVars& gv = game::GlobalVars::get();
    // A local address stands for the live one, so the test reaches no real server.
    gv.liveServerAddress = "127.0.0.1:1";
    gv.serverAddress = gv.testServerAddress;
    gv.serverAddressGiven = false;
    client().connectToServer();
    // The address itself is rewritten, not just the one used for this connection.
    EXPECT_EQ(gv.serverAddress, gv.liveServerAddress);

    gv.serverAddress = "127.0.0.1:2";
    gv.serverAddressGiven = true;
    // Cleared before each further attempt, because connecting while connected does nothing and the
    // address would not be looked at.
    client().connectedToServer = false;
    client().connectToServer();
    EXPECT_EQ(gv.serverAddress, "127.0.0.1:2");
    EXPECT_EQ(client().serverUrl(), "ws://127.0.0.1:2");

    // A developer's run keeps the test address of the build's settings.
    gv.serverAddress = gv.testServerAddress;
    gv.serverAddressGiven = false;
    // The same address and flag as in the first case; the editor run is the one difference, and it
    // keeps the test address.
    gv.editorRun = true;
    client().connectedToServer = false;
    client().connectToServer();
    EXPECT_EQ(gv.serverAddress, gv.testServerAddress);
    gv.editorRun = false;

    // A TLS address is taken as given and tried.
    gv.serverAddress = "wss://127.0.0.1:1";
    gv.serverAddressGiven = true;
    client().connectedToServer = false;
    // Started here so that lines from the earlier attempts do not count.
    engine::LogCapture log;
    client().connectToServer();
    EXPECT_EQ(client().serverUrl(), "wss://127.0.0.1:1");
    EXPECT_FALSE(log.contains("connection refused")) << "the address is one the socket takes";
}

TEST_F(ServerClientTest, ABanMarksTheRecordAndShowsTheBanBox) {
    client().handleMessageText(R"({"type":"banned","data":{}})");
    // The fixture's player is the object the game data holds, so the mark made by the client is
    // seen through this pointer.
    EXPECT_TRUE(player->oathBreaker);
    EXPECT_EQ(lobby->banned, 1);
}

// What a strange server could send: each is dropped with its reason and changes nothing.
TEST_F(ServerClientTest, StrangeMessagesAreDroppedWithAReason) {
    // The text is a std::string because the last row is built at run time: 1 + 100 brackets, a
    // nesting of 101.
    struct Row {
        std::string text, line, why;
    } rows[] = {
        {"not json", "Server message ignored", "not JSON"},
        {"[1,2]", "Server message ignored", "an array"},
        {R"({"data":{}})", "Server message ignored", "no type"},
        {R"({"type":"authresult","data":[]})", "Server message ignored", "data not a record"},
        {R"({"type":"recgladiatorsinroom","data":{"gArray":{}}})", "Room list refused", "members not a list"},
        {R"({"type":"recgladiatorsinroom","data":{"gArray":[{"uniqueID":""}]}})", "Room list refused",
         "a member without its fields"},
        {R"({"type":"newroomeventjoin","data":{"gObject":{"characterName":"A","uniqueID":"x","powerScore":1,
            "characterLevel":1e300,"speciesName":"H","characterClassName":"W"}}})",
         "Room join refused", "a level no gladiator has"},
        {R"({"type":"newchatmessage","data":{"text":7}})", "Chat line refused", "a chat line that is no text"},
        {R"({"type":"gotroompopulations","data":{"populationArray":[-1]}})", "Room populations refused",
         "a negative count"},
        {R"({"type":"gotleaderboarddata","data":{"leaderboardarray":[{"gladiatorName":"A"}]}})",
         "Leaderboard refused", "a row without its fields"},
        {"[" + std::string(100, '[') + std::string(100, ']') + "]", "Server message ignored", "nested too deep"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A fresh capture for each row; several rows expect the same line, and one left over from
        // the row before would satisfy them.
        engine::LogCapture log;
        client().handleMessageText(row.text);
        EXPECT_TRUE(log.contains(row.line));
    }
    // Checked once after all rows: a single refused message that still reached the lobby would
    // leave an entry in one of these lists.
    EXPECT_TRUE(lobby->roomLists.empty());
    EXPECT_TRUE(lobby->joined.empty());
    EXPECT_TRUE(lobby->chat.empty());
    EXPECT_TRUE(lobby->populations.empty());
    EXPECT_TRUE(lobby->leaderboards.empty());

    // A type the client does not know is the server's business: ignored without a word.
    engine::LogCapture log;
    // Well formed but of an unknown type. It differs from the rows above in that not even a log
    // line is expected.
    client().handleMessageText(R"({"type":"somethingnew","data":{}})");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ServerClientTest, TotalsAreKeptWhenTheServerSendsNone) {
    client().handleMessageText(
        R"({"type":"gotroompopulations","data":{"populationArray":[1,2],"totalgamesplayed":55,"playersonline":9}})");
    EXPECT_EQ(client().totalgamesplayed, 55);
    EXPECT_EQ(client().playersonline, 9);
    // Two ways of sending no total: totalgamesplayed is 0 and playersonline is left out. Both keep
    // the earlier 55 and 9.
    client().handleMessageText(R"({"type":"gotroompopulations","data":{"populationArray":[3,4],"totalgamesplayed":0}})");
    EXPECT_EQ(client().totalgamesplayed, 55);
    EXPECT_EQ(client().playersonline, 9);
    ASSERT_EQ(lobby->populations.size(), 2u);
    // The room counts follow other rules than the totals: they are passed on from every accepted
    // message.
    EXPECT_EQ(lobby->populations[1], (std::vector<std::int64_t>{3, 4}));
}

TEST(ServerMessagesTest, TheClassTextIsTheSubclassWhenTheSummaryHasOne) {
    // No fixture is needed, as the reader works on the JSON alone, without client or world.
    Json s = summaryOf("A", "a");
    EXPECT_EQ(game::readGladiatorSummary(s).value->classText(), "WARRIOR");
    s["characterSubClassName"] = "WARLORD";
    EXPECT_EQ(game::readGladiatorSummary(s).value->classText(), "WARLORD");
}

}  // namespace
