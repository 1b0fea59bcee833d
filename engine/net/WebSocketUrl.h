#pragma once

// The address of a WebSocket server, "ws://host:port/path" or "wss://..." (TLS), as it comes from the build's
// settings (or an environment override). Read strictly: the host and path go into the
// connection's hand-shake as they stand, so spaces and control characters, which would let
// an address add lines of its own to it, are refused, as is an address longer than any real one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebSocketUrl {
    static constexpr std::size_t MAX_BYTES = 2048;

    std::string host;
    std::string port = "80";
    std::string path = "/";
    // wss://: TLS, port 443 unless one is given.
    bool secure = false;
};

// nullopt when `url` is not a ws:// or wss:// address with a host, an optional port of 1..65535 and a
// path of printable characters.
[[nodiscard]] std::optional<WebSocketUrl> parseWebSocketUrl(std::string_view url);

}  // namespace engine
