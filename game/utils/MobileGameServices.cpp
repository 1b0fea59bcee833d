/*
 * Passes requests on to the platform handle when there is one; achievements and scores also need a
 * signed-in player, while a settings snapshot is handed over without that check.
 */
#include "game/utils/MobileGameServices.h"

namespace game {

bool MobileGameServices::isSignedIn() const { return service_ && service_->isSignedIn(); }

void MobileGameServices::requestSettingsSnapshot(const engine::Json& values) {
    if (service_) service_->saveSettingsSnapshot(values);
}

void MobileGameServices::unlockAchievement(std::string_view id) {
    if (service_ && service_->isSignedIn()) service_->unlockAchievement(id);
}

void MobileGameServices::submitLeaderboardScore(std::int64_t score) {
    if (service_ && service_->isSignedIn()) service_->submitLeaderboardScore(score);
}

}  // namespace game
