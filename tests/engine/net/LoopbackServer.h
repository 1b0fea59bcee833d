#pragma once

// A WebSocket server on 127.0.0.1 for the client's tests, on its own thread. ECHO answers
// every text with "echo:" + text, closes cleanly on "close", closes with code 4000 and a reason
// on "closewhy", and cuts the connection without a close on "drop"; SILENT takes the TCP
// connection and never answers the hand-shake. Given a certificate and key (PEM) it speaks TLS
// (wss://). It stops by itself after a while.

#include <atomic>
#include <memory>
#include <string>

namespace testnet {

class LoopbackServer {
public:
    enum class Mode { ECHO, SILENT };

    explicit LoopbackServer(Mode mode = Mode::ECHO, std::string certificatePem = {}, std::string keyPem = {});
    static constexpr int CLOSE_WHY_CODE = 4000;
    static constexpr const char* CLOSE_WHY_REASON = "the arena closes for the night";
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] unsigned short port() const;
    [[nodiscard]] std::string url() const {
        return std::string(secure() ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port()) + "/test";
    }
    [[nodiscard]] bool secure() const;
    [[nodiscard]] int messagesReceived() const;

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    [[nodiscard]] static unsigned short closedPort();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testnet
