// The warfare skills, the ranged special shots and the class strikes.

#include "game/characters/Gladiator.h"

#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/TitleCase.h"

#include <cmath>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using FX = SpecialFX::effects;
using Eyes = ExpressionTypes::eyes;
using Mouth = ExpressionTypes::mouth;
using Emo = ExpressionTypes::emotions;
using Shake = TomeOfKnowledge::shakeSizes;
namespace kit = skillkit;

bool inReach(const Gladiator& g, double factor = 1.0) {
    const ArenaServices* screen = kit::screenOf(g);
    return screen && screen->inMeleeRange(factor);
}

double armourLeft(const Gladiator* g) {
    return g && g->myGladiatorObject ? g->myGladiatorObject->currentArmourTotal.value_or(0) : 0;
}

double knockbackPower(const Gladiator& g) {
    const Gladiator* enemy = g.myEnemyGladiator;
    if (!g.myGladiatorObject || !enemy || !enemy->myGladiatorObject) return 0;
    return g.myGladiatorObject->getKnockbackPower(*enemy->myGladiatorObject);
}

void mirrorSkeleton(Gladiator& g) {
    if (engine::Skeleton* sk = g.skeleton()) {
        engine::Vec2 scale = sk->getScale();
        scale.x = -scale.x;
        sk->setScale(scale);
    }
}

}  // namespace

engine::Task<> Gladiator::doBarbarianStorm() {
    if (!currentSkill) co_return;
    kit::vocal(this, "Taunt", 0);
    kit::anim(*this, currentSkill->animUseName);
    engine::Skeleton* sk = skeleton();
    const engine::Vec2 scale = sk ? sk->getScale() : engine::Vec2{1, 1};
    beginMovement(false, Vector2D{18, 0}, 24);
    calculateAttackSuccess();
    doFacialExpression();
    kit::fx(*this, FX::BLUE_SWIPES, this);
    for (int spin = 0; spin < 5; ++spin) {
        co_await engine::delay(0.075);
        if (kit::halted(*this)) co_return;
        mirrorSkeleton(*this);
    }
    if (engine::Skeleton* s = skeleton()) s->setScale(scale);
    checkTooCloseToEnemy();
}

engine::Task<> Gladiator::doMightySmash() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("MightySmash");
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::ANGRY);
    kit::fx(*this, FX::MIGHTY_SMASH, myEnemyGladiator);
    calculateAttackSuccess();
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::BIG);
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    doFacialExpression();
}

engine::Task<> Gladiator::doCharge() {
    if (!currentSkill || !myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    const bool charge = currentSkill->ID == S::CHARGE;
    kit::sound("Jump");
    kit::vocal(this, "Grunt", 0);
    kit::anim(*this, currentSkill->animUseName);
    const GladiatorObject& g = *myGladiatorObject;
    const double d = charge ? 30 + 0.33 * g.totalStrength : 20 + 0.33 * g.totalAgility;
    beginMovement(false, Vector2D{d, 0}, static_cast<std::int64_t>(std::round(d)));
    co_await engine::delay(0.4);
    if (kit::halted(*this)) co_return;
    kit::sound("JumpLand");
    const bool reached = inReach(*this, charge ? 1.5 : 1.2);
    if (reached) calculateAttackSuccess();
    co_await engine::delay(0.1);
    if (kit::halted(*this)) co_return;
    if (reached && charge) kit::fx(*this, FX::BLUE_FLASH, this);
    doFacialExpression();
    checkTooCloseToEnemy();
    co_await engine::delay(1.2);
    if (kit::halted(*this) || reached) co_return;
    doFacialExpression(Eyes::DOWN, Mouth::SAD);
    completeRoundOf(round);
}

engine::Task<> Gladiator::doPhalanx() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("Phalanx");
    kit::fx(*this, FX::PHALANX, this);
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    co_await engine::delay(1);
    if (kit::halted(*this)) co_return;
    completeRoundOf(round);
}

engine::Task<> Gladiator::doPsycheUp() {
    kit::anim(*this, "PsycheUp2");
    doFacialExpression(Eyes::LEFT, Mouth::CALM);
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    kit::anim(*this, "PsycheUp3");
    doFacialExpression(Eyes::BLINK, Mouth::OPEN);
    kit::fx(*this, FX::WHIRLWIND, this);
    kit::sound("PsycheUp3");
    engine::Skeleton* sk = skeleton();
    const engine::Vec2 scale = sk ? sk->getScale() : engine::Vec2{1, 1};
    beginMovement(false, Vector2D{8, 0}, 16);
    calculateAttackSuccess();
    for (int spin = 0; spin < 5; ++spin) {
        co_await engine::delay(0.075);
        if (kit::halted(*this)) co_return;
        mirrorSkeleton(*this);
    }
    if (engine::Skeleton* s = skeleton()) s->setScale(scale);
    co_await engine::delay(0.5);
    if (kit::halted(*this)) co_return;
    checkTooCloseToEnemy();
}

void Gladiator::doSunderArmour() {
    if (!currentSkill) return;
    kit::emotion(myEnemyGladiator, Emo::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    nextFunctionAfterAttack = "doSunderArmoured";
    calculateAttackSuccess();
}

void Gladiator::doSunderArmoured(std::int64_t pieces) {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    // Rolls 1..32 break one piece, 33..65 two, 66..98 three, 99 and 100 four.
    const std::int64_t p = pieces == 0 ? 1 + diceRoll2 / 33 : pieces;
    if (kit::bears(enemy, SE::IMPERVIOUS)) return;
    kit::fx(*this, FX::SUNDER_ARMOUR, enemy);
    for (std::int64_t i = 0; i < p; ++i) enemy->doEnemySunderArmoured(p);
}

void Gladiator::doEnemySunderArmoured(std::int64_t pieces) {
    if (!myGladiatorObject || !myGladiatorObject->myInventory) return;
    const std::string name = myGladiatorObject->myInventory->doSunderArmour();
    if (pieces != 1) return;
    if (ArenaServices* screen = kit::screenOf(*this)) {
        DamageSplatInfo splat;
        splat.valueText = name;
        splat.level = DamageTypes::damageLevels::ARMOUR;
        const Gladiator* attacker = myEnemyGladiator;
        if (attacker && attacker->currentSkill) splat.element = attacker->currentSkill->element;
        splat.text = TitleCase::capitalised(name) + " " + TitleCase::capitalised(engine::tr("BROKEN"));
        splat.diceRoll = diceRoll;
        screen->doDamageSplat(this, splat);
    }
    doEmotion(Emo::ANGRY);
    myGladiatorObject->playDamageArmourSound();
    kit::vocal(this, "Grunt", 0);
}

engine::Task<> Gladiator::doUltraSmash() {
    if (!currentSkill) co_return;
    doEmotion(Emo::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    kit::fx(*this, FX::ULTRA_SMASH, this);
    co_await engine::delay(0.41);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::HUGE);
    calculateAttackSuccess();
}

engine::Task<> Gladiator::doColossus() {
    if (!myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    if (StatusEffectSystem* effects = kit::effectsOf(this)) effects->clearStatusEffect(SE::LITTLE_FAT_KID);
    kit::vocal(this, "Taunt", 0);
    kit::sound("Colossus");
    kit::anim(*this, "AnimSpiritGood");
    kit::fx(*this, FX::COLOSSUS, this);
    kit::skillEffectOn(*this, this);
    doEmotion(Emo::HAPPY);
    scaleGladiator();
    co_await engine::delay(1.5);
    if (kit::halted(*this)) co_return;
    doFacialExpression();
    myGladiatorObject->changeEssenceValue(myGladiatorObject->maxEssence / 2);
    completeRoundOf(round);
}

engine::Task<> Gladiator::doCommand() {
    if (!currentSkill) co_return;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("Command");
    co_await engine::delay(0.33);
    if (kit::halted(*this)) co_return;
    kit::fx(*this, FX::COMMAND, this);
    kit::cameraOn(*this, myEnemyGladiator);
    nextFunctionAfterAttack = "doCommanded";
    calculateAttackSuccess();
    co_await engine::delay(1.5);
    if (kit::halted(*this)) co_return;
    doFacialExpression();
}

void Gladiator::doCommanded() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    const double x = kit::closeSpotBeside(*this, *enemy);
    kit::anim(*enemy, "Shoved");
    enemy->setGladiatorPosition(Vector2D{x, enemy->getPosition().y}, true, 0.5);
    kit::addByKind(enemy, SE::SLOWED, true, 2, 1);
    kit::vocal(enemy, "Grunt", 0);
}

engine::Task<> Gladiator::doShieldBlock() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("EquipMelee");
    co_await engine::delay(1);
    if (kit::halted(*this)) co_return;
    doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    completeRoundOf(round);
}

engine::Task<> Gladiator::doShove() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(*this, currentSkill->animUseName);
    kit::vocal(this, "Grunt", 0);
    if (inReach(*this)) {
        co_await engine::delay(0.2);
        if (kit::halted(*this)) co_return;
        if (Gladiator* enemy = myEnemyGladiator) {
            kit::cameraOn(*this, enemy);
            kit::sound("Shove");
            enemy->doKnockback(6 + knockbackPower(*this));
            kit::anim(*enemy, "Shoved");
        }
        kit::sound("Whoosh");
        co_await engine::delay(0.5);
        if (kit::halted(*this)) co_return;
        doFacialExpression(Eyes::LEFT, Mouth::CALM);
    } else {
        co_await engine::delay(0.4);
        if (kit::halted(*this)) co_return;
        kit::sound("Whoosh");
        co_await engine::delay(0.2);
        if (kit::halted(*this)) co_return;
        if (Gladiator* enemy = myEnemyGladiator) {
            enemy->doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await engine::delay(1.1);
    if (kit::halted(*this)) co_return;
    completeRoundOf(round);
}

engine::Task<> Gladiator::doGrapple() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    const std::string animName = currentSkill->animUseName;
    kit::anim(*this, animName);
    kit::vocal(this, "Grunt", 0);
    Gladiator* enemy = myEnemyGladiator;
    if (inReach(*this) && enemy) {
        forcedMovement = true;
        enemy->forcedMovement = true;
        co_await engine::delay(0.1);
        if (kit::halted(*this)) co_return;
        if ((enemy = myEnemyGladiator)) {
            kit::vocal(enemy, "Grunt", 0);
            kit::anim(*enemy, animName);
            const double ownX = getPosition().x;
            const double enemyX = enemy->getPosition().x;
            const double y = getPosition().y;
            const double offset = ownX > enemyX ? -6 : 6;
            // The two swap sides.
            setGladiatorPosition(Vector2D{enemyX + offset, y}, true, 0.5);
            enemy->setGladiatorPosition(Vector2D{ownX - offset, y}, true, 0.5);
        }
    } else {
        co_await engine::delay(0.4);
        if (kit::halted(*this)) co_return;
        kit::sound("Whoosh");
        co_await engine::delay(0.2);
        if (kit::halted(*this)) co_return;
        if ((enemy = myEnemyGladiator)) {
            enemy->doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await engine::delay(0.35);
    if (kit::halted(*this)) co_return;
    if (ArenaServices* screen = kit::screenOf(*this); screen && screen->battleAI) {
        screen->battleAI->gladiatorsFaceEachOther();
    }
    forcedMovement = false;
    if (myEnemyGladiator) myEnemyGladiator->forcedMovement = false;
    co_await engine::delay(1);
    if (kit::halted(*this)) co_return;
    completeRoundOf(round);
}

void Gladiator::doHamstring() {
    kit::sound("SabotageTrap");
    kit::emotion(myEnemyGladiator, Emo::ANGRY);
    nextFunctionAfterAttack = "doHamStringed";
    calculateAttackSuccess();
}

void Gladiator::doHamStringed() {
    Gladiator* enemy = myEnemyGladiator;
    kit::addByKind(enemy, SE::SLOWED, true, 2, 1);
    kit::fx(*this, FX::DUST_BLAST, enemy);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

void Gladiator::doTrueShot() {
    kit::sound("SpikeTrap");
    kit::fx(*this, FX::KNIGHTLY_RESOLVE, this);
    doEmotion(Emo::CALM);
    nextFunctionAfterAttack = "doTrueShotted";
    calculateAttackSuccess();
}

void Gladiator::doTrueShotted() {
    Gladiator* enemy = myEnemyGladiator;
    kit::skillEffectOn(*this, enemy);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

void Gladiator::doSuppressiveFire() {
    kit::sound("DisarmTrap");
    kit::fx(*this, FX::GREAT_AURA, this);
    doEmotion(Emo::CALM);
    nextFunctionAfterAttack = "doSuppressiveFired";
    calculateAttackSuccess();
}

void Gladiator::doSuppressiveFired() {
    Gladiator* enemy = myEnemyGladiator;
    kit::skillEffectOn(*this, enemy);
    kit::fx(*this, FX::HIT_SPARKS, enemy);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

void Gladiator::doDazingShot() {
    kit::sound("IronWill");
    kit::fx(*this, FX::FLEET_FOOT, this);
    kit::emotion(myEnemyGladiator, Emo::SCARED);
    nextFunctionAfterAttack = "doDazingShotted";
    calculateAttackSuccess();
}

void Gladiator::doDazingShotted() {
    Gladiator* enemy = myEnemyGladiator;
    kit::sound("SpikesUp");
    kit::addByKind(enemy, SE::STUNNED, true, 2, 1);
    kit::fx(*this, FX::STUNNED_DOTS, enemy);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

void Gladiator::doEagleTalon() {
    kit::sound("Eagle");
    kit::fx(*this, FX::WARRIOR_STRIKE, this);
    kit::emotion(myEnemyGladiator, Emo::SCARED);
    nextFunctionAfterAttack = "doEagleTaloned";
    calculateAttackSuccess();
}

void Gladiator::doEagleTaloned() {
    Gladiator* enemy = myEnemyGladiator;
    if (armourLeft(enemy) > 0) doSunderArmoured(2);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

engine::Task<> Gladiator::doHeartPierce() {
    if (!currentSkill) co_return;
    kit::sound("ShadowStrike");
    doFacialExpression(Eyes::CAMERA, Mouth::CALM);
    kit::anim(*this, currentSkill->animUseName);
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    kit::fx(*this, FX::GALE, this);
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    kit::sound("HonouredSalute");
    kit::sound("Intimidate");
    // The fear lands before the roll, whatever the shot does.
    doIntimidate();
    calculateAttackSuccess();
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::BIG);
    doFacialExpression();
}

engine::Task<> Gladiator::doKnightlyResolve() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    doTranquilityEffect();
    co_await engine::delay(tDelay);
    if (kit::halted(*this)) co_return;
    kit::skillEffectOn(*this, this);
    doFacialExpression(Eyes::UP, Mouth::CALM);
    completeRoundOf(round);
}

engine::Task<> Gladiator::doWarriorStrike() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(*this, currentSkill->animUseName);
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    kit::vocal(this, "Grunt", 0);
    kit::fx(*this, FX::WARRIOR_STRIKE, this);
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::ANGRY);
    kit::sound("WarriorStrike");
    nextFunctionAfterAttack = "doWarriorStriked";
    calculateAttackSuccess();
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::BIG);
    doFacialExpression();
}

void Gladiator::doWarriorStriked() {
    Gladiator* enemy = myEnemyGladiator;
    if (armourLeft(enemy) > 0) doSunderArmoured(1);
    kit::vocal(enemy, "Hurt", 15);
    kit::damageEnemy(*this, kit::skillDamage(*this));
}

engine::Task<> Gladiator::doShadowStrike() {
    if (!currentSkill || !myGladiatorObject) co_return;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("ShadowStrike");
    calculateAttackSuccess();
    kit::fx(*this, FX::SHADOW_STRIKE, this);
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    const Gladiator* enemy = myEnemyGladiator;
    const bool enemyFacesLeft = enemy && enemy->myGladiatorObject && enemy->myGladiatorObject->facingLeft();
    const double x = getPosition().x + (enemyFacesLeft ? -ArenaServices::closeRange : ArenaServices::closeRange);
    setGladiatorPosition(Vector2D{x, getPosition().y}, false);
    beginMovement(false, Vector2D{-(30 + 0.1 * myGladiatorObject->totalAgility), 0}, 12);
}

engine::Task<> Gladiator::doHonouredSalute() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::CAMERA, Mouth::CALM);
    kit::anim(*this, currentSkill->animUseName);
    co_await engine::delay(0.2);
    if (kit::halted(*this)) co_return;
    kit::fx(*this, FX::HONOURED_SALUTE, this);
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    kit::sound("HonouredSalute");
    kit::sound("Intimidate");
    calculateAttackSuccess();
    co_await engine::delay(0.3);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::BIG);
    doFacialExpression();
}

engine::Task<> Gladiator::doThisIsZezarir() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::CAMERA, Mouth::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    kit::vocal(this, "Taunt", 0);
    co_await engine::delay(0.15);
    if (kit::halted(*this)) co_return;
    kit::shake(*this, Shake::SMALL);
    kit::fx(*this, FX::WARRIOR_STRIKE, this);
    kit::sound("ThisIsZezarir");
    doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    if (Gladiator* enemy = myEnemyGladiator) {
        enemy->doKnockback(4 + knockbackPower(*this));
        kit::cameraOn(*this, enemy);
        kit::anim(*enemy, "Shoved");
    }
    kit::sound("Whoosh");
    doFacialExpression(Eyes::CAMERA, Mouth::CALM);
    co_await engine::delay(1.1);
    if (kit::halted(*this)) co_return;
    // At the chasm's edge its own rules decide the fall; no stun then.
    const bool byChasm = myEnemyGladiator && myEnemyGladiator->checkNextToChasm(false);
    co_await engine::delay(0.5);
    if (kit::halted(*this)) co_return;
    if (!byChasm) {
        kit::skillEffectOn(*this, myEnemyGladiator);
        co_await engine::delay(0.6);
        if (kit::halted(*this)) co_return;
    }
    completeRoundOf(round);
}

}  // namespace game
