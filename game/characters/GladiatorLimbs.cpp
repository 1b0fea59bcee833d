#include "game/characters/Gladiator.h"

#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/Animations.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfSpecies.h"

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;

void hideNode(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::CanvasItem*>(n)) {
        c->setVisible(false);
        c->setModulate(c->getModulate().withAlpha(0));
    }
}

void showNode(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::CanvasItem*>(n)) {
        c->setVisible(true);
        c->setModulate(c->getModulate().withAlpha(1));
    }
}

double armourOf(const GladiatorObject* g, std::optional<double> GladiatorObject::*field) {
    return g ? (g->*field).value_or(0) : 0;
}

}  // namespace

std::vector<engine::Node*> Gladiator::headNodes() const {
    return {headNode, helmetNode, eyesNode, mouthNode, hairNode, beardNode, featuresNode, racialFeaturesNode};
}

std::pair<std::string, std::string> Gladiator::doLoseLimb(const Skill* enemyCurrentSkill, int limbAln,
                                                          std::string limbToLose) {
    if (!myGladiatorObject) return {"", limbToLose};
    GladiatorObject& g = *myGladiatorObject;
    const GladiatorObject* attacker = myEnemyGladiator ? myEnemyGladiator->myGladiatorObject.get() : nullptr;
    InventorySystem* inv = g.myInventory.get();
    if (limbToLose.empty()) {
        const std::int64_t id = enemyCurrentSkill ? enemyCurrentSkill->ID : 0;
        if (id == S::ATTACK_LEGS) limbToLose = "legs";
        else if (id == S::ATTACK_ARMS) limbToLose = "arms";
        else if (id == S::ATTACK_TORSO) limbToLose = "torso";
        else if (id == S::ATTACK_HEAD) limbToLose = "head";
        else if (!isShadow) {
            const ArenaServices* screen = services();
            if (screen && screen->battleAI) {
                static constexpr const char* byTurn[] = {"head", "arms", "legs", "torso"};
                limbToLose = byTurn[screen->battleAI->turnsPassed % 4];
            } else {
                limbToLose = "arms";
            }
        }
    }

    std::string text;
    std::string anim;
    std::vector<engine::Node*> nodes;
    if (limbToLose == "head") {
        RecordContext::playSFX("BoneCrunch");
        g.lostHead = true;
        g.setFatality();
        anim = A::LOSE_HEAD;
        text = "HEAD_LOST";
        nodes = headNodes();
        if (!isShadow && inv) (void)inv->damageArmour("head", armourOf(&g, &GladiatorObject::maxArmourHead));
    } else if (limbToLose == "legs") {
        RecordContext::playSFX("BoneCrunch");
        RecordContext::playSFX("DamageBones3");
        if (g.lostBothLegs) {
            if (isShadow) {
                for (auto* n : {upperLegLeftNode, lowerLegLeftNode, footLeftNode, upperLegRightNode,
                                lowerLegRightNode, footRightNode})
                    hideNode(n);
                if (!g.isTrainingDummy) setFloorPosition(startingFloorY - 163);
            }
            return {"", "legs"};
        }
        if (!isShadow) {
            if (limbAln == 1 && g.lostFrontLeg) limbAln = 2;
            else if (limbAln == 2 && g.lostBackLeg) limbAln = 1;
            if (inv) (void)inv->damageArmour("legs", armourOf(attacker, &GladiatorObject::maxArmourLegs) / 2);
        }
        if (limbAln == 1) {
            text = "FRONT_LEG_LOST";
            g.lostFrontLeg = true;
            anim = A::LOSE_FRONT_LEG;
            nodes = {upperLegLeftNode, lowerLegLeftNode, footLeftNode};
        } else {
            text = "BACK_LEG_LOST";
            g.lostBackLeg = true;
            anim = A::LOSE_BACK_LEG;
            nodes = {upperLegRightNode, lowerLegRightNode, footRightNode};
        }
        const bool had = g.lostBothLegs;
        g.lostBothLegs = g.lostFrontLeg && g.lostBackLeg;
        if (g.lostBothLegs && !had && !g.isTrainingDummy) {
            anim = A::LOSE_BOTH_LEGS;
            setFloorPosition(startingFloorY + 143);
        }
    } else if (limbToLose == "torso") {
        g.lostTorso = true;
        g.setFatality();
        if (!isShadow && inv) (void)inv->damageArmour("torso", armourOf(attacker, &GladiatorObject::maxArmourTorso));
        if (g.hasBlood && limbAln == 2 && g.speciesNum != TomeOfSpecies::SPECIES_UNDEAD) {
            RecordContext::playSFX("Heartbeat");
            text = "HEART_LOST";
            heartAttack = true;
            nodes = {addHeart()};
            anim = A::HEART_ATTACK;
        } else {
            RecordContext::playSFX("BoneCrunch");
            RecordContext::playSFX("DamageBones3");
            text = "SPINE_BROKEN";
            anim = A::SPINE_BROKEN;
        }
    } else if (limbToLose == "arms") {
        RecordContext::playSFX("BoneCrunch");
        RecordContext::playSFX("DamageBones3");
        if (!isShadow && inv) (void)inv->damageArmour("arms", armourOf(attacker, &GladiatorObject::maxArmourArms) / 2);
        if (g.lostBothArms) return {"", "arms"};
        if (!isShadow) {
            if (limbAln == 1 && g.lostWeaponArm) limbAln = 2;
            else if (limbAln == 2 && g.lostShieldArm) limbAln = 1;
        }
        if (limbAln == 1) {
            text = "WEAPON_ARM_LOST";
            g.lostWeaponArm = true;
            anim = A::LOSE_WEAPON_ARM;
            nodes = {upperArmLeftNode, lowerArmLeftNode, handLeftNode, handLeftFrontNode, weaponNode};
        } else {
            text = "SHIELD_ARM_LOST";
            g.lostShieldArm = true;
            anim = A::LOSE_SHIELD_ARM;
            nodes = {upperArmRightNode, lowerArmRightNode, handRightNode, shieldNode};
        }
        g.lostBothArms = g.lostWeaponArm && g.lostShieldArm;
    } else {
        return {"", limbToLose};
    }

    std::erase(nodes, nullptr);
    loseLimbs(nodes);
    checkLostLimbs();
    if (myShadow && !isShadow) {
        myShadow->loseLimbs(nodes);
        myShadow->checkLostLimbs();
    }
    lostLimbAnimName = anim;
    doArmourRules();
    if (!anim.empty()) playAnim(anim, 0.2);
    RecordContext::playSFX("BoneCrunch");
    return {engine::tr(text), limbToLose};
}

engine::Node* Gladiator::addHeart() {
    if (auto* existing = getNode("heart")) return existing;
    auto heart = std::make_unique<engine::Sprite>();
    heart->setName("heart");
    heart->setTexturePath(GlobalVars::get().getGladiatorPath() + "misc_items/heart.png");
    engine::Vec2 at = torsoNode ? torsoNode->getGlobalPosition() - getGlobalPosition() : engine::Vec2{};
    at.y -= 400;
    heart->setPosition(at);
    return addChild(std::move(heart));
}

void Gladiator::loseLimbs(const std::vector<engine::Node*>& nodes) {
    ArenaServices* screen = services();
    for (engine::Node* n : nodes) {
        if (isShadow && screen && myGladiatorObject) {
            screen->createBouncingItem(n, this, myGladiatorObject->skinColorHex, myGladiatorObject->bloodColorHex);
        }
        hideNode(n);
    }
    doSeveredLimbsShowing();
}

void Gladiator::regainAllLimbs(bool setToFloor) {
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             weaponNode, shieldNode, headNode, beardNode, hairNode, eyesNode, mouthNode, featuresNode,
             racialFeaturesNode, torsoNode, groinNode, upperArmLeftNode, lowerArmLeftNode, handLeftNode,
             handLeftFrontNode, upperArmRightNode, lowerArmRightNode, handRightNode, upperLegLeftNode,
             lowerLegLeftNode, footLeftNode, upperLegRightNode, lowerLegRightNode, footRightNode})
        showNode(n);
    if (setToFloor) setFloorPosition(startingFloorY);
}

std::vector<engine::Node*> Gladiator::getLostLimbNodes() const {
    std::vector<engine::Node*> out;
    if (!myGladiatorObject) return out;
    const GladiatorObject& g = *myGladiatorObject;
    auto add = [&out](std::initializer_list<engine::Node*> nodes) {
        for (engine::Node* n : nodes)
            if (n) out.push_back(n);
    };
    if (g.lostHead) add({helmetNode});
    if (g.lostShieldArm) {
        add({shoulderguardRightNode, armguardRightNode, gauntletRightNode, shieldNode, upperArmRightNode,
             lowerArmRightNode, handRightNode});
    }
    if (g.lostWeaponArm) {
        add({shoulderguardLeftNode, armguardLeftNode, gauntletLeftNode, weaponNode, upperArmLeftNode,
             lowerArmLeftNode, handLeftNode, handLeftFrontNode});
    }
    if (g.lostFrontLeg) add({bootLeftNode, thighguardLeftNode, shinguardLeftNode});
    if (g.lostBackLeg) add({bootRightNode, thighguardRightNode, shinguardRightNode});
    const InventorySystem* inv = g.myInventory.get();
    auto worn = [](const InventoryItemPtr& item) { return item && item->ID != 0; };
    if (inv && g.currentArmourHead.value_or(1) <= 0 && worn(inv->equippedHelmet)) add({helmetNode});
    if (inv && g.currentArmourTorso.value_or(1) <= 0) {
        if (worn(inv->equippedBreastplate)) add({breastplateNode});
        if (worn(inv->equippedCape)) add({capeNode});
    }
    return out;
}

ArmourAbsorption Gladiator::checkArmourAbsorbed(const Skill* /*enemyCurrentSkill*/, double dmg) {
    ArmourAbsorption result{dmg, "", ""};
    if (!myGladiatorObject || !myGladiatorObject->myInventory) return result;
    GladiatorObject& g = *myGladiatorObject;
    StatusEffectSystem* effects = g.myStatusEffects.get();
    const bool shieldBlock = effects && effects->checkForStatusEffect(SE::SHIELD_BLOCK) > 0;
    // An opponent that never aimed names no area, and no armour covers none.
    attackArea = myEnemyGladiator && myEnemyGladiator->attackArea ? *myEnemyGladiator->attackArea : "";
    if (shieldBlock) attackArea = "shield";
    const ArmourDamageResult hit = g.myInventory->damageArmour(*attackArea, dmg, shieldBlock);
    result = {hit.amountLeft, hit.damagedText, hit.brokenText};
    const GladiatorObject* attacker = myEnemyGladiator ? myEnemyGladiator->myGladiatorObject.get() : nullptr;
    if (attacker && attacker->myInventory && g.getArmourValue(true) > 0 &&
        attacker->myInventory->getCurrentWeaponType() == "club") {
        result.damageLeft = RecordContext::addPercent(result.damageLeft, TomeOfArtefacts::weaponSpecialBonus);
    }
    if (shieldBlock && !g.myInventory->hasShieldEquipped()) effects->clearStatusEffect(SE::SHIELD_BLOCK);
    return result;
}

}  // namespace game
