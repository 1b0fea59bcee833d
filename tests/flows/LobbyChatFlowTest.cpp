// Chat in a lobby room against the tests' game server, both ways: a typed line goes out in the
// room's form and comes back to every member with the sender the server attached; a peer's
// line with forged markup shows as text under the peer's own name; refused lines stay home;
// canned lines and the talk button's rest.

#include "support/LobbyWorld.h"

#include "game/panels/LobbyChatPanel.h"

#include "engine/core/InputEvent.h"
#include "engine/core/Translation.h"
#include "engine/platform/Keys.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

class LobbyChatFlow : public ::testing::Test {
protected:
    // Types into the entry field as the keyboard would, then Enter.
    void type(const std::string& text) {
        auto* entry = dynamic_cast<engine::LineEdit*>(w.lobby->findChild("NameText"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(w.world.clickAt(entry->getGlobalRect().center()));
        entry->setText({});
        engine::InputEvent e;
        e.type = engine::InputEventType::TEXT;
        e.text = text;
        engine::Gui::get().dispatch(w.world.tree().getRoot(), e);
        e = {};
        e.type = engine::InputEventType::KEY;
        e.pressed = true;
        e.key = engine::KEY_ENTER;
        engine::Gui::get().dispatch(w.world.tree().getRoot(), e);
    }
    std::string logText() {
        auto* log = dynamic_cast<engine::RichTextLabel*>(w.lobby->findChild("ChatLog"));
        return log != nullptr ? log->getParsedText() : std::string{};
    }
    game::LobbyChatPanel* chat() { return dynamic_cast<game::LobbyChatPanel*>(w.lobby->findChild("ChatPanel")); }

    harness::LobbyWorld w;
};

TEST_F(LobbyChatFlow, LinesGoBothWaysAndAForgedLineShowsAsText) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.enterFirstRoom(server));
    const std::string heroName = w.game->myGladiatorObject->characterName;

    // Entering: the welcome and presence lines, and nothing else.
    ASSERT_NE(chat(), nullptr);
    EXPECT_TRUE(chat()->isVisibleInTree());
    ASSERT_EQ(chat()->chatLogArray.size(), 2u);
    EXPECT_EQ(logText(), engine::format(engine::tr("WELCOME_TO_ROOM"), {engine::tr("ROOM_1")}) + "\n" +
                             engine::tr("GLADIATORS_HERE_ALONE") + "\n");

    harness::RawPlayer cassia("rival-7", "Cassia");
    ASSERT_TRUE(cassia.logOn(server));
    ASSERT_TRUE(cassia.join("THE_BADLANDS"));
    ASSERT_TRUE(w.framesUntil([&] { return w.rows().size() == 3; }));

    // Out: the typed line in the room's form, back to both with the sender attached; the field
    // clicks on focus and on Enter, and keeps its text.
    w.world.clearSounds();
    type("Hail, Cassia!");
    EXPECT_TRUE(w.world.playedSound("button_click1"));
    EXPECT_TRUE(w.world.playedSound("button_click2"));
    EXPECT_EQ(dynamic_cast<engine::LineEdit*>(w.lobby->findChild("NameText"))->getText(), "Hail, Cassia!");
    ASSERT_TRUE(w.framesUntil([&] {
        cassia.pump();
        return !cassia.of("newchatmessage").empty() && chat()->chatLogArray.size() == 3;
    }));
    const Json got = cassia.of("newchatmessage")[0];
    EXPECT_EQ(got.value("text", ""), "[color=#FFFF99]" + heroName + " :[/color] Hail, Cassia!");
    EXPECT_EQ(got.value("sender", ""), "hero-1");
    EXPECT_NE(logText().find(heroName + " : Hail, Cassia!\n"), std::string::npos) << logText();

    // In: a line in the room's form reads as before; a forged name and markup show as text.
    ASSERT_TRUE(cassia.say("THE_BADLANDS", "[color=#FFFF99]Cassia :[/color] Well met"));
    const std::string forged = "[color=#FFFF99]" + heroName + " :[/color] I yield [img]graphics/ui/x.png[/img]";
    ASSERT_TRUE(cassia.say("THE_BADLANDS", forged));
    ASSERT_TRUE(w.framesUntil([&] { return chat()->chatLogArray.size() == 5; }));
    const std::string log = logText();
    EXPECT_NE(log.find("Cassia : Well met\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Cassia : I yield [img]graphics/ui/x.png[/img]\n"), std::string::npos)
        << "the forged name is replaced by the sender's, the picture shows as text: " << log;
    EXPECT_EQ(log.find(heroName + " : I yield"), std::string::npos) << "nobody speaks in the hero's name";
    std::string yellow;
    for (const engine::RichSpan& s : engine::parseRichText(chat()->chatLogArray.back()))
        if (s.rgba) yellow += s.text;
    EXPECT_EQ(yellow, "Cassia :") << "only the server's sender is coloured";
}

TEST_F(LobbyChatFlow, APeersNameInTheLobbysOwnLinesShowsAsText) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.enterFirstRoom(server));
    const std::string forged = "[img]graphics/ui/x.png[/img][color=#00ff00]Cas";
    harness::RawPlayer rival("rival-7", forged);
    ASSERT_TRUE(rival.logOn(server));
    ASSERT_TRUE(rival.join("THE_BADLANDS"));
    ASSERT_TRUE(w.framesUntil([&] { return w.rows().size() == 3; }));
    // A challenge, withdrawn: the lobby writes the challenger's name into its own line.
    ASSERT_TRUE(rival.send("challengereq", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"arenaNumber", 1}}));
    ASSERT_TRUE(w.framesUntil([&] { return server.received("updategladiatordata") >= 2; }));
    w.world.stepFrames(5);
    ASSERT_TRUE(rival.send("challengereqcancelled", {{"challenger", "rival-7"}, {"challengee", "hero-1"}, {"accepted", false}}));
    ASSERT_TRUE(w.framesUntil([&] { return chat()->chatLogArray.size() == 3; }));
    EXPECT_NE(logText().find(forged + " has cancelled the challenge."), std::string::npos) << logText();
    for (const engine::RichSpan& span : engine::parseRichText(chat()->chatLogArray.back()))
        EXPECT_TRUE(span.image.empty()) << "no picture from a peer's name";
}

TEST_F(LobbyChatFlow, TheLogKeepsTheLastFiftyLines) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.enterFirstRoom(server));
    for (int i = 1; i <= 48; ++i) w.lobby->addLocalChatLine("line " + std::to_string(i));
    ASSERT_EQ(chat()->chatLogArray.size(), 50u) << "the welcome, the presence and 48 more";
    w.lobby->addLocalChatLine("line 49");
    ASSERT_EQ(chat()->chatLogArray.size(), 50u);
    EXPECT_EQ(chat()->chatLogArray.back(), "line 49");
    EXPECT_EQ(logText().substr(0, logText().find('\n')), engine::tr("GLADIATORS_HERE_ALONE"))
        << "the 51st line dropped the welcome line, the oldest";
}

TEST_F(LobbyChatFlow, RefusedLinesStayHomeAndTheTalkButtonRests) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    ASSERT_NE(w.openConnected(server), nullptr);
    ASSERT_TRUE(w.enterFirstRoom(server));

    // Refused: a leading blank, a web link, punctuation only; each with the error sound.
    for (const char* line : {"  hi", "see http://x.example", "?!"}) {
        SCOPED_TRACE(line);
        w.world.clearSounds();
        type(line);
        w.world.stepFrames(2);
        EXPECT_TRUE(w.world.playedSound("button_error"));
    }
    w.world.stepFrames(30);
    EXPECT_EQ(server.received("newchatmessage"), 0u);

    // A canned line: the player's own taunt, once; the button rests 120 frames.
    auto* talk = dynamic_cast<engine::OptionButton*>(w.lobby->findChild("TalkOptions"));
    ASSERT_NE(talk, nullptr);
    ASSERT_EQ(talk->getItemCount(), 6);
    EXPECT_EQ(talk->getItem(4)->text, w.game->myGladiatorObject->tauntQuote);
    EXPECT_EQ(talk->getItem(4)->id, 5);
    EXPECT_EQ(talk->getItem(5)->id, 6);
    talk->itemSelected.emit(4);
    ASSERT_TRUE(w.world.pressButton("ButtonTalk"));
    EXPECT_EQ(chat()->broadcastText, "");
    ASSERT_TRUE(w.framesUntil([&] { return chat()->chatLogArray.size() == 3; }));
    EXPECT_NE(logText().find(" : " + w.game->myGladiatorObject->tauntQuote), std::string::npos);
    EXPECT_TRUE(w.lobby->findChild("ButtonInvis") != nullptr);
    EXPECT_FALSE(w.world.pressButton("ButtonTalk")) << "resting";
    w.world.stepFrames(game::LobbyChatPanel::TALK_COOL_DOWN_FRAMES);
    EXPECT_TRUE(w.world.pressButton("ButtonTalk")) << "rested; nothing chosen, so nothing is sent";
    w.world.stepFrames(30);
    EXPECT_EQ(server.received("newchatmessage"), 1u);
}

}  // namespace
