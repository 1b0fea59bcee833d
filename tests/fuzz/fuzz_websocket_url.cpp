// libFuzzer harness for server addresses (build settings and their environment overrides):
// any text is read as a ws:// address; one that is taken must hold nothing the hand-shake
// could not carry. Built and run by scripts/fuzz.sh.

#include "engine/net/WebSocketUrl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool clean(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return !s.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto url = engine::parseWebSocketUrl(text)) {
        const bool portOk = !url->port.empty() && std::atoi(url->port.c_str()) >= 1 && std::atoi(url->port.c_str()) <= 65535;
        if (!clean(url->host) || !clean(url->path) || url->path.front() != '/' || !portOk) std::abort();
    }
    return 0;
}
