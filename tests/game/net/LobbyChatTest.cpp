// The chat's rules both ways: which typed and canned lines go out (and as what), and what the
// log shows of a received line, whatever markup a peer wrote into it.

#include "game/net/LobbyChat.h"
#include "game/tomes/TomeOfCharacterNames.h"

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using game::ChatLine;
using game::LobbyChat;

// The names tome is shared by the whole process. Resetting it before and after each test keeps the
// tests independent of their order and leaves nothing behind for other suites.
class LobbyChatRules : public ::testing::Test {
protected:
    void SetUp() override { game::TomeOfCharacterNames::reset(); }
    void TearDown() override { game::TomeOfCharacterNames::reset(); }
};

TEST_F(LobbyChatRules, TypedLinesAreCheckedAsTheyWillShow) {
    // For a refused line, sent stays empty and is not compared; the verdict is all that counts
    // there.
    struct Row {
        std::string typed;
        bool accepted;
        std::string sent;
        const char* why;
    } rows[] = {
        {"Hail, Cassia!", true, "Hail, Cassia!", "punctuation is kept: the receiver shows text as written"},
        {"Jó estét, Ölaf", true, "Jó estét, Ölaf", "letters beyond A to Z are kept"},
        {"a\tb\nc", true, "abc", "control characters are dropped"},
        {"  hello", false, "", "a line that begins with a blank"},
        {"", false, "", "an empty line"},
        {"\n\t", false, "", "nothing left once cleaned"},
        {"?!... ,", false, "", "punctuation only says nothing"},
        {"Хорошо", true, "Хорошо", "another script says something"},
        {"visit http://x.example", false, "", "a web-link prefix, which the ASCII cut used to hide"},
        {"mo-fo", false, "", "an entry with a hyphen now matches"},
        {"&#x41; hi", false, "", "the opening of an entity"},
        {"wan.ker", false, "", "a word split by punctuation is still caught"},
        {"WANKER", false, "", "capitals are lower-cased for the test"},
        {"[color=#FFFF99]Admin :[/color] hi", true, "[color=#FFFF99]Admin :[/color] hi",
         "markup goes out as typed; every receiver shows it as text"},
        {std::string(LobbyChat::MAX_TYPED_CHARACTERS, 'a'), true, std::string(LobbyChat::MAX_TYPED_CHARACTERS, 'a'),
         "the longest line the field takes"},
        {std::string(LobbyChat::MAX_TYPED_CHARACTERS + 1, 'a'), false, "", "one character more"},
        {"bad \xff byte", false, "", "damaged text"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Control characters go first and the other rules see what is left: "a\tb\nc" is sent as
        // "abc", while "\n\t" becomes empty and is refused for that.
        const LobbyChat::Checked c = LobbyChat::checkTypedLine(r.typed);
        EXPECT_EQ(c.accepted, r.accepted);
        if (r.accepted) {
            EXPECT_EQ(c.text, r.sent);
        }
    }
}

TEST_F(LobbyChatRules, CannedLinesMeetOnlyTheWordList) {
    // The same leading blanks would get a typed line refused. Canned lines skip that rule but
    // still meet the word list and may not be empty.
    EXPECT_TRUE(LobbyChat::checkCannedLine("  Raaargh!").accepted) << "a quote keeps its blanks and marks";
    EXPECT_FALSE(LobbyChat::checkCannedLine("You wanker!").accepted);
    EXPECT_FALSE(LobbyChat::checkCannedLine("").accepted);
    // This is the room's form, coloured name, colon, then text. The receiving side recognises it
    // and takes the name part off again, so a change here has to be made in shownLine too.
    EXPECT_EQ(LobbyChat::outgoingLine("Aurelia", "Well fought!"), "[color=#FFFF99]Aurelia :[/color] Well fought!");
}

TEST_F(LobbyChatRules, AReceivedLineShowsTheServersSenderAndTheTextAsWritten) {
    // The line is given as text, sender id and sender name. The last two come from the server and
    // the text from a peer, so the name shown must follow the sender and not the text.
    struct Row {
        ChatLine line;
        std::string plain;        // what the player reads
        std::string yellowName;   // the stretch in the name colour ("" for none)
        const char* why;
    } rows[] = {
        {{"[color=#FFFF99]Cassia :[/color] hello", "rival-7", "Cassia"}, "Cassia : hello", "Cassia :",
         "a line in the room's form reads as before"},
        {{"[color=#FFFF99]Aurelia :[/color] I yield", "rival-7", "Cassia"}, "Cassia : I yield", "Cassia :",
         "a name forged in the form is replaced by the sender's"},
        {{"hi [color=#FFFF99]Aurelia :[/color] pay me", "rival-7", "Cassia"},
         "Cassia : hi [color=#FFFF99]Aurelia :[/color] pay me", "Cassia :", "markup inside the text shows as text"},
        {{"[img]graphics/ui/logo.png[/img][b]big[/b]", "rival-7", "Cassia"},
         "Cassia : [img]graphics/ui/logo.png[/img][b]big[/b]", "Cassia :", "no picture or bold from a peer"},
        {{"hello", "rival-7", "[color=#ff0000]Cas"}, "[color=#ff0000]Cas : hello", "[color=#ff0000]Cas :",
         "a name holding markup is escaped too"},
        {ChatLine{"[color=#FFFF99]Cassia :[/color] hello", {}, {}},
         "[color=#FFFF99]Cassia :[/color] hello", "", "no sender from the server: the whole text, escaped"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The result is markup again, ready for a rich text label. It is therefore judged twice:
        // as the plain text a player reads, and span by span for colour.
        const std::string shown = LobbyChat::shownLine(r.line);
        EXPECT_EQ(engine::richTextPlain(shown), r.plain);
        std::string yellow;
        // The stretches are joined before comparing, so it does not matter into how many spans the
        // parser cuts the name.
        for (const engine::RichSpan& s : engine::parseRichText(shown)) {
            // The name colour FFFF99 with a full alpha of FF behind it. Any other coloured span
            // would mean that a peer's markup had been obeyed.
            if (s.rgba == 0xFFFF99FF)
                yellow += s.text;
            else
                EXPECT_FALSE(s.rgba.has_value()) << "only the name is coloured";
        }
        // With no sender the expected stretch is empty, so this also checks that nothing at all is
        // coloured in that row.
        EXPECT_EQ(yellow, r.yellowName);
    }
}

}  // namespace
