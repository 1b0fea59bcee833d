#include "game/characters/DamageLevel.h"

#include "game/tomes/DamageTypes.h"

#include <cmath>

namespace game {

DamageGrade gradeDamage(const DamageLevelInputs& in) {
    using L = DamageTypes::damageLevels;
    // Multipliers apply to the damage passed in, rounded half away from zero.
    const auto scaled = [&in](double factor) { return std::round(in.damage * factor); };
    DamageGrade out{in.damage, L::REGULAR, false};
    if (in.allHitsCritical) return {scaled(1.25), L::CRITICAL, false};
    if (in.element != "physical" && in.element != "sonic") return out;
    if (in.roll > 2 && in.attackerBattleRage) {
        out = {scaled(1.25), L::CRITICAL, false};
    } else if (!in.quickAttack && in.roll == 1) {
        out = {scaled(1.5), L::GRIEVOUS, false};
    } else if (!in.quickAttack && static_cast<double>(in.roll) <= in.criticalChance) {
        out = {scaled(1.25), L::CRITICAL, false};
    } else if (in.roll >= 95) {
        out = {scaled(0.25), L::TRIVIAL, false};
    }
    if (out.level != L::GRIEVOUS) {
        if (in.attackerBattleRage) {
            out = {scaled(1.25), L::CRITICAL, false};
        } else if (in.heartOfValour) {
            out = {scaled(1.25), L::CRITICAL, true};
        }
    }
    return out;
}

}  // namespace game
