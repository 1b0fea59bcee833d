// The rig's side of a tag-team battle: which record is in the ring and who the partner is.

#include "game/characters/Gladiator.h"

#include "game/characters/GladiatorObject.h"

namespace game {

bool Gladiator::checkIsTaggedIn() const { return myGladiatorObject && myGladiatorObject->isTaggedIn; }

void Gladiator::setTaggedIn(bool tag) {
    if (myGladiatorObject) myGladiatorObject->isTaggedIn = tag;
    if (!tag) {
        showShield(false);
        showWeapon(false);
    }
}

void Gladiator::setTeammate(Gladiator* gladiator) { myTeamMateGladiator = gladiator; }

}  // namespace game
