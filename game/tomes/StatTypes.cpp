/*
 * Builds a class's list of preferred statistics, or draws one core statistic at random, and hands
 * both back as strings the caller owns.
 */
#include "game/tomes/StatTypes.h"

#include "game/utils/JEXUtils.h"

namespace game {

std::vector<std::string> StatTypes::getStatsArray(std::string_view classKey) {
    // Copies the constant views into new strings, so a caller may reorder or shorten its list
    // freely.
    auto list = [](std::initializer_list<std::string_view> names) {
        return std::vector<std::string>(names.begin(), names.end());
    };
    // Keys must match exactly: "Warrior" would fall through to the full list. The order inside
    // each list is the ranking, so keep it when editing.
    if (classKey == "WARRIOR")
        return list({STAT_STRENGTH, STAT_VITALITY, STAT_ATTACK, STAT_DEFENCE, STAT_STAMINA});
    if (classKey == "WIZARD")
        return list({STAT_INTELLECT, STAT_CHARISMA, STAT_STAMINA, STAT_ATTACK, STAT_VITALITY});
    if (classKey == "BARD")
        return list({STAT_CHARISMA, STAT_ATTACK, STAT_INTELLECT, STAT_STAMINA, STAT_AGILITY});
    if (classKey == "PRIEST")
        return list({STAT_VITALITY, STAT_INTELLECT, STAT_STRENGTH, STAT_CHARISMA, STAT_ATTACK});
    if (classKey == "KNIGHT")
        return list({STAT_DEFENCE, STAT_STRENGTH, STAT_VITALITY, STAT_ATTACK, STAT_STAMINA});
    if (classKey == "ROGUE")
        return list({STAT_AGILITY, STAT_ATTACK, STAT_STRENGTH, STAT_STAMINA, STAT_VITALITY});
    return std::vector<std::string>(ALL_STATS_ARRAY.begin(), ALL_STATS_ARRAY.end());
}

// The index bounds are inclusive, hence size minus one.
std::string StatTypes::getRandomStatType() {
    const auto i = JEXUtils::randomBetween(0, static_cast<std::int64_t>(ALL_STATS_ARRAY.size()) - 1);
    return std::string(ALL_STATS_ARRAY[static_cast<std::size_t>(i)]);
}

}  // namespace game
