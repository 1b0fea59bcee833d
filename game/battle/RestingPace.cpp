/*
 * Tells whether the fighters are still, and gives that test to decorations so that they can be
 * drawn less often.
 */
#include "game/battle/RestingPace.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"

#include "engine/render/CanvasItem.h"

namespace game {

bool fightersAtRest(const ArenaServices& arena) {
    // Both main fighters must exist for the arena to count as resting, whereas a missing or hidden
    // fighter is merely passed over in the loop.
    if (arena.heroGladiator == nullptr || arena.enemyGladiator == nullptr) return false;
    for (const Gladiator* g :
         {arena.heroGladiator, arena.enemyGladiator, arena.teamMateHeroGladiator, arena.teamMateEnemyGladiator}) {
        if (g == nullptr || !g->isVisibleInTree()) continue;
        if (!g->isStandingOrIdle() || g->animationPlayer == nullptr || g->animationPlayer->isBlending()) return false;
    }
    return true;
}

void paceWhileResting(engine::CanvasItem& item, const ArenaServices& arena, bool wholeLook) {
    item.setDrawnRate(RESTING_DRAWN_RATE, [&arena] { return fightersAtRest(arena); }, wholeLook);
}

}  // namespace game
