/*
 * Accepts TLS connections on loopback and pairs each with a plain TCP connection to the backend
 * port, copying bytes in both directions. The accept loop makes one Pipe per client; a Pipe does
 * the handshake, connects inward, then runs two independent read-then-write loops. An error on
 * either side closes both. All handlers run on the single thread that calls io.run(), so the
 * shared state needs no locks or strands.
 */
#include "TlsFront.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>

#include <array>
#include <thread>
#include <vector>

namespace testserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// One client: its TLS side and the plain connection to the server behind.
struct Pipe : std::enable_shared_from_this<Pipe> {
    // The inner socket is built on this stream's executor, so both sides' handlers run on the same
    // io_context.
    asio::ssl::stream<tcp::socket> outside;
    tcp::socket inside;
    unsigned short backendPort;
    std::array<char, 16384> fromOutside{};
    std::array<char, 16384> fromInside{};
    bool closed = false;

    Pipe(tcp::socket s, asio::ssl::context& tls, unsigned short backend)
        : outside(std::move(s), tls), inside(outside.get_executor()), backendPort(backend) {}

    // Needs a Pipe already owned by a shared_ptr, because shared_from_this() is called here. Each
    // pending handler holds such a pointer, and the Pipe lives until the last one has finished.
    void start() {
        outside.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code ec) {
            if (ec) return self->close();
            self->inside.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), self->backendPort),
                                       [self](error_code e) {
                                           if (e) return self->close();
                                           self->pumpOut();
                                           self->pumpIn();
                                       });
        });
    }
    // From the game to the server.
    void pumpOut() {
        // A read may return fewer bytes than the buffer holds, and just those n are passed on: 300
        // read, 300 written. The next read starts once the whole write is done, so fromOutside is
        // never overwritten while still being sent.
        outside.async_read_some(asio::buffer(fromOutside), [self = shared_from_this()](error_code ec, std::size_t n) {
            if (ec) return self->close();
            asio::async_write(self->inside, asio::buffer(self->fromOutside.data(), n), [self](error_code e, std::size_t) {
                if (e) return self->close();
                self->pumpOut();
            });
        });
    }
    // From the server to the game.
    void pumpIn() {
        inside.async_read_some(asio::buffer(fromInside), [self = shared_from_this()](error_code ec, std::size_t n) {
            if (ec) return self->close();
            asio::async_write(self->outside, asio::buffer(self->fromInside.data(), n), [self](error_code e, std::size_t) {
                if (e) return self->close();
                self->pumpIn();
            });
        });
    }
    // Closing the sockets makes pending operations finish with an error, and their handlers call
    // close() again; the flag turns those later calls into no-ops.
    void close() {
        if (closed) return;
        closed = true;
        error_code ignored;
        inside.close(ignored);
        outside.lowest_layer().close(ignored);
    }
};

}  // namespace

struct TlsFront::Impl {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    unsigned short backend = 0;
    unsigned short port = 0;
    // Weak, so that this list does not keep finished connections alive.
    std::vector<std::weak_ptr<Pipe>> pipes;
    std::thread thread;

    void accept() {
        acceptor.async_accept([this](error_code ec, tcp::socket socket) {
            // An error here, such as the acceptor being closed, ends the accept loop.
            if (ec) return;
            auto pipe = std::make_shared<Pipe>(std::move(socket), tls, backend);
            pipes.push_back(pipe);
            pipe->start();
            accept();
        });
    }
    void closeAll() {
        error_code ignored;
        acceptor.close(ignored);
        for (auto& w : pipes)
            if (auto p = w.lock()) p->close();
    }
};

TlsFront::TlsFront(unsigned short backendPort, const TestCertificate& certificate) : impl_(std::make_shared<Impl>()) {
    impl_->backend = backendPort;
    impl_->tls.use_certificate_chain(asio::buffer(certificate.certificatePem));
    impl_->tls.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(at.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(at);
    impl_->acceptor.listen();
    // Binding to port 0 lets the system choose, so the real number can be read only after bind.
    impl_->port = impl_->acceptor.local_endpoint().port();
    // An accept must be pending before the thread starts, since io.run() returns as soon as it has
    // no work. Starting the thread last also means that a throw from any earlier step leaves no
    // running thread behind.
    impl_->accept();
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

TlsFront::~TlsFront() {
    asio::post(impl_->io, [impl = impl_.get()] { impl->closeAll(); });
    impl_->io.stop();
    // The thread uses a raw pointer to Impl, so it must end before impl_ is released.
    impl_->thread.join();
}

unsigned short TlsFront::port() const { return impl_->port; }

std::string TlsFront::address() const { return "127.0.0.1:" + std::to_string(port()); }

}  // namespace testserver
