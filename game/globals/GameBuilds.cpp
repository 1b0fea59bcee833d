/*
 * Picks a build kind from an operating-system name and sorts kinds into mobile, desktop and
 * console. Names are matched exactly, so "android" in lower case or an empty name gives the
 * desktop kind.
 */
#include "game/globals/GameBuilds.h"

#include "engine/platform/Os.h"

namespace game {

std::string_view GameBuilds::getGameBuild(std::string_view osName) {
    if (osName == "Android") return ANDROID;
    if (osName == "iOS") return IOS;
    return DESKTOP;
}

std::string_view GameBuilds::getGameBuild() { return getGameBuild(engine::osName()); }

bool GameBuilds::isMobile(std::string_view build) { return build == IOS || build == ANDROID; }

bool GameBuilds::isDesktop(std::string_view build) { return build == DESKTOP; }

bool GameBuilds::isConsole(std::string_view build) {
    return build == SWITCH || build == PS5 || build == XBOX;
}

}  // namespace game
