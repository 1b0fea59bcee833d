#pragma once

// Case mapping and title-casing for names and typed text. Names carry letters beyond A to Z
// (Nordic, Slavic, Turkish, Mongolian lists; players type what they like), so casing works on
// code points: Latin-1, Latin Extended-A, basic Greek and Cyrillic map both ways; anything
// else passes through unchanged.

#include <string>
#include <string_view>

namespace game {

class NameText {
public:
    // UTF-8 to code points; a byte that starts no valid sequence becomes U+FFFD.
    [[nodiscard]] static std::u32string decode(std::string_view text);
    [[nodiscard]] static std::string encode(std::u32string_view text);
    [[nodiscard]] static bool isValidUtf8(std::string_view text);

    [[nodiscard]] static char32_t lowerChar(char32_t c);
    [[nodiscard]] static char32_t upperChar(char32_t c);
    [[nodiscard]] static std::string toLower(std::string_view text);
    [[nodiscard]] static std::string toUpper(std::string_view text);
    // A-Z / a-z only, every other byte as it stands: for data keys and translation keys.
    [[nodiscard]] static std::string asciiUpper(std::string_view text);
    [[nodiscard]] static std::string asciiLower(std::string_view text);

    // Turns a text into capitalised words: breaks at inner capitals and digit runs (ASCII only
    // counts there), underscores become blanks, ends are trimmed, runs of blanks collapse, and
    // each word gets a capital first letter with the rest small.
    [[nodiscard]] static std::string titleCase(std::string_view text);
};

}  // namespace game
