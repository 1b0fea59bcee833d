#pragma once

// A second player on another machine, as the tests' server sees one: a bare socket speaking the
// protocol's JSON, waiting in real time.

#include "support/RealTime.h"

#include "engine/core/Json.h"
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace harness {

class ServerPeer {
public:
    explicit ServerPeer(const std::string& address) { ws.connectToUrl("ws://" + address, 5.0); }
    bool waitOpen() {
        return pollUntil([&] { return ws.getState() == engine::WebSocketClient::State::OPEN; });
    }
    void send(const std::string& type, engine::Json data) {
        ASSERT_TRUE(ws.sendText(engine::Json{{"type", type}, {"data", std::move(data)}}.dump()));
    }
    // The next message of this type, or null after a few seconds.
    engine::Json next(const std::string& type) {
        engine::Json found;
        pollUntil([&] {
            while (auto text = ws.getPacket()) {
                engine::Json m = engine::Json::parse(*text);
                if (m["type"] == type) {
                    found = m["data"];
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    bool pollUntil(const std::function<bool()>& done) {
        return stepUntil([this] { ws.poll(); }, done);
    }
    engine::WebSocketClient ws;
};

}  // namespace harness
