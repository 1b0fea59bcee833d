/*
 * Passes achievement calls to the store service the bridge owns, and has doInit() copy the account
 * state into the bridge's fields and the globals. On a build that is not desktop, doInit() returns
 * before it touches the service or those fields. The other calls make no such check.
 */
#include "game/utils/SteamBridge.h"

#include "engine/core/Log.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GlobalVars.h"
#include "game/utils/LocalStoreService.h"

#include <string>

namespace game {

SteamBridge::SteamBridge() : store_(std::make_unique<LocalStoreService>()) {}

SteamBridge::SteamBridge(std::unique_ptr<StoreService> store) : store_(std::move(store)) {
    // A null service is replaced here, so the methods below use store_ unchecked.
    if (!store_) store_ = std::make_unique<LocalStoreService>();
}

SteamBridge::~SteamBridge() = default;

void SteamBridge::doInit() {
    engine::log("Store bridge: starting");
    GlobalVars& vars = GlobalVars::get();
    if (!GameBuilds::isDesktop(vars.gameBuild)) {
        engine::log("Store bridge: no store on this build");
        return;
    }
    // A failed start is only logged; the fields below take whatever the service then reports.
    if (!store_->start()) engine::log("Store bridge: the store client did not start");
    IS_ONLINE = store_->isLoggedOn();
    STEAM_ID = store_->accountId();
    STEAM_NAME = store_->accountName();
    vars.steamLoggedIn = IS_ONLINE;
    store_->requestCurrentStats([] { GlobalVars::get().steamStatsReceived = true; });
    // The notice comes through a pump nothing runs; awards must not wait for it.
    vars.steamStatsReceived = true;
}

// Both results are dropped, so storeStats() runs even after a failed unlock.
void SteamBridge::setAchievement(std::string_view achString) {
    engine::log("Set Achievement !" + std::string(achString));
    (void)store_->unlockAchievement(achString);
    (void)store_->storeStats();
}

void SteamBridge::clearAchievement(std::string_view ach) { (void)store_->lockAchievement(ach); }

void SteamBridge::process() { store_->pump(); }

}  // namespace game
