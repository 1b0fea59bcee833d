/*
 * Turns the campaign day into a theme key, and a theme key into its translated season title.
 */
#include "game/tomes/SeasonalThemes.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"

#include "engine/core/Translation.h"

namespace game {

std::string_view SeasonalThemes::getSeasonalTheme(int day) {
    // The upper bounds are exclusive: day 199 is HALLOWEEN, 200 to 209 are NORMAL, 210 starts
    // DEMONRIFT.
    if (day >= 100 && day < 200) return HALLOWEEN;
    if (day >= 210 && day < 290) return DEMONRIFT;
    return NORMAL;
}

std::string SeasonalThemes::getSeasonalTheme() {
    const GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr) return {};
    return std::string(getSeasonalTheme(g->currentDay));
}

// NORMAL and unknown themes have no title and give an empty string.
std::string SeasonalThemes::getSeasonalTitle(std::string_view theme) {
    if (theme == HALLOWEEN) return engine::tr("ALL_HALLOWS_SEASON");
    if (theme == DEMONRIFT) return engine::tr("DEMONRIFT_SEASON");
    return {};
}

}  // namespace game
