#pragma once

// The action entry: a fighter's chosen action (a skill id of the skill tome, from the command
// bar, the computer opponent or the other player of an online duel) is tested, paid for, told
// and handed to the routine that performs it.

#include "game/characters/Gladiator.h"

#include <cstdint>

namespace game::routines {

// Performs a chosen action; forceAction skips the usability test. A refused action writes
// nothing and costs nothing: the computer decides again, the player hears a grunt.
void doAction(Gladiator& g, std::int64_t actionID, const ActionParams& params = {}, bool forceAction = false);
void doCannotPerformAction(Gladiator& g);

// The routine of an accepted action: each family's routines by id, or for any other id a
// numbered spell's projectile or a rest.
void dispatchAction(Gladiator& g, std::int64_t actionID, const ActionParams& params);
// Each family starts the routine of its own ids; false for an id not of the family.
bool dispatchBasics(Gladiator& g, std::int64_t actionID, const ActionParams& params);
bool dispatchTaunts(Gladiator& g, std::int64_t actionID);
bool dispatchWarfare(Gladiator& g, std::int64_t actionID);
bool dispatchSpells(Gladiator& g, std::int64_t actionID);
bool dispatchSpecies(Gladiator& g, std::int64_t actionID);
// An id of no family has paid its cost and cooldown and now casts or rests.
void castOrRest(Gladiator& g);

// Completes the round when it is still the given one of the fighter: a routine's late end
// leaves a newer round alone.
void completeRoundOf(Gladiator& g, std::int64_t round);

}  // namespace game::routines
