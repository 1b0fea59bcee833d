#pragma once

// The spells' routines over the fighter who casts them: the magic projectiles, lightning bolts,
// hexes and curses, the strikes from the sky and the sonic weapons (SpellRoutines.cpp), the
// spells a caster casts on itself, its heals and the teleport (SpellRoutinesSelf.cpp), and the
// on-hit effects the spells' blows hand to the attack.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

engine::Task<> doMagicProjectileAttack(Gladiator& g);
engine::Task<> doLightningBoltAttack(Gladiator& g);
engine::Task<> doGale(Gladiator& g);
engine::Task<> doLittleFatKid(Gladiator& g);
engine::Task<> doHex(Gladiator& g);
engine::Task<> doSluggish(Gladiator& g);
engine::Task<> doNullify(Gladiator& g);
engine::Task<> doStupify(Gladiator& g);
engine::Task<> doRepugnus(Gladiator& g);
engine::Task<> doLethargy(Gladiator& g);
engine::Task<> doMoltenDeath(Gladiator& g);
engine::Task<> doHeavenlyLight(Gladiator& g);
engine::Task<> doGhostStrike(Gladiator& g);
// POWER_CHORD, WAIL, SOLO, SHRED and REQUIEM_OF_STORMS.
engine::Task<> doSonicWeapon(Gladiator& g);

// From afar next to the enemy, from close by far away; completeRound false leaves the round to
// the routine that teleports.
engine::Task<> doTeleport(Gladiator& g, bool completeRound = true);
engine::Task<> doBoundlessEnergy(Gladiator& g);
engine::Task<> doSwiftCorvalon(Gladiator& g);
engine::Task<> doEssenceShield(Gladiator& g);
engine::Task<> doSupragenius(Gladiator& g);
engine::Task<> doGreatAura(Gladiator& g);
engine::Task<> doCureWounds(Gladiator& g);
engine::Task<> doAriaOfRest(Gladiator& g);
engine::Task<> doPurify(Gladiator& g);
engine::Task<> doBloodPact(Gladiator& g);

// What the spells' blows do when they land, handed to the attack (g is the caster); the gale's and
// the ghost strike's run on as sequences of their own.
void doGaled(Gladiator& g);
void doLittleFatKidded(Gladiator& g);
void doHexxed(Gladiator& g);
void doSluggished(Gladiator& g);
void doNullified(Gladiator& g);
void doStupified(Gladiator& g);
void doRepugnused(Gladiator& g);
void doLethargized(Gladiator& g);
void doGhostStrikeTeleport(Gladiator& g);
void doWail(Gladiator& g);
void doShred(Gladiator& g);

}  // namespace routines

}  // namespace game
