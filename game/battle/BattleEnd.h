#pragma once

// A duel's end on the fighters: the death sequence, the winner's walk to the loser, sparing or
// slaying it, the celebration; and the heckles and taunt lines the panels show.

#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Gladiator;
class GladiatorObject;

namespace routines {

// Voice, dead face and animation, then the battle's end or, in a tag-team battle with a
// living partner, the partner's tag-in 1.2 s later.
engine::Task<> doDeath(Gladiator& g, std::string animName);

// Walks to the loser when out of melee range; the list holds true after the walk.
engine::Task<std::vector<bool>> doMoveToEnemy(Gladiator& g);
engine::Task<> doSpareEnemy(Gladiator& g);
engine::Task<> doKillEnemy(Gladiator& g);
engine::Task<> doCelebrate(Gladiator& g, bool showAnim = true);
void doHeckle(Gladiator& g, std::int64_t heckleNum);
void sayTaunt(Gladiator& g);
// The finisher's animation numbers (spare 1..5, slay 1..7) after the body's rules.
[[nodiscard]] std::int64_t spareAnimNumber(std::int64_t drawn, const GladiatorObject& winner,
                                           const GladiatorObject& loser);
[[nodiscard]] std::int64_t slayAnimNumber(std::int64_t drawn, const GladiatorObject& winner, bool arenaHasChasm);

}  // namespace routines

}  // namespace game
