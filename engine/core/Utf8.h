#pragma once

// UTF-8 text: reading characters, counting and cutting by characters, and case mapping for
// every script. All text in the game is UTF-8 in std::string; names and translations carry
// letters far beyond A to Z, so lengths, limits and cases are counted in characters (code
// points), never in bytes.
//
// Damaged text is read the way the font draws it: each ill-formed sequence (a stray byte, a
// cut-off character, an overlong form, a surrogate) stands for one U+FFFD and is stepped over
// as a whole, so every loop below makes progress and never splits a valid character.
//
//     utf8::length("Épée")          -> 4
//     utf8::prefix("Épée", 2)       -> "Ép"
//     utf8::toUpper("straße œuvre") -> "STRAßE ŒUVRE"  (one code point for one: ß has no capital)

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// One character read at a byte offset: its code point (U+FFFD when ill-formed) and byte length.
struct Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The character that starts at text[i]; i must be below text.size().
[[nodiscard]] Char charAt(std::string_view text, std::size_t i);
// Byte length of the character that starts at text[i] (at least 1).
[[nodiscard]] std::size_t charLength(std::string_view text, std::size_t i);
// Byte offset where the character before offset i starts (0 at the start).
[[nodiscard]] std::size_t previousCharStart(std::string_view text, std::size_t i);

// Number of characters.
[[nodiscard]] std::size_t length(std::string_view text);
// The first n characters (all of the text when it has fewer).
[[nodiscard]] std::string_view prefix(std::string_view text, std::size_t n);
// True when the text holds no ill-formed sequence.
[[nodiscard]] bool isValid(std::string_view text);

[[nodiscard]] std::u32string decode(std::string_view text);
// Code points that are no characters (surrogates, past U+10FFFF) are written as U+FFFD.
[[nodiscard]] std::string encode(std::u32string_view text);
void append(std::string& out, char32_t codePoint);

// Simple (one-to-one) case mapping of one code point, for every script.
[[nodiscard]] char32_t upperChar(char32_t c);
[[nodiscard]] char32_t lowerChar(char32_t c);
[[nodiscard]] char32_t titleChar(char32_t c);
// Capital and small letters of every script (letters without case are neither).
[[nodiscard]] bool isUpperChar(char32_t c);
[[nodiscard]] bool isLowerChar(char32_t c);

// Case mapping of display text, character by character (ill-formed bytes become U+FFFD).
[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);

// The same under a language's own rules ("tr": i -> İ and ı -> I, I -> ı and İ -> i), with the
// full mappings ("ß" -> "SS"); an empty or unknown locale takes the rules every language shares.
[[nodiscard]] std::string toUpper(std::string_view text, std::string_view locale);
[[nodiscard]] std::string toLower(std::string_view text, std::string_view locale);
// One word in title form under the locale: its first character a capital, the rest small.
[[nodiscard]] std::string toTitleWord(std::string_view word, std::string_view locale);

// A to Z only, every other byte as it stands: for data keys, translation keys and file names,
// which must not change with the letters around them.
[[nodiscard]] std::string asciiUpper(std::string_view text);
[[nodiscard]] std::string asciiLower(std::string_view text);

}  // namespace engine::utf8
