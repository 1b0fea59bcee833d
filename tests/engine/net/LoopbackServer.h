#pragma once

// A WebSocket server on 127.0.0.1 for the client's tests, on its own thread. ECHO answers
// every text with "echo:" + text and closes cleanly on "close"; SILENT takes the TCP
// connection and never answers the hand-shake. It stops by itself after a while.

#include <atomic>
#include <memory>
#include <string>

namespace testnet {

class LoopbackServer {
public:
    enum class Mode { ECHO, SILENT };

    explicit LoopbackServer(Mode mode = Mode::ECHO);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] unsigned short port() const;
    [[nodiscard]] std::string url() const { return "ws://127.0.0.1:" + std::to_string(port()) + "/test"; }
    [[nodiscard]] int messagesReceived() const;

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    [[nodiscard]] static unsigned short closedPort();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testnet
