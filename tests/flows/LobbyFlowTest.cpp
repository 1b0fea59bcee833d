// The multiplayer lobby against the tests' game server: connecting, the realm list, entering
// the room with its own row first and the bot last, another player coming and going, the way
// back, the closed exit of the first seconds, and the error box when no server answers.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/LobbyChatPanel.h"
#include "game/tomes/GameModes.h"
#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/LobbyWorld.h"
#include "support/RealTime.h"

#include "engine/core/Translation.h"
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace {

using engine::Json;
using game::MultiplayerLobbyScene;

class LobbyFlow : public ::testing::Test {
protected:
    // Runs before each test, so the id and the multiplayer mode are in place before a test opens
    // the lobby. The fixed id keeps the hero apart from the peers, such as "rival-7", when rows
    // are compared by id.
    void SetUp() override {
        game = &harness::startCampaignDay(world);
        game->myGladiatorObject->uniqueID = "hero-1";
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    }

    // Call this before openLobby, as each test here does, so that the lobby starts with the
    // address. The second field marks the address as given.
    void useAddress(const std::string& address) {
        game::GlobalVars::get().serverAddress = address;
        game::GlobalVars::get().serverAddressGiven = true;
    }

    // Gives null when the opened scene is not a lobby, so callers assert on the result before
    // using it.
    MultiplayerLobbyScene* openLobby() {
        return dynamic_cast<MultiplayerLobbyScene*>(world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
    }

    // Steps one frame between looks at the condition. The condition may also do work of its own,
    // such as polling a second client that the world's frames do not drive.
    bool framesUntil(const std::function<bool()>& done) {
        return harness::stepUntil([this] { world.stepFrames(1); }, done);
    }

    // Rows come back in child order, which the tests rely on for who stands where. A row queued
    // for deletion can still be a child until the tree frees it, so it is skipped; otherwise a
    // departed player would still be counted. The pointers are good only until further frames
    // remove rows, so call this again after stepping.
    std::vector<game::LobbyNamePanel*> rows(MultiplayerLobbyScene* lobby) {
        std::vector<game::LobbyNamePanel*> out;
        for (engine::Node* n : lobby->findChild("Rows")->getChildren())
            if (auto* r = dynamic_cast<game::LobbyNamePanel*>(n); r != nullptr && !r->isQueuedForDeletion())
                out.push_back(r);
        return out;
    }

    harness::GameWorld world;
    game::GameData* game = nullptr;
};

TEST_F(LobbyFlow, ConnectsListsTheRealmAndEntersTheRoomWhereOthersComeAndGo) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    useAddress(server.address());
    MultiplayerLobbyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->findChild("ConnectingCover")->isVisible());
    // The exit is closed for the first two seconds of frame time, however long connecting takes.
    world.stepFrames(110);
    // 110 frames are still short of the 120 that make two seconds; the next 20 bring the total to
    // 130, just past the limit.
    EXPECT_FALSE(lobby->exitEnabled);
    world.stepFrames(20);
    EXPECT_TRUE(lobby->exitEnabled);
    // Being connected is not enough here: the population request shows that the lobby has gone on
    // to ask about its realms. The few frames after it leave time for the cover to go.
    ASSERT_TRUE(framesUntil([&] { return game::JEXServerUtils::get().connectedToServer && server.received("getpopulation") >= 1; }));
    world.stepFrames(5);
    EXPECT_FALSE(lobby->findChild("ConnectingCover")->isVisible());

    // The one realm: "ROOM_1", levels 1 to 10.
    auto realms = rows(lobby);
    ASSERT_EQ(realms.size(), 1u);
    EXPECT_TRUE(realms[0]->isRoomPanel);
    EXPECT_EQ(realms[0]->realm.roomName, "THE_BADLANDS");
    EXPECT_EQ(realms[0]->realm.roomRealmName, "ROOM_1");
    EXPECT_EQ(world.labelText("LevelText"), "1-10");

    ASSERT_TRUE(world.pressButton("ButtonInvis"));
    ASSERT_TRUE(framesUntil([&] { return lobby->lobbyMode == MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }));
    auto inRoom = rows(lobby);
    ASSERT_EQ(inRoom.size(), 2u);
    EXPECT_TRUE(inRoom[0]->isMyGladiator);
    EXPECT_TRUE(inRoom[1]->isBot);
    // Two rows but a count of one: the bot has a row and is not counted as online. With Cassia in
    // the room there are three rows and the count is "2".
    EXPECT_EQ(world.labelText("OnlineCount"), "1");
    auto* chat = dynamic_cast<game::LobbyChatPanel*>(lobby->findChild("ChatPanel"));
    ASSERT_NE(chat, nullptr);
    ASSERT_FALSE(chat->chatLogArray.empty());
    EXPECT_NE(chat->chatLogArray.back().find(engine::tr("GLADIATORS_HERE_ALONE")), std::string::npos)
        << "the presence line closes the chat's greeting";
    // The server announces an arrival only to those already in the room, so our own join has to
    // reach it before the second player is let in.
    ASSERT_TRUE(framesUntil([&] { return server.received("joinroom") == 1; }));

    // Another player walks in, then out again.
    engine::WebSocketClient other;
    other.connectToUrl("ws://" + server.address(), 5.0);
    // This client belongs to the test and moves on only when polled, so the condition polls it
    // each frame until its connection is open.
    ASSERT_TRUE(framesUntil([&] {
        other.poll();
        return other.getState() == engine::WebSocketClient::State::OPEN;
    }));
    const Json who = {{"characterName", "Cassia"}, {"uniqueID", "rival-7"}, {"powerScore", 10},
                      {"characterLevel", 3},       {"speciesName", "HUMAN"},  {"characterClassName", "WARRIOR"}};
    // Logging on comes before joining, and it carries the gladiator's data, which includes the id
    // the new row is checked by.
    ASSERT_TRUE(other.sendText(Json{{"type", "authenticate"},
                                    {"data", {{"username", "rival-7"}, {"version", "0.0.1"}, {"gladiatorobject", who}}}}.dump()));
    ASSERT_TRUE(other.sendText(Json{{"type", "joinroom"}, {"data", {{"username", "rival-7"}, {"roomname", "THE_BADLANDS"}}}}.dump()));
    ASSERT_TRUE(framesUntil([&] { return rows(lobby).size() == 3; }));
    EXPECT_EQ(rows(lobby)[2]->gladiator.uniqueID, "rival-7") << "a later arrival stands below the bot";
    EXPECT_EQ(world.labelText("OnlineCount"), "2");
    ASSERT_TRUE(other.sendText(Json{{"type", "leaveroom"}, {"data", {{"username", "rival-7"}, {"roomname", "THE_BADLANDS"}}}}.dump()));
    ASSERT_TRUE(framesUntil([&] { return rows(lobby).size() == 2; }));

    // Back to the realms: the room is left on the server.
    ASSERT_TRUE(world.pressButton("ButtonBack"));
    // The server's counter covers every client. Cassia's departure was the first leaveroom, so two
    // means that the hero has left as well.
    ASSERT_TRUE(framesUntil([&] { return server.received("leaveroom") >= 2; }));
    EXPECT_EQ(lobby->lobbyMode, MultiplayerLobbyScene::LobbyModes::IN_REALMS);
    EXPECT_EQ(rows(lobby).size(), 1u);
}

// The member list is asked before joining, and the server tells a join or a leave only to those
// already in the room: a gladiator who came or went in between was missed. The lobby asks once
// more after joining, so the room shows as it is: the newcomer once, the one who left gone.
TEST_F(LobbyFlow, WhoCameOrWentBeforeOurJoinIsSeen) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    useAddress(server.address());
    MultiplayerLobbyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(framesUntil([&] { return game::JEXServerUtils::get().connectedToServer && server.received("getpopulation") >= 1; }));
    world.stepFrames(130);

    harness::RawPlayer rival("rival-7", "Cassia");
    ASSERT_TRUE(rival.logOn(server));
    ASSERT_TRUE(rival.join("THE_BADLANDS"));
    // This first join is Cassia's, so she is in the room on the server before the lobby is handed
    // its outdated list.
    ASSERT_TRUE(framesUntil([&] { return server.received("joinroom") == 1; }));

    // The lobby's list as the server gave it just before Cassia came in and Brutus went: the own
    // row, Brutus and the bot.
    lobby->currentRoomName = "THE_BADLANDS";
    game::GladiatorRow own;
    own.uniqueID = "hero-1";
    own.characterName = game->myGladiatorObject->characterName;
    game::GladiatorRow gone;
    gone.uniqueID = "brutus-3";
    gone.characterName = "Brutus";
    game::GladiatorRow bot;
    bot.characterName = "Waghvigh";
    bot.isBot = true;
    // Handing the list over directly replaces the press on the realm's button and fixes the
    // timing: the list lacks Cassia, who is in the room, and has Brutus, who is not. The room's
    // name is set by hand first because no realm was chosen on screen.
    lobby->recRoomSelected({own, gone, bot});
    ASSERT_TRUE(framesUntil([&] { return lobby->lobbyMode == MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }));
    // Cassia is not in the list handed over and joined before the hero, so no announcement covers
    // her; her row can come only from the second asking.
    ASSERT_TRUE(framesUntil([&] {
        const auto shown = rows(lobby);
        return std::any_of(shown.begin(), shown.end(), [](auto* r) { return r->gladiator.uniqueID == "rival-7"; });
    }));
    world.stepFrames(5);
    std::vector<std::string> ids;
    for (auto* r : rows(lobby)) ids.push_back(r->gladiator.uniqueID);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "brutus-3"), 0) << "the one who left is gone";
    ASSERT_EQ(rows(lobby).size(), 3u);
    EXPECT_TRUE(rows(lobby)[0]->isMyGladiator);
    EXPECT_TRUE(rows(lobby)[1]->isBot) << "the bot stays";
    EXPECT_EQ(rows(lobby)[2]->gladiator.uniqueID, "rival-7");
    // A further second of frames gives a late duplicate of Cassia's row time to show up.
    world.stepFrames(60);
    EXPECT_EQ(rows(lobby).size(), 3u) << "listed once";
    // The test supplied the first list itself, so the single request counted here is the one sent
    // after joining. The two joins are Cassia's and the hero's; a third would mean that the second
    // answer had started another join.
    EXPECT_EQ(server.received("getgladsinroom"), 1) << "asked again once, after joining";
    EXPECT_EQ(server.received("joinroom"), 2) << "the answer to the second asking joins nothing";
}

TEST_F(LobbyFlow, ASilentServerEndsInTheErrorBoxAfterAboutFortySeconds) {
    useAddress("127.0.0.1:1");
    MultiplayerLobbyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // The two waits bracket the moment of giving up: after 38 seconds of frames the lobby is still
    // trying, and after 43 it has stopped.
    world.stepFrames(60 * 38);
    EXPECT_EQ(world.labelText("Text"), engine::tr("ATTEMPTING_TO_CONNECT"));
    world.stepFrames(60 * 5);
    EXPECT_EQ(world.labelText("Text"), "") << "the cover's text is emptied";
    EXPECT_NE(world.tree().getRoot().findChild("JEXConfirmationBox"), nullptr);
}

TEST(LobbyRules, RealmLevelsRecommendationsAndTheRestockLine) {
    // The results are the first levels of the realms. Three realms start ten levels apart; eleven
    // start two apart, except for the step of three from 9 to 12.
    EXPECT_EQ(MultiplayerLobbyScene::realmLevels(3), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(MultiplayerLobbyScene::realmLevels(11), (std::vector<int>{1, 3, 5, 7, 9, 12, 14, 16, 18, 20, 22}));

    // The third value is the realm's first level, 1 or 11. A realm is recommended when that level
    // lies from five below the hero's level up to the level itself, both ends included. At level
    // 12 the range is 7 to 12, so only 11 fits; at level 20 it is 15 to 20, nothing fits, and the
    // first room is returned.
    const std::vector<game::LobbyNamePanel::RealmRow> two = {{"A", 0, 1, "ROOM_1"}, {"B", 1, 11, "ROOM_2"}};
    struct Row {
        std::int64_t level;
        std::vector<std::string> candidates;
        const char* why;
    } rows[] = {
        {12, {"ROOM_2"}, "11 lies in [7, 12]"},
        {11, {"ROOM_2"}, "the upper end counts"},
        {6, {"ROOM_1"}, "the lower end counts: 1 lies in [1, 6]"},
        {20, {"ROOM_1"}, "none in [15, 20]: the first room"},
        {5, {"ROOM_1"}, "1 lies in [0, 5]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(MultiplayerLobbyScene::recommendationCandidates(two, r.level), r.candidates);
    }

    // The loaded text has no exclamation mark, so restockText adds it. The 5 passed with true does
    // not appear in the result.
    engine::translation().loadCsv("key,en\nSHOPS_RESTOCKED,Shops restocked\n", "lobby test");
    EXPECT_EQ(MultiplayerLobbyScene::restockText(true, 5), "Shops restocked!");
}

TEST_F(LobbyFlow, TheRestockCountAgreesWithItsNumberInEveryLanguage) {
    struct Case {
        const char* locale;
        int fights;
        const char* text;
        const char* why;
    };
    // The counts are chosen for where the noun changes: Polish needs 1, 3 and 5 for its three
    // forms, while Turkish keeps one form for both 1 and 5. The space at the end is part of the
    // expected text.
    const Case cases[] = {
        {"en", 1, "Shop Till shops restock\n1 Fight ", "English: one"},
        {"en", 5, "Shop Till shops restock\n5 Fights ", "English: many"},
        {"tr", 1, "Dükkân yenilenene dek\n1 dövüş ", "Turkish: singular after a number"},
        {"tr", 5, "Dükkân yenilenene dek\n5 dövüş ", "Turkish: singular after five as well"},
        {"pl", 1, "Do dostawy w sklepie\n1 walka ", "Polish: one"},
        {"pl", 3, "Do dostawy w sklepie\n3 walki ", "Polish: two to four"},
        {"pl", 5, "Do dostawy w sklepie\n5 walk ", "Polish: five and more"},
        {"fr", 1, "Réassort de la boutique dans\n1 combat ", "French: one"},
        {"fr", 5, "Réassort de la boutique dans\n5 combats ", "French: many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The locale has to be set before the call, since restockText builds its text in the
        // current language.
        engine::translation().setLocale(c.locale);
        EXPECT_EQ(MultiplayerLobbyScene::restockText(false, c.fights), c.text);
    }
    // The locale is shared state that outlives this test, so English is put back for those that
    // follow. The loop uses EXPECT rather than ASSERT, so a mismatch does not return early and
    // skip this line.
    engine::translation().setLocale("en");
}

}  // namespace
