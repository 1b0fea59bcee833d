#pragma once

// The warfare skills, the ranged special shots and the class strikes: each performs one skill on
// screen and completes the fighter's round, itself or through the attack it starts. Their on-hit
// effects run on a hit instead of the strike's standard damage.

#include "engine/core/Task.h"

#include <cstdint>

namespace game {
class Gladiator;
}

namespace game::routines {

engine::Task<> doBarbarianStorm(Gladiator& g);
engine::Task<> doMightySmash(Gladiator& g);
// Charge, and the attack leap: a jump at the opponent that strikes if it lands within reach.
engine::Task<> doCharge(Gladiator& g);
engine::Task<> doPhalanx(Gladiator& g);
engine::Task<> doPsycheUp(Gladiator& g);
void doSunderArmour(Gladiator& g);
engine::Task<> doUltraSmash(Gladiator& g);
engine::Task<> doColossus(Gladiator& g);
engine::Task<> doCommand(Gladiator& g);
engine::Task<> doShieldBlock(Gladiator& g);
engine::Task<> doShove(Gladiator& g);
engine::Task<> doGrapple(Gladiator& g);
void doHamstring(Gladiator& g);
void doTrueShot(Gladiator& g);
void doSuppressiveFire(Gladiator& g);
void doDazingShot(Gladiator& g);
void doEagleTalon(Gladiator& g);
engine::Task<> doHeartPierce(Gladiator& g);
engine::Task<> doKnightlyResolve(Gladiator& g);
engine::Task<> doWarriorStrike(Gladiator& g);
engine::Task<> doShadowStrike(Gladiator& g);
engine::Task<> doHonouredSalute(Gladiator& g);
engine::Task<> doThisIsZezarir(Gladiator& g);

// On-hit effects.
// Breaks as many armour pieces of the opponent as diceRoll2 gives.
void doSunderArmoured(Gladiator& g);
// Breaks the given number of armour pieces of the opponent (0: as many as diceRoll2 gives).
void doSunderArmoured(Gladiator& g, std::int64_t pieces);
// One piece of the fighter's armour breaks; the splat shows only for a single break.
void doEnemySunderArmoured(Gladiator& g, std::int64_t pieces);
void doCommanded(Gladiator& g);
void doHamStringed(Gladiator& g);
void doTrueShotted(Gladiator& g);
void doSuppressiveFired(Gladiator& g);
void doDazingShotted(Gladiator& g);
void doEagleTaloned(Gladiator& g);
void doWarriorStriked(Gladiator& g);

}  // namespace game::routines
