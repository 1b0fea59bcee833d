/*
 * Answers questions that combat code asks of a fighter, without changing any state: which arena it
 * stands in, whether its essence is high enough for Arcane Fury, and whether its weapon suits the
 * current distance.
 */
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/tomes/TomeOfTalents.h"

namespace game {

namespace {

double talentAmount(const Gladiator* g, std::int64_t talent) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->getTalentAmount(talent).first : 0.0;
}

}  // namespace

// Null when there is no arena or it offers no ArenaServices, so test the result before use.
ArenaServices* Gladiator::services() const { return dynamic_cast<ArenaServices*>(arena); }

// With a talent amount of 80 and maxEssence of 200, the threshold is 160 essence. Without the
// talent the answer is false even at full essence.
bool Gladiator::checkArcaneFuryThreshold() const {
    if (!myGladiatorObject) return false;
    const GladiatorObject& g = *myGladiatorObject;
    const double amount = talentAmount(this, TomeOfTalents::ARCANE_FURY);
    return amount > 0 && g.currentEssence >= g.maxEssence * amount / 100;
}

bool Gladiator::isInAttackRange() const {
    const ArenaServices* screen = services();
    const bool melee = screen && screen->inMeleeRange();
    const bool ranged = myGladiatorObject && myGladiatorObject->myInventory &&
                        myGladiatorObject->myInventory->hasRangedWeaponEquipped();
    // The two must differ: a ranged weapon needs distance, any other needs melee range.
    return ranged != melee;
}

}  // namespace game
