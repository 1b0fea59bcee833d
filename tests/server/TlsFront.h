#pragma once

// A TLS front for the tests' game server: it takes wss:// connections on a free loopback port
// with the certificate it is given and passes the bytes on, both ways, to a plain server on
// another port. So the game can be tested over TLS against the same server it meets over ws://.
//
//   testserver::TestCertificate cert = testserver::makeSelfSignedCertificate({"localhost"}, {"127.0.0.1"});
//   testserver::TlsFront front(server.port(), cert);
//   // connect to "wss://" + front.address()

#include "TestCertificate.h"

#include <memory>
#include <string>

namespace testserver {

class TlsFront {
public:
    TlsFront(unsigned short backendPort, const TestCertificate& certificate);
    ~TlsFront();
    TlsFront(const TlsFront&) = delete;
    TlsFront& operator=(const TlsFront&) = delete;

    [[nodiscard]] unsigned short port() const;
    // "127.0.0.1:port".
    [[nodiscard]] std::string address() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testserver
