// What a blow does to the body: a limb severed, and the armour of the attacked area taking it.

#include "game/battle/DamageIntake.h"

#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/Animations.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game::routines {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;

// A null node or one that is not a canvas item fails the cast and is ignored. Alpha goes to zero
// as well, so turning visibility back on alone would not show the part again.
void hideNode(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::CanvasItem*>(n)) {
        c->setVisible(false);
        c->setModulate(c->getModulate().withAlpha(0));
    }
}

// Reads one optional armour field through a member pointer, so one helper serves every body area.
// A missing gladiator and an unset field both count as 0.
double armourOf(const GladiatorObject* g, std::optional<double> GladiatorObject::*field) {
    return g ? (g->*field).value_or(0) : 0;
}

// Entries may be null for parts this fighter does not have; doLoseLimb erases those before using
// the list.
std::vector<engine::Node*> headNodes(const Gladiator& g) {
    return {g.headNode, g.helmetNode, g.eyesNode,     g.mouthNode,
            g.hairNode, g.beardNode,  g.featuresNode, g.racialFeaturesNode};
}

// The torn-out heart, a hidden child made once.
engine::Node* addHeart(Gladiator& g) {
    if (auto* existing = g.getNode("heart")) return existing;
    auto heart = std::make_unique<engine::Sprite>();
    heart->setName("heart");
    heart->setTexturePath(GlobalVars::get().getGladiatorPath() + "misc_items/heart.png");
    // The offset is taken from the fighter's own position because the heart becomes its child.
    // Without a torso node it starts from the fighter's origin; y grows downward, so subtracting
    // 400 raises it.
    engine::Vec2 at = g.torsoNode ? g.torsoNode->getGlobalPosition() - g.getGlobalPosition() : engine::Vec2{};
    at.y -= 400;
    heart->setPosition(at);
    return g.addChild(std::move(heart));
}

}  // namespace

// Settles which limb goes, sets the matching loss flags, collects the nodes to detach and then
// applies them in one shared ending. Returns the translated message and the limb name. The message
// is empty when nothing new was lost, and those early returns skip the detaching, the armour rules
// and the animation.
std::pair<std::string, std::string> doLoseLimb(Gladiator& fighter, const Skill* enemyCurrentSkill, int limbAln,
                                               std::string limbToLose) {
    if (!fighter.myGladiatorObject) return {"", limbToLose};
    GladiatorObject& g = *fighter.myGladiatorObject;
    const GladiatorObject* attacker =
        fighter.myEnemyGladiator ? fighter.myEnemyGladiator->myGladiatorObject.get() : nullptr;
    InventorySystem* inv = g.myInventory.get();
    // A limb named by the caller wins. Otherwise the aimed skill decides, and for any other skill
    // the turn count does: turnsPassed 6 gives 6 % 4 = 2, "legs". Without a battle AI it is
    // "arms". A shadow gets no such fallback, so its name can stay empty and end in the last
    // branch.
    if (limbToLose.empty()) {
        const std::int64_t id = enemyCurrentSkill ? enemyCurrentSkill->ID : 0;
        if (id == S::ATTACK_LEGS) limbToLose = "legs";
        else if (id == S::ATTACK_ARMS) limbToLose = "arms";
        else if (id == S::ATTACK_TORSO) limbToLose = "torso";
        else if (id == S::ATTACK_HEAD) limbToLose = "head";
        else if (!fighter.isShadow) {
            const ArenaServices* screen = skillkit::screenOf(fighter);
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
        nodes = headNodes(fighter);
        if (!fighter.isShadow && inv) (void)inv->damageArmour("head", armourOf(&g, &GladiatorObject::maxArmourHead));
    } else if (limbToLose == "legs") {
        RecordContext::playSFX("BoneCrunch");
        RecordContext::playSFX("DamageBones3");
        // Nothing is left to sever. A shadow still hides its leg nodes here, because this return
        // bypasses loseLimbs below.
        if (g.lostBothLegs) {
            if (fighter.isShadow) {
                for (auto* n : {fighter.upperLegLeftNode, fighter.lowerLegLeftNode, fighter.footLeftNode,
                                fighter.upperLegRightNode, fighter.lowerLegRightNode, fighter.footRightNode})
                    hideNode(n);
                if (!g.isTrainingDummy) fighter.setFloorPosition(fighter.startingFloorY - 163);
            }
            return {"", "legs"};
        }
        if (!fighter.isShadow) {
            // If the requested leg is already gone, the other one is taken. With limbAln 1 and the
            // front leg lost, limbAln becomes 2 and the back leg goes. Below, 1 means front and
            // any other value means back.
            if (limbAln == 1 && g.lostFrontLeg) limbAln = 2;
            else if (limbAln == 2 && g.lostBackLeg) limbAln = 1;
            if (inv) (void)inv->damageArmour("legs", armourOf(attacker, &GladiatorObject::maxArmourLegs) / 2);
        }
        if (limbAln == 1) {
            text = "FRONT_LEG_LOST";
            g.lostFrontLeg = true;
            anim = A::LOSE_FRONT_LEG;
            nodes = {fighter.upperLegLeftNode, fighter.lowerLegLeftNode, fighter.footLeftNode};
        } else {
            text = "BACK_LEG_LOST";
            g.lostBackLeg = true;
            anim = A::LOSE_BACK_LEG;
            nodes = {fighter.upperLegRightNode, fighter.lowerLegRightNode, fighter.footRightNode};
        }
        const bool had = g.lostBothLegs;
        g.lostBothLegs = g.lostFrontLeg && g.lostBackLeg;
        // Losing the second leg replaces the single-leg animation and moves the floor position 143
        // down from startingFloorY, so that the body rests lower. A training dummy keeps its
        // height and the single-leg animation.
        if (g.lostBothLegs && !had && !g.isTrainingDummy) {
            anim = A::LOSE_BOTH_LEGS;
            fighter.setFloorPosition(fighter.startingFloorY + 143);
        }
    } else if (limbToLose == "torso") {
        g.lostTorso = true;
        g.setFatality();
        if (!fighter.isShadow && inv)
            (void)inv->damageArmour("torso", armourOf(attacker, &GladiatorObject::maxArmourTorso));
        // The heart is torn out only when the victim has blood, is not undead and limbAln is 2;
        // every other torso loss breaks the spine. The heart node joins the list so it is handled
        // like a severed part, while a broken spine detaches nothing.
        if (g.hasBlood && limbAln == 2 && g.speciesNum != TomeOfSpecies::SPECIES_UNDEAD) {
            RecordContext::playSFX("Heartbeat");
            text = "HEART_LOST";
            fighter.heartAttack = true;
            nodes = {addHeart(fighter)};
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
        // Unlike the legs, arm armour is damaged before the check for both arms being gone, so the
        // blow still wears it when there is no arm left to lose.
        if (!fighter.isShadow && inv)
            (void)inv->damageArmour("arms", armourOf(attacker, &GladiatorObject::maxArmourArms) / 2);
        if (g.lostBothArms) return {"", "arms"};
        if (!fighter.isShadow) {
            // Same redirection as for the legs: limbAln 1 with the weapon arm gone becomes 2 and
            // takes the shield arm. A shadow keeps the side it was given.
            if (limbAln == 1 && g.lostWeaponArm) limbAln = 2;
            else if (limbAln == 2 && g.lostShieldArm) limbAln = 1;
        }
        if (limbAln == 1) {
            text = "WEAPON_ARM_LOST";
            g.lostWeaponArm = true;
            anim = A::LOSE_WEAPON_ARM;
            nodes = {fighter.upperArmLeftNode, fighter.lowerArmLeftNode, fighter.handLeftNode,
                     fighter.handLeftFrontNode, fighter.weaponNode};
        } else {
            text = "SHIELD_ARM_LOST";
            g.lostShieldArm = true;
            anim = A::LOSE_SHIELD_ARM;
            nodes = {fighter.upperArmRightNode, fighter.lowerArmRightNode, fighter.handRightNode, fighter.shieldNode};
        }
        g.lostBothArms = g.lostWeaponArm && g.lostShieldArm;
    } else {
        // An empty or unknown limb name changes nothing and is handed back as it came.
        return {"", limbToLose};
    }

    // Must come before loseLimbs, since the branches above list nodes without checking that they
    // exist.
    std::erase(nodes, nullptr);
    fighter.loseLimbs(nodes);
    fighter.checkLostLimbs();
    // The loss is passed on to the shadow from the fighter only; the isShadow test keeps a shadow
    // from passing it further.
    if (fighter.myShadow && !fighter.isShadow) {
        fighter.myShadow->loseLimbs(nodes);
        fighter.myShadow->checkLostLimbs();
    }
    fighter.lostLimbAnimName = anim;
    fighter.doArmourRules();
    if (!anim.empty()) fighter.playAnim(anim, 0.2);
    RecordContext::playSFX("BoneCrunch");
    return {engine::tr(text), limbToLose};
}

// Lets the armour of the struck area take the blow and returns the damage that gets through, with
// the texts for damaged and broken pieces. Without a gladiator or an inventory the full damage
// passes and both texts are empty.
ArmourAbsorption checkArmourAbsorbed(Gladiator& victim, const Skill* /*enemyCurrentSkill*/, double dmg) {
    ArmourAbsorption result{dmg, "", ""};
    if (!victim.myGladiatorObject || !victim.myGladiatorObject->myInventory) return result;
    GladiatorObject& g = *victim.myGladiatorObject;
    StatusEffectSystem* effects = g.myStatusEffects.get();
    const bool shieldBlock = effects && effects->checkForStatusEffect(SE::SHIELD_BLOCK) > 0;
    // An opponent that never aimed names no area, and no armour covers none.
    victim.attackArea =
        victim.myEnemyGladiator && victim.myEnemyGladiator->attackArea ? *victim.myEnemyGladiator->attackArea : "";
    // A raised shield overrides whatever area was aimed at. The optional was given a value just
    // above, so reading it in the next call is valid on every path.
    if (shieldBlock) victim.attackArea = "shield";
    const ArmourDamageResult hit = g.myInventory->damageArmour(*victim.attackArea, dmg, shieldBlock);
    result = {hit.amountLeft, hit.damagedText, hit.brokenText};
    const GladiatorObject* attacker =
        victim.myEnemyGladiator ? victim.myEnemyGladiator->myGladiatorObject.get() : nullptr;
    // The club's bonus is added to what the armour let through, not to the original damage. The
    // armour value is read after the blow has worn it, so a victim left at 0 by this very hit
    // gives no bonus.
    if (attacker && attacker->myInventory && g.getArmourValue(true) > 0 &&
        attacker->myInventory->getCurrentWeaponType() == "club") {
        result.damageLeft = RecordContext::addPercent(result.damageLeft, TomeOfArtefacts::weaponSpecialBonus);
    }
    // The block ends once the inventory no longer has a shield equipped, as when this blow broke
    // it. effects cannot be null here, because shieldBlock is true only when it exists.
    if (shieldBlock && !g.myInventory->hasShieldEquipped()) effects->clearStatusEffect(SE::SHIELD_BLOCK);
    return result;
}

}  // namespace game::routines
