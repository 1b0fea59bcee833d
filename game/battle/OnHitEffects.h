#pragma once

// The on-hit effects of the routines still in the fighter class: one function per effect,
// handed to the attack through nextFunctionAfterAttack.

#include "game/characters/GladiatorOnHit.h"

namespace game {

namespace onhit {

void doGaled(Gladiator& g);
void doLittleFatKidded(Gladiator& g);
void doHexxed(Gladiator& g);
void doSluggished(Gladiator& g);
void doNullified(Gladiator& g);
void doStupified(Gladiator& g);
void doRepugnused(Gladiator& g);
void doGhostStrikeTeleport(Gladiator& g);
void doLethargized(Gladiator& g);
void doWail(Gladiator& g);
void doShred(Gladiator& g);

}  // namespace onhit

}  // namespace game
