#include "engine/net/WebSocketClient.h"

#include "engine/core/Log.h"
#include "engine/net/WebSocketUrl.h"

// Beast stays in this file: it is heavy to compile.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

enum class Kind : std::uint8_t { CONNECTED, MESSAGE, CLOSED, ERROR };

struct Event {
    Kind kind;
    std::string text;  // a message, an error, or a close's reason
    bool clean = false;
    int code = 0;  // a close's code
};

}  // namespace

// Everything here runs on the network thread, except push/take of the inbox and the posts
// that hand work over from the game's thread.
struct WebSocketClient::Session : std::enable_shared_from_this<Session> {
    asio::io_context io;
    WebSocketUrl url;
    std::chrono::steady_clock::duration timeout{};
    std::vector<std::string> trusted;  // extra certificates (PEM) a wss:// server may show

    std::mutex mutex;
    std::vector<Event> inbox;

    virtual ~Session() = default;
    virtual void start() = 0;
    virtual void send(std::string text) = 0;
    virtual void startClose(websocket::close_reason reason) = 0;
    // Ends everything at once, quietly; every pending operation then completes and the
    // network thread runs out of work.
    virtual void abort() = 0;

    void push(Event e) {
        std::lock_guard lock(mutex);
        inbox.push_back(std::move(e));
    }
    std::vector<Event> take() {
        std::lock_guard lock(mutex);
        return std::exchange(inbox, {});
    }
};

namespace {

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The close frame's code and reason; an empty one says nothing.
Event closedEvent(bool clean, const websocket::close_reason& why, std::uint16_t fallbackCode = 0) {
    Event e{Kind::CLOSED, {}, clean};
    e.code = why.code != websocket::close_code::none ? static_cast<int>(why.code) : fallbackCode;
    e.text = std::string(why.reason.data(), why.reason.size());
    return e;
}

// One connection over a plain or a TLS stream; everything above the stream is the same.
template <class Stream>
struct StreamSession : WebSocketClient::Session {
    tcp::resolver resolver{io};
    // Asio's connect keeps a reference to the endpoints, so they live here until it ends.
    tcp::resolver::results_type endpoints;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::optional<Stream> ws;
    asio::steady_timer deadline{io};
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    std::uint16_t ownCloseCode = 0;
    bool open = false;
    bool writing = false;
    bool closing = false;
    bool timedOut = false;
    bool ended = false;

    static constexpr bool SECURE = std::is_same_v<Stream, SecureStream>;

    std::shared_ptr<StreamSession> self() { return std::static_pointer_cast<StreamSession>(shared_from_this()); }
    auto& socket() { return beast::get_lowest_layer(*ws).socket(); }

    void end(Event e) {
        if (ended) return;
        ended = true;
        open = false;
        deadline.cancel();
        push(std::move(e));
    }
    void fail(beast::error_code ec, std::string_view during) {
        if (timedOut) {
            end({Kind::ERROR, "timed out while " + std::string(during)});
        } else if (closing && !open) {
            end({Kind::CLOSED, {}, false});
        } else if (open) {
            // An open connection that breaks is a close, not a clean one: 1006, as the protocol
            // names a close without a close frame.
            Event e{Kind::CLOSED, std::string(during) + ": " + ec.message(), false};
            e.code = static_cast<int>(websocket::close_code::abnormal);
            end(std::move(e));
        } else {
            end({Kind::ERROR, std::string(during) + ": " + ec.message()});
        }
        beast::error_code ignored;
        socket().close(ignored);
    }

    // Cuts the socket when the deadline passes; the pending operation then fails.
    void armDeadline(std::chrono::steady_clock::duration d) {
        deadline.expires_after(d);
        deadline.async_wait([s = self()](beast::error_code ec) {
            if (ec || s->ended) return;
            s->timedOut = true;
            s->resolver.cancel();
            beast::error_code ignored;
            s->socket().close(ignored);
        });
    }

    void makeStream() {
        if constexpr (SECURE) {
            // The server's certificate must chain to a trusted one and name the host.
            beast::error_code ignored;
            tls.set_default_verify_paths(ignored);
            for (const std::string& pem : trusted) {
                beast::error_code bad;
                tls.add_certificate_authority(asio::buffer(pem), bad);
                if (bad) log("WebSocketClient: a trusted certificate could not be read: " + bad.message());
            }
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
            ws.emplace(io, tls);
        } else {
            ws.emplace(io);
        }
    }

    void start() override {
        makeStream();
        armDeadline(timeout);
        // A numeric address needs no look-up (and no look-up thread).
        beast::error_code numeric;
        auto address = asio::ip::make_address(url.host, numeric);
        unsigned short port = static_cast<unsigned short>(std::stoi(url.port));
        if (!numeric) {
            endpoints = tcp::resolver::results_type::create(tcp::endpoint(address, port), url.host, url.port);
            asio::post(io, [s = self()] { s->connect(); });
            return;
        }
        resolver.async_resolve(url.host, url.port,
                               [s = self()](beast::error_code ec, tcp::resolver::results_type results) {
                                   if (s->ended) return;  // dropped meanwhile: a finished look-up ignores cancel()
                                   if (ec) return s->fail(ec, "looking up the host");
                                   s->endpoints = std::move(results);
                                   s->connect();
                               });
    }

    void connect() {
        if (ended) return;
        beast::get_lowest_layer(*ws).async_connect(endpoints, [s = self()](beast::error_code ec, const tcp::endpoint&) {
            if (s->ended) return;
            if (ec) return s->fail(ec, "connecting");
            // A turn's small message must not wait for the last one's acknowledgement.
            beast::error_code ignored;
            s->socket().set_option(tcp::no_delay(true), ignored);
            if constexpr (SECURE) {
                s->secureHandshake();
            } else {
                s->handshake();
            }
        });
    }

    void secureHandshake() {
        if constexpr (SECURE) {
            // The host's name goes with the hand-shake (SNI), for servers that host several.
            if (!SSL_set_tlsext_host_name(ws->next_layer().native_handle(), url.host.c_str())) {
                return fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                            "naming the host for TLS");
            }
            ws->next_layer().async_handshake(asio::ssl::stream_base::client, [s = self()](beast::error_code ec) {
                if (s->ended) return;
                if (ec) return s->fail(ec, "the TLS hand-shake");
                s->handshake();
            });
        }
    }

    void handshake() {
        ws->read_message_max(WebSocketClient::MAX_MESSAGE_BYTES);
        ws->async_handshake(url.host + ":" + url.port, url.path, [s = self()](beast::error_code ec) {
            if (s->ended) return;
            if (ec) return s->fail(ec, "opening the WebSocket");
            s->deadline.cancel();
            s->open = true;
            s->push({Kind::CONNECTED, {}});
            s->read();
            s->write();
            if (s->closing) s->startClose(websocket::close_reason(websocket::close_code::normal));
        });
    }

    void read() {
        ws->async_read(buffer, [s = self()](beast::error_code ec, std::size_t) {
            if (ec == websocket::error::closed) return s->end(closedEvent(true, s->ws->reason()));
            if (ec && s->closing) return;  // our own close ends it, cleanly or not
            if (ec) return s->fail(ec, "receiving");
            s->push({Kind::MESSAGE, beast::buffers_to_string(s->buffer.data())});
            s->buffer.consume(s->buffer.size());
            s->read();
        });
    }

    void send(std::string text) override {
        outbox.push_back(std::move(text));
        write();
    }

    void write() {
        if (!open || writing || outbox.empty()) return;
        writing = true;
        ws->text(true);
        ws->async_write(asio::buffer(outbox.front()), [s = self()](beast::error_code ec, std::size_t) {
            s->writing = false;
            if (ec) return s->fail(ec, "sending");
            s->outbox.pop_front();
            s->write();
        });
    }

    void abort() override {
        ended = true;
        open = false;
        resolver.cancel();
        deadline.cancel();
        if (ws) {
            beast::error_code ignored;
            socket().close(ignored);
        }
    }

    void startClose(websocket::close_reason reason) override {
        closing = true;
        ownCloseCode = static_cast<std::uint16_t>(reason.code);
        if (!open) {
            // Still connecting: give up on it.
            timedOut = false;
            resolver.cancel();
            beast::error_code ignored;
            socket().close(ignored);
            return end({Kind::CLOSED, {}, false});
        }
        armDeadline(std::chrono::seconds(3));
        ws->async_close(reason, [s = self()](beast::error_code ec) {
            if (ec) return s->fail(ec, "closing");
            // The server's answering close frame, or our own code when it sent none.
            s->end(closedEvent(true, s->ws->reason(), s->ownCloseCode));
        });
    }
};

}  // namespace

WebSocketClient::WebSocketClient() = default;

WebSocketClient::~WebSocketClient() { drop(); }

void WebSocketClient::drop() {
    if (!session_) return;
    asio::post(session_->io, [s = session_] { s->abort(); });
    if (thread_.joinable()) thread_.join();
    // Whatever the thread left (it may have ended before the abort arrived) runs here, so no
    // handler keeps the session alive.
    session_->io.restart();
    session_->io.run();
    session_.reset();
}

bool WebSocketClient::connectToUrl(std::string_view url, double timeoutSeconds) {
    auto parsed = parseWebSocketUrl(url);
    if (!parsed) {
        // Shown cut short: the address may be any length or hold control characters.
        std::string shown(url.substr(0, 120));
        std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        log("WebSocketClient: \"" + shown + "\" is not a ws:// or wss://host:port/path address");
        return false;
    }
    drop();
    packets_.clear();
    lastError_.clear();
    closeCode_ = 0;
    closeReason_.clear();
    if (parsed->secure)
        session_ = std::make_shared<StreamSession<SecureStream>>();
    else
        session_ = std::make_shared<StreamSession<PlainStream>>();
    session_->url = std::move(*parsed);
    session_->trusted = trusted_;
    session_->timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(timeoutSeconds > 0.0 ? timeoutSeconds : 0.001));
    state_ = State::CONNECTING;
    session_->start();
    thread_ = std::thread([s = session_] {
        try {
            s->io.run();
        } catch (const std::exception& e) {
            s->push({Kind::ERROR, std::string("network thread: ") + e.what()});
        }
    });
    return true;
}

bool WebSocketClient::sendText(std::string text) {
    if (state_ != State::OPEN || !session_) return false;
    asio::post(session_->io, [s = session_, t = std::move(text)]() mutable { s->send(std::move(t)); });
    return true;
}

void WebSocketClient::close(int code, std::string_view reason) {
    if (!session_ || state_ == State::CLOSED || state_ == State::CLOSING) return;
    state_ = State::CLOSING;
    websocket::close_reason why;
    why.code = static_cast<std::uint16_t>(code);
    std::string_view text = reason.substr(0, why.reason.max_size());  // the frame allows no more
    why.reason.assign(text.data(), text.size());
    asio::post(session_->io, [s = session_, why] { s->startClose(why); });
}

std::size_t WebSocketClient::poll() {
    if (!session_) return 0;
    auto events = session_->take();
    auto session = session_;  // a handler may connect again; these events belong to this one
    for (Event& e : events) {
        if (session_ != session) break;
        switch (e.kind) {
            case Kind::CONNECTED:
                if (state_ == State::CONNECTING) state_ = State::OPEN;
                connectionEstablished.emit();
                break;
            case Kind::MESSAGE:
                if (packets_.size() >= MAX_PACKETS) {
                    packets_.pop_front();
                    log("WebSocketClient: too many unread messages; the oldest was dropped");
                }
                packets_.push_back(std::move(e.text));
                dataReceived.emit();
                break;
            case Kind::CLOSED:
                state_ = State::CLOSED;
                closeCode_ = e.code;
                closeReason_ = std::move(e.text);
                connectionClosed.emit(e.clean);
                break;
            case Kind::ERROR:
                state_ = State::CLOSED;
                lastError_ = e.text;
                connectionError.emit(e.text);
                break;
        }
    }
    return events.size();
}

void WebSocketClient::addTrustedCertificate(std::string pem) { trusted_.push_back(std::move(pem)); }

std::optional<std::string> WebSocketClient::getPacket() {
    if (packets_.empty()) return std::nullopt;
    std::string text = std::move(packets_.front());
    packets_.pop_front();
    return text;
}

}  // namespace engine
