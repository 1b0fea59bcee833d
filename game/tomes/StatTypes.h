#pragma once

// Statistic names, the eight core statistics in their fixed order, and each class's preferred
// statistics (most preferred first), from which computer gladiators spend their points.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StatTypes {
public:
    static constexpr std::string_view STAT_STRENGTH = "strength";
    static constexpr std::string_view STAT_AGILITY = "agility";
    static constexpr std::string_view STAT_INTELLECT = "intellect";
    static constexpr std::string_view STAT_VITALITY = "vitality";
    static constexpr std::string_view STAT_ATTACK = "attack";
    static constexpr std::string_view STAT_DEFENCE = "defence";
    static constexpr std::string_view STAT_STAMINA = "stamina";
    static constexpr std::string_view STAT_CHARISMA = "charisma";
    // Not core statistics: the versus screen compares them side by side.
    static constexpr std::string_view STAT_HEIGHT = "height";
    static constexpr std::string_view STAT_WEIGHT = "weight";

    static constexpr std::array<std::string_view, 8> ALL_STATS_ARRAY = {
        STAT_STRENGTH, STAT_AGILITY, STAT_INTELLECT, STAT_VITALITY,
        STAT_ATTACK,   STAT_DEFENCE, STAT_STAMINA,   STAT_CHARISMA,
    };

    // The preferred statistics of an upper-case class key (a new list of five), or all eight
    // core statistics for any other key.
    [[nodiscard]] static std::vector<std::string> getStatsArray(std::string_view classKey);
    // One core statistic drawn uniformly.
    [[nodiscard]] static std::string getRandomStatType();
};

}  // namespace game
