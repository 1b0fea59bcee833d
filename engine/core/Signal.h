#pragma once

// Synchronous signals: every listener runs, in connection order, before emit() returns.
// Listeners tied to a tracker (a node's lifetime token) are skipped and dropped once it expires.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// DEFERRED listeners run at the end of the frame (SceneTree's deferred calls) with copies of
// the arguments, and are skipped if their tracker expired meanwhile. Flags combine with |.
enum class ConnectFlags : std::uint8_t { NONE = 0, ONE_SHOT = 1, DEFERRED = 2 };

[[nodiscard]] constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
    return static_cast<ConnectFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool hasFlag(ConnectFlags flags, ConnectFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

namespace detail {
struct SlotState {
    bool connected = true;
};
// Set by the scene tree; without one, deferred listeners run at once.
inline void (*deferHook)(std::function<void()>) = nullptr;
}  // namespace detail

// A handle to one connection. Copyable; dropping it does not disconnect (see ScopedConnection).
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> state) : state_(std::move(state)) {}

    void disconnect() {
        if (auto s = state_.lock()) s->connected = false;
    }
    [[nodiscard]] bool connected() const {
        auto s = state_.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotState> state_;
};

// Disconnects when destroyed; for listeners that are not nodes.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit on purpose
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }

    void disconnect() { c_.disconnect(); }
    [[nodiscard]] bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& e : slots_) e->state->connected = false;
    }

    Connection connect(Slot fn, ConnectFlags flags = ConnectFlags::NONE) {
        return add(std::move(fn), {}, false, flags);
    }

    // The connection ends by itself when the tracker expires (a node's lifetime token).
    Connection connect(std::weak_ptr<void> tracker, Slot fn, ConnectFlags flags = ConnectFlags::NONE) {
        return add(std::move(fn), std::move(tracker), true, flags);
    }

    // Anything with a tracker() (every node) can own its connection.
    template <typename Owner>
        requires requires(Owner* o) { o->tracker(); }
    Connection connect(Owner* owner, Slot fn, ConnectFlags flags = ConnectFlags::NONE) {
        return add(std::move(fn), owner->tracker(), true, flags);
    }

    // Listeners added during emit wait for the next emit; listeners removed during emit are not called.
    void emit(Args... args) {
        auto snapshot = slots_;
        for (auto& e : snapshot) {
            if (!live(*e)) continue;
            if (e->oneShot) e->state->connected = false;
            if (e->deferred) {
                defer(e, args...);
                continue;
            }
            e->fn(args...);
        }
        prune();
    }

    void disconnectAll() {
        for (auto& e : slots_) e->state->connected = false;
        slots_.clear();
    }

    [[nodiscard]] std::size_t connectionCount() const {
        std::size_t n = 0;
        for (auto& e : slots_)
            if (live(*e)) ++n;
        return n;
    }

private:
    struct Entry {
        Slot fn;
        std::weak_ptr<void> tracker;
        bool tracked = false;
        bool oneShot = false;
        bool deferred = false;
        std::shared_ptr<detail::SlotState> state = std::make_shared<detail::SlotState>();
    };

    Connection add(Slot fn, std::weak_ptr<void> tracker, bool tracked, ConnectFlags flags) {
        auto e = std::make_shared<Entry>();
        e->fn = std::move(fn);
        e->tracker = std::move(tracker);
        e->tracked = tracked;
        e->oneShot = hasFlag(flags, ConnectFlags::ONE_SHOT);
        e->deferred = hasFlag(flags, ConnectFlags::DEFERRED);
        Connection c{e->state};
        slots_.push_back(std::move(e));
        return c;
    }

    // A one-shot deferred listener is already marked disconnected, so only its tracker and an
    // explicit disconnect() before the call (for the others) can stop it.
    static void defer(const std::shared_ptr<Entry>& e, const Args&... args) {
        auto call = [e, oneShot = e->oneShot, args...]() mutable {
            if (e->tracked && e->tracker.expired()) return;
            if (!oneShot && !e->state->connected) return;
            e->fn(args...);
        };
        if (detail::deferHook) detail::deferHook(std::move(call));
        else call();
    }

    static bool live(const Entry& e) { return e.state->connected && !(e.tracked && e.tracker.expired()); }

    void prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Entry>& e) { return !live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> slots_;
};

}  // namespace engine
