// Challenges in the lobby against the tests' game server, with a bare socket as the other
// player: a challenge declined, a challenge withdrawn from the box, a challenge received and
// accepted, and the row presses the box ignores while it shows.

#include "GameTestServer.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/ServerMessages.h"
#include "game/panels/ChallengeBox.h"
#include "game/panels/LobbyNamePanel.h"
#include "game/tomes/GameModes.h"
#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"

#include "engine/core/Translation.h"
#include "engine/net/WebSocketClient.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Json;
using game::MultiplayerLobbyScene;

// Puts a real lobby scene and a second, bare client on one test server and plays both sides of a
// challenge. SetUp brings the player into the room first, then signs the rival in and waits until
// the lobby lists it. From there the test presses buttons as the player and sends raw messages as
// the rival, and waits on conditions through frames(), which drives both ends together. The last
// test needs no server and checks only the wording of the question.
class ChallengeFlow : public ::testing::Test {
protected:
    // The hero's identity, the multiplayer mode and the server address are set before the lobby
    // opens, because the lobby connects on its own afterwards. A fatal failure in here makes the
    // framework skip the test body.
    void SetUp() override {
        game = &harness::startCampaignDay(world);
        game->myGladiatorObject->uniqueID = "hero-1";
        game->myGladiatorObject->characterName = "Titus";
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().serverAddress = server.address();
        game::GlobalVars::get().serverAddressGiven = true;
        lobby = dynamic_cast<MultiplayerLobbyScene*>(world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(frames([&] { return game::JEXServerUtils::get().connectedToServer && server.received("getpopulation") >= 1; }));
        world.stepFrames(130);
        ASSERT_TRUE(world.pressButton("ButtonInvis"));
        ASSERT_TRUE(frames([&] { return lobby->lobbyMode == MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }));

        // This gladiator only supplies the data for the rival's sign-in message; it is not placed
        // in the scene.
        rival = std::make_shared<game::GladiatorObject>();
        rival->createNewGladiator(2);
        rival->uniqueID = "rival-7";
        rival->characterName = "Cassia";
        peer.connectToUrl("ws://" + server.address(), 5.0);
        ASSERT_TRUE(frames([&] { return peer.getState() == engine::WebSocketClient::State::OPEN; }));
        Json auth = {{"username", "rival-7"}, {"version", "0.0.1"}, {"gladiatorobject", game::makeGladiatorSummary(*rival)}};
        game::addRecordSections(*rival, auth);
        send("authenticate", auth);
        send("joinroom", {{"username", "rival-7"}, {"roomname", "THE_BADLANDS"}});
        // Waiting for the row count shows that the news of the rival has travelled through the
        // server to the lobby, so that its row can be found.
        ASSERT_TRUE(frames([&] { return rows().size() == 3; }));
    }

    // The peer is polled by hand after each world frame. Without that poll its connection would
    // not finish opening and its messages would not arrive while the test waits. The result is
    // false when the condition did not come true in time.
    bool frames(const std::function<bool()>& done) {
        return harness::stepUntil([this] { world.stepFrames(1); peer.poll(); }, done);
    }
    void send(const std::string& type, Json data) {
        ASSERT_TRUE(peer.sendText(Json{{"type", type}, {"data", std::move(data)}}.dump()));
    }
    // The next message of this type the rival receives (null when none comes).
    Json next(const std::string& type) {
        // Messages of other types that arrive first are thrown away, so they can't be asked for
        // afterwards. Reading stops at the match and leaves later packets queued for the next
        // call.
        Json found;
        frames([&] {
            while (auto text = peer.getPacket()) {
                Json m = Json::parse(*text);
                if (m["type"] == type) {
                    found = m["data"];
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    std::vector<game::LobbyNamePanel*> rows() {
        std::vector<game::LobbyNamePanel*> out;
        // A row queued for deletion can still be a child for a while; counting it would make a
        // rebuilt list look too long, and pressing it would address a dying row.
        for (engine::Node* n : lobby->findChild("Rows")->getChildren())
            if (auto* r = dynamic_cast<game::LobbyNamePanel*>(n); r != nullptr && !r->isQueuedForDeletion()) out.push_back(r);
        return out;
    }
    // Looked up again for each press, since a kept pointer would dangle once the lobby rebuilds
    // its rows.
    game::LobbyNamePanel* rivalRow() {
        for (auto* r : rows())
            if (r->gladiator.uniqueID == "rival-7") return r;
        return nullptr;
    }
    game::ChallengeBox* box() { return lobby->challengeBox; }
    std::string boxHeading() { return box()->heading()->getText(); }

    harness::GameWorld world;
    // Members are destroyed in reverse order, so the peer goes before the server it is connected
    // to, and the world goes last.
    testserver::GameTestServer server{{.rooms = {"THE_BADLANDS"}}};
    engine::WebSocketClient peer;
    game::GameData* game = nullptr;
    MultiplayerLobbyScene* lobby = nullptr;
    std::shared_ptr<game::GladiatorObject> rival;
};

TEST_F(ChallengeFlow, DeclinedWithdrawnAndAccepted) {
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->isVisible());

    // Declined: the press on the rival's row opens the prompt form and sends the challenge.
    ASSERT_NE(rivalRow(), nullptr);
    // The handler is called on the row itself, which aims the press at the rival and not at
    // another row with a button of the same name.
    rivalRow()->onButtonPressed(nullptr, std::string(game::LobbyNamePanel::BTN_INVIS), {});
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->isPromptBox);
    EXPECT_EQ(boxHeading(), engine::tr("CHALLENGE_GLADIATOR_HEADING"));
    EXPECT_EQ(lobby->nametodisplayifcancelled(), "Cassia");
    const Json challenge = next("newchallenge");
    EXPECT_EQ(challenge["challengerobj"]["uniqueID"], "hero-1");
    // A second press while the box shows sends nothing more.
    rivalRow()->onButtonPressed(nullptr, std::string(game::LobbyNamePanel::BTN_INVIS), {});
    send("challengeans", {{"challenger", "hero-1"}, {"challengee", "rival-7"}, {"accepted", false}});
    ASSERT_TRUE(frames([&] { return !box()->isVisible(); }));
    // Two presses, one request. The count is read after the refusal has come back, which gives a
    // wrongly sent second request time to arrive.
    EXPECT_EQ(server.received("challengereq"), 1u);

    // Withdrawn: the box's one button.
    rivalRow()->onButtonPressed(nullptr, std::string(game::LobbyNamePanel::BTN_INVIS), {});
    // Waits until the rival has the challenge, so that the withdrawal below concerns one that was
    // delivered.
    next("newchallenge");
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->isPromptBox);
    ASSERT_TRUE(world.pressButton(game::ChallengeBox::BUTTON_YES));
    EXPECT_FALSE(box()->isVisible());
    // next() gives null when nothing arrives, and null is not an object, so this also fails on a
    // missing message.
    EXPECT_TRUE(next("challengecancelled").is_object());

    // Received and accepted: the question form, the player on the challenged side.
    send("challengereq", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"arenaNumber", 1}});
    ASSERT_TRUE(frames([&] { return box()->isVisible(); }));
    EXPECT_FALSE(box()->isPromptBox);
    EXPECT_EQ(boxHeading(), engine::tr("YOU_ARE_CHALLENGED_HEADING"));
    EXPECT_TRUE(game->myGladiatorObject->MP_CHALLENGED);
    const std::string text = box()->text()->getText();
    // Searching backwards from position 0 can only match at the start, so this tests that the text
    // begins with the challenge sentence.
    EXPECT_EQ(text.rfind(engine::format(engine::tr("YOU_ARE_CHALLENGED_MAIN"), {"Cassia"}), 0), 0u) << text;
    EXPECT_NE(text.find(std::string(83, '-')), std::string::npos);
    EXPECT_NE(text.find(engine::tr("POWER_SCORE") + " : "), std::string::npos);
    world.stepFrames(20);  // past the box's quarter-second between presses
    ASSERT_TRUE(world.pressButton("ButtonYes"));
    EXPECT_FALSE(box()->isVisible());
    // The acceptance has to go out and the match setup has to come back to the server; only then
    // is the enemy gladiator looked at.
    ASSERT_TRUE(frames([&] { return server.received("setWeather") == 1; }));
    ASSERT_NE(game->enemyGladiatorObject, nullptr);
    EXPECT_EQ(game->enemyGladiatorObject->uniqueID, "rival-7");
    EXPECT_TRUE(game->enemyGladiatorObject->isMultiplayerEnemy);
}

TEST(ChallengeText, TheQuestionBoxNamesLevelSpeciesClassPowerAndArena) {
    harness::GameWorld world;
    // Fixed translations make the expected text independent of the game's own wording. They are
    // lower case on purpose of the check: "level", "human" and "warrior" must appear as "Level",
    // "Human" and "Warrior".
    engine::translation().loadCsv("key,en\nYOU_ARE_CHALLENGED_MAIN,%s challenges you!\nLEVEL,level\nHUMAN,human\n"
                                  "WARRIOR,warrior\nPOWER_SCORE,Power score\nARENA,Arena\n",
                                  "challenge text test");
    game::GladiatorSummary s;
    s.characterName = "Cassia";
    s.characterLevel = 7;
    s.speciesName = "human";
    s.characterClassName = "warrior";
    s.powerScore = 41.6;
    const std::string text = MultiplayerLobbyScene::challengedText(s, 1);
    // Cuts off the last line, whose arena name is not fixed by this test. The power of 41.6 is
    // shown rounded, as 42.
    EXPECT_EQ(text.substr(0, text.rfind('\n')),
              "Cassia challenges you!\n" + std::string(83, '-') + "\nLevel 7 Human Warrior\nPower score : 42");
    // Both searches must land on the same line break, which proves that the arena line is the last
    // one.
    EXPECT_EQ(text.rfind("\nArena : ", text.size()), text.rfind('\n'));
}

}  // namespace
