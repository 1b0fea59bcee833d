/*
 * Checks the signal's promises to its listeners: emit calls them in the order they connected and
 * returns only after they ran. A connection can end in several ways: after one call, by hand, with
 * a tracked object or with its scope.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(Signal, ListenersRunInConnectionOrderBeforeEmitReturns) {
    engine::Signal<int> s;
    std::vector<int> order;
    s.connect([&](int v) { order.push_back(v * 1); });
    s.connect([&](int v) { order.push_back(v * 10); });
    s.emit(2);
    EXPECT_EQ(order, (std::vector<int>{2, 20}));
}

TEST(Signal, OneShotAndDisconnectDuringEmit) {
    engine::Signal<> s;
    int once = 0, second = 0;
    engine::Connection c2;
    // The listener captures c2 by reference, so it sees the connection assigned on the next line.
    // The first emit cuts it before its turn, leaving second at 0.
    s.connect([&] { ++once; c2.disconnect(); }, engine::ConnectFlags::ONE_SHOT);
    c2 = s.connect([&] { ++second; });
    s.emit();
    s.emit();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(second, 0) << "a listener disconnected earlier in the same emit must not run";
}

TEST(Signal, TrackedListenerIsDroppedWhenTrackerExpires) {
    engine::Signal<> s;
    int calls = 0;
    auto token = std::make_shared<int>(0);
    s.connect(std::weak_ptr<void>(token), [&] { ++calls; });
    s.emit();
    token.reset();
    s.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.connectionCount(), 0u);
}

TEST(Signal, ScopedConnectionDisconnectsOnDestruction) {
    engine::Signal<> s;
    int calls = 0;
    {
        engine::ScopedConnection c = s.connect([&] { ++calls; });
        s.emit();
    }
    s.emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
