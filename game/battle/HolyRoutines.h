#pragma once

// The holy and unholy skills, the reaper's bargain, and the iron will's reaction when the talent
// saves the fighter from death.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

// HOLY_HEAL and UNHOLY_HEAL.
engine::Task<> doHolyHeal(Gladiator& g);
// HOLY_SMITE and UNHOLY_SMITE.
engine::Task<> doHolySmite(Gladiator& g);
// The smite's blow when it lands (g is the striker).
void doHolySmoten(Gladiator& g);
engine::Task<> doReapersBargain(Gladiator& g);
engine::Task<> doIronWilled(Gladiator& g);

}  // namespace routines

}  // namespace game
