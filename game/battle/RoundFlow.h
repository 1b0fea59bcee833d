#pragma once

// A fighter's round: into combat, the round's dice, the round start (the spike clock, the
// status ticks, the detonation pulse, the regeneration, then the player's command bar or the
// computer's decision) and the round's end (bleeding, spirit, cooldowns and the report to the
// turn controller).

#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {
class Node;
}

namespace game {

class Gladiator;

namespace routines {

// Into combat: on the floor, standing still.
engine::Task<> enterCombat(Gladiator& g);
// The round's four dice.
void doPreRolls(Gladiator& g);
// A round begins: g is the active fighter or the passive one against the other.
engine::Task<> doBeginRound(Gladiator& g, bool isActive, Gladiator* otherGladiator);
engine::Task<> continueBeginRound(Gladiator& g);

engine::Task<> doRoundComplete(Gladiator& g, std::string extraInfo = "");
engine::Task<> continueRoundComplete(Gladiator& g);
void checkCoolDowns(Gladiator& g);
// [special spirit now, delay]; none in a training-dummy battle.
std::optional<std::pair<bool, double>> checkSpiritEffects(Gladiator& g);
void endSpiritCutScene(Gladiator& g);
// One drip of blood at each lost body part.
void checkBleeding(Gladiator& g);
void doBloodDrip(Gladiator& g, engine::Node* picture);
// The given fighter's spirit changes at once, with its splat.
void doInstantChangeSpiritAmt(Gladiator& g, double amt, Gladiator* whichGladiator);
// The current skill's own effect on its user.
void doAddMyCurrentSkillStatusEffect(Gladiator& g);

}  // namespace routines

}  // namespace game
