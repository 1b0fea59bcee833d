// The fighter's simple actions: resting, switching between melee and ranged weapons, throwing
// the weapon, and the push-away reaction.

#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/SpecialFX.h"

namespace game {

namespace {

using E = ExpressionTypes;

}  // namespace

engine::Task<> Gladiator::doRest() {
    if (!myGladiatorObject) {
        // The round is completed even without a record, so the battle is not left waiting on this
        // fighter.
        routines::doRoundComplete(*this);
        co_return;
    }
    GladiatorObject& g = *myGladiatorObject;
    g.playVocalSound("Rest", 2);
    // Rest lifts spirit only from below zero, by half of spiritUnits: with 10 units, 5 are
    // tallied.
    if (!g.hasSpecialSpirit() && g.currentSpirit < 0) tallyUpSpirit(g.spiritUnits * 0.5);
    if (!g.lostFrontLeg && !g.lostBackLeg && !g.lostBothLegs) playAnim("StandingTired", 1, 1, false, true);
    doBlink();
    doEmotion(E::emotions::SAD);
    g.changeHealthValue(g.getRestRecoveryAmt(true));
    g.changeEssenceValue(g.getRestRecoveryAmt(false));
    if (auto* screen = services()) screen->doVisualFX(SpecialFX::effects::SLEEPY_Z, this);
    // The record is not used after this wait. Code added below that needs it should check
    // myGladiatorObject again, as doSwitchWeapon does.
    co_await engine::delay(0.4);
    doFacialExpression();
    doStanding();
    routines::doRoundComplete(*this);
}

// A reaction and not a turn, so it does not complete the round.
void Gladiator::doPushAway() {
    if (!myGladiatorObject || myGladiatorObject->checkIsDead()) return;
    myGladiatorObject->playVocalSound("Grunt", 0);
    playAnim("PushAway", 1);
}

engine::Task<> Gladiator::doSwitchWeapon() {
    if (!myGladiatorObject) co_return;
    GladiatorObject& g = *myGladiatorObject;
    const bool hasRanged = g.myInventory && g.myInventory->checkInventoryHasRangedWeapon();
    // Either a named ranged favourite or a ranged weapon in the inventory is enough to go on.
    if (g.favRangedWeapon.empty() && !hasRanged) {
        routines::doCannotPerformAction(*this);
        co_return;
    }
    playAnim("SwitchWeapon", 0.25);
    doFacialExpression(E::eyes::DOWN, E::mouth::CALM);
    // Played before the switch, so it sounds for the weapon being put away; the second call sounds
    // for the one drawn.
    playEquipSounds();
    co_await engine::delay(0.4);
    // The record may have gone during the wait, so it is checked again and reached through the
    // member, not the earlier reference.
    if (!myGladiatorObject) co_return;
    doFacialExpression(E::eyes::RIGHT, E::mouth::HAPPY);
    myGladiatorObject->switchWeapon();
    playEquipSounds();
    co_await engine::delay(1.0);
    doFacialExpression();
    routines::doRoundComplete(*this);
}

// Goes by what is equipped at the moment of the call. Ranged weapons other than bows share the gun
// sound, and a fighter with no inventory gets the melee one.
void Gladiator::playEquipSounds() {
    const InventorySystem* inv = myGladiatorObject ? myGladiatorObject->myInventory.get() : nullptr;
    if (inv && inv->hasRangedWeaponEquipped()) {
        RecordContext::playSFX(inv->getCurrentWeaponType() == ItemTypes::itemWeaponTypes::BOW ? "EquipBow" : "EquipGun");
    } else {
        RecordContext::playSFX("EquipMelee");
    }
}

void Gladiator::doThrowWeapon() { calculateAttackSuccess(); }

}  // namespace game
