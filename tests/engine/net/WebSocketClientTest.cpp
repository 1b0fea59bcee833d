/*
 * Runs a real WebSocketClient against a LoopbackServer started by the test, so connecting,
 * sending, closing and failing go through actual sockets. Seen.hook() attaches recorders to the
 * client's signals before connectToUrl() is called, and pollUntil() then drives ws.poll() on the
 * test's own thread until the state or the recorded events match what is awaited. After that the
 * tests compare the counts, texts and codes in Seen with what the client itself reports. Tables of
 * cases build a new client for each row, so nothing carries over between rows.
 */
#include "LoopbackServer.h"
#include "TestCertificate.h"

#include "engine/core/Log.h"
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::WebSocketClient;
using State = WebSocketClient::State;

// Polls like the game's frames until `done` holds; bounded, so a broken client fails the test
// instead of hanging it.
bool pollUntil(WebSocketClient& ws, const std::function<bool()>& done) {
    // A thousand rounds with a 5 ms sleep wait at least 5 seconds before giving up. A connection
    // given a timeout of 0.2 s should therefore report its failure after some 40 rounds, long
    // before this loop ends.
    for (int i = 0; i < 1000; ++i) {
        ws.poll();
        // Checked straight after the poll, so the caller looks at the client just as it was when
        // the condition first held, with no further poll in between.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Records what the client signals. The handlers keep the address of this object, so it must stay
// where it is while the client is polled; a copy would not go on counting.
struct Seen {
    int established = 0;
    int closed = 0;
    bool clean = false;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::thread::id handlerThread;

    // Must run before connectToUrl(), or events of the attempt could pass unrecorded.
    void hook(WebSocketClient& ws) {
        ws.connectionEstablished.connect([this] {
            ++established;
            // Kept so that a test can compare it with its own thread and prove that the handler
            // ran there.
            handlerThread = std::this_thread::get_id();
        });
        ws.connectionClosed.connect([this](bool c) {
            ++closed;
            clean = c;
        });
        ws.connectionError.connect([this](const std::string& e) { errors.push_back(e); });
        // The signal carries no data; the text is fetched with getPacket(). One packet is taken
        // for each signal, so messages grows by one at most each time, and an empty result adds
        // nothing.
        ws.dataReceived.connect([this, &ws] {
            if (auto p = ws.getPacket()) messages.push_back(*p);
        });
    }
};

TEST(WebSocketClient, ConnectsSendsReceivesAndClosesOnTheGameThread) {
    testnet::LoopbackServer server;
    WebSocketClient ws;
    Seen seen;
    seen.hook(ws);

    EXPECT_FALSE(ws.sendText("too early")) << "nothing is open yet";
    // True means only that the attempt has begun: the state is still CONNECTING, and polling is
    // needed to reach OPEN.
    ASSERT_TRUE(ws.connectToUrl(server.url(), 5.0));
    EXPECT_EQ(ws.getState(), State::CONNECTING);
    ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::OPEN; }));
    EXPECT_EQ(seen.established, 1);
    EXPECT_EQ(seen.handlerThread, std::this_thread::get_id()) << "handlers run inside poll()";

    // The letter Å takes two bytes in UTF-8, so the comparison below also notices text that was
    // re-encoded or cut on the way.
    const std::string hello = "{\"type\":\"hello\",\"data\":{\"name\":\"Åsa\"}}";
    EXPECT_TRUE(ws.sendText(hello));
    EXPECT_TRUE(ws.sendText("second"));
    // Both texts are sent before either answer is awaited, which is what makes the check of their
    // order mean something.
    ASSERT_TRUE(pollUntil(ws, [&] { return seen.messages.size() == 2; }));
    EXPECT_EQ(seen.messages[0], "echo:" + hello) << "UTF-8 comes through unchanged";
    EXPECT_EQ(seen.messages[1], "echo:second") << "in the order sent";

    // Closing takes two steps: the call itself only moves the state to CLOSING, and CLOSED comes
    // through later polls, once the close has been carried out.
    ws.close();
    EXPECT_EQ(ws.getState(), State::CLOSING);
    ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
    EXPECT_EQ(seen.closed, 1);
    EXPECT_TRUE(seen.clean);
    EXPECT_TRUE(seen.errors.empty()) << (seen.errors.empty() ? "" : seen.errors[0]);
    EXPECT_FALSE(ws.sendText("after close"));
}

// The client never calls close() here. The text "close" makes the server begin the closing, and
// the client must still end in CLOSED with one clean close reported.
TEST(WebSocketClient, TheServerClosingIsSeenAsAClose) {
    testnet::LoopbackServer server;
    WebSocketClient ws;
    Seen seen;
    seen.hook(ws);
    ASSERT_TRUE(ws.connectToUrl(server.url(), 5.0));
    ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::OPEN; }));
    ASSERT_TRUE(ws.sendText("close"));
    ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
    EXPECT_EQ(seen.closed, 1);
    EXPECT_TRUE(seen.clean);
}

TEST(WebSocketClient, FailuresEndInAnErrorNotAHang) {
    struct Case {
        // A function rather than a string, because the silent server is made anew for each row and
        // its port is not known when the table is written.
        std::function<std::string(testnet::LoopbackServer&)> url;
        double timeout;
        const char* error;
        const char* why;
    };
    // The first row ignores the server it is handed and aims at a port without a listener. The
    // second reaches the silent server with a timeout of 0.2 s, well within the time pollUntil()
    // allows.
    const Case cases[] = {
        {[](testnet::LoopbackServer&) {
             return "ws://127.0.0.1:" + std::to_string(testnet::LoopbackServer::closedPort()) + "/";
         },
         5.0, "connecting", "nothing listens on the port"},
        {[](testnet::LoopbackServer& s) { return s.url(); }, 0.2, "timed out",
         "the server takes the connection and never answers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testnet::LoopbackServer silent(testnet::LoopbackServer::Mode::SILENT);
        WebSocketClient ws;
        Seen seen;
        seen.hook(ws);
        // Even an attempt that is bound to fail starts with true; the failure comes later, through
        // connectionError and the CLOSED state.
        ASSERT_TRUE(ws.connectToUrl(c.url(silent), c.timeout));
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
        // One failure must give exactly one error, and getLastError() must hold the same text.
        ASSERT_EQ(seen.errors.size(), 1u);
        EXPECT_NE(seen.errors[0].find(c.error), std::string::npos) << seen.errors[0];
        EXPECT_EQ(ws.getLastError(), seen.errors[0]);
        EXPECT_EQ(seen.established, 0);
        EXPECT_FALSE(ws.sendText("x"));
    }
}

TEST(WebSocketClient, ClosesReportTheirCodeAndReasonAndADropIsAClose) {
    struct Case {
        const char* command;  // what the server is asked to do; "" for our own close
        bool clean;
        int code;
        // For a clean close this is the whole reason; for a broken connection it is a piece of
        // text that the reason must contain.
        std::string reason;
        const char* why;
    };
    // Code 1000 is the protocol's normal closure. 1006 is never sent over the wire: it is reserved
    // for a connection that ended without a close frame, as happens on "drop".
    const Case cases[] = {
        {"close", true, 1000, "", "the server closes normally"},
        {"closewhy", true, testnet::LoopbackServer::CLOSE_WHY_CODE, testnet::LoopbackServer::CLOSE_WHY_REASON,
         "the server says why"},
        {"drop", false, 1006, "receiving", "the connection breaks without a close"},
        {"", true, 1000, "", "our own close, answered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testnet::LoopbackServer server;
        WebSocketClient ws;
        Seen seen;
        seen.hook(ws);
        ASSERT_TRUE(ws.connectToUrl(server.url(), 5.0));
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::OPEN; }));
        if (*c.command != 0)
            ASSERT_TRUE(ws.sendText(c.command));
        else
            ws.close(1000, "leaving");
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
        EXPECT_EQ(seen.closed, 1);
        EXPECT_TRUE(seen.errors.empty()) << "a close, never an error";
        EXPECT_EQ(seen.clean, c.clean);
        EXPECT_EQ(ws.getCloseCode(), c.code);
        if (c.clean)
            EXPECT_EQ(ws.getCloseReason(), c.reason);
        else
            EXPECT_NE(ws.getCloseReason().find(c.reason), std::string::npos) << ws.getCloseReason();
    }
}

TEST(WebSocketClient, SpeaksTlsToAServerItTrustsForTheHostItNames) {
    // The first certificate names both the host and the address that the rows connect to, the
    // second neither. Being self-signed, each can be given to the client directly as the one to
    // trust.
    const testserver::TestCertificate good = testserver::makeSelfSignedCertificate({"localhost"}, {"127.0.0.1"});
    const testserver::TestCertificate other = testserver::makeSelfSignedCertificate({"other.example"}, {});
    struct Case {
        const testserver::TestCertificate* shown;  // what the server presents
        bool trusted;                           // whether the client was given it
        std::string host;
        bool opens;
        const char* why;
    };
    // The last two rows each break one condition: the third leaves out the trust, the fourth keeps
    // it but shows a certificate for another name. Either must be enough to stop the connection.
    const Case cases[] = {
        {&good, true, "127.0.0.1", true, "trusted and naming the address"},
        {&good, true, "localhost", true, "trusted and naming the host"},
        {&good, false, "127.0.0.1", false, "a certificate nobody vouches for"},
        {&other, true, "127.0.0.1", false, "trusted, but for another host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testnet::LoopbackServer server(testnet::LoopbackServer::Mode::ECHO, c.shown->certificatePem, c.shown->keyPem);
        WebSocketClient ws;
        Seen seen;
        seen.hook(ws);
        // Has to come before connectToUrl(), since the certificate is judged during the
        // hand-shake.
        if (c.trusted) ws.addTrustedCertificate(c.shown->certificatePem);
        ASSERT_TRUE(ws.connectToUrl("wss://" + c.host + ":" + std::to_string(server.port()) + "/test", 5.0));
        // Waits for the end of CONNECTING rather than for OPEN, so rows that are meant to fail end
        // the wait too.
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() != State::CONNECTING; }));
        ASSERT_EQ(ws.getState() == State::OPEN, c.opens) << ws.getLastError();
        if (!c.opens) {
            ASSERT_EQ(seen.errors.size(), 1u);
            EXPECT_NE(seen.errors[0].find("TLS"), std::string::npos) << seen.errors[0];
            EXPECT_EQ(server.messagesReceived(), 0);
            continue;
        }
        ASSERT_TRUE(ws.sendText("secret"));
        ASSERT_TRUE(pollUntil(ws, [&] { return seen.messages.size() == 1; }));
        EXPECT_EQ(seen.messages[0], "echo:secret");
        // The close code must come through TLS just as it does over a plain connection.
        ASSERT_TRUE(ws.sendText("closewhy"));
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
        EXPECT_EQ(ws.getCloseCode(), testnet::LoopbackServer::CLOSE_WHY_CODE);
    }
}

TEST(WebSocketClient, RefusesAddressesThatAreNotWsUrls) {
    const char* bad[] = {"http://127.0.0.1:80/", "wss://", "ws://", "ws://host:notaport/", "ws://host:70000/"};
    for (const char* url : bad) {
        SCOPED_TRACE(url);
        WebSocketClient ws;
        // Must exist before the call, so that it catches the line logged when the address is
        // refused.
        engine::LogCapture logs;
        // Refused at once, without a poll: the call returns false and the state stays CLOSED. The
        // last address fails on its port, as 70000 is above 65535.
        EXPECT_FALSE(ws.connectToUrl(url));
        EXPECT_TRUE(logs.contains("is not a ws://"));
        EXPECT_EQ(ws.getState(), State::CLOSED);
    }
}

TEST(WebSocketClient, ClosingWhileConnectingOrReconnectingLeavesNoStrayEvents) {
    // A numeric address connects at once; a name goes through the look-up first.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        testnet::LoopbackServer server;
        testnet::LoopbackServer silent(testnet::LoopbackServer::Mode::SILENT);
        auto url = [host](const testnet::LoopbackServer& s) {
            return "ws://" + std::string(host) + ":" + std::to_string(s.port()) + "/";
        };
        WebSocketClient ws;
        Seen seen;
        seen.hook(ws);
        ASSERT_TRUE(ws.connectToUrl(url(silent), 5.0));
        // Closed before any poll, while the attempt is under way. That still counts as one close,
        // but not a clean one, since no connection was ever open.
        ws.close();
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() == State::CLOSED; }));
        EXPECT_EQ(seen.closed, 1);
        EXPECT_FALSE(seen.clean);

        ASSERT_TRUE(ws.connectToUrl(url(silent), 5.0));
        // The same client is used again, and no poll comes between the two calls. The closed count
        // must stay at the 1 left by the first part, which shows that the replaced attempt raised
        // no event of its own.
        ASSERT_TRUE(ws.connectToUrl(url(server), 5.0)) << "a new attempt replaces the one under way";
        ASSERT_TRUE(pollUntil(ws, [&] { return ws.getState() != State::CONNECTING; }));
        EXPECT_EQ(ws.getState(), State::OPEN) << ws.getLastError();
        EXPECT_EQ(seen.established, 1);
        EXPECT_EQ(seen.closed, 1) << "the dropped attempt reports nothing";
        EXPECT_TRUE(seen.errors.empty());
    }
}

}  // namespace
