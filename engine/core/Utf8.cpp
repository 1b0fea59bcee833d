/*
 * Steps through, decodes, encodes and changes the case of UTF-8 text with ICU. charAt is the base:
 * it gives one character and its byte length, and the loops in length, prefix, decode and mapEach
 * move on by that length. Damaged bytes come out as U+FFFD, and append writes characters back as
 * bytes. Case changes come in two kinds, one character at a time without a locale, or over the
 * whole text under a locale's rules.
 */
#include "engine/core/Utf8.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::utf8 {

namespace {

const std::uint8_t* bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// Surrogates and values above 0x10FFFF have no UTF-8 form.
bool isCharacter(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

template <typename Map>
std::string mapEach(std::string_view text, Map map) {
    std::string out;
    // Only a first guess at the size, since a mapped character may take more or fewer bytes: "ı"
    // has two, its capital "I" one.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Char ch = charAt(text, i);
        append(out, map(ch.codePoint));
        i += ch.length;
    }
    return out;
}

icu::Locale localeOf(std::string_view locale) {
    // No locale name means the root locale, whose rules belong to no language.
    if (locale.empty()) return icu::Locale::getRoot();
    return icu::Locale(std::string(locale).c_str());
}

// Decoded our way first, so damaged bytes become U+FFFD exactly as everywhere else here.
icu::UnicodeString unicodeOf(std::string_view text) {
    const std::u32string chars = decode(text);
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(chars.data()),
                                         static_cast<std::int32_t>(chars.size()));
}

std::string utf8Of(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

// `i` must be below text.size(), because the macro reads that byte before any check. It moves `i`
// past at least one byte, so loops that add the length always advance.
Char charAt(std::string_view text, std::size_t i) {
    const std::uint8_t* s = bytes(text);
    const std::size_t start = i;
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(s, i, text.size(), c);
    return {static_cast<char32_t>(c), i - start};
}

std::size_t charLength(std::string_view text, std::size_t i) { return charAt(text, i).length; }

std::size_t previousCharStart(std::string_view text, std::size_t i) {
    if (i == 0) return 0;
    // Walk forward from the nearest earlier lead byte, so the step back ends where the step
    // forward began, even across damaged bytes.
    std::size_t from = i - 1;
    // Three steps back are enough, as a character has at most four bytes. In "aé" with i = 3,
    // `from` goes from 2 to 1, the lead byte, and the walk returns 1.
    for (int back = 0; from > 0 && back < 3 && U8_IS_TRAIL(bytes(text)[from]); ++back) --from;
    std::size_t at = from;
    while (true) {
        const std::size_t next = at + charLength(text, at);
        if (next >= i) return at;
        at = next;
    }
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++n;
    return n;
}

// Cuts between characters, never inside one, and returns the whole text when n exceeds its length.
// The result points into the caller's bytes and lives no longer than they do.
std::string_view prefix(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k) i += charLength(text, i);
    return text.substr(0, i);
}

bool isValid(std::string_view text) {
    const std::uint8_t* s = bytes(text);
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        // This macro reports damage as a negative value instead of U+FFFD, so a real U+FFFD
        // written in the text still counts as valid.
        U8_NEXT(s, i, text.size(), c);
        if (c < 0) return false;
    }
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Char ch = charAt(text, i);
        out.push_back(ch.codePoint);
        i += ch.length;
    }
    return out;
}

void append(std::string& out, char32_t codePoint) {
    // Has to come first, because the macro below encodes whatever it is given without checking.
    if (!isCharacter(codePoint)) codePoint = REPLACEMENT;
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::size_t n = 0;
    U8_APPEND_UNSAFE(buffer, n, static_cast<UChar32>(codePoint));
    out.append(reinterpret_cast<const char*>(buffer), n);
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

// Maps one character to exactly one, so "ß" stays "ß". A value that is no character is returned
// unchanged.
char32_t upperChar(char32_t c) {
    return isCharacter(c) ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))) : c;
}

char32_t lowerChar(char32_t c) {
    return isCharacter(c) ? static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))) : c;
}

char32_t titleChar(char32_t c) {
    return isCharacter(c) ? static_cast<char32_t>(u_totitle(static_cast<UChar32>(c))) : c;
}

bool isUpperChar(char32_t c) { return isCharacter(c) && u_isupper(static_cast<UChar32>(c)); }
bool isLowerChar(char32_t c) { return isCharacter(c) && u_islower(static_cast<UChar32>(c)); }

std::string toUpper(std::string_view text) { return mapEach(text, upperChar); }
std::string toLower(std::string_view text) { return mapEach(text, lowerChar); }

// Works on the whole text, so the length may change and the language matters: "straße" becomes
// "STRASSE" here but "STRAßE" without a locale, and Turkish "i" becomes "İ".
std::string toUpper(std::string_view text, std::string_view locale) {
    icu::UnicodeString u = unicodeOf(text);
    return utf8Of(u.toUpper(localeOf(locale)));
}

std::string toLower(std::string_view text, std::string_view locale) {
    icu::UnicodeString u = unicodeOf(text);
    return utf8Of(u.toLower(localeOf(locale)));
}

// The letters after the first are made small: "hELLO" becomes "Hello".
std::string toTitleWord(std::string_view word, std::string_view locale) {
    icu::UnicodeString u = unicodeOf(word);
    // The whole text is one word and its first character is the one titled, whatever it is.
    return utf8Of(u.toTitle(nullptr, localeOf(locale), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT));
}

// Bytes of multi-byte characters fall outside a to z and pass through untouched, so the length
// stays the same and no locale can alter the result.
std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine::utf8
