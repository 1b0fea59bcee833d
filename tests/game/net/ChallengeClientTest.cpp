// Challenges through the game-server client against the tests' game server, with a bare socket
// as the other player: a challenge received (and its arena), declined, withdrawn and accepted,
// and an accepted challenge whose record cannot be a gladiator.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/ServerMessages.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"
#include "support/ServerPeer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Json;
using game::JEXServerUtils;

// Is both a node in the scene tree and the lobby interface the client reports to. It records the
// local chat lines and the number of times the challenge box is hidden, and ignores the other
// callbacks.
class ChallengeLobby : public engine::Node, public game::ServerLobby {
public:
    ChallengeLobby() : engine::Node("MultiplayerLobbyScene") {}
    std::vector<std::string> chat;
    int hidden = 0;
    // Handed to the client as the name for a cancelled challenge. A test sets it before the
    // rival's message is sent, so that it is in place when the message arrives.
    std::string pendingName;
    void doConnected() override {}
    void doCannotConnect() override {}
    void addToChatLog(const game::ChatLine&) override {}
    void addLocalChatLine(std::string markup) override { chat.push_back(std::move(markup)); }
    void recRoomSelected(const std::vector<game::GladiatorRow>&) override {}
    void doAddGladiatorPanel(const game::GladiatorRow&) override {}
    void doRemoveGladiatorPanel(std::string_view) override {}
    void updateGladiatorRoomCount() override {}
    void updateRoomPopulations(bool, const std::vector<std::int64_t>&) override {}
    void doLeaderboardsDataReceived(const std::vector<game::LeaderboardRow>&, int) override {}
    void showOathBreakerPanel() override {}
    void hideChallengeBox() override { ++hidden; }
    std::string nametodisplayifcancelled() const override { return pendingName; }
};

using Peer = harness::ServerPeer;

class ChallengeClientTest : public ::testing::Test {
protected:
    // The order matters here: the game data must exist before the player is put in it, and the
    // lobby, the signal handler and the server address are all in place before the client
    // connects.
    void SetUp() override {
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().createNewGameData();
        // A plain pointer into data that GlobalVars owns, so another createNewGameData() would
        // leave it stale.
        game = game::GlobalVars::get().gameData.get();
        player = std::make_shared<game::GladiatorObject>();
        player->setIsPlayer(true);
        player->createNewGladiator(1);
        player->uniqueID = "hero-1";
        player->characterName = "Titus";
        player->preferredArenaNumber = 1;
        game->myGladiatorObject = player;
        // The tree takes over the node, and the fixture keeps only a pointer to it for reading
        // what was recorded.
        lobby = static_cast<ChallengeLobby*>(world.tree().getRoot().addChild(std::make_unique<ChallengeLobby>()));
        client().setMultiplayerLobbyScene(lobby);
        client().attachToTree(world.tree());
        // The handler captures the fixture and fills its list, so it must not be called once the
        // fixture is gone. It is connected under the tracker of this world's root node.
        game::SignalManager::get().challengedByGladiator.connect(world.tree().getRoot().tracker(),
                                                                  [this](const Json& s) { challenges.push_back(s); });
        game::GlobalVars& gv = game::GlobalVars::get();
        gv.serverAddress = server.address();
        gv.serverAddressGiven = true;
        client().connectToServer();
        // Waiting for the player's own record means the client is logged on before the rival
        // appears, and gives later checks a settled count to start from.
        ASSERT_TRUE(frames([&] { return server.received("updategladiatordata") == 1; }));
        // The rival logs on with a real record's four sections.
        rival = std::make_shared<game::GladiatorObject>();
        rival->createNewGladiator(2);
        rival->uniqueID = "rival-7";
        rival->characterName = "Cassia";
        Json auth = {{"username", "rival-7"}, {"version", "0.0.1"},
                     {"gladiatorobject", game::makeGladiatorSummary(*rival)}};
        game::addRecordSections(*rival, auth);
        ASSERT_TRUE(peer.waitOpen());
        peer.send("authenticate", auth);
        ASSERT_EQ(peer.next("authresult")["result"], "authsuccess");
    }
    // The client is a singleton that outlives the fixture, and its disconnect takes some frames to
    // finish. The world has to keep stepping until then, or the next test would meet a client
    // still closing its connection.
    void TearDown() override {
        client().disconnectFromServer();
        frames([&] { return !client().tryingtodisconnect; });
    }

    static JEXServerUtils& client() { return JEXServerUtils::get(); }
    // Steps the world one frame at a time and stops as soon as the condition holds, which the
    // tests use to look at the state of that very frame. The default limit of 1 << 30 is over a
    // billion frames, so the frame count hardly ever ends a wait.
    bool frames(const std::function<bool()>& done, int maxFrames = 1 << 30) {
        return harness::stepUntil([this] { world.stepFrames(1); }, done, maxFrames);
    }

    harness::GameWorld world;
    // Declared before the peer, whose initialiser needs the server's address. Members are
    // destroyed in reverse, so the peer goes before the server and the world goes after both.
    testserver::GameTestServer server{{.rooms = {"THE_BADLANDS"}}};
    Peer peer{server.address()};
    game::GameData* game = nullptr;
    std::shared_ptr<game::GladiatorObject> player, rival;
    ChallengeLobby* lobby = nullptr;
    std::vector<Json> challenges;
};

TEST_F(ChallengeClientTest, AChallengeReceivedReachesTheLobbyAFrameLaterWithItsArena) {
    struct Row {
        // Held as Json so that a null can mark the row that sends no number.
        Json arenaNumber;
        int fought;
        const char* why;
    } rows[] = {
        {1, 1, "a number with a record is kept"},
        {10, 1, "the favourite never chosen (10) has no record: the first arena"},
        {Json(), 1, "no number: the first arena"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Emptied for each row, because the wait below ends as soon as any challenge is in the
        // list.
        challenges.clear();
        Json req = {{"challenger", "rival-7"}, {"challengee", "hero-1"}};
        // For the null row the key is left out of the request altogether, rather than sent with a
        // null value.
        if (!r.arenaNumber.is_null()) req["arenaNumber"] = r.arenaNumber;
        // The server's count keeps growing over the rows, so each row waits for one more than it
        // found, not for a fixed number.
        const std::size_t before = server.received("updategladiatordata");
        peer.send("challengereq", req);
        ASSERT_TRUE(frames([&] { return !challenges.empty(); }));
        EXPECT_EQ(challenges[0]["uniqueID"], "rival-7");
        EXPECT_EQ(challenges[0]["characterName"], "Cassia");
        EXPECT_EQ(challenges[0]["thischallengearenanum"], r.fought);
        EXPECT_EQ(client().enemyPreferredArenaNumber, r.fought);
        ASSERT_TRUE(frames([&] { return server.received("updategladiatordata") == before + 1; }))
            << "the own record goes out before the box opens";
    }
}

TEST_F(ChallengeClientTest, ADeclineAndAWithdrawalBothEndInTheCancelledLineAndAHiddenBox) {
    // Ours, declined by the rival.
    client().challengeGladiator("hero-1", "rival-7");
    EXPECT_EQ(client().lastgladiatorchallenged, "rival-7");
    const Json got = peer.next("newchallenge");
    EXPECT_EQ(got["challengerobj"]["uniqueID"], "hero-1");
    // Matches the preferred arena the player was given in SetUp.
    EXPECT_EQ(got["arenaNumber"], 1);
    lobby->pendingName = "Cassia";
    peer.send("challengeans", {{"challenger", "hero-1"}, {"challengee", "rival-7"}, {"accepted", false}});
    // The decline travels through the server, so its effect shows only after some frames. The chat
    // list is never cleared in this test, which is why the second wait below asks for two entries.
    ASSERT_TRUE(frames([&] { return lobby->chat.size() == 1; }));
    EXPECT_EQ(lobby->chat[0], "[color=#FFFF99]Cassia [/color][color=#bf0000]has cancelled the challenge.[/color]");
    // A running count, so 1 here and 2 after the withdrawal show that the box was hidden once for
    // each.
    EXPECT_EQ(lobby->hidden, 1);
    EXPECT_EQ(game->enemyGladiatorObject, nullptr) << "a decline builds no opponent";

    // The rival's, withdrawn by the rival; with no name in hand the line says "Gladiator".
    lobby->pendingName.clear();
    peer.send("challengereq", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"arenaNumber", 1}});
    ASSERT_TRUE(frames([&] { return challenges.size() == 1; }));
    peer.send("challengereqcancelled", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"accepted", false}});
    ASSERT_TRUE(frames([&] { return lobby->chat.size() == 2; }));
    // Only the name part is compared here, since the full text with its colours was checked for
    // the decline.
    EXPECT_NE(lobby->chat[1].find("]Gladiator [/color]"), std::string::npos) << lobby->chat[1];
    EXPECT_EQ(lobby->hidden, 2);

    // Our own withdrawal reaches the rival.
    client().challengeGladiator("hero-1", "rival-7");
    // The rival must have the challenge in hand before it is withdrawn, so the cancel that follows
    // has something to cancel.
    peer.next("newchallenge");
    client().cancelChallenge();
    EXPECT_TRUE(peer.next("challengecancelled").is_object());
}

TEST_F(ChallengeClientTest, AnAcceptedChallengeBuildsTheOpponentAndAsksForTheWeatherAFrameLater) {
    peer.send("challengereq", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"arenaNumber", 1}});
    ASSERT_TRUE(frames([&] { return challenges.size() == 1; }));
    client().answerChallenge("rival-7", true);
    ASSERT_TRUE(frames([&] { return game->enemyGladiatorObject != nullptr; }));
    const auto& opponent = *game->enemyGladiatorObject;
    EXPECT_EQ(opponent.uniqueID, "rival-7");
    EXPECT_EQ(opponent.characterName, "Cassia");
    EXPECT_FALSE(opponent.isPlayer);
    EXPECT_TRUE(opponent.isMultiplayerEnemy);
    EXPECT_EQ(client().opponentuid, "rival-7");
    EXPECT_EQ(lobby->hidden, 1);
    // This holds only because the wait above stops on the frame in which the opponent appears. A
    // further step in between could let the request go out and make the count 1.
    EXPECT_EQ(server.received("setWeather"), 0u) << "the weather is asked for one frame later";
    ASSERT_TRUE(frames([&] { return server.received("setWeather") == 1; }));
    EXPECT_EQ(client().arenaCode, 1);
    EXPECT_TRUE(client().inOnlineFight());
    // Entering the fight must not count as a win for the player.
    EXPECT_EQ(player->fightsWon, 0);
}

// Needs no server or socket, since each message goes straight into the client's text handler.
TEST(ChallengeAnswerTest, ARecordThatCannotBeAGladiatorIsRefusedAndTheFightCalledOff) {
    harness::GameWorld world;
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars::get().createNewGameData();
    auto player = std::make_shared<game::GladiatorObject>();
    player->setIsPlayer(true);
    player->createNewGladiator(1);
    player->uniqueID = "hero-1";
    game::GlobalVars::get().gameData->myGladiatorObject = player;
    // A record that passes on its own, so that in the last row the skills section is the only
    // thing wrong.
    const Json good = {{"characterName", "Cassia"}, {"uniqueID", "rival-7"}};
    // Builds a complete accepted answer in which only the challenger's record and skills vary. The
    // rival is the challenger, so that side holds the opponent's data, while the player's side and
    // the other sections stay empty objects.
    auto answer = [&](Json record, Json skills) {
        return Json{{"type", "challengeans"},
                    {"data",
                     {{"accepted", true},
                      {"challenger", "rival-7"},
                      {"gladiatordatas", {{"challenger", record}, {"challengee", Json::object()}}},
                      {"gladiatortalents", {{"challenger", Json::object()}, {"challengee", Json::object()}}},
                      {"gladiatorskills", {{"challenger", skills}, {"challengee", Json::object()}}},
                      {"gladiatorinventories", {{"challenger", Json::object()}, {"challengee", Json::object()}}}}}};
    };
    struct Row {
        Json message;
        // A piece of the log text that names the reason, so a row refused for some other reason
        // still fails.
        const char* line;
        const char* why;
    } rows[] = {
        {answer(Json::array(), Json::object()), "the gladiator record is missing", "a list for a record"},
        {answer({{"characterName", 7}, {"uniqueID", "rival-7"}}, Json::object()), "\"characterName\"", "a number for a name"},
        {answer({{"characterName", "Cassia"}, {"uniqueID", ""}}, Json::object()), "has no id", "an empty id"},
        {answer({{"characterName", "Cassia"}, {"uniqueID", "hero-1"}}, Json::object()), "the player's own", "our own id"},
        {answer(good, Json{{"skillsData", "all"}}), "skills section", "skills that are no record"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // A new capture for each row, so text logged for an earlier row can't satisfy this one.
        engine::LogCapture log;
        JEXServerUtils::get().handleMessageText(r.message.dump());
        EXPECT_TRUE(log.contains("The opponent's record is refused")) << r.why;
        EXPECT_TRUE(log.contains(r.line));
        // The game data is shared by the rows, so an opponent built by one row would make the
        // later rows fail here too.
        EXPECT_EQ(game::GlobalVars::get().gameData->enemyGladiatorObject, nullptr);
    }
}

}  // namespace
