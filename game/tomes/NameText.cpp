/*
 * Converts names between UTF-8 and code points and changes their case without using the locale.
 * The Unicode case functions decode the text, map one code point to one code point and encode the
 * result; the ASCII pair works on bytes directly. Decoding and validation share one sequence
 * reader, so they agree on what counts as valid. Faulty input does not raise an error in the
 * conversions: it turns into U+FFFD.
 */
#include "game/tomes/NameText.h"

namespace game {

namespace {

// Stands in for undecodable bytes on the way in and for unencodable values on the way out.
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool isAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Length of the UTF-8 sequence at `i` and its code point; 0 when the bytes are not valid.
std::size_t readSequence(std::string_view text, std::size_t i, char32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    // Smallest code point that needs this sequence length. Bytes C1 81 would yield 0x41, below the
    // two-byte minimum of 0x80, and are refused as an overlong "A".
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check must precede the loop,
    // which reads the following bytes.
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts with 3, and (3 << 6) | 0x29 gives 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the Unicode range are not text.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return len;
}

// Covers control characters and DEL as well as the space.
bool isEdgeSpace(char32_t c) { return c <= 0x20 || c == 0x7F; }

}  // namespace

std::u32string NameText::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = readSequence(text, i, cp);
        if (len == 0) {
            out.push_back(REPLACEMENT);
            // Moves on by a single byte, so valid text right after a bad byte survives: C3
            // followed by "A" gives U+FFFD and then "A".
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

std::string NameText::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replacing surrogates and too-large values first means the branches below write valid
        // UTF-8 for whatever input. For example, 0x20AC becomes E2 82 AC.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Stops at the first bad sequence; empty text is valid.
bool NameText::isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = readSequence(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Covers ASCII, accented Latin, Greek and Cyrillic ranges; anything else comes back unchanged.
char32_t NameText::lowerChar(char32_t c) {
    if (isAsciiUpper(c)) return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // 0xD7 is the multiplication sign
    // Must come before the range below, which would turn 0x130 into the dotless 0x131.
    if (c == 0x130) return U'i';                   // dotted capital I
    // Here capitals and small letters alternate in pairs, with the capital on the even number.
    // From 0x139 to 0x148 and from 0x179 to 0x17E it is on the odd one, so 0x141 becomes 0x142.
    // The ranges must not be joined, or the parity would be wrong.
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 0) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    return c;
}

// Not an exact inverse of lowerChar: 0x130 lowers to "i", which rises to a plain "I". A letter
// without a single-character capital, such as 0xDF, stays as it is.
char32_t NameText::upperChar(char32_t c) {
    if (isAsciiLower(c)) return c - 32;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 32;  // 0xF7 is the division sign
    if (c == 0xFF) return 0x178;
    // Tested before the pair range, which would give the dotted 0x130.
    if (c == 0x131) return U'I';  // dotless small i
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x13A && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x14B && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x17A && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x17F) return U'S';  // long s
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    // Tested before the general Greek range, where subtracting 32 would give 0x3A2, which is not a
    // letter.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

std::string NameText::toLower(std::string_view text) {
    std::u32string cps = decode(text);
    for (char32_t& c : cps) c = lowerChar(c);
    return encode(cps);
}

std::string NameText::toUpper(std::string_view text) {
    std::u32string cps = decode(text);
    for (char32_t& c : cps) c = upperChar(c);
    return encode(cps);
}

// Bytes of multi-byte characters lie outside a to z, so accented letters and even invalid bytes
// pass through untouched, unlike in toUpper.
std::string NameText::asciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string NameText::asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Works in two passes: the first inserts spaces at word breaks and lower-cases, the second
// collapses the spaces and capitalises each word. "LONG_AXE" and "longAxe" both become "Long Axe";
// empty or blank text gives an empty string.
std::string NameText::titleCase(std::string_view text) {
    const std::u32string in = decode(text);
    const std::size_t n = in.size();
    // Gives 0 past the end, which is neither letter nor digit, so the look-ahead below needs no
    // bounds checks.
    auto at = [&](std::size_t k) -> char32_t { return k < n ? in[k] : 0; };

    // Word breaks are found on the original capitals, before anything is lower-cased.
    std::u32string broken;
    broken.reserve(n + 8);
    for (std::size_t i = 0; i < n; ++i) {
        char32_t c = in[i];
        if (i > 0) {
            char32_t prev = in[i - 1];
            bool brk = false;
            if (isAsciiUpper(c) && !isAsciiUpper(prev) && !isAsciiDigit(prev)) brk = true;
            // Splits a run of capitals before its last one if two small letters follow: "XMLFile"
            // gives "Xml File", but "XMLIs" stays one word, "Xmlis".
            if (isAsciiUpper(c) && isAsciiUpper(prev) && isAsciiLower(at(i + 1)) &&
                isAsciiLower(at(i + 2)))
                brk = true;
            // A number is split off only when a small letter follows it: "level2up" gives "Level 2
            // Up" with the help of the next rule, while "sword2" stays "Sword2".
            if (isAsciiDigit(c) && !isAsciiDigit(prev) && isAsciiLower(at(i + 1))) brk = true;
            if (!isAsciiDigit(c) && isAsciiDigit(prev) &&
                (isAsciiLower(at(i + 1)) || isAsciiDigit(at(i + 1))))
                brk = true;
            if (brk) broken.push_back(U' ');
        }
        // An underscore can leave two spaces in a row, one from the break and one from itself; the
        // second pass tolerates that.
        broken.push_back(c == U'_' ? U' ' : lowerChar(c));
    }

    std::size_t first = 0;
    std::size_t last = broken.size();
    while (first < last && isEdgeSpace(broken[first])) ++first;
    while (last > first && isEdgeSpace(broken[last - 1])) --last;

    std::u32string out;
    out.reserve(last - first);
    bool wordStart = true;
    for (std::size_t i = first; i < last; ++i) {
        char32_t c = broken[i];
        if (c == U' ') {
            wordStart = true;
            continue;
        }
        if (wordStart) {
            // The space is written when the next word begins, so runs shrink to one and none is
            // left at the end.
            if (!out.empty()) out.push_back(U' ');
            c = upperChar(c);
            wordStart = false;
        }
        out.push_back(c);
    }
    return encode(out);
}

}  // namespace game
