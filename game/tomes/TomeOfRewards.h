#pragma once

// Reward entries: short arrays whose first value names the kind, as champion records carry
// them and the champion-defeated screen offers them; granting one to a gladiator record.

#include "game/globals/RewardEntry.h"

#include <cstdint>
#include <string_view>

namespace game {

class GladiatorObject;

class TomeOfRewards {
public:
    struct RewardTypes {
        static constexpr std::string_view INV_ITEM = "InvItem";
        static constexpr std::string_view STARS = "Star";
        static constexpr std::string_view GOLD = "Gold";
        static constexpr std::string_view POWER_ORB = "PowerOrb";
        static constexpr std::string_view STAT = "Stat";
        static constexpr std::string_view BLUEPRINT = "BluePrint";
        static constexpr std::string_view XP = "XP";
    };

    // Applies the entry by its kind. An item entry's quantity above 1 is cut to ceil(q x 0.35)
    // and written back into the entry. Unknown kinds and blueprints grant nothing, with a line.
    static void grantReward(GladiatorObject& gObj, RewardEntry& reward);
    // How many pieces an item entry of this stored quantity gives: ceil(q x 0.35) above one.
    [[nodiscard]] static std::int64_t grantedQuantity(std::int64_t stored);
};

}  // namespace game
