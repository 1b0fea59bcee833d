// The lobby over wss://: the tests' server behind a TLS front with a certificate made for this
// run. With the certificate trusted the lobby logs on, enters the room and chats as over ws://;
// without it the connection fails in the TLS hand-shake and nothing reaches the server.

#include "TlsFront.h"
#include "support/LobbyWorld.h"

#include "game/panels/LobbyChatPanel.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyTls, TheLobbyPlaysOverTlsWithATrustedCertificate) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    const testserver::TestCertificate cert = testserver::makeSelfSignedCertificate({"localhost"}, {"127.0.0.1"});
    testserver::TlsFront front(server.port(), cert);
    harness::LobbyWorld w;
    game::JEXServerUtils::get().ws->addTrustedCertificate(cert.certificatePem);
    ASSERT_NE(w.openConnected(server, "wss://" + front.address()), nullptr);
    EXPECT_EQ(game::JEXServerUtils::get().serverUrl(), "wss://" + front.address());
    EXPECT_EQ(server.received("authenticate"), 1u);
    ASSERT_TRUE(w.enterFirstRoom(server));
    w.lobby->doSendBroadcast("Over TLS");
    auto* chat = dynamic_cast<game::LobbyChatPanel*>(w.lobby->findChild("ChatPanel"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(w.framesUntil([&] { return chat->chatLogArray.size() == 3; }));
    EXPECT_NE(chat->chatLogArray.back().find("Over TLS"), std::string::npos);
}

TEST(LobbyTls, AnUntrustedCertificateEndsTheAttemptBeforeAnythingIsSent) {
    testserver::GameTestServer server({.rooms = {"THE_BADLANDS"}});
    const testserver::TestCertificate cert = testserver::makeSelfSignedCertificate({"localhost"}, {"127.0.0.1"});
    testserver::TlsFront front(server.port(), cert);
    harness::LobbyWorld w;
    engine::LogCapture log;
    game::GlobalVars::get().serverAddress = "wss://" + front.address();
    game::GlobalVars::get().serverAddressGiven = true;
    ASSERT_NE(w.world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE), nullptr);
    ASSERT_TRUE(w.framesUntil([&] { return log.contains("connection closed"); }));
    EXPECT_TRUE(log.contains("TLS hand-shake")) << "the reason names the hand-shake";
    EXPECT_FALSE(game::JEXServerUtils::get().connectedToServer);
    EXPECT_EQ(server.received(), 0u);
}

}  // namespace
