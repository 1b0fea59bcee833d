#pragma once

// The status effects active on one fighter during a battle (stuns, afflictions, statistic
// bonuses and penalties, spirit states...). Never saved. Every change is announced through
// the event hub so the battle screen's icon row redraws.

#include "game/tomes/StatusEffect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GladiatorObject;

class StatusEffectSystem {
public:
    GladiatorObject* myGladiatorObject = nullptr;  // owner, not owned
    // In the order they were added; at most one per kind.
    std::vector<StatusEffect> statusEffectsArray;
    std::vector<std::string> automatonImmunities;

    void setupStatusEffects(GladiatorObject* gObject);
    void addStatusEffectByName(std::string_view statusEffectName, bool isNegative = false,
                               std::int64_t amt = 1, std::int64_t cooldownMax = 9);
    void addStatusEffect(const StatusEffect& newStatusEffect);
    // The effect's amount, 0 when absent; callers use it as a yes-or-no test too.
    [[nodiscard]] std::int64_t checkForStatusEffect(std::string_view statusEffectType) const;
    [[nodiscard]] StatusEffect* getStatusEffectObject(std::string_view statusEffectType);
    [[nodiscard]] std::vector<std::string> getAllStatusEffects(bool negativeOnly = true) const;
    [[nodiscard]] bool hasSpecialSpirit() const;
    [[nodiscard]] bool checkImmunity(std::string_view statusEffectType) const;
    [[nodiscard]] bool checkAutomatonImmunities(std::string_view statusEffectType) const;
    void clearStatusEffect(std::string_view statusEffectType);
    void clearAllStatusEffects();
    void clearAllNegStatusEffects();
    // Removes one random effect of the polarity; false when there is none. For a fighter on
    // the battle screen the drawn effect goes one idle frame after the draw; true means the
    // clear is under way.
    bool clearPosOrNegStatusEffect(bool isNegative = true);
    void updateCooldowns(std::string_view whichCooldown = {});
};

}  // namespace game
