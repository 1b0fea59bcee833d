/*
 * Feeds a table of addresses to engine::parseWebSocketUrl(), which gives back the parts of an
 * address or nothing. Accepted rows are compared part by part, including the defaults filled in
 * for a missing port or path; refused rows end at the missing result.
 */
#include "engine/net/WebSocketUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebSocketUrl, TakesPlainAddressesAndRefusesWhatCouldBendTheHandShake) {
    struct Case {
        // A std::string, not a C string, because one row holds a zero byte. Its length of 15 is
        // given outright: 13 characters up to the slash, the zero and the x. Without it the text
        // would end at the slash and be a valid address.
        std::string url;
        bool taken;
        const char* host;
        const char* port;
        const char* path;
        const char* why;
    };
    // The row over the size limit adds MAX_BYTES letters to a 13-character start, so it is 13
    // bytes too long.
    const Case cases[] = {
        {"ws://127.0.0.1:4421", true, "127.0.0.1", "4421", "/", "the local server as configured"},
        {"ws://live.corvalon3.example:4421/duel?x=1", true, "live.corvalon3.example", "4421", "/duel?x=1", "with a path"},
        {"ws://example", true, "example", "80", "/", "no port: the default"},
        {"ws://example:0080/", true, "example", "80", "/", "leading zeros are written back plainly"},
        {"", false, "", "", "", "empty"},
        {"ws://", false, "", "", "", "no host"},
        {"ws://:4421/", false, "", "", "", "a port and no host"},
        {"wss://example/", true, "example", "443", "/", "TLS: its own default port"},
        {"wss://example:4422/duel", true, "example", "4422", "/duel", "TLS with a port"},
        {"http://example/", false, "", "", "", "another scheme"},
        {"wss:///", false, "", "", "", "TLS and no host"},
        {"ws://example:0/", false, "", "", "", "port zero"},
        {"ws://example:65536/", false, "", "", "", "a port past the last"},
        {"ws://example:-1/", false, "", "", "", "a negative port"},
        {"ws://example:44a/", false, "", "", "", "junk in the port"},
        {"ws://example/duel\r\nX-Evil: 1", false, "", "", "", "a line break would add a header line"},
        {"ws://exa mple/", false, "", "", "", "a blank in the host"},
        {std::string("ws://example/\0x", 15), false, "", "", "", "a zero byte"},
        {"ws://player@example/", false, "", "", "", "a user name"},
        {"ws://example/" + std::string(engine::WebSocketUrl::MAX_BYTES, 'a'), false, "", "", "", "over the size limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto url = engine::parseWebSocketUrl(c.url);
        ASSERT_EQ(url.has_value(), c.taken);
        // Host, port and path mean nothing in a refused row, and there is no result to read.
        if (!url) continue;
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
        EXPECT_EQ(url->secure, c.url.starts_with("wss://"));
    }
}

}  // namespace
