/*
 * Checks chat lines before they are sent, puts them in the room's form, and turns received ones
 * into text for the log. outgoingLine writes the name part that spokenText later strips, so both
 * rely on the same two markers.
 */
#include "game/net/LobbyChat.h"

#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TypedText.h"

#include "engine/core/Utf8.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view NAME_OPEN = "[color=#FFFF99]";
// Changing either marker also changes which received lines spokenText recognises.
constexpr std::string_view NAME_CLOSE = " :[/color] ";

bool listed(std::string_view shown) {
    const std::string lowered = engine::utf8::toLower(shown);
    return TomeOfCharacterNames::checkIllegalWords(lowered) ||
           TomeOfCharacterNames::checkIllegalWords(JEXUtils::checkRegexText(lowered));
}

}  // namespace

LobbyChat::Checked LobbyChat::checkTypedLine(std::string_view typed) {
    const TypedText::Result r = TypedText::check(typed, MAX_TYPED_CHARACTERS, nullptr);
    if (!r.accepted()) return {};
    // A line of punctuation and blanks says nothing; letters of any script do.
    const bool saysSomething = std::any_of(r.text.begin(), r.text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to non-ASCII UTF-8 characters; the cast matters because a
        // signed char would hold them as negative numbers.
        return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (!saysSomething || listed(r.text)) return {};
    return {r.text, true};
}

LobbyChat::Checked LobbyChat::checkCannedLine(std::string_view text) {
    if (text.empty() || !engine::utf8::isValid(text) || listed(text)) return {};
    return {std::string(text), true};
}

// Nothing is escaped here; shownLine does that on receipt.
std::string LobbyChat::outgoingLine(std::string_view speaker, std::string_view text) {
    return std::string(NAME_OPEN) + std::string(speaker) + std::string(NAME_CLOSE) + std::string(text);
}

std::string_view LobbyChat::spokenText(std::string_view text) {
    if (!text.starts_with(NAME_OPEN)) return text;
    // The first closing marker ends the name: "[color=#FFFF99]Rex :[/color] hi" gives "hi".
    const std::size_t end = text.find(NAME_CLOSE, NAME_OPEN.size());
    if (end == std::string_view::npos) return text;
    return text.substr(end + NAME_CLOSE.size());
}

std::string LobbyChat::shownLine(const ChatLine& line) {
    if (!line.senderName) return engine::escapeRichText(line.text);
    return std::string(NAME_OPEN) + engine::escapeRichText(*line.senderName) + std::string(NAME_CLOSE) +
           engine::escapeRichText(spokenText(line.text));
}

// The text is not escaped, so tags in it take effect; outside text needs escaping first.
std::string LobbyChat::colouredLine(std::string_view colour, std::string_view text) {
    return "[color=" + std::string(colour) + "]" + std::string(text) + "[/color]";
}

}  // namespace game
