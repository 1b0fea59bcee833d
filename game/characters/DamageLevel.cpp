/*
 * Grades a landed hit and then decides whether it takes a limb. Both functions work from the input
 * struct alone, apart from the random source handed to decideLimbLoss, whose level input uses the
 * same level names that gradeDamage returns.
 */
#include "game/characters/DamageLevel.h"

#include "game/tomes/DamageTypes.h"

#include <algorithm>
#include <cmath>

namespace game {

DamageGrade gradeDamage(const DamageLevelInputs& in) {
    using L = DamageTypes::damageLevels;
    // Multipliers apply to the damage passed in, rounded half away from zero.
    const auto scaled = [&in](double factor) { return std::round(in.damage * factor); };
    DamageGrade out{in.damage, L::REGULAR, false};
    if (in.allHitsCritical) return {scaled(1.25), L::CRITICAL, false};
    if (in.element != "physical" && in.element != "sonic") return out;
    // Rolls 1 and 2 pass this test by, so a roll of 1 can still be grievous under battle rage.
    if (in.roll > 2 && in.attackerBattleRage) {
        out = {scaled(1.25), L::CRITICAL, false};
    } else if (!in.quickAttack && in.roll == 1) {
        out = {scaled(1.5), L::GRIEVOUS, false};
    } else if (!in.quickAttack && static_cast<double>(in.roll) <= in.criticalChance) {
        out = {scaled(1.25), L::CRITICAL, false};
    } else if (in.roll >= 95) {
        out = {scaled(0.25), L::TRIVIAL, false};
    }
    // Factors don't stack, because scaled starts from the original damage. With damage 100, a roll
    // of 97 gives 25, and heartOfValour then makes it 125.
    if (out.level != L::GRIEVOUS) {
        if (in.attackerBattleRage) {
            out = {scaled(1.25), L::CRITICAL, false};
        } else if (in.heartOfValour) {
            out = {scaled(1.25), L::CRITICAL, true};
        }
    }
    return out;
}

LimbLossDecision decideLimbLoss(const LimbLossInputs& in,
                                const std::function<std::int64_t(std::int64_t, std::int64_t)>& randomBetween) {
    using L = DamageTypes::damageLevels;
    LimbLossDecision out;
    out.side = in.multiplayer ? static_cast<int>(std::clamp<std::int64_t>(in.commonRoll / 50, 1, 2))
                              : static_cast<int>(randomBetween(1, 2));
    out.needed = in.level == L::CRITICAL ? 3 : 2;
    if (in.skillRange == "melee" || in.skillRange == "meleeAndRanged") {
        if (in.multiplayer) {
            // For a critical, which needs 3, a roll of 33 draws 1 + 1 = 2 and a roll of 34 draws
            // 3.
            const auto fromServer = 1 + static_cast<std::int64_t>(std::ceil(static_cast<double>(in.victimRoll2) / 33.0));
            out.draw = std::clamp<std::int64_t>(fromServer, 1, out.needed);
        } else {
            out.draw = randomBetween(1, out.needed);
        }
        if (in.trainingDummy) out.draw = 0;
    }
    // Without primalRage a critical keeps its draw but can't sever.
    bool possible = in.level == L::GRIEVOUS || (in.level == L::CRITICAL && in.primalRage);
    if (!in.allowLimbLoss) {
        possible = false;
        out.draw = 0;
    }
    out.sever = possible && out.draw >= out.needed;
    return out;
}

}  // namespace game
