#pragma once

// What a player types as a name or a quote before it is stored in a record. Control characters
// are dropped; text that is empty, starts with a blank, is too long, is damaged, or carries
// direction marks, invisible characters or pictographs is refused with the reason to show.
// A stored text never names a file: saves are filed under the gladiator's number.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class TypedText {
public:
    static constexpr std::size_t MAX_NAME_CHARACTERS = 24;
    static constexpr std::size_t MAX_QUOTE_CHARACTERS = 80;

    struct Result {
        std::string text;    // the cleaned text, valid only when accepted
        std::string reason;  // a translation key; empty when accepted
        [[nodiscard]] bool accepted() const { return reason.empty(); }
    };

    // A word list's check over the lowered text: true when the text holds a refused word.
    using WordFilter = bool (*)(std::string_view lowered);
    // `refusedWords`: also refuse what that list holds (multiplayer); none: no word check.
    [[nodiscard]] static Result check(std::string_view typed, std::size_t maxCharacters, WordFilter refusedWords);
    // Control characters (below 32, DEL and the C1 range) removed; other text kept as typed.
    [[nodiscard]] static std::string removeControlCharacters(std::string_view typed);
};

}  // namespace game
