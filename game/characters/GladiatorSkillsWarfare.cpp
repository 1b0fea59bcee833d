// The warfare skills, the ranged special shots and the class strikes.

#include "game/characters/Gladiator.h"

#include "game/battle/BattleAI.h"
#include "game/battle/TauntRoutines.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"

#include <array>
#include <cmath>

namespace game {

namespace {

using kit::armourLeft;
using kit::inReach;
using kit::knockbackPower;

// Flips the drawing by negating the horizontal scale, which keeps its size: 1.2 becomes -1.2. Two
// calls cancel out and an odd number leaves the figure mirrored, so the spinning skills restore
// the saved scale afterwards.
void mirrorSkeleton(Gladiator& g) {
    if (engine::Skeleton* sk = g.skeleton()) {
        engine::Vec2 scale = sk->getScale();
        scale.x = -scale.x;
        sk->setScale(scale);
    }
}

// The aimed shots: the shot's sound and flourish on the shooter, the mood of the one it moves,
// the hit roll with the on-hit callback named.
void takeAim(Gladiator& g, std::string_view sound, int flourish, Gladiator* moved, std::string_view emotion,
             OnHit onHit) {
    // Everything here happens at once, without a wait. The callback is named right before the
    // roll, which is the order the roll depends on.
    kit::sound(sound);
    kit::fx(g, flourish, &g);
    kit::emotion(moved, emotion);
    g.nextFunctionAfterAttack = onHit;
    g.calculateAttackSuccess();
}

// The class strikes in three beats: the wind-up, 0.2 s later the flourish, 0.3 s later the blow
// with its hit roll; 0.3 s after the blow the ground shakes and the face settles.
struct ClassStrike {
    // The constants below fill these fields by position, so a new field or a changed order has to
    // be carried through all three of them.
    std::string_view leadSound;  // before the wind-up; empty: none
    std::string_view windUpEyes, windUpMouth;
    bool grunts;  // with the flourish
    int flourish;
    std::string_view blowEyes, blowMouth;
    std::array<std::string_view, 2> blowSounds;  // empty: none
    OnHit onHit;  // none: the standard hit
    bool frightens;  // the fear lands before the roll, whatever the blow does
};

// The only one of the three strikes that frightens and has a lead sound. Its empty callback leaves
// the blow to the standard hit.
constexpr ClassStrike HEART_PIERCE = {"ShadowStrike", Eyes::CAMERA, Mouth::CALM, false, FX::GALE, Eyes::RIGHT,
                                      Mouth::ANGRY, {"HonouredSalute", "Intimidate"}, {}, true};
// The only one of the three with a grunt and a callback of its own. Its second blow sound is empty
// and is skipped.
constexpr ClassStrike WARRIOR_STRIKE = {{}, Eyes::ANGRY, Mouth::FROWN, true, FX::WARRIOR_STRIKE, Eyes::ANGRY,
                                        Mouth::ANGRY, {"WarriorStrike", {}}, &onhit::doWarriorStriked, false};
constexpr ClassStrike HONOURED_SALUTE = {{}, Eyes::CAMERA, Mouth::CALM, false, FX::HONOURED_SALUTE, Eyes::RIGHT,
                                         Mouth::CALM, {"HonouredSalute", "Intimidate"}, {}, false};

// The strike is held by reference across the waits. That holds because the callers pass constants
// at namespace scope; a temporary would be gone after the first wait.
engine::Task<> classStrike(Gladiator& g, const ClassStrike& strike) {
    if (!g.currentSkill) co_return;
    if (!strike.leadSound.empty()) kit::sound(strike.leadSound);
    g.doFacialExpression(strike.windUpEyes, strike.windUpMouth);
    kit::anim(g, g.currentSkill->animUseName);
    co_await kit::wait(g, 0.2);
    if (strike.grunts) kit::vocal(&g, "Grunt", 0);
    kit::fx(g, strike.flourish, &g);
    co_await kit::wait(g, 0.3);
    g.doFacialExpression(strike.blowEyes, strike.blowMouth);
    for (std::string_view sound : strike.blowSounds) {
        if (!sound.empty()) kit::sound(sound);
    }
    // Without a callback the field is left untouched rather than cleared.
    if (strike.onHit) g.nextFunctionAfterAttack = strike.onHit;
    if (strike.frightens) routines::doIntimidate(g);
    g.calculateAttackSuccess();
    co_await kit::wait(g, 0.3);
    kit::shake(g, Shake::BIG);
    g.doFacialExpression();
}

}  // namespace

// The hit roll is made at the start, together with the forward movement, so the spin that follows
// is only for show: five flips 0.075 s apart, about 0.38 s in all.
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
        co_await kit::wait(*this, 0.075);
        mirrorSkeleton(*this);
    }
    // Five flips would leave the fighter mirrored, so the scale saved before the spin is put back.
    // The skeleton is fetched again because the earlier pointer may not outlive the waits.
    // checkTooCloseToEnemy runs once the storm is over.
    if (engine::Skeleton* s = skeleton()) s->setScale(scale);
    checkTooCloseToEnemy();
}

engine::Task<> Gladiator::doMightySmash() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("MightySmash");
    co_await kit::wait(*this, 0.2);
    doFacialExpression(Eyes::ANGRY, Mouth::ANGRY);
    kit::fx(*this, FX::MIGHTY_SMASH, myEnemyGladiator);
    // The roll falls 0.2 s in, with the effect on the enemy, and the ground shakes 0.2 s after it.
    // The shake comes whether or not the blow lands.
    calculateAttackSuccess();
    co_await kit::wait(*this, 0.2);
    kit::shake(*this, Shake::BIG);
    co_await kit::wait(*this, 0.3);
    doFacialExpression();
}

// Serves two skills: CHARGE runs on strength, and whatever else is routed here runs on agility
// with a shorter base distance and a tighter reach. Nothing is rolled until the run has had 0.4 s
// to bring the fighter closer.
engine::Task<> Gladiator::doCharge() {
    if (!currentSkill || !myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    const bool charge = currentSkill->ID == S::CHARGE;
    kit::sound("Jump");
    kit::vocal(this, "Grunt", 0);
    kit::anim(*this, currentSkill->animUseName);
    const GladiatorObject& g = *myGladiatorObject;
    // With 100 strength a charge covers 30 + 33 = 63; with 100 agility the other skill covers 20 +
    // 33 = 53. The rounded distance is also the third argument of beginMovement, so the two grow
    // together.
    const double d = charge ? 30 + 0.33 * g.totalStrength : 20 + 0.33 * g.totalAgility;
    beginMovement(false, Vector2D{d, 0}, static_cast<std::int64_t>(std::round(d)));
    co_await kit::wait(*this, 0.4);
    kit::sound("JumpLand");
    // Measured after the run, so it is the place reached that counts and not the starting
    // distance. The result is kept, because the rest of the method must follow the same decision
    // even if the fighters move again.
    const bool reached = inReach(*this, charge ? 1.5 : 1.2);
    if (reached) calculateAttackSuccess();
    co_await kit::wait(*this, 0.1);
    if (reached && charge) kit::fx(*this, FX::BLUE_FLASH, this);
    doFacialExpression();
    checkTooCloseToEnemy();
    co_await kit::wait(*this, 1.2);
    // A run that arrived has made its hit roll and leaves the round to that. One that fell short
    // rolled nothing, so it has to complete the round itself, or the round would have no end.
    if (reached) co_return;
    doFacialExpression(Eyes::DOWN, Mouth::SAD);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doPhalanx() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("Phalanx");
    kit::fx(*this, FX::PHALANX, this);
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    co_await kit::wait(*this, 1);
    routines::completeRoundOf(*this, round);
}

// Needs no currentSkill check because its animation names are fixed. The blow is rolled as the
// whirl begins, and the spin works as in doBarbarianStorm: save the scale, flip five times, put it
// back.
engine::Task<> Gladiator::doPsycheUp() {
    kit::anim(*this, "PsycheUp2");
    doFacialExpression(Eyes::LEFT, Mouth::CALM);
    co_await kit::wait(*this, 0.2);
    kit::anim(*this, "PsycheUp3");
    doFacialExpression(Eyes::BLINK, Mouth::OPEN);
    kit::fx(*this, FX::WHIRLWIND, this);
    kit::sound("PsycheUp3");
    engine::Skeleton* sk = skeleton();
    const engine::Vec2 scale = sk ? sk->getScale() : engine::Vec2{1, 1};
    beginMovement(false, Vector2D{8, 0}, 16);
    calculateAttackSuccess();
    for (int spin = 0; spin < 5; ++spin) {
        co_await kit::wait(*this, 0.075);
        mirrorSkeleton(*this);
    }
    if (engine::Skeleton* s = skeleton()) s->setScale(scale);
    co_await kit::wait(*this, 0.5);
    checkTooCloseToEnemy();
}

// Makes no change to the armour itself: the breaking waits in doSunderArmoured until the roll has
// hit.
void Gladiator::doSunderArmour() {
    if (!currentSkill) return;
    kit::emotion(myEnemyGladiator, Emo::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    nextFunctionAfterAttack = &onhit::doSunderArmoured;
    calculateAttackSuccess();
}

// Breaks pieces of the enemy's armour. Zero pieces means the number comes from diceRoll2, so a
// roll of 50 gives 1 + 50 / 33 = 2 in whole numbers. doEagleTaloned and doWarriorStriked pass a
// fixed number and skip the dice. An enemy bearing IMPERVIOUS loses nothing and shows no effect.
void Gladiator::doSunderArmoured(std::int64_t pieces) {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    // Rolls 1..32 break one piece, 33..65 two, 66..98 three, 99 and 100 four.
    const std::int64_t p = pieces == 0 ? 1 + diceRoll2 / 33 : pieces;
    if (kit::bears(enemy, SE::IMPERVIOUS)) return;
    kit::fx(*this, FX::SUNDER_ARMOUR, enemy);
    // Each call breaks one piece, but each is told the total, because the enemy reacts differently
    // to a single loss than to several.
    for (std::int64_t i = 0; i < p; ++i) enemy->doEnemySunderArmoured(p);
}

// Runs on the fighter that loses the armour. The piece is broken first, whatever the total. The
// picture, the sound and the grunt follow only when exactly one piece is lost, so with a total of
// 3 all three calls stop after the breaking.
void Gladiator::doEnemySunderArmoured(std::int64_t pieces) {
    if (!myGladiatorObject || !myGladiatorObject->myInventory) return;
    const std::string name = myGladiatorObject->myInventory->doSunderArmour();
    if (pieces != 1) return;
    kit::showBrokenPiece(*this, name);
    doEmotion(Emo::ANGRY);
    myGladiatorObject->playDamageArmourSound();
    kit::vocal(this, "Grunt", 0);
}

engine::Task<> Gladiator::doUltraSmash() {
    if (!currentSkill) co_return;
    doEmotion(Emo::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    kit::fx(*this, FX::ULTRA_SMASH, this);
    // The wait brings the shake and the roll together at 0.41 s, the shake just before the roll
    // and independent of its result.
    co_await kit::wait(*this, 0.41);
    kit::shake(*this, Shake::HUGE);
    calculateAttackSuccess();
}

// The counterpart of doLittleFatKidded: it clears the opposite size effect, applies its own and
// only then rescales. Doing it in another order would size the fighter by the wrong set of
// effects.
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
    co_await kit::wait(*this, 1.5);
    doFacialExpression();
    // Half of the maximum essence is added at the end, just before the round is completed. This
    // changes the value directly, where the spells go through doChangeEssence.
    myGladiatorObject->changeEssenceValue(myGladiatorObject->maxEssence / 2);
    routines::completeRoundOf(*this, round);
}

// Not a coroutine itself: it hands on the task of kit::summonStrike, so without a skill it has to
// return an empty task instead of using co_return.
engine::Task<> Gladiator::doCommand() {
    if (!currentSkill) return {};
    return kit::summonStrike(*this, currentSkill->animUseName, "Command", FX::COMMAND, &onhit::doCommanded);
}

void Gladiator::doCommanded() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    // The spot beside the caster is worked out before the enemy is touched. Only x changes; the
    // enemy keeps its own height.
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
    co_await kit::wait(*this, 1);
    doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    routines::completeRoundOf(*this, round);
}

// Makes no hit roll: being in reach is enough for the shove to succeed. Reach is tested once, at
// the start, and both branches join again for the last 1.1 s and the end of the round.
engine::Task<> Gladiator::doShove() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(*this, currentSkill->animUseName);
    kit::vocal(this, "Grunt", 0);
    if (inReach(*this)) {
        co_await kit::wait(*this, 0.2);
        // Fetched after the wait rather than before it, since the enemy may be gone by then. The
        // miss branch does the same.
        if (Gladiator* enemy = myEnemyGladiator) {
            kit::cameraOn(*this, enemy);
            kit::sound("Shove");
            enemy->doKnockback(6 + knockbackPower(*this));
            kit::anim(*enemy, "Shoved");
        }
        kit::sound("Whoosh");
        co_await kit::wait(*this, 0.5);
        doFacialExpression(Eyes::LEFT, Mouth::CALM);
    } else {
        co_await kit::wait(*this, 0.4);
        kit::sound("Whoosh");
        co_await kit::wait(*this, 0.2);
        if (Gladiator* enemy = myEnemyGladiator) {
            enemy->doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await kit::wait(*this, 1.1);
    routines::completeRoundOf(*this, round);
}

// Like doShove this depends on reach alone, without a roll. On success the two change places;
// otherwise the enemy mocks the attempt.
engine::Task<> Gladiator::doGrapple() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    // Copied as a string because the enemy plays the same animation after a wait, when
    // currentSkill may have changed.
    const std::string animName = currentSkill->animUseName;
    kit::anim(*this, animName);
    kit::vocal(this, "Grunt", 0);
    Gladiator* enemy = myEnemyGladiator;
    if (inReach(*this) && enemy) {
        // Marks both fighters as being moved by the skill. The marks are cleared together further
        // down, on the path of both branches, so a new early return between the two places would
        // leave them set.
        forcedMovement = true;
        enemy->forcedMovement = true;
        co_await kit::wait(*this, 0.1);
        if ((enemy = myEnemyGladiator)) {
            kit::vocal(enemy, "Grunt", 0);
            kit::anim(*enemy, animName);
            // Both places are read before either fighter moves, otherwise the second move would
            // use the first one's result. With the caster at 100 and the enemy at 110 the offset
            // is 6: the caster goes to 116 and the enemy to 94. From the other side the offset is
            // -6 and the picture is mirrored. Both end at the caster's height.
            const double ownX = getPosition().x;
            const double enemyX = enemy->getPosition().x;
            const double y = getPosition().y;
            const double offset = ownX > enemyX ? -6 : 6;
            // The two swap sides.
            setGladiatorPosition(Vector2D{enemyX + offset, y}, true, 0.5);
            enemy->setGladiatorPosition(Vector2D{ownX - offset, y}, true, 0.5);
        }
    } else {
        co_await kit::wait(*this, 0.4);
        kit::sound("Whoosh");
        co_await kit::wait(*this, 0.2);
        if ((enemy = myEnemyGladiator)) {
            enemy->doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await kit::wait(*this, 0.35);
    // After the swap each would look away from the other, so they are turned to face each other
    // before the marks are lifted.
    if (ArenaServices* screen = kit::screenOf(*this); screen && screen->battleAI) {
        screen->battleAI->gladiatorsFaceEachOther();
    }
    forcedMovement = false;
    if (myEnemyGladiator) myEnemyGladiator->forcedMovement = false;
    co_await kit::wait(*this, 1);
    routines::completeRoundOf(*this, round);
}

void Gladiator::doHamstring() {
    kit::sound("SabotageTrap");
    kit::emotion(myEnemyGladiator, Emo::ANGRY);
    nextFunctionAfterAttack = &onhit::doHamStringed;
    calculateAttackSuccess();
}

// The callback carries the damage too: the slowing and the dust come first and hurtEnemy closes
// the hit. The other shots' callbacks end the same way.
void Gladiator::doHamStringed() {
    Gladiator* enemy = myEnemyGladiator;
    kit::addByKind(enemy, SE::SLOWED, true, 2, 1);
    kit::fx(*this, FX::DUST_BLAST, enemy);
    kit::hurtEnemy(*this);
}

// The aimed shots differ in whose mood changes: here and in doSuppressiveFire the shooter grows
// calm, while doDazingShot and doEagleTalon scare the enemy before the roll is known.
void Gladiator::doTrueShot() { takeAim(*this, "SpikeTrap", FX::KNIGHTLY_RESOLVE, this, Emo::CALM, &onhit::doTrueShotted); }

void Gladiator::doTrueShotted() {
    kit::skillEffectOn(*this, myEnemyGladiator);
    kit::hurtEnemy(*this);
}

void Gladiator::doSuppressiveFire() {
    takeAim(*this, "DisarmTrap", FX::GREAT_AURA, this, Emo::CALM, &onhit::doSuppressiveFired);
}

// Like doTrueShotted it applies the effect that belongs to the skill, whereas doDazingShotted and
// doHamStringed name a fixed status.
void Gladiator::doSuppressiveFired() {
    Gladiator* enemy = myEnemyGladiator;
    kit::skillEffectOn(*this, enemy);
    kit::fx(*this, FX::HIT_SPARKS, enemy);
    kit::hurtEnemy(*this);
}

void Gladiator::doDazingShot() {
    takeAim(*this, "IronWill", FX::FLEET_FOOT, myEnemyGladiator, Emo::SCARED, &onhit::doDazingShotted);
}

void Gladiator::doDazingShotted() {
    Gladiator* enemy = myEnemyGladiator;
    kit::sound("SpikesUp");
    kit::addByKind(enemy, SE::STUNNED, true, 2, 1);
    kit::fx(*this, FX::STUNNED_DOTS, enemy);
    kit::hurtEnemy(*this);
}

void Gladiator::doEagleTalon() {
    takeAim(*this, "Eagle", FX::WARRIOR_STRIKE, myEnemyGladiator, Emo::SCARED, &onhit::doEagleTaloned);
}

void Gladiator::doEagleTaloned() {
    // Two pieces are broken without a dice roll, and only if any armour is left. The damage
    // follows in either case, even when IMPERVIOUS has kept the armour whole.
    if (armourLeft(myEnemyGladiator) > 0) doSunderArmoured(2);
    kit::hurtEnemy(*this);
}

engine::Task<> Gladiator::doHeartPierce() { return classStrike(*this, HEART_PIERCE); }

engine::Task<> Gladiator::doKnightlyResolve() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    doTranquilityEffect();
    // The length of the wait comes from tDelay, not from a number here. The skill's effect is
    // applied only after it, so the resolve takes hold at the end of the tranquility effect.
    co_await kit::wait(*this, tDelay);
    kit::skillEffectOn(*this, this);
    doFacialExpression(Eyes::UP, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doWarriorStrike() { return classStrike(*this, WARRIOR_STRIKE); }

void Gladiator::doWarriorStriked() {
    // A single piece is the one total for which doEnemySunderArmoured shows the broken piece and
    // lets the enemy react.
    if (armourLeft(myEnemyGladiator) > 0) doSunderArmoured(1);
    kit::hurtEnemy(*this);
}

// The roll is made before the fighter is moved, so it is judged from the place where the skill
// began. The jump and the movement after it follow 0.2 s later, whatever the roll gave.
engine::Task<> Gladiator::doShadowStrike() {
    if (!currentSkill || !myGladiatorObject) co_return;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("ShadowStrike");
    calculateAttackSuccess();
    kit::fx(*this, FX::SHADOW_STRIKE, this);
    co_await kit::wait(*this, 0.2);
    const Gladiator* enemy = myEnemyGladiator;
    const bool enemyFacesLeft = enemy && enemy->myGladiatorObject && enemy->myGladiatorObject->facingLeft();
    // The jump goes the way the enemy faces, by closeRange from the fighter's own place. If the
    // enemy or its object is gone, the fighter moves to the right.
    const double x = getPosition().x + (enemyFacesLeft ? -ArenaServices::closeRange : ArenaServices::closeRange);
    setGladiatorPosition(Vector2D{x, getPosition().y}, false);
    // The distance is negative, unlike in the charging skills, and grows with agility: 100 agility
    // gives -(30 + 10) = -40.
    beginMovement(false, Vector2D{-(30 + 0.1 * myGladiatorObject->totalAgility), 0}, 12);
}

engine::Task<> Gladiator::doHonouredSalute() { return classStrike(*this, HONOURED_SALUTE); }

// Pushes the enemy back from any distance: there is neither a reach test, as in doShove, nor a hit
// roll, so the method always completes its own round.
engine::Task<> Gladiator::doThisIsZezarir() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::CAMERA, Mouth::ANGRY);
    kit::anim(*this, currentSkill->animUseName);
    kit::vocal(this, "Taunt", 0);
    co_await kit::wait(*this, 0.15);
    kit::shake(*this, Shake::SMALL);
    kit::fx(*this, FX::WARRIOR_STRIKE, this);
    kit::sound("ThisIsZezarir");
    doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    if (Gladiator* enemy = myEnemyGladiator) {
        // A slightly weaker push than doShove gives, with a base of 4 instead of 6 on top of the
        // same knockbackPower.
        enemy->doKnockback(4 + knockbackPower(*this));
        kit::cameraOn(*this, enemy);
        kit::anim(*enemy, "Shoved");
    }
    kit::sound("Whoosh");
    doFacialExpression(Eyes::CAMERA, Mouth::CALM);
    co_await kit::wait(*this, 1.1);
    // At the chasm's edge its own rules decide the fall; no stun then.
    const bool byChasm = myEnemyGladiator && myEnemyGladiator->checkNextToChasm(false);
    co_await kit::wait(*this, 0.5);
    // The edge was tested 1.1 s after the push, so it is the place the enemy was driven to that
    // counts. Away from the edge the skill's effect is applied and the round lasts 0.6 s longer.
    if (!byChasm) {
        kit::skillEffectOn(*this, myEnemyGladiator);
        co_await kit::wait(*this, 0.6);
    }
    routines::completeRoundOf(*this, round);
}

}  // namespace game
