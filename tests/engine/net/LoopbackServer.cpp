/*
 * Runs a WebSocket server on the local machine for tests, plain or over TLS, on a thread of its
 * own. Each accepted socket becomes a connection that shakes hands, then reads a message, answers
 * it and reads again; the texts "close", "closewhy" and "drop" end it in different ways. Sockets
 * are handled on that one thread once it runs, and the test's side reads just the port, the TLS
 * setting and an atomic count. Destruction posts the closing to that thread and joins it.
 */
#include "LoopbackServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <thread>
#include <type_traits>
#include <vector>

namespace testnet {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// However a test goes, the server is gone after this.
constexpr auto LIFETIME = std::chrono::seconds(30);

// A common base for plain and TLS connections, so that the server can keep both in one list and
// cut them alike.
struct Connection {
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void cut() = 0;
};

template <class Stream>
struct StreamConnection : Connection, std::enable_shared_from_this<StreamConnection<Stream>> {
    Stream ws;
    beast::flat_buffer buffer;
    // A member because async_write does not copy its data: the text must stay in place until the
    // write has completed.
    std::string reply;
    std::atomic<int>* received;

    template <class... Args>
    StreamConnection(std::atomic<int>* counter, Args&&... args) : ws(std::forward<Args>(args)...), received(counter) {}

    void start() override {
        // Decided at compile time, because the plain stream's next layer has no TLS handshake and
        // the call would not compile for it.
        if constexpr (std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>) {
            ws.next_layer().async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
                if (!ec) self->accept();
            });
        } else {
            accept();
        }
    }
    void accept() {
        ws.async_accept([self = this->shared_from_this()](beast::error_code ec) {
            if (!ec) self->read();
        });
    }
    // Each handler holds a shared pointer to the connection, and the pending operation is what
    // keeps it alive. When a handler returns without starting another, the last share goes and the
    // connection is destroyed.
    void read() {
        ws.async_read(buffer, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return;
            ++*self->received;
            std::string text = beast::buffers_to_string(self->buffer.data());
            // Empties the buffer, as the next read appends to it and would otherwise deliver the
            // old text again in front of the new.
            self->buffer.consume(self->buffer.size());
            if (text == "close" || text == "closewhy") {
                websocket::close_reason why(websocket::close_code::normal);
                if (text == "closewhy") {
                    why.code = static_cast<std::uint16_t>(LoopbackServer::CLOSE_WHY_CODE);
                    why.reason = LoopbackServer::CLOSE_WHY_REASON;
                }
                self->ws.async_close(why, [self](beast::error_code) {});
                return;
            }
            // Closes the socket with no WebSocket close frame, so the client sees a broken
            // connection and not an orderly end.
            if (text == "drop") return self->cut();
            self->reply = "echo:" + text;
            self->ws.text(true);
            self->ws.async_write(asio::buffer(self->reply), [self](beast::error_code e, std::size_t) {
                // The next read starts only after the write is done, so the reply is not
                // overwritten while it is being sent.
                if (!e) self->read();
            });
        });
    }
    void cut() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }
};

using PlainConnection = StreamConnection<websocket::stream<beast::tcp_stream>>;
using SecureConnection = StreamConnection<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

}  // namespace

struct LoopbackServer::Impl {
    // Declared first because the acceptor and the timer are built from it, which also makes it the
    // last of them to be destroyed.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer lifetime{io};
    Mode mode;
    std::unique_ptr<asio::ssl::context> tls;
    // Weak, so the list does not keep finished connections alive; those simply fail to lock in
    // closeAll.
    std::vector<std::weak_ptr<Connection>> connections;
    // Holding these sockets keeps them open. The client gets its TCP connection but no answer to
    // its handshake.
    std::vector<std::shared_ptr<tcp::socket>> silent;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> received{0};
    unsigned short port = 0;
    std::thread thread;

    void accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            if (mode == Mode::SILENT) {
                silent.push_back(std::make_shared<tcp::socket>(std::move(socket)));
            } else if (tls) {
                auto c = std::make_shared<SecureConnection>(&received, std::move(socket), *tls);
                connections.push_back(c);
                c->start();
            } else {
                auto c = std::make_shared<PlainConnection>(&received, std::move(socket));
                connections.push_back(c);
                c->start();
            }
            // One async_accept takes one client, so it is started again each time. After an error,
            // such as the acceptor being closed, it is not, and the loop ends.
            accept();
        });
    }
    // Ends the pending operations, so run() is left without work and returns. A second call finds
    // the sockets closed already and ignores the errors.
    void closeAll() {
        beast::error_code ignored;
        acceptor.close(ignored);
        lifetime.cancel();
        for (auto& w : connections)
            if (auto c = w.lock()) c->cut();
        for (auto& s : silent) s->close(ignored);
        silent.clear();
    }
};

LoopbackServer::LoopbackServer(Mode mode, std::string certificatePem, std::string keyPem)
    : impl_(std::make_shared<Impl>()) {
    impl_->mode = mode;
    // An empty certificate means a plain server, and the key is then not looked at.
    if (!certificatePem.empty()) {
        impl_->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        impl_->tls->use_certificate_chain(asio::buffer(certificatePem));
        impl_->tls->use_private_key(asio::buffer(keyPem), asio::ssl::context::pem);
    }
    // Port 0 lets the system pick a free one, so servers do not collide. The real number is read
    // back after the bind.
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(at.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(at);
    impl_->acceptor.listen();
    impl_->port = impl_->acceptor.local_endpoint().port();
    // Started before the thread, because run() returns at once when there is nothing to wait for.
    impl_->accept();
    impl_->lifetime.expires_after(LIFETIME);
    // The plain pointer holds because the destructor joins the thread before it lets go of the
    // Impl. A cancelled timer arrives with an error and does nothing.
    impl_->lifetime.async_wait([impl = impl_.get()](beast::error_code ec) {
        if (!ec) impl->closeAll();
    });
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

LoopbackServer::~LoopbackServer() {
    // Posted so that the sockets are closed on the thread that uses them. If the lifetime ended
    // first and run() has returned, the join has nothing left to wait for.
    asio::post(impl_->io, [impl = impl_.get()] { impl->closeAll(); });
    impl_->thread.join();
}

unsigned short LoopbackServer::port() const { return impl_->port; }

bool LoopbackServer::secure() const { return impl_->tls != nullptr; }

int LoopbackServer::messagesReceived() const { return impl_->received.load(); }

// Binds to a port the system picks, notes the number and gives it up again, so a connection to it
// finds no listener unless something else takes it meanwhile.
unsigned short LoopbackServer::closedPort() {
    asio::io_context io;
    tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    unsigned short port = probe.local_endpoint().port();
    probe.close();
    return port;
}

}  // namespace testnet
