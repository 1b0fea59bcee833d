#include "game/utils/TypedText.h"

#include "engine/core/Utf8.h"

namespace game {

namespace {

bool isControl(char32_t c) { return c < 32 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// Marks that turn or hide text: direction marks, embeddings, isolates, joiners, the byte-order
// mark and the line and paragraph separators.
bool isInvisibleOrDirectional(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || c == 0x00AD;
}

// Pictographs, emoji and their modifiers; the game's font has none of them.
bool isPictograph(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE007F) || c == 0x20E3 ||
           (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

}  // namespace

std::string TypedText::removeControlCharacters(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size();) {
        const engine::utf8::Char ch = engine::utf8::charAt(typed, i);
        if (!isControl(ch.codePoint)) out.append(typed.substr(i, ch.length));
        i += ch.length;
    }
    return out;
}

TypedText::Result TypedText::check(std::string_view typed, std::size_t maxCharacters, WordFilter refusedWords) {
    // Length first, so a pasted wall of text is refused before any other work on it.
    if (engine::utf8::length(typed) > maxCharacters) return {{}, "TEXT_TOO_LONG"};
    if (!engine::utf8::isValid(typed)) return {{}, "TEXT_DAMAGED"};
    std::string text = removeControlCharacters(typed);
    if (text.empty()) return {{}, "TEXT_EMPTY"};
    if (text.front() == ' ') return {{}, "TEXT_STARTS_WITH_BLANK"};
    for (std::size_t i = 0; i < text.size();) {
        const engine::utf8::Char ch = engine::utf8::charAt(text, i);
        if (isInvisibleOrDirectional(ch.codePoint)) return {{}, "TEXT_HIDDEN_MARKS"};
        if (isPictograph(ch.codePoint)) return {{}, "TEXT_PICTOGRAPHS"};
        i += ch.length;
    }
    if (refusedWords != nullptr && refusedWords(engine::utf8::toLower(text)))
        return {{}, "TEXT_NOT_ALLOWED"};
    return {std::move(text), {}};
}

}  // namespace game
