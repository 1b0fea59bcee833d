#pragma once

// The lobby's chat lines, both ways. A line goes out in the room's form: the speaker's name in
// yellow, " :", and the text. What comes back is outside data: the text is shown as written
// (escaped before it reaches the rich text) and the coloured name is the one the server
// attached from the sending connection, so nobody can speak in another's name or colour.

#include "game/net/ServerMessages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class LobbyChat {
public:
    // The log keeps this many lines.
    static constexpr std::size_t MAX_CHAT_LENGTH = 50;
    // Characters a typed line may have (the entry field takes no more).
    static constexpr std::size_t MAX_TYPED_CHARACTERS = 120;
    static constexpr std::string_view NAME_COLOUR = "#FFFF99";

    struct Checked {
        std::string text;  // the line as it will show, when accepted
        bool accepted = false;
    };

    // A typed line (or the announcement of an accepted fight): control characters dropped,
    // refused when empty, starting with a blank, without a letter or digit, too long or damaged,
    // or when a listed word is in what the line will show, or in its letters and digits alone
    // (so a word split by punctuation is caught as well).
    [[nodiscard]] static Checked checkTypedLine(std::string_view typed);
    // A canned line (the talk list, the player's own quotes): only the word list applies.
    [[nodiscard]] static Checked checkCannedLine(std::string_view text);

    // What is sent: "[color=#FFFF99]", the name, " :[/color] " and the text.
    [[nodiscard]] static std::string outgoingLine(std::string_view speaker, std::string_view text);
    // What the log shows for a received line: the server's sender name in yellow and the text
    // as written. A text in the room's form has its own name part replaced by the sender's; a
    // line without a sender from the server is shown whole, as written.
    [[nodiscard]] static std::string shownLine(const ChatLine& line);
    // The text of a line in the room's form without its name part; the whole text otherwise.
    [[nodiscard]] static std::string_view spokenText(std::string_view text);
    // A line the lobby writes itself, in one colour ("#rrggbb").
    [[nodiscard]] static std::string colouredLine(std::string_view colour, std::string_view text);
};

}  // namespace game
