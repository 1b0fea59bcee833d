/*
 * Cuts an address into host, port and path from left to right, shrinking one view and copying each
 * piece into the result. Anything out of place gives nullopt, so a caller gets a complete address
 * or none. A port or path left out keeps its default.
 */
#include "engine/net/WebSocketUrl.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

bool printable(std::string_view text) {
    // Where char is signed, bytes from 0x80 up (UTF-8 letters) would be negative and fail without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F;
    });
}

}  // namespace

std::optional<WebSocketUrl> parseWebSocketUrl(std::string_view url) {
    constexpr std::string_view plain = "ws://";
    constexpr std::string_view secure = "wss://";
    if (url.size() > WebSocketUrl::MAX_BYTES || !printable(url)) return std::nullopt;
    WebSocketUrl out;
    if (url.starts_with(plain)) {
        url.remove_prefix(plain.size());
    } else if (url.starts_with(secure)) {
        url.remove_prefix(secure.size());
        out.secure = true;
        out.port = "443";
    } else {
        return std::nullopt;
    }
    // With no slash the authority is the whole rest and the path stays "/".
    const std::size_t slash = url.find('/');
    std::string_view authority = url.substr(0, slash);
    if (slash != std::string_view::npos) out.path = std::string(url.substr(slash));
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        unsigned value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The number must fill the whole port: "80x" and an empty port fail, and 70000 parses but
        // is out of range.
        if (ec != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) return std::nullopt;
        // Written back plainly, so "0080" and the like reach the resolver as 80.
        out.port = std::to_string(value);
        authority = authority.substr(0, colon);
    }
    // A user name ("user@host") has no place in a game server's address.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    out.host = std::string(authority);
    return out;
}

}  // namespace engine
