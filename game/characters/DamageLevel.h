#pragma once

// How hard a landed hit counts: the level a victim grades it at and the damage that follows.
// Pure so that the rule can be read and checked on its own; the actor gathers the inputs.

#include <cstdint>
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

}  // namespace game
