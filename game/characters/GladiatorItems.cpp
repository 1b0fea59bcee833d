// Backpack items in battle: using one, drinking a potion and throwing the empty bottle, being
// struck by such a bottle, and the item held in hand meanwhile.

#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/battle/DamageIntake.h"

#include "engine/render/Textures.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfSkills.h"

namespace game {

namespace {

using E = ExpressionTypes;

constexpr float HELD_ITEM_ROTATION = -90;

}  // namespace

void Gladiator::doUseItem(const InventoryItemPtr& item) {
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    if (g.lostBothArms || !item) {
        routines::doCannotPerformAction(*this);
        return;
    }
    SkillPtr skill = g.mySkills ? g.mySkills->getSkill(item->itemSkill) : nullptr;
    if (!skill) {
        routines::doCannotPerformAction(*this);
        return;
    }
    // The check reads the item: its level, and for a potion the potion cooldown.
    const InventoryItemPtr before = skill->item;
    skill->item = item;
    if (!TomeOfSkills::checkSkillUsable(*skill, g)) {
        skill->item = before;
        routines::doCannotPerformAction(*this);
        return;
    }
    if (g.myInventory) g.myInventory->removeItemFromInventory(*item);
    currentSkill = skill;
    if (item->itemMiscType == ItemTypes::itemMagicTypes::POTION) {
        doDrinkPotion();
        return;
    }
    // No other item has a routine of its own: it is used up and the round goes on to its end.
    doStanding();
    routines::doRoundComplete(*this);
}

engine::Task<> Gladiator::doDrinkPotion() {
    if (!myGladiatorObject || !currentSkill || !currentSkill->item) {
        routines::doRoundComplete(*this);
        co_return;
    }
    const InventoryItemPtr potion = currentSkill->item;
    myGladiatorObject->potionCooldown = myGladiatorObject->maxPotionCooldown;
    RecordContext::playSFX("PotionGrab");
    co_await engine::delay(0.1);
    playAnim(myGladiatorObject->lostWeaponArm ? "DrinkPotionAlt" : "DrinkPotion", 0.2);
    doHoldItem(potion->fileName, true);
    co_await engine::delay(0.2);
    RecordContext::playSFX("PotionDrink");
    doFacialExpression(E::eyes::DOWN, E::mouth::OPEN);
    co_await engine::delay(0.25);
    doHoldItem("potion_empty", true);
    co_await engine::delay(0.15);
    doPotionEffect();
    RecordContext::playSFX("Whoosh");
    if (auto* screen = services()) screen->createProjectile(handLeftNode, this, nullptr, myEnemyGladiator, potion);
    co_await engine::delay(0.05);
    doHoldItem("potion_empty", false);
    co_await engine::delay(0.75);
    doFacialExpression(E::eyes::ANGRY, E::mouth::HAPPY);
    showWeapon(true);
    co_await engine::delay(0.5);
    routines::doRoundComplete(*this);
}

void Gladiator::hitByItem() {
    if (!myGladiatorObject) return;
    if (!myGladiatorObject->isPlayer) RecordContext::doAchievement(Achievements::acArray::ACH_POTION_BREAK);
    myGladiatorObject->playVocalSound("Grunt", 0);
    doEmotion(E::emotions::ANGRY);
    damageLevel = std::string(DamageTypes::damageLevels::TRIVIAL);
    Gladiator* thrower = myEnemyGladiator;
    if (!thrower) return;
    makeCurrentSkillPhysical(*thrower);
    routines::doTakeDamage(*this, thrower->currentSkill, 1);
}

void Gladiator::doHoldItem(const std::string& pTex, bool show) {
    const bool weaponArmLost = myGladiatorObject && myGladiatorObject->lostWeaponArm;
    engine::Sprite* hand = weaponArmLost ? weaponAltNode : weaponNode;
    if (hand) {
        if (show) {
            if (!heldItemHome_) heldItemHome_ = hand->getPosition();
            hand->setTexture(engine::loadTexture(GlobalVars::get().getGladiatorPath() + "misc_items/" + pTex + ".png"));
            hand->setPosition(weaponArmLost ? engine::Vec2{-16, -117} : engine::Vec2{-12, 29});
            if (!weaponArmLost) hand->setZIndex(100);
        } else if (heldItemHome_) {
            // The weapon goes back where it hangs when the hand is empty again.
            hand->setPosition(*heldItemHome_);
            heldItemHome_.reset();
        }
        hand->setRotation(HELD_ITEM_ROTATION);
        hand->setVisible(show);
    }
    if (myShadow && !isShadow) myShadow->doHoldItem(pTex, show);
}

}  // namespace game
