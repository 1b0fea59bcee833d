/*
 * Pays out one reward entry by its kind, through the gladiator's own change methods or its
 * inventory. Item stacks are cut down by grantedQuantity first, and the entry is rewritten to
 * match.
 */
#include "game/tomes/TomeOfRewards.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

// Stacks shrink to 35 percent, rounded up: 10 gives 3.5 and so 4. Anything up to 1 gives 1. The
// tiny subtraction stops floating-point noise from lifting an exact whole result by one.
std::int64_t TomeOfRewards::grantedQuantity(std::int64_t stored) {
    if (stored <= 1) return std::max<std::int64_t>(stored, 1);
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(stored) * 0.35 - 1e-9));
}

void TomeOfRewards::grantReward(GladiatorObject& g, RewardEntry& reward) {
    const std::string& kind = reward.kind;
    const std::int64_t amount = reward.wholeAt(1);
    if (kind == RewardTypes::INV_ITEM) {
        const std::int64_t rune = reward.size() == 6 ? reward.wholeAt(5) : 0;
        const std::int64_t stored = std::max<std::int64_t>(reward.wholeAt(4), 1);
        const std::int64_t qty = grantedQuantity(stored);
        // The entry now shows the granted number. Granting it again would shrink it again, from 10
        // to 4 and then to 2.
        if (stored > 1) reward.setWholeAt(4, qty);
        if (!g.myInventory) return;
        for (std::int64_t i = 0; i < qty; ++i)
            (void)g.myInventory->addItemToInventoryByID(amount, reward.wholeAt(2), reward.wholeAt(3), false, rune,
                                                        true);
    } else if (kind == RewardTypes::STARS) {
        g.changeStars(amount);
    } else if (kind == RewardTypes::GOLD) {
        g.changeGold(amount);
    } else if (kind == RewardTypes::POWER_ORB) {
        g.changePowerOrbs(amount);
    } else if (kind == RewardTypes::STAT) {
        g.change_primary_stat(reward.textAt(2), static_cast<double>(amount));
    } else if (kind == RewardTypes::XP) {
        g.addXP(amount);
    } else {
        engine::log(kind + " reward not yet implemented ");
    }
}

}  // namespace game
