#pragma once

// How hard a landed hit counts: the level a victim grades it at and the damage that follows.
// Pure so that the rule can be read and checked on its own; the actor gathers the inputs.

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

struct DamageLevelInputs {
    double damage = 0;                // before grading
    bool allHitsCritical = false;     // the day's rule, also in champion battles
    std::string_view element;         // of the attacking skill
    bool quickAttack = false;         // the attacking skill is the quick attack
    std::int64_t roll = 50;           // the victim's d100 defence roll of the round
    double criticalChance = 0;        // the attacker's against this victim
    bool attackerBattleRage = false;  // the attacker carries battle rage
    bool heartOfValour = false;       // the attacker's talent holds at its health
};

struct DamageGrade {
    double damage = 0;
    std::string_view level;
    bool heartOfValourProcced = false;  // its sound plays
};

// A hit is critical when the victim's roll is at most the attacker's critical chance, so a
// higher chance gives more criticals; a roll of 1 is grievous first.
[[nodiscard]] DamageGrade gradeDamage(const DamageLevelInputs& in);

// Whether a critical or grievous hit severs a limb, and which side.
struct LimbLossInputs {
    std::string_view level;       // the hit's damage level
    std::string_view skillRange;  // of the attacking skill
    bool multiplayer = false;     // the server's shared rolls decide then
    std::int64_t commonRoll = 50;
    std::int64_t victimRoll2 = 50;
    bool trainingDummy = false;
    bool primalRage = false;      // the attacker's talent lets criticals sever
    bool allowLimbLoss = true;    // the player's setting
};

struct LimbLossDecision {
    int side = 1;               // 1 the front leg or weapon arm, 2 the back leg or shield arm
    std::int64_t draw = 0;      // kept as the fighter's lostLimbChance
    std::int64_t needed = 0;
    bool sever = false;
};

// Only for critical and grievous hits; `randomBetween` draws whole numbers, ends included.
[[nodiscard]] LimbLossDecision decideLimbLoss(const LimbLossInputs& in,
                                              const std::function<std::int64_t(std::int64_t, std::int64_t)>& randomBetween);

}  // namespace game
