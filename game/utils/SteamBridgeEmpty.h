#pragma once

// The do-nothing store bridge of mobile builds: its fields keep their initial values.

#include "game/globals/StoreBridge.h"

namespace game {

class SteamBridgeEmpty : public StoreBridge {
public:
    void doInit() override;
    void setAchievement(std::string_view) override {}
    void clearAchievement(std::string_view) override {}
};

}  // namespace game
