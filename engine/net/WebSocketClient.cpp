#include "engine/net/WebSocketClient.h"

#include "engine/core/Log.h"
#include "engine/net/WebSocketUrl.h"

// Beast stays in this file: it is heavy to compile.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <mutex>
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
    std::string text;
    bool clean = false;
};

}  // namespace

// Everything here runs on the network thread, except push/take of the inbox and the posts
// that hand work over from the game's thread.
struct WebSocketClient::Session : std::enable_shared_from_this<Session> {
    asio::io_context io;
    tcp::resolver resolver{io};
    // Asio's connect keeps a reference to the endpoints, so they live here until it ends.
    tcp::resolver::results_type endpoints;
    websocket::stream<beast::tcp_stream> ws{io};
    asio::steady_timer deadline{io};
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    WebSocketUrl url;
    std::chrono::steady_clock::duration timeout{};
    bool open = false;
    bool writing = false;
    bool closing = false;
    bool timedOut = false;
    bool ended = false;

    std::mutex mutex;
    std::vector<Event> inbox;

    void push(Event e) {
        std::lock_guard lock(mutex);
        inbox.push_back(std::move(e));
    }
    std::vector<Event> take() {
        std::lock_guard lock(mutex);
        return std::exchange(inbox, {});
    }

    void end(Event e) {
        if (ended) return;
        ended = true;
        open = false;
        deadline.cancel();
        push(std::move(e));
    }
    void fail(beast::error_code ec, std::string_view during) {
        if (timedOut) end({Kind::ERROR, "timed out while " + std::string(during)});
        else if (closing && !open) end({Kind::CLOSED, {}, false});
        else end({Kind::ERROR, std::string(during) + ": " + ec.message()});
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    // Cuts the socket when the deadline passes; the pending operation then fails.
    void armDeadline(std::chrono::steady_clock::duration d) {
        deadline.expires_after(d);
        deadline.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || self->ended) return;
            self->timedOut = true;
            self->resolver.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(self->ws).socket().close(ignored);
        });
    }

    void start() {
        armDeadline(timeout);
        // A numeric address needs no look-up (and no look-up thread).
        beast::error_code numeric;
        auto address = asio::ip::make_address(url.host, numeric);
        unsigned short port = static_cast<unsigned short>(std::stoi(url.port));
        if (!numeric) {
            endpoints = tcp::resolver::results_type::create(tcp::endpoint(address, port), url.host, url.port);
            asio::post(io, [self = shared_from_this()] { self->connect(); });
            return;
        }
        resolver.async_resolve(url.host, url.port,
                               [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                                   if (self->ended) return;  // dropped meanwhile: a finished look-up ignores cancel()
                                   if (ec) return self->fail(ec, "looking up the host");
                                   self->endpoints = std::move(results);
                                   self->connect();
                               });
    }

    void connect() {
        if (ended) return;
        beast::get_lowest_layer(ws).async_connect(
            endpoints, [self = shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                if (self->ended) return;
                if (ec) return self->fail(ec, "connecting");
                // A turn's small message must not wait for the last one's acknowledgement.
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
                self->handshake();
            });
    }

    void handshake() {
        ws.read_message_max(MAX_MESSAGE_BYTES);
        ws.async_handshake(url.host + ":" + url.port, url.path, [self = shared_from_this()](beast::error_code ec) {
            if (self->ended) return;
            if (ec) return self->fail(ec, "opening the WebSocket");
            self->deadline.cancel();
            self->open = true;
            self->push({Kind::CONNECTED, {}});
            self->read();
            self->write();
            if (self->closing) self->startClose(websocket::close_reason(websocket::close_code::normal));
        });
    }

    void read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec == websocket::error::closed) return self->end({Kind::CLOSED, {}, true});
            if (ec && self->closing) return;  // our own close ends it, cleanly or not
            if (ec) return self->fail(ec, "receiving");
            self->push({Kind::MESSAGE, beast::buffers_to_string(self->buffer.data())});
            self->buffer.consume(self->buffer.size());
            self->read();
        });
    }

    void send(std::string text) {
        outbox.push_back(std::move(text));
        write();
    }

    void write() {
        if (!open || writing || outbox.empty()) return;
        writing = true;
        ws.text(true);
        ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->writing = false;
            if (ec) return self->fail(ec, "sending");
            self->outbox.pop_front();
            self->write();
        });
    }

    // Ends everything at once, quietly; every pending operation then completes and the
    // network thread runs out of work.
    void abort() {
        ended = true;
        open = false;
        resolver.cancel();
        deadline.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void startClose(websocket::close_reason reason) {
        closing = true;
        if (!open) {
            // Still connecting: give up on it.
            timedOut = false;
            resolver.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().close(ignored);
            return end({Kind::CLOSED, {}, false});
        }
        armDeadline(std::chrono::seconds(3));
        ws.async_close(reason, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->fail(ec, "closing");
            self->end({Kind::CLOSED, {}, true});
        });
    }
};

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
        log("WebSocketClient: \"" + shown + "\" is not a ws://host:port/path address");
        return false;
    }
    drop();
    packets_.clear();
    lastError_.clear();
    session_ = std::make_shared<Session>();
    session_->url = std::move(*parsed);
    session_->timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(timeoutSeconds > 0.0 ? timeoutSeconds : 0.001));
    state_ = State::CONNECTING;
    session_->start();
    thread_ = std::thread([s = session_] {
        try {
            s->io.run();
        } catch (const std::exception& e) {
            s->end({Kind::ERROR, std::string("network thread: ") + e.what()});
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

std::optional<std::string> WebSocketClient::getPacket() {
    if (packets_.empty()) return std::nullopt;
    std::string text = std::move(packets_.front());
    packets_.pop_front();
    return text;
}

}  // namespace engine
