#pragma once

// What the game needs of a desktop store platform: start, logged-on state, account identifier
// and name, a request for the player's statistics with a notice when they arrive, unlock and
// lock by achievement name, and storing the statistics.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class StoreService {
public:
    virtual ~StoreService() = default;

    // False when the store client could not start.
    virtual bool start() = 0;
    [[nodiscard]] virtual bool isLoggedOn() const = 0;
    [[nodiscard]] virtual std::uint64_t accountId() const = 0;
    [[nodiscard]] virtual std::string accountName() const = 0;
    // The notice arrives through pump(), never from inside this call.
    virtual void requestCurrentStats(std::function<void()> onReceived) = 0;
    virtual bool unlockAchievement(std::string_view name) = 0;
    virtual bool lockAchievement(std::string_view name) = 0;
    virtual bool storeStats() = 0;
    // Delivers pending notices.
    virtual void pump() = 0;
};

}  // namespace game
