#pragma once

// The three currencies; each value is both the price tag and a translation key (the item card
// adds "S" for a plural of stars or power orbs).

#include <string_view>

namespace game {

class MoneyTypes {
public:
    static constexpr std::string_view GOLD = "Gold";
    static constexpr std::string_view STAR = "Star";
    static constexpr std::string_view POWER_ORB = "PowerOrb";
};

}  // namespace game
