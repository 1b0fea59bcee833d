#pragma once

// The attack of a fighter against its opponent (myEnemyGladiator): the hit roll, the choice of a
// swing or a shot, the swing with its target area and sounds, the hand-over of a landed hit to
// the routine's on-hit effect (nextFunctionAfterAttack) or the opponent's damage intake, and the
// opponent's visible defence on a miss. The command bar previews the hit roll.

#include "engine/core/Task.h"
#include "game/characters/Gladiator.h"

#include <memory>
#include <string>
#include <utility>

namespace game::routines {

// Rolls the hit now and goes on with the attack one idle frame later; the caller runs on at once.
engine::Task<> calculateAttackSuccess(Gladiator& g);
// True when the opponent defends the current skill (the given one becomes current); after one
// idle frame, with the streaks counted, the die shown and the verdict kept in lastAttackDefended.
engine::Task<bool> checkDefended(Gladiator& g, std::shared_ptr<Skill> skill = nullptr);
// The command bar's preview: [hit chance 0..100, its breakdown], at once, no streak counted. It
// replaces the current skill and moves the opponent's roll as the real roll.
std::pair<int, std::string> checkDefended(Gladiator& g, bool simulated, std::shared_ptr<Skill> skill);
// A swing or a shot, by the skill and the weapon held.
void doAttack(Gladiator& g);
engine::Task<> doRangedAttack(Gladiator& g);
// The swing and its outcome; also where a landed projectile resolves.
engine::Task<> doNormalAttack(Gladiator& g);
void doAttackSuccess(Gladiator& g, double dmg);
// The fighter's visible defence against the attacker's skill.
void doDefend(Gladiator& g, const std::shared_ptr<Skill>& enemyCurrentSkill);
// The held weapon can strike from here.
[[nodiscard]] bool isInAttackRange(const Gladiator& g);
[[nodiscard]] bool checkArcaneFuryThreshold(const Gladiator& g);

}  // namespace game::routines
