// The on-hit effects of the routines still in the fighter class, as plain functions a routine
// hands to the attack; a family moved into the battle layer hands its own free functions.

#include "game/battle/OnHitEffects.h"

#include "game/characters/Gladiator.h"

namespace game {

namespace onhit {

void doGaled(Gladiator& g) { g.doGaled(); }
void doLittleFatKidded(Gladiator& g) { g.doLittleFatKidded(); }
void doHexxed(Gladiator& g) { g.doHexxed(); }
void doSluggished(Gladiator& g) { g.doSluggished(); }
void doNullified(Gladiator& g) { g.doNullified(); }
void doStupified(Gladiator& g) { g.doStupified(); }
void doRepugnused(Gladiator& g) { g.doRepugnused(); }
void doGhostStrikeTeleport(Gladiator& g) { g.doGhostStrikeTeleport(); }
void doLethargized(Gladiator& g) { g.doLethargized(); }
void doWail(Gladiator& g) { g.doWail(); }
void doShred(Gladiator& g) { g.doShred(); }

}  // namespace onhit

}  // namespace game
