#pragma once

// The damage intake: where a fighter takes the blow of its opponent's skill, from the grade of
// the hit through armour, limbs and talents to the splat, the death test and the status effect.
// The attacker is always the victim's opponent (myEnemyGladiator); every step checks that it is
// there, and after a wait reads it again through a handle.

#include "engine/core/Task.h"
#include "game/characters/DamageLevel.h"
#include "game/characters/Gladiator.h"

#include <memory>
#include <string>
#include <utility>

namespace game {

// What armour made of a hit: the damage that gets through and the names of the last damaged
// and the last broken piece (empty when none).
struct ArmourAbsorption {
    double damageLeft = 0;
    std::string damaged;
    std::string broken;
};

namespace routines {

// Takes the blow of the opponent's skill for amt (before grading); callers do not wait for it.
engine::Task<> doTakeDamage(Gladiator& victim, std::shared_ptr<Skill> enemyCurrentSkill, double amt);
// Graded by the victim's own defence roll against its opponent's current skill.
[[nodiscard]] DamageGrade getDamageLevel(Gladiator& victim, double damageAmt);
// The skill's hits may be critical or grievous.
[[nodiscard]] bool checkCanBeCriticalHit(const Skill& cSkill);
// True when the fighter is dead; the battle's end has been reported then.
bool checkForDeath(Gladiator& g, bool lostLimb);
// The attacker's rune on the main-hand (or off-hand) weapon may carry its element's effect.
void doCheckWeaponStatusEffectProc(Gladiator& victim, bool getAltWeapon);
// The skill's status effect (the attacker's current skill without one) lands on the victim.
engine::Task<> doCheckTakeDamageStatusEffects(Gladiator& victim, const Skill* skill = nullptr);

// Severs a limb (side 1 front/weapon, 2 back/shield; "" lets the skill or the turn choose):
// [translated limb text, empty when nothing was severed; the limb area].
std::pair<std::string, std::string> doLoseLimb(Gladiator& fighter, const Skill* enemyCurrentSkill, int limbAln,
                                               std::string limbToLose = "");
// Lets the armour of the attacked area take the hit.
ArmourAbsorption checkArmourAbsorbed(Gladiator& victim, const Skill* enemyCurrentSkill, double dmg);

}  // namespace routines

}  // namespace game
