/*
 * Runs a fighter's turn when it rests, swaps weapons or uses a backpack item, and the reactions to
 * being pushed or struck by a thrown bottle. The longer actions are coroutines that mix poses,
 * sounds and waits, then hand the turn on through doRoundComplete; an action that is refused goes
 * to doCannotPerformAction instead. Using an item stores it in the matching skill and makes that
 * skill current, and the drinking routine picks the potion up from there. The reactions do not
 * complete a round themselves.
 */
#include "game/battle/RestAndItems.h"
#include "game/battle/AttackFlow.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/Healing.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"

namespace game::routines {

namespace {

using E = ExpressionTypes;

}  // namespace

// --- rest, weapons and the push-away ---

engine::Task<> doRest(Gladiator& g) {
    if (!g.myGladiatorObject) {
        doRoundComplete(g);
        co_return;
    }
    GladiatorObject& rec = *g.myGladiatorObject;
    rec.playVocalSound("Rest", 2);
    // Only a fighter with negative spirit, and not in a special spirit state, gains spirit by
    // resting.
    if (!rec.hasSpecialSpirit() && rec.currentSpirit < 0) g.tallyUpSpirit(rec.spiritUnits * 0.5);
    // The tired stance is skipped as soon as a leg is missing; recovery below happens all the
    // same.
    if (!rec.lostFrontLeg && !rec.lostBackLeg && !rec.lostBothLegs) g.playAnim("StandingTired", 1, 1, false, true);
    g.doBlink();
    g.doEmotion(E::emotions::SAD);
    rec.changeHealthValue(rec.getRestRecoveryAmt(true));
    rec.changeEssenceValue(rec.getRestRecoveryAmt(false));
    if (auto* screen = skillkit::screenOf(g)) screen->doVisualFX(SpecialFX::effects::SLEEPY_Z, &g);
    co_await engine::delay(0.4);
    g.doFacialExpression();
    g.doStanding();
    doRoundComplete(g);
}

void doPushAway(Gladiator& g) {
    if (!g.myGladiatorObject || g.myGladiatorObject->checkIsDead()) return;
    g.myGladiatorObject->playVocalSound("Grunt", 0);
    g.playAnim("PushAway", 1);
}

engine::Task<> doSwitchWeapon(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    GladiatorObject& rec = *g.myGladiatorObject;
    // Either a remembered favourite ranged weapon or one in the inventory is enough to allow the
    // switch.
    const bool hasRanged = rec.myInventory && rec.myInventory->checkInventoryHasRangedWeapon();
    if (rec.favRangedWeapon.empty() && !hasRanged) {
        doCannotPerformAction(g);
        co_return;
    }
    g.playAnim("SwitchWeapon", 0.25);
    g.doFacialExpression(E::eyes::DOWN, E::mouth::CALM);
    g.playEquipSounds();
    co_await engine::delay(0.4);
    // The record is fetched from the fighter again after the wait, as it may have changed or gone
    // in the meantime.
    if (!g.myGladiatorObject) co_return;
    g.doFacialExpression(E::eyes::RIGHT, E::mouth::HAPPY);
    g.myGladiatorObject->switchWeapon();
    g.playEquipSounds();
    co_await engine::delay(1.0);
    g.doFacialExpression();
    doRoundComplete(g);
}

void doThrowWeapon(Gladiator& g) { calculateAttackSuccess(g); }

// --- backpack items ---

void doUseItem(Gladiator& g, const InventoryItemPtr& item) {
    if (!g.myGladiatorObject) return;
    GladiatorObject& rec = *g.myGladiatorObject;
    if (rec.lostBothArms || !item) {
        doCannotPerformAction(g);
        return;
    }
    SkillPtr skill = rec.mySkills ? rec.mySkills->getSkill(item->itemSkill) : nullptr;
    if (!skill) {
        doCannotPerformAction(g);
        return;
    }
    // The check reads the item: its level, and for a potion the potion cooldown.
    const InventoryItemPtr before = skill->item;
    // The item must be in the skill before the check, which reads it from there. A refusal puts
    // the previous item back, so a failed attempt leaves the skill as it was and the backpack
    // untouched.
    skill->item = item;
    if (!TomeOfSkills::checkSkillUsable(*skill, rec)) {
        skill->item = before;
        doCannotPerformAction(g);
        return;
    }
    if (rec.myInventory) rec.myInventory->removeItemFromInventory(*item);
    // doDrinkPotion takes the potion from currentSkill->item, so this has to be set before the
    // call. The skill's pointer also keeps the item alive after its removal from the inventory.
    g.currentSkill = skill;
    if (item->itemMiscType == ItemTypes::itemMagicTypes::POTION) {
        doDrinkPotion(g);
        return;
    }
    // No other item has a routine of its own: it is used up and the round goes on to its end.
    g.doStanding();
    doRoundComplete(g);
}

// Plays on a fixed timeline: the effect comes 0.7 s in (0.1 + 0.2 + 0.25 + 0.15), directly before
// the bottle is thrown, and the round is completed 1.3 s later, at 2.0 s.
engine::Task<> doDrinkPotion(Gladiator& g) {
    if (!g.myGladiatorObject || !g.currentSkill || !g.currentSkill->item) {
        doRoundComplete(g);
        co_return;
    }
    // An own copy of the pointer, so the throw after the waits still has the potion even if the
    // current skill or its item has changed.
    const InventoryItemPtr potion = g.currentSkill->item;
    // continueRoundComplete takes one off at the end of this very round, so a maximum of 3 stands
    // at 2 when the next round begins.
    g.myGladiatorObject->potionCooldown = g.myGladiatorObject->maxPotionCooldown;
    RecordContext::playSFX("PotionGrab");
    co_await engine::delay(0.1);
    g.playAnim(g.myGladiatorObject->lostWeaponArm ? "DrinkPotionAlt" : "DrinkPotion", 0.2);
    g.doHoldItem(potion->fileName, true);
    co_await engine::delay(0.2);
    RecordContext::playSFX("PotionDrink");
    g.doFacialExpression(E::eyes::DOWN, E::mouth::OPEN);
    co_await engine::delay(0.25);
    g.doHoldItem("potion_empty", true);
    co_await engine::delay(0.15);
    doPotionEffect(g);
    RecordContext::playSFX("Whoosh");
    // The potion is passed as the extra item with no weapon item, which marks the shot as a thrown
    // item and not a weapon shot.
    if (auto* screen = skillkit::screenOf(g))
        screen->createProjectile(g.handLeftNode, &g, nullptr, g.myEnemyGladiator, potion);
    co_await engine::delay(0.05);
    g.doHoldItem("potion_empty", false);
    co_await engine::delay(0.75);
    g.doFacialExpression(E::eyes::ANGRY, E::mouth::HAPPY);
    g.showWeapon(true);
    co_await engine::delay(0.5);
    doRoundComplete(g);
}

// Here g is the fighter struck, and the thrower is taken to be its current enemy. Without an enemy
// the reaction is still shown but no damage is dealt.
void hitByItem(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    if (!g.myGladiatorObject->isPlayer) RecordContext::doAchievement(Achievements::acArray::ACH_POTION_BREAK);
    g.myGladiatorObject->playVocalSound("Grunt", 0);
    g.doEmotion(E::emotions::ANGRY);
    g.damageLevel = std::string(DamageTypes::damageLevels::TRIVIAL);
    Gladiator* thrower = g.myEnemyGladiator;
    if (!thrower) return;
    // Works on the thrower's current skill, which the next call hands to the damage intake, so the
    // order matters.
    makeCurrentSkillPhysical(*thrower);
    doTakeDamage(g, thrower->currentSkill, 1);
}

}  // namespace game::routines
