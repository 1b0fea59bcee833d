#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <vector>

namespace game {

namespace {

namespace utf8 = engine::utf8;

bool isAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool isAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isEdgeSpace(char32_t c) { return c <= 0x20 || c == 0x7F; }

using BreakRule = bool (*)(const std::u32string& in, std::size_t i);

bool textBreak(const std::u32string& in, std::size_t i) {
    return utf8::isUpperChar(in[i]) && utf8::isLowerChar(in[i - 1]);
}

bool nameBreak(const std::u32string& in, std::size_t i) {
    auto at = [&](std::size_t k) -> char32_t { return k < in.size() ? in[k] : 0; };
    const char32_t c = in[i];
    const char32_t prev = in[i - 1];
    if (isAsciiUpper(c) && !isAsciiUpper(prev) && !isAsciiDigit(prev)) return true;
    if (isAsciiUpper(c) && isAsciiUpper(prev) && isAsciiLower(at(i + 1)) && isAsciiLower(at(i + 2))) return true;
    if (isAsciiDigit(c) && !isAsciiDigit(prev) && isAsciiLower(at(i + 1))) return true;
    return !isAsciiDigit(c) && isAsciiDigit(prev) && (isAsciiLower(at(i + 1)) || isAsciiDigit(at(i + 1)));
}

using WordCase = std::string (*)(const std::u32string& word, std::string_view locale);

// Names keep one code point for one, the same in every language, so a generated name never
// changes with the player's language.
std::string nameWord(const std::u32string& word, std::string_view /*locale*/) {
    std::u32string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) out.push_back(i == 0 ? utf8::titleChar(word[i]) : utf8::lowerChar(word[i]));
    return utf8::encode(out);
}

std::string textWord(const std::u32string& word, std::string_view locale) {
    return utf8::toTitleWord(utf8::encode(word), locale);
}

// Turkish, Polish and French write labels and headings in sentence case: only the first letter
// becomes a capital, and the other words stay as the translation writes them (names keep theirs).
bool writesSentenceCase(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    return language == "tr" || language == "pl" || language == "fr";
}

// A text in capitals only (a key, a shouted word) is made small first, then given its capital.
std::string sentence(const std::vector<std::u32string>& words, bool shouting, std::string_view locale) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = utf8::encode(words[i]);
        if (shouting) word = utf8::toLower(word, locale);
        if (i == 0) {
            const std::size_t first = utf8::charLength(word, 0);
            word = utf8::toTitleWord(word.substr(0, first), locale) + word.substr(first);
        } else {
            out.push_back(' ');
        }
        out += word;
    }
    return out;
}

std::string capitalise(std::string_view text, BreakRule startsWord, WordCase wordCase, std::string_view locale) {
    const std::u32string in = utf8::decode(text);

    // Breaks are judged on the original capitals, before anything is made small.
    std::u32string broken;
    broken.reserve(in.size() + 8);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (i > 0 && startsWord(in, i)) broken.push_back(U' ');
        broken.push_back(in[i] == U'_' ? U' ' : in[i]);
    }

    std::size_t first = 0;
    std::size_t last = broken.size();
    while (first < last && isEdgeSpace(broken[first])) ++first;
    while (last > first && isEdgeSpace(broken[last - 1])) --last;

    std::vector<std::u32string> words;
    std::u32string word;
    bool shouting = true;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = first; i < last; ++i) {
        if (utf8::isLowerChar(broken[i])) shouting = false;
        if (broken[i] == U' ') flush();
        else word.push_back(broken[i]);
    }
    flush();
    if (wordCase == textWord && writesSentenceCase(locale)) return sentence(words, shouting, locale);

    std::string out;
    for (const std::u32string& w : words) {
        if (!out.empty()) out.push_back(' ');
        out += wordCase(w, locale);
    }
    return out;
}

}  // namespace

std::string TitleCase::capitalised(std::string_view text) {
    return capitalise(text, textBreak, textWord, engine::translation().locale());
}

std::string TitleCase::capitalised(std::string_view text, std::string_view locale) {
    return capitalise(text, textBreak, textWord, locale);
}

std::string TitleCase::ofName(std::string_view text) { return capitalise(text, nameBreak, nameWord, ""); }

}  // namespace game
