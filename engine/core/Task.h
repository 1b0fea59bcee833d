#pragma once

// Timed sequences as C++20 coroutines on game time. A Task starts at once and runs until its
// first wait; the caller goes on from there. It belongs to a node: a member coroutine of a node
// class belongs to that node, a free function or lambda to the first node (reference or pointer)
// among its parameters; with none it belongs to the current tree. When the owner is destroyed
// the task ends at its current wait and never resumes; a task whose owner is paused waits too.
// After every wait, re-check other nodes through NodeHandle: they may be gone.
//
//   engine::Task<> ShopPanel::playIntro() {
//       co_await engine::delay(0.5);                 // game seconds
//       co_await fadeTween();                        // a std::shared_ptr<Tween> runs to its end
//       int choice = co_await dialog->answered;      // Signal<int>: resumes with the argument
//       co_await engine::nextIdleFrame();
//       co_await engine::until([this] { return ready; });   // checked once a frame
//       bool ok = co_await askServer();              // Task<bool>: waits for its result
//       if (!ok) co_return;
//   }
//   intro_.run(playIntro());   // a TaskSlot: running it again ends the older run
//
// A Task that ends by an uncaught exception logs it and ends; a task awaiting it ends too,
// as does one awaiting a cancelled task. Cancelling a task ends the task it awaits.
// A coroutine lambda's captures die with the lambda object: pass what it needs as parameters.
// GCC 12 destroys a lambda or an aggregate temporary (braced or parenthesised) twice when it
// stands anywhere in a co_await's full expression: build such an awaiter or argument on its own
// line first (auto ready = engine::until([..] {..}); co_await ready;).

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// Shared between a running coroutine, the Task handles to it and whatever will wake it.
struct TaskFrame {
    std::coroutine_handle<> handle;  // set while the coroutine can still run
    Node* owner = nullptr;
    std::weak_ptr<void> ownerLife;
    SceneTree* orphanTree = nullptr;  // keeps an ownerless task
    std::weak_ptr<TaskFrame> waiter;  // the task awaiting this one
    std::uint64_t waitId = 0;         // bumped at every wait; older wake-ups are ignored
    bool running = false;
    bool cancelRequested = false;
    bool done = false;    // ran to its end
    bool failed = false;  // ended by an exception or cancelled
    // Asked once when the current wait ends: true ends the task there, as if it returned.
    bool (*endIf)(const void* subject) = nullptr;
    const void* endIfSubject = nullptr;
};

template <typename T>
struct TaskState : TaskFrame {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskFrame {};

struct TaskRegistry {
    static void attach(const std::shared_ptr<TaskFrame>& frame, Node* owner);
    static void detach(TaskFrame& frame);
};

void cancelTask(const std::shared_ptr<TaskFrame>& frame);
void wakeTask(const std::weak_ptr<TaskFrame>& frame, std::uint64_t waitId);
// Starts a wait from an await_suspend; 0 when the task was cancelled meanwhile and is gone now
// (the caller must return without touching the awaiter).
std::uint64_t beginWait(const std::shared_ptr<TaskFrame>& frame);
void finishTask(std::coroutine_handle<> handle, std::shared_ptr<TaskFrame> frame);
void reportException(TaskFrame& frame);
SceneTree* treeOf(const TaskFrame& frame);
Node* liveOwner(const TaskFrame& frame);

template <typename A>
Node* ownerFrom(A& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_base_of_v<Node, D>) {
        return const_cast<Node*>(static_cast<const Node*>(&arg));
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_class_v<P> && std::is_base_of_v<Node, P>)
            return const_cast<Node*>(static_cast<const Node*>(arg));
        else
            return nullptr;
    } else {
        return nullptr;
    }
}

template <typename... A>
Node* findOwner(A&... args) {
    Node* owner = nullptr;
    ((owner = owner ? owner : ownerFrom(args)), ...);
    return owner;
}

struct PromiseBase {
    std::shared_ptr<TaskFrame> frame;
    Node* owner = nullptr;

    struct Start {
        TaskFrame* frame;
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { frame->running = true; }
    };
    struct Final {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) const noexcept {
            finishTask(h, h.promise().frame);
        }
        void await_resume() const noexcept {}
    };

    Start initial_suspend() noexcept { return Start{frame.get()}; }
    Final final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { reportException(*frame); }
};

template <typename T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> child;
    std::weak_ptr<TaskFrame> parent;

    TaskAwaiter(std::shared_ptr<TaskState<T>> c) : child(std::move(c)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        // The awaiting task is being destroyed while the child still runs: end the child too.
        if (!child || !child->handle) return;
        auto p = parent.lock();
        if (p && child->waiter.lock() == p) {
            child->waiter.reset();
            cancelTask(child);
        }
    }

    bool await_ready() const noexcept { return child && child->done; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskFrame> self = h.promise().frame;
        if (beginWait(self) == 0) return;
        if (!child || !child->handle) {
            // It ended without a result: so does this sequence.
            cancelTask(self);
            return;
        }
        parent = self;
        child->waiter = self;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*child->value);
    }
};

struct DelayAwaiter {
    double seconds = 0.0;
    std::shared_ptr<Timer> timer;

    explicit DelayAwaiter(double s) : seconds(s) {}
    DelayAwaiter(const DelayAwaiter&) = delete;
    DelayAwaiter& operator=(const DelayAwaiter&) = delete;
    ~DelayAwaiter() {
        if (timer) timer->stop();
    }
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskFrame> self = h.promise().frame;
        SceneTree* tree = treeOf(*self);
        std::uint64_t id = beginWait(self);
        if (id == 0) return;
        if (tree == nullptr) {
            cancelTask(self);
            return;
        }
        timer = tree->createTimer(seconds, liveOwner(*self));
        timer->timeout.connect([w = std::weak_ptr<TaskFrame>(self), id] { wakeTask(w, id); });
    }
    void await_resume() const noexcept {}
};

template <typename T>
struct Promise;

// Any wait of a Task<void> that, when it ends, first asks `ended(subject)`: true ends the task
// there as a `co_return` right after the wait would (whoever awaits it goes on).
template <typename Inner>
struct EndingAwaiter {
    using Ended = bool (*)(const void* subject);
    Inner inner;
    Ended ended;
    const void* subject;

    template <typename... A>
    EndingAwaiter(Ended e, const void* what, A&&... args) : inner(std::forward<A>(args)...), ended(e), subject(what) {}
    EndingAwaiter(const EndingAwaiter&) = delete;
    EndingAwaiter& operator=(const EndingAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_same_v<P, Promise<void>>, "only a Task<void> can end at a wait");
        if (inner.await_ready()) {
            // Nothing to wait for: the question is asked at once.
            if (!ended || !ended(subject)) return false;
            finishTask(h, h.promise().frame);
            return true;
        }
        h.promise().frame->endIf = ended;
        h.promise().frame->endIfSubject = subject;
        inner.await_suspend(h);
        return true;
    }
    decltype(auto) await_resume() { return inner.await_resume(); }
};

struct FrameAwaiter {
    std::function<bool()> until;  // empty: the next idle frame

    bool await_ready() const { return until && until(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskFrame> self = h.promise().frame;
        SceneTree* tree = treeOf(*self);
        std::uint64_t id = beginWait(self);
        if (id == 0) return;
        if (tree == nullptr) {
            cancelTask(self);
            return;
        }
        tree->addFrameWaiter(
            [w = std::weak_ptr<TaskFrame>(self), id, pred = until] {
                auto f = w.lock();
                if (!f || !f->handle || f->waitId != id) return true;
                if (pred && !pred()) return false;
                wakeTask(w, id);
                return true;
            },
            liveOwner(*self));
    }
    void await_resume() const noexcept {}
};

template <typename... Args>
struct SignalAwaiter {
    using Values = std::tuple<std::decay_t<Args>...>;
    Signal<Args...>* signal;
    std::optional<Values> got;
    std::shared_ptr<char> token = std::make_shared<char>(0);  // ends the connection with the wait

    explicit SignalAwaiter(Signal<Args...>& s) : signal(&s) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter& operator=(const SignalAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskFrame> self = h.promise().frame;
        std::uint64_t id = beginWait(self);
        if (id == 0) return;
        signal->connect(
            std::weak_ptr<void>(token),
            [this, w = std::weak_ptr<TaskFrame>(self), id](Args... args) {
                got.emplace(args...);
                wakeTask(w, id);
            },
            ConnectFlags::ONE_SHOT);
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 0) return;
        else if constexpr (sizeof...(Args) == 1) return std::get<0>(std::move(*got));
        else return std::move(*got);
    }
};

template <typename T>
struct Promise : PromiseBase {
    template <typename... A>
    explicit Promise(A&... args) {
        owner = findOwner(args...);
    }
    Task<T> get_return_object();
    template <typename V>
        requires std::convertible_to<V, T>
    void return_value(V&& v) {
        static_cast<TaskState<T>&>(*frame).value.emplace(std::forward<V>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    template <typename... A>
    explicit Promise(A&... args) {
        owner = findOwner(args...);
    }
    Task<void> get_return_object();
    void return_void() noexcept {}
};

}  // namespace detail

template <typename T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;

    // Ran to its end (the result is there).
    [[nodiscard]] bool done() const { return state_ && state_->done; }
    // Still waiting somewhere.
    [[nodiscard]] bool running() const { return state_ && state_->handle; }
    // Ended by an exception or cancelled.
    [[nodiscard]] bool failed() const { return state_ && state_->failed; }
    void cancel() const { detail::cancelTask(state_); }
    [[nodiscard]] std::shared_ptr<detail::TaskFrame> frame() const { return state_; }

    // The result once done.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] const std::optional<U>& result() const {
        static const std::optional<U> none;
        return state_ ? state_->value : none;
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(state_); }

private:
    friend struct detail::Promise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
    auto state = std::make_shared<TaskState<T>>();
    frame = state;
    state->handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    TaskRegistry::attach(frame, owner);
    return Task<T>(state);
}

inline Task<void> Promise<void>::get_return_object() {
    auto state = std::make_shared<TaskState<void>>();
    frame = state;
    state->handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    TaskRegistry::attach(frame, owner);
    return Task<void>(state);
}

struct TimerAwaiter {
    std::shared_ptr<Timer> timer;
    SignalAwaiter<> inner;
    explicit TimerAwaiter(std::shared_ptr<Timer> t) : timer(std::move(t)), inner(timer->timeout) {}
    bool await_ready() const noexcept { return timer->isStopped(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        inner.await_suspend(h);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Game seconds on the owner's clock; holds while the owner is paused.
[[nodiscard]] inline detail::DelayAwaiter delay(double seconds) { return detail::DelayAwaiter(seconds); }
// A delay after which the task ends there, as if it returned, when `ended(subject)` holds: a
// sequence that stops once its subject is gone waits with this instead of checking by hand.
[[nodiscard]] inline detail::EndingAwaiter<detail::DelayAwaiter> delayUnless(double seconds,
                                                                            bool (*ended)(const void*),
                                                                            const void* subject) {
    return detail::EndingAwaiter<detail::DelayAwaiter>(ended, subject, seconds);
}
// The same for waiting on another task.
template <typename T>
[[nodiscard]] detail::EndingAwaiter<detail::TaskAwaiter<T>> awaitUnless(const Task<T>& task,
                                                                       bool (*ended)(const void*),
                                                                       const void* subject) {
    return detail::EndingAwaiter<detail::TaskAwaiter<T>>(ended, subject, task.frame() ? std::static_pointer_cast<detail::TaskState<T>>(task.frame()) : nullptr);
}
// Resumes on the next frame's idle pass.
[[nodiscard]] inline detail::FrameAwaiter nextIdleFrame() { return {}; }
// Goes on at once when `pred` already holds, else checks it once a frame.
[[nodiscard]] inline detail::FrameAwaiter until(std::function<bool()> pred) { return {std::move(pred)}; }

// `co_await someSignal` resumes with its arguments: nothing, the one value, or a tuple.
template <typename... Args>
[[nodiscard]] detail::SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
    return detail::SignalAwaiter<Args...>(signal);
}

// `co_await tween` goes on when it finishes, is killed or loses its owner.
[[nodiscard]] inline detail::FrameAwaiter operator co_await(std::shared_ptr<Tween> tween) {
    return {[tween = std::move(tween)] { return !tween || !tween->isValid() || tween->isFinished(); }};
}

// `co_await tree.createTimer(0.5)` goes on at its timeout (at once if it already fired).
[[nodiscard]] inline detail::TimerAwaiter operator co_await(std::shared_ptr<Timer> timer) {
    return detail::TimerAwaiter(std::move(timer));
}

}  // namespace engine
