#pragma once

// The desktop store bridge, over a store service (the local stand-in unless one is given).

#include "game/globals/StoreBridge.h"
#include "game/utils/StoreService.h"

#include <memory>

namespace game {

class SteamBridge : public StoreBridge {
public:
    SteamBridge();
    explicit SteamBridge(std::unique_ptr<StoreService> store);
    ~SteamBridge() override;

    void doInit() override;
    void setAchievement(std::string_view achString) override;
    void clearAchievement(std::string_view ach) override;
    void process() override;

    [[nodiscard]] StoreService& store() { return *store_; }

private:
    std::unique_ptr<StoreService> store_;
};

}  // namespace game
