#include "game/tomes/Achievements.h"

#include "engine/core/Log.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/utils/JEXSoundManager.h"
#include "game/globals/StoreBridge.h"

#include <algorithm>
#include <memory>
#include <string>

namespace game {

void Achievements::doAchievement(std::string_view achString) {
    GlobalVars& vars = GlobalVars::get();
    if (vars.gameBuild == GameBuilds::IOS) {
        engine::log("No achievements for IOS");
        return;
    }
    if (!vars.settingsBound()) return;
    SettingsData& settings = vars.settings();
    auto& awarded = settings.achievementsArray;
    if (std::find(awarded.begin(), awarded.end(), achString) != awarded.end()) return;
    // Android awards only through the mobile game services, which never report a signed-in
    // player here, so nothing is recorded there.
    if (!GameBuilds::isDesktop(vars.gameBuild)) return;
    // Not logged on: not recorded either, so a later logged-on run can still award it.
    if (!vars.steamLoggedIn || !vars.steamStatsReceived) return;

    engine::log("Ok can set achievement : " + std::string(achString));
    awarded.emplace_back(achString);
    settings.saveSettings();
    JEXSoundManager::get().playUI("achievement");
    if (vars.steamBridge) vars.steamBridge->setAchievement(achString);
}

void Achievements::clearAchievements() {
    GlobalVars& vars = GlobalVars::get();
    SettingsData& settings = vars.settings();
    settings.achievementsArray.clear();
    settings.saveSettings();
}

}  // namespace game
