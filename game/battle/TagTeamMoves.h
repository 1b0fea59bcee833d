#pragma once

// The fighters' side of a tag-team battle: the jump out of the ring and back in at a swap, the
// partner's walk behind its front fighter and its reactions to the front fighter's blows.

#include "engine/core/Task.h"

namespace game {

class Gladiator;

namespace routines {

// The jump (or, dead, the fade) out of the ring: isActive for the front fighter.
engine::Task<> doTagOut(Gladiator& g, bool isActive);
// The jump back in, for the record the fighter now shows; a dead record stays hidden.
engine::Task<> doTagIn(Gladiator& g, bool isActive);
// The partner's walk to its place behind the front fighter.
engine::Task<> doFollowTeamMate(Gladiator& g);
void doTeammateReact(Gladiator& g, bool goodReaction);
// In a tag-team battle the partner reacts to g's hit (good) or wound a while later.
engine::Task<> teammateReactAfter(Gladiator& g, double seconds, bool goodReaction);
// The follow walk's length for the front fighters' distance, plus the drawn extra.
[[nodiscard]] double teamMateWalkTime(double frontDistance, double extra);

}  // namespace routines

}  // namespace game
