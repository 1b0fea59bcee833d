#pragma once

// The final champion between two phases of its battle.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

// The fallen final champion heals in full with an unholy light, rises and leaps out of the
// ring; the player's fighter leaps after it.
engine::Task<> doStarboundGladiatorFallen(Gladiator& g);

}  // namespace routines

}  // namespace game
