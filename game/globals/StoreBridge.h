#pragma once

// The one way the game speaks to the store platform. The start-up screen makes the store
// bridge on desktop builds and the do-nothing twin on mobile builds, keeps it in GlobalVars and
// calls doInit once.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class StoreBridge {
public:
    virtual ~StoreBridge() = default;

    virtual void doInit() = 0;
    virtual void setAchievement(std::string_view achString) = 0;
    virtual void clearAchievement(std::string_view ach) = 0;
    // Pumps the store's notices; nothing attaches the bridge to the frame loop.
    virtual void process() {}

    bool IS_ONLINE = false;      // logged on to the store
    std::uint64_t STEAM_ID = 0;  // the store account's identifier
    std::string STEAM_NAME;      // the account's display name
};

}  // namespace game
