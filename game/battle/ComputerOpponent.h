#pragma once

// The computer opponent: an ordered cascade of tests on two fresh eight-sided dice, the two
// fighters' state and the arena's hazards; the first test that leads to an action ends the
// decision, and a refused action brings a new one.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

// Chooses and starts this round's action; a refused choice comes back here with new dice.
engine::Task<> doAILogic(Gladiator& g);
void doConfusedAction(Gladiator& g);
void doCPUFocusedAttack(Gladiator& g);
[[nodiscard]] bool checkEnemyWantsToSurrender(Gladiator& g);
// Draws a jump (forward, backward or anywhere) and performs it through doAction.
engine::Task<> doAIJump(Gladiator& g, bool jumpBackwards = true, bool doRandomJump = false);
engine::Task<> doSurrender(Gladiator& g);
// Lost a shield arm, weapon arm, leg, head or torso.
[[nodiscard]] bool hasLostLimb(const Gladiator& g);

}  // namespace routines

}  // namespace game
