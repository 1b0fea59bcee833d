#pragma once

// The taunts and the body's noises: voice weapons (taunt, boast, provoke, intimidate), the burp,
// the fart and "I am Fartacus", with their on-hit effects.

#include "engine/core/Task.h"

namespace game {
class Gladiator;
}

namespace game::routines {

engine::Task<> doVoiceWeapon(Gladiator& g);
engine::Task<> doBurp(Gladiator& g);
engine::Task<> doFart(Gladiator& g);
engine::Task<> doFartacus(Gladiator& g);

// On-hit effects.
void doTaunt(Gladiator& g);
void doBoast(Gladiator& g);
void doProvoke(Gladiator& g);
void doIntimidate(Gladiator& g);
void doBurped(Gladiator& g);
void doFartacused(Gladiator& g);

}  // namespace game::routines
