#pragma once

// One lasting effect on a fighter: its kind, strength and countdown, and what caused it.
// Made by TomeOfStatusEffects and held by the fighter's StatusEffectSystem for one battle.

#include <cstdint>
#include <string>

namespace game {

struct StatusEffect {
    std::string statusEffectType = "normal";  // a TomeOfStatusEffects::statusEffectTypes value
    std::int64_t amt = 0;
    std::int64_t cooldown = 0;     // rounds left
    std::int64_t cooldownMax = 0;  // 100 and more never counts down
    std::int64_t skillID = 0;      // the skill that caused it, 0 for a rule
    // Set by the status-effect system when a rule imposes it, by the skill otherwise.
    bool negativeEffect = false;
    std::string skillName;  // empty for a rule
    std::string element = "none";
};

}  // namespace game
