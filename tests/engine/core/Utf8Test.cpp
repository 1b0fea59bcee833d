/*
 * Checks the UTF-8 helpers on good and broken bytes: reading one character, counting, cutting,
 * stepping back, encoding and changing case. The tests share one idea of a character, so a broken
 * sequence counts, cuts, decodes and steps as the same unit in each function. No world is needed,
 * since the functions work on plain strings.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace utf8 = engine::utf8;

struct TextCase {
    const char* input;
    const char* expected;
    const char* why;
};

TEST(Utf8, ReadsCharacters) {
    struct Case {
        // A std::string and not a char pointer, because one case holds a zero byte, at which a
        // pointer's text would end.
        std::string text;
        char32_t codePoint;
        std::size_t length;
        const char* why;
    };
    // The length is the number of bytes to step over and is at least 1 even for broken input, so a
    // loop over a text moves on. For C3 A9 the low bits 3 and 0x29 give 3 * 64 + 41 = 0xE9.
    const Case cases[] = {
        {"A", 0x41, 1, "plain ASCII"},
        {"\xC3\xA9", 0xE9, 2, "two bytes"},
        {"\xE2\x82\xAC", 0x20AC, 3, "three bytes"},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, "four bytes"},
        {"\xC3", utf8::REPLACEMENT, 1, "a cut-off character reads as the replacement mark the font draws"},
        {"\xE2\x82x", utf8::REPLACEMENT, 2, "a cut-off three-byte character is stepped over whole"},
        {"\x80z", utf8::REPLACEMENT, 1, "a stray trail byte"},
        {"\xC0\xAF", utf8::REPLACEMENT, 1, "an overlong form is no character"},
        {"\xED\xA0\x80", utf8::REPLACEMENT, 1, "a surrogate is no character"},
        {std::string("\0z", 2), 0, 1, "a zero byte is a character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const utf8::Char ch = utf8::charAt(c.text, 0);
        EXPECT_EQ(ch.codePoint, c.codePoint);
        EXPECT_EQ(ch.length, c.length);
    }
}

TEST(Utf8, CountsAndCutsByCharacters) {
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t cut;
        std::string prefix;
        bool valid;
        const char* why;
    };
    // A hex escape takes in all hex digits that follow it. The letter e after A9 is therefore
    // written as 65, and the b after 80 stands in a literal of its own.
    const Case cases[] = {
        {"", 0, 3, "", true, "empty"},
        {"Caesar", 6, 3, "Cae", true, "ASCII: bytes and characters agree"},
        {"\xC3\x89p\xC3\xA9\x65", 4, 2, "\xC3\x89p", true, "accented letters are one character each"},
        {"\xE5\xBC\xBA\xE5\xA3\xAE", 2, 1, "\xE5\xBC\xBA", true, "three-byte letters"},
        {"a\xF0\x9F\x98\x80" "b", 3, 2, "a\xF0\x9F\x98\x80", true, "a four-byte character is never split"},
        {"ab", 2, 5, "ab", true, "a cut past the end gives all"},
        {"a\xFF\xFE" "b", 4, 2, "a\xFF", false, "each stray byte counts as one"},
        {"a\xE2\x82", 2, 1, "a", false, "a cut-off character at the end counts once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(utf8::length(c.text), c.length);
        // The cut counts characters, not bytes: 2 characters of the accented case are 3 bytes.
        EXPECT_EQ(utf8::prefix(c.text, c.cut), c.prefix);
        EXPECT_EQ(utf8::isValid(c.text), c.valid);
        EXPECT_EQ(utf8::decode(c.text).size(), c.length) << "decoding gives one code point a character";
    }
}

// Walks forward to note where each character starts, then walks back from the end and expects the
// same places in reverse. In the last text a cut-off character of two bytes comes before a whole
// one, so the starts are 0 and 2.
TEST(Utf8, StepsBackToWhereTheStepForwardBegan) {
    const std::string texts[] = {"Ca\xC3\xA9sar", "\xF0\x9F\x98\x80\xE2\x82\xAC", "a\x80\x80z", "\xE2\x82\xC3\xA9"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < text.size(); i += utf8::charLength(text, i)) starts.push_back(i);
        std::size_t at = text.size();
        for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
            at = utf8::previousCharStart(text, at);
            EXPECT_EQ(at, *it);
        }
        // At the start there is nothing before, and the result stays 0 instead of wrapping round
        // below zero.
        EXPECT_EQ(utf8::previousCharStart(text, 0), 0u);
    }
}

TEST(Utf8, EncodesOnlyCharacters) {
    EXPECT_EQ(utf8::encode(U"\u00E9\u20AC\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Given as numbers because a surrogate cannot be written as an escape in a literal. 0x110000
    // is one past the last code point, and each bad value becomes its own EF BF BD.
    EXPECT_EQ(utf8::encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD")
        << "surrogates and values past the range are written as replacement characters";
    const std::string mixed = "Ólöf \xE5\xBC\xBA \xF0\x9F\x98\x80";
    EXPECT_EQ(utf8::encode(utf8::decode(mixed)), mixed) << "valid text goes round unchanged";
}

TEST(Utf8, MapsCaseInEveryScript) {
    // The literals hold their letters directly, so the compiler must read and store them as UTF-8.
    // The stray byte is not kept: one byte goes in and the three of the replacement character come
    // out, so the result can be longer than the input.
    const TextCase lower[] = {
        {"ÅØÆ ÁÉÍÓÚÝÖÐÞ", "åøæ áéíóúýöðþ", "Latin-1 capitals"},
        {"ŚŻŹĆŁĄĘČ", "śżźćłąęč", "Latin Extended-A capitals"},
        {"ÇÖÜ İ", "çöü i", "Turkish letters; the dotted capital I becomes a plain i"},
        {"Ÿ×", "ÿ×", "Y with diaeresis; the multiplication sign has no case"},
        {"ΑΒΓ ДЖ", "αβγ дж", "Greek and Cyrillic"},
        {"ҮӨ Ә", "үө ә", "Mongolian and Kazakh Cyrillic, beyond the basic block"},
        {"ỆƠ", "ệơ", "Vietnamese"},
        {"ԱԲ", "աբ", "Armenian"},
        {"a\xFFz", "a\xEF\xBF\xBDz", "a stray byte becomes the replacement character"},
    };
    for (const auto& c : lower) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(utf8::toLower(c.input), c.expected);
    }
    // Capitals do not always lead back: final sigma and long s become the ordinary capitals, whose
    // small letters are others.
    const TextCase upper[] = {
        {"śżźćłąęč åøæ ÿ", "ŚŻŹĆŁĄĘČ ÅØÆ Ÿ", "Latin letters"},
        {"straße", "STRAßE", "one code point for one: ß has no single capital"},
        {"ı ſ ς", "I S Σ", "dotless i, long s and final sigma"},
        {"үө ệ ऄ", "ҮӨ Ệ ऄ", "beyond the old tables; a script without case stays"},
        {"mort!", "MORT!", "punctuation stays"},
    };
    for (const auto& c : upper) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(utf8::toUpper(c.input), c.expected);
    }
    // Unicode has three forms of this letter: small, title with only the first part large, and
    // capital with both large.
    EXPECT_EQ(utf8::titleChar(U'ǆ'), U'ǅ') << "a digraph's title form is not its capital";
}

// Unlike toUpper and toLower, these change only A to Z and a to z and pass other bytes through,
// broken ones included. The length in bytes stays the same.
TEST(Utf8, AsciiCaseLeavesOtherLettersAlone) {
    struct Case {
        const char* input;
        const char* upper;
        const char* lower;
        const char* why;
    };
    const Case cases[] = {
        {"Fire_3", "FIRE_3", "fire_3", "a data key"},
        {"Épée", "ÉPéE", "Épée", "letters beyond A to Z are left as they stand"},
        {"a\xFFZ", "A\xFFZ", "a\xFFz", "stray bytes pass through untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(utf8::asciiUpper(c.input), c.upper);
        EXPECT_EQ(utf8::asciiLower(c.input), c.lower);
    }
}

}  // namespace
