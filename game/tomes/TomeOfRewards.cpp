/*
 * Applies one reward entry, a JSON array whose first element names the kind, to a gladiator. The
 * second element is the amount, or the item's ID for an item reward; later elements are read only
 * by the kinds that use them. Malformed entries and unknown kinds are logged and change nothing on
 * the gladiator.
 */
#include "game/tomes/TomeOfRewards.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A missing position reads as 0, so short entries need no size checks by the caller.
std::int64_t wholeAt(const engine::Json& entry, std::size_t i) {
    if (!entry.is_array() || i >= entry.size()) return 0;
    return engine::asWhole(entry[i], 0);
}

}  // namespace

void TomeOfRewards::grantReward(GladiatorObject& g, engine::Json& reward) {
    if (!reward.is_array() || reward.empty() || !reward[0].is_string()) {
        engine::log("A reward entry without a kind was not granted.");
        return;
    }
    const std::string kind = reward[0].get<std::string>();
    const std::int64_t amount = wholeAt(reward, 1);
    if (kind == RewardTypes::INV_ITEM) {
        const std::int64_t rune = reward.size() == 6 ? wholeAt(reward, 5) : 0;
        // A missing or zero quantity still grants one item.
        std::int64_t qty = std::max<std::int64_t>(wholeAt(reward, 4), 1);
        if (qty > 1) {
            // Stacks shrink to 35 percent, rounded up: 10 becomes 4 and 2 becomes 1. The tiny
            // subtraction keeps floating-point error just above a whole number from adding an
            // extra item.
            qty = static_cast<std::int64_t>(std::ceil(static_cast<double>(qty) * 0.35 - 1e-9));
            // The caller's entry now holds the reduced count, so granting it again would shrink it
            // again, from 4 to 2.
            if (reward.size() > 4) reward[4] = qty;
        }
        if (!g.myInventory) return;
        for (std::int64_t i = 0; i < qty; ++i)
            (void)g.myInventory->addItemToInventoryByID(amount, wholeAt(reward, 2), wholeAt(reward, 3), false,
                                                        rune, true);
    } else if (kind == RewardTypes::STARS) {
        g.changeStars(amount);
    } else if (kind == RewardTypes::GOLD) {
        g.changeGold(amount);
    } else if (kind == RewardTypes::POWER_ORB) {
        g.changePowerOrbs(amount);
    } else if (kind == RewardTypes::STAT) {
        const std::string stat = reward.size() > 2 ? engine::asString(reward[2]) : std::string();
        g.change_primary_stat(stat, static_cast<double>(amount));
    } else if (kind == RewardTypes::XP) {
        g.addXP(amount);
    } else {
        engine::log(kind + " reward not yet implemented ");
    }
}

}  // namespace game
