#pragma once

// The per-round ticks of the status effects a fighter bears, shown one after another before
// the fighter acts: healing, the five elements, confusion, rage, fear and the stun.

#include "engine/core/Task.h"

#include <string>

namespace game {

class Gladiator;

namespace routines {

// The borne effects' ticks in order: STUNNED when the stun ticked, else SCARED when the fear
// did, else empty.
engine::Task<std::string> checkStatusEffects(Gladiator& g);
engine::Task<> doMagicHeal(Gladiator& g);
engine::Task<> doImmolated(Gladiator& g);
engine::Task<> doFrozen(Gladiator& g);
engine::Task<> doElectrified(Gladiator& g);
engine::Task<> doPoisoned(Gladiator& g);
engine::Task<> doNecrotized(Gladiator& g);
engine::Task<> doConfused(Gladiator& g);
engine::Task<> doEnraged(Gladiator& g);
engine::Task<> doScared(Gladiator& g);
engine::Task<> doStunned(Gladiator& g);

}  // namespace routines

}  // namespace game
