#pragma once

// A WebSocket client ("ws://host:port/path", or "wss://..." over TLS, the server's certificate
// checked against the system's trusted ones and the host's name) whose network side runs on its own
// thread, so the game never waits on the network. What happens there (connected, a message,
// closed, an error) waits in an inbox until the game calls poll(); the signals then fire on
// the game's thread, in the order things happened. A received message is also kept in the
// packet queue until read with getPacket().
//
//   ws.dataReceived.connect([&] { while (auto text = ws.getPacket()) handle(*text); });
//   ws.connectToUrl("ws://127.0.0.1:4422/", 5.0);
//   ... every frame or every tenth: ws.poll();

#include "engine/core/Signal.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class WebSocketClient {
public:
    enum class State : std::uint8_t { CLOSED, CONNECTING, OPEN, CLOSING };

    WebSocketClient();
    // Ends any connection at once and waits for the network thread.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts connecting; a connection under way is dropped first (its unread events with it).
    // Connecting, the hand-shake included, must finish within `timeoutSeconds` or it fails
    // with an error. False, with a console line, when the address is not a ws:// or wss:// URL.
    bool connectToUrl(std::string_view url, double timeoutSeconds = 10.0);
    // One text message. False when the connection is not open (as of the last poll).
    [[nodiscard]] bool sendText(std::string text);
    // A clean close when open (the closed event follows), an abort while connecting.
    void close(int code = 1000, std::string_view reason = {});

    // Delivers what happened since the last poll; returns how many events that was.
    std::size_t poll();

    // As of the last poll (CONNECTING and CLOSING also right after the calls).
    [[nodiscard]] State getState() const { return state_; }
    [[nodiscard]] const std::string& getLastError() const { return lastError_; }
    // Of the last close: the close frame's code and reason (the other side's answer to our own
    // close, or its own close), 1006 and what broke for a connection that dropped, 0 and ""
    // for one that never opened or closed without a code.
    [[nodiscard]] int getCloseCode() const { return closeCode_; }
    [[nodiscard]] const std::string& getCloseReason() const { return closeReason_; }
    // A certificate (PEM) that a wss:// server's may chain to, besides the system's; for the
    // next connections.
    void addTrustedCertificate(std::string pem);
    [[nodiscard]] std::size_t getAvailablePacketCount() const { return packets_.size(); }
    // The oldest received message not yet read.
    [[nodiscard]] std::optional<std::string> getPacket();

    // The largest message accepted; a bigger one ends the connection with an error.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 4 * 1024 * 1024;
    // Unread packets kept; older ones are dropped (with a console line) beyond it.
    static constexpr std::size_t MAX_PACKETS = 4096;

    Signal<> connectionEstablished;
    // True when both sides closed cleanly. An open connection that breaks is a close too (not
    // clean, code 1006); failing to connect is an error.
    Signal<bool> connectionClosed;
    Signal<std::string> connectionError;
    // One emit per received message, after it is queued.
    Signal<> dataReceived;

    struct Session;

private:
    void drop();

    std::shared_ptr<Session> session_;
    std::thread thread_;
    std::deque<std::string> packets_;
    std::string lastError_;
    int closeCode_ = 0;
    std::string closeReason_;
    std::vector<std::string> trusted_;
    State state_ = State::CLOSED;
};

}  // namespace engine
