#include "game/battle/ArenaServices.h"

#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"

#include <algorithm>
#include <cmath>

namespace game {

double ArenaServices::gladiatorDistance() const {
    if (!heroGladiator || !enemyGladiator) return 0;
    return std::abs(static_cast<double>(heroGladiator->getPosition().x - enemyGladiator->getPosition().x));
}

bool ArenaServices::inMeleeRange(double multiplier) const {
    double meleeRange = closeRange;
    Gladiator* active = battleAI ? battleAI->activeGladiator : heroGladiator;
    if (active && active->myGladiatorObject) meleeRange += active->myGladiatorObject->weaponReach;
    meleeRange = std::max(meleeRange, baseMeleeRange);
    return gladiatorDistance() <= meleeRange * multiplier;
}

}  // namespace game
