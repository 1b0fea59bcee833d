// The warfare skills, the ranged special shots and the class strikes.

#include "game/battle/WarfareRoutines.h"
#include "game/battle/AttackFlow.h"
#include "game/battle/Healing.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/BattleAI.h"
#include "game/battle/TauntRoutines.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"

#include <array>
#include <cmath>

namespace game::routines {

namespace {

using kit::armourLeft;
using kit::inReach;
using kit::knockbackPower;

// Flips the figure by negating its horizontal scale. Two flips cancel out and an odd number leaves
// it mirrored, so callers that spin keep the starting scale and put it back.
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
    kit::sound(sound);
    kit::fx(g, flourish, &g);
    kit::emotion(moved, emotion);
    // Named before the roll, so the shot's own effect is in place when the roll is resolved.
    g.nextFunctionAfterAttack = onHit;
    calculateAttackSuccess(g);
}

// The class strikes in three beats: the wind-up, 0.2 s later the flourish, 0.3 s later the blow
// with its hit roll; 0.3 s after the blow the ground shakes and the face settles.
struct ClassStrike {
    std::string_view leadSound;  // before the wind-up; empty: none
    std::string_view windUpEyes, windUpMouth;
    bool grunts;  // with the flourish
    int flourish;
    std::string_view blowEyes, blowMouth;
    std::array<std::string_view, 2> blowSounds;  // empty: none
    OnHit onHit;  // none: the standard hit
    bool frightens;  // the fear lands before the roll, whatever the blow does
};

// The one strike that frightens, and the one with a sound before the wind-up. With no callback of
// its own, a hit deals the standard damage.
constexpr ClassStrike HEART_PIERCE = {"ShadowStrike", Eyes::CAMERA, Mouth::CALM, false, FX::GALE, Eyes::RIGHT,
                                      Mouth::ANGRY, {"HonouredSalute", "Intimidate"}, {}, true};
// The one strike that grunts and the one with a callback, which breaks armour before it hurts. The
// second sound slot is empty and is skipped.
constexpr ClassStrike WARRIOR_STRIKE = {{}, Eyes::ANGRY, Mouth::FROWN, true, FX::WARRIOR_STRIKE, Eyes::ANGRY,
                                        Mouth::ANGRY, {"WarriorStrike", {}}, &doWarriorStriked, false};
// Shares both blow sounds with the heart pierce, but neither frightens nor names a callback.
constexpr ClassStrike HONOURED_SALUTE = {{}, Eyes::CAMERA, Mouth::CALM, false, FX::HONOURED_SALUTE, Eyes::RIGHT,
                                         Mouth::CALM, {"HonouredSalute", "Intimidate"}, {}, false};

// The strike is held by reference across the waits, so it must outlive the task. The constants
// above do; a temporary passed here would be gone by the time the flourish is read.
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
    // Written only when the strike brings a callback; otherwise the field is left untouched.
    if (strike.onHit) g.nextFunctionAfterAttack = strike.onHit;
    // Called directly as a plain function and not as an on-hit callback, so the current skill's
    // effect is applied even if the roll that follows misses.
    if (strike.frightens) doIntimidate(g);
    calculateAttackSuccess(g);
    co_await kit::wait(g, 0.3);
    kit::shake(g, Shake::BIG);
    g.doFacialExpression();
}

}  // namespace

// The lunge and the hit roll start together, and the spinning is show on top of them. The round is
// not completed here; that is left to the attack the roll starts.
engine::Task<> doBarbarianStorm(Gladiator& g) {
    if (!g.currentSkill) co_return;
    kit::vocal(&g, "Taunt", 0);
    kit::anim(g, g.currentSkill->animUseName);
    engine::Skeleton* sk = g.skeleton();
    // Kept from before the first flip; a fighter without a skeleton gets a placeholder that is not
    // used.
    const engine::Vec2 scale = sk ? sk->getScale() : engine::Vec2{1, 1};
    g.beginMovement(false, Vector2D{18, 0}, 24);
    calculateAttackSuccess(g);
    g.doFacialExpression();
    kit::fx(g, FX::BLUE_SWIPES, &g);
    // Five flips 0.075 s apart, 0.375 s in all. Being odd in number, they end with the figure
    // mirrored.
    for (int spin = 0; spin < 5; ++spin) {
        co_await kit::wait(g, 0.075);
        mirrorSkeleton(g);
    }
    // The skeleton is asked for again because the pointer from before the waits may no longer be
    // the current one. Without this step the fighter would stay turned the wrong way.
    if (engine::Skeleton* s = g.skeleton()) s->setScale(scale);
    g.checkTooCloseToEnemy();
}

// The roll falls 0.2 s into the animation together with the effect on the opponent, and the ground
// shakes 0.2 s after that. The attack started by the roll ends the round.
engine::Task<> doMightySmash(Gladiator& g) {
    if (!g.currentSkill) co_return;
    g.doFacialExpression(Eyes::ANGRY, Mouth::OPEN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("MightySmash");
    co_await kit::wait(g, 0.2);
    g.doFacialExpression(Eyes::ANGRY, Mouth::ANGRY);
    kit::fx(g, FX::MIGHTY_SMASH, g.myEnemyGladiator);
    calculateAttackSuccess(g);
    co_await kit::wait(g, 0.2);
    kit::shake(g, Shake::BIG);
    co_await kit::wait(g, 0.3);
    g.doFacialExpression();
}

// Two skills share this jump: CHARGE scales with strength and has the longer reach, any other ID
// scales with agility. Whether the landing is within reach decides both if there is a roll and who
// completes the round.
engine::Task<> doCharge(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    const bool charge = g.currentSkill->ID == S::CHARGE;
    kit::sound("Jump");
    kit::vocal(&g, "Grunt", 0);
    kit::anim(g, g.currentSkill->animUseName);
    const GladiatorObject& record = *g.myGladiatorObject;
    // A charge with totalStrength 100 gives 30 + 33 = 63. A leap with totalAgility 60 gives 20 +
    // 19.8 = 39.8, and the rounded last argument of the movement is then 40.
    const double d = charge ? 30 + 0.33 * record.totalStrength : 20 + 0.33 * record.totalAgility;
    g.beginMovement(false, Vector2D{d, 0}, static_cast<std::int64_t>(std::round(d)));
    co_await kit::wait(g, 0.4);
    kit::sound("JumpLand");
    // Measured once, 0.4 s after take-off, and remembered. Asking again after the later waits
    // could give another answer and leave the round completed twice or not at all.
    const bool reached = inReach(g, charge ? 1.5 : 1.2);
    if (reached) calculateAttackSuccess(g);
    co_await kit::wait(g, 0.1);
    if (reached && charge) kit::fx(g, FX::BLUE_FLASH, &g);
    g.doFacialExpression();
    g.checkTooCloseToEnemy();
    co_await kit::wait(g, 1.2);
    // After a landing within reach the attack ends the round. A jump that fell short made no roll,
    // so the routine has to complete the round itself.
    if (reached) co_return;
    g.doFacialExpression(Eyes::DOWN, Mouth::SAD);
    completeRoundOf(g, round);
}

// A stance without a hit roll, so nothing else would end the round: it is completed here after one
// second. The routine itself shows the stance and applies no status effect.
engine::Task<> doPhalanx(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("Phalanx");
    kit::fx(g, FX::PHALANX, &g);
    g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
}

// Uses fixed animation names and reads nothing from the current skill, hence no check for one. The
// spin works as in the barbarian storm: five flips, then the saved scale is restored.
engine::Task<> doPsycheUp(Gladiator& g) {
    kit::anim(g, "PsycheUp2");
    g.doFacialExpression(Eyes::LEFT, Mouth::CALM);
    co_await kit::wait(g, 0.2);
    kit::anim(g, "PsycheUp3");
    g.doFacialExpression(Eyes::BLINK, Mouth::OPEN);
    kit::fx(g, FX::WHIRLWIND, &g);
    kit::sound("PsycheUp3");
    engine::Skeleton* sk = g.skeleton();
    const engine::Vec2 scale = sk ? sk->getScale() : engine::Vec2{1, 1};
    g.beginMovement(false, Vector2D{8, 0}, 16);
    calculateAttackSuccess(g);
    for (int spin = 0; spin < 5; ++spin) {
        co_await kit::wait(g, 0.075);
        mirrorSkeleton(g);
    }
    if (engine::Skeleton* s = g.skeleton()) s->setScale(scale);
    co_await kit::wait(g, 0.5);
    g.checkTooCloseToEnemy();
}

// The pieces are not broken here but in the callback, so a miss costs the opponent no armour.
void doSunderArmour(Gladiator& g) {
    if (!g.currentSkill) return;
    kit::emotion(g.myEnemyGladiator, Emo::ANGRY);
    kit::anim(g, g.currentSkill->animUseName);
    g.nextFunctionAfterAttack = &doSunderArmoured;
    calculateAttackSuccess(g);
}

// This one-argument form fits OnHit, so it can be stored as a callback. The 0 it passes on leaves
// the number of pieces to the dice.
void doSunderArmoured(Gladiator& g) { doSunderArmoured(g, 0); }

void doSunderArmoured(Gladiator& g, std::int64_t pieces) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    // Rolls 1..32 break one piece, 33..65 two, 66..98 three, 99 and 100 four.
    const std::int64_t p = pieces == 0 ? 1 + g.diceRoll2 / 33 : pieces;
    // An impervious opponent loses no piece and shows no effect, whatever number was asked for.
    if (kit::bears(enemy, SE::IMPERVIOUS)) return;
    kit::fx(g, FX::SUNDER_ARMOUR, enemy);
    // Each call gets the total p and not its own index, so the callee can tell a single break from
    // one of several.
    for (std::int64_t i = 0; i < p; ++i) doEnemySunderArmoured(*enemy, p);
}

// Here g is the fighter losing the armour, not the attacker. A fighter without a record or
// inventory has nothing to break.
void doEnemySunderArmoured(Gladiator& g, std::int64_t pieces) {
    if (!g.myGladiatorObject || !g.myGladiatorObject->myInventory) return;
    const std::string name = g.myGladiatorObject->myInventory->doSunderArmour();
    // The piece is already broken at this point. Only the name, the mood and the noises are left
    // out for a multiple break, so three pieces do not set off three grunts at once.
    if (pieces != 1) return;
    kit::showBrokenPiece(g, name);
    g.doEmotion(Emo::ANGRY);
    g.myGladiatorObject->playDamageArmourSound();
    kit::vocal(&g, "Grunt", 0);
}

// The shake and the roll come together at 0.41 s, and the task ends there; the rest of the round
// belongs to the attack.
engine::Task<> doUltraSmash(Gladiator& g) {
    if (!g.currentSkill) co_return;
    g.doEmotion(Emo::ANGRY);
    kit::anim(g, g.currentSkill->animUseName);
    kit::fx(g, FX::ULTRA_SMASH, &g);
    co_await kit::wait(g, 0.41);
    kit::shake(g, Shake::HUGE);
    calculateAttackSuccess(g);
}

// The skill works on the fighter itself, without a roll, so the routine completes the round after
// its 1.5 s show.
engine::Task<> doColossus(Gladiator& g) {
    if (!g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    // The little-fat-kid effect is removed before the new one is applied, and the figure is
    // rescaled only after both, so the scaling runs with the final set of effects.
    if (StatusEffectSystem* effects = kit::effectsOf(&g)) effects->clearStatusEffect(SE::LITTLE_FAT_KID);
    kit::vocal(&g, "Taunt", 0);
    kit::sound("Colossus");
    kit::anim(g, "AnimSpiritGood");
    kit::fx(g, FX::COLOSSUS, &g);
    kit::skillEffectOn(g, &g);
    g.doEmotion(Emo::HAPPY);
    g.scaleGladiator();
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
    // Half of maxEssence is handed over only after the show, just before the round completes.
    g.myGladiatorObject->changeEssenceValue(g.myGladiatorObject->maxEssence / 2);
    completeRoundOf(g, round);
}

// Not a coroutine itself: it passes on the task that summonStrike makes, which is why it leaves
// with an empty task where the others use co_return.
engine::Task<> doCommand(Gladiator& g) {
    if (!g.currentSkill) return {};
    return kit::summonStrike(g, g.currentSkill->animUseName, "Command", FX::COMMAND, &doCommanded);
}

// Fetches the opponent to a spot close beside the fighter and slows it. Only x changes, the
// opponent keeps its own y, and no damage is dealt here.
void doCommanded(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    const double x = kit::closeSpotBeside(g, *enemy);
    kit::anim(*enemy, "Shoved");
    enemy->setGladiatorPosition(Vector2D{x, enemy->getPosition().y}, true, 0.5);
    kit::addByKind(enemy, SE::SLOWED, true, 2, 1);
    kit::vocal(enemy, "Grunt", 0);
}

// Makes no roll and completes the round after one second. The block itself is not applied here,
// only shown.
engine::Task<> doShieldBlock(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("EquipMelee");
    co_await kit::wait(g, 1);
    g.doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    completeRoundOf(g, round);
}

// Reach alone decides; there is no hit roll and no damage here. Both branches join again for the
// last 1.1 s, so a shove takes about 1.8 s and a miss about 1.7 s before the round completes.
engine::Task<> doShove(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::vocal(&g, "Grunt", 0);
    if (inReach(g)) {
        co_await kit::wait(g, 0.2);
        // Read after the wait and checked, since the opponent may have changed or gone in the
        // meantime. The miss branch does the same.
        if (Gladiator* enemy = g.myEnemyGladiator) {
            kit::cameraOn(g, enemy);
            kit::sound("Shove");
            enemy->doKnockback(6 + knockbackPower(g));
            kit::anim(*enemy, "Shoved");
        }
        kit::sound("Whoosh");
        co_await kit::wait(g, 0.5);
        g.doFacialExpression(Eyes::LEFT, Mouth::CALM);
    } else {
        co_await kit::wait(g, 0.4);
        kit::sound("Whoosh");
        co_await kit::wait(g, 0.2);
        if (Gladiator* enemy = g.myEnemyGladiator) {
            enemy->doFacialExpression(Eyes::FUNNY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await kit::wait(g, 1.1);
    completeRoundOf(g, round);
}

// In reach, the two fighters trade places without a hit roll; out of reach the opponent laughs.
// Either way they are turned to face each other and the round is completed here.
engine::Task<> doGrapple(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    // A copy, because the opponent plays the same animation after a wait, when currentSkill may
    // already be another or null.
    const std::string animName = g.currentSkill->animUseName;
    kit::anim(g, animName);
    kit::vocal(&g, "Grunt", 0);
    Gladiator* enemy = g.myEnemyGladiator;
    if (inReach(g) && enemy) {
        // Both fighters are flagged for the time of the swap. Every path runs on to the lines
        // below that clear the flags, so a return added in between would leave them set.
        g.forcedMovement = true;
        enemy->forcedMovement = true;
        co_await kit::wait(g, 0.1);
        if ((enemy = g.myEnemyGladiator)) {
            kit::vocal(enemy, "Grunt", 0);
            kit::anim(*enemy, animName);
            // Both places are read before either fighter moves; otherwise the second would be sent
            // to where the first has just gone.
            const double ownX = g.getPosition().x;
            const double enemyX = enemy->getPosition().x;
            const double y = g.getPosition().y;
            // Each lands 6 units beyond the other's old place. From 100 and 140 the offset is 6:
            // the fighter goes to 146 and the opponent to 94. With the sides reversed the offset
            // is -6 and the result is the mirror image.
            const double offset = ownX > enemyX ? -6 : 6;
            // The two swap sides.
            g.setGladiatorPosition(Vector2D{enemyX + offset, y}, true, 0.5);
            enemy->setGladiatorPosition(Vector2D{ownX - offset, y}, true, 0.5);
        }
    } else {
        co_await kit::wait(g, 0.4);
        kit::sound("Whoosh");
        co_await kit::wait(g, 0.2);
        if ((enemy = g.myEnemyGladiator)) {
            enemy->doFacialExpression(Eyes::ANGRY, Mouth::LAUGH);
            kit::vocal(enemy, "Laugh", 0);
        }
    }
    co_await kit::wait(g, 0.35);
    if (ArenaServices* screen = kit::screenOf(g); screen && screen->battleAI) {
        // After the swap each would be looking away from the other, so the facing is set anew.
        // Without a screen or a battle AI this is skipped.
        screen->battleAI->gladiatorsFaceEachOther();
    }
    g.forcedMovement = false;
    if (g.myEnemyGladiator) g.myEnemyGladiator->forcedMovement = false;
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
}

void doHamstring(Gladiator& g) {
    kit::sound("SabotageTrap");
    kit::emotion(g.myEnemyGladiator, Emo::ANGRY);
    g.nextFunctionAfterAttack = &doHamStringed;
    calculateAttackSuccess(g);
}

// Slows the opponent and then deals the damage itself, since the callback stands in for the
// standard hit.
void doHamStringed(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    kit::addByKind(enemy, SE::SLOWED, true, 2, 1);
    kit::fx(g, FX::DUST_BLAST, enemy);
    kit::hurtEnemy(g);
}

// The shooter is passed as the one moved, so it turns calm. The dazing shot and the eagle talon
// pass the opponent, who is scared before the roll is made.
void doTrueShot(Gladiator& g) { takeAim(g, "SpikeTrap", FX::KNIGHTLY_RESOLVE, &g, Emo::CALM, &doTrueShotted); }

void doTrueShotted(Gladiator& g) {
    kit::skillEffectOn(g, g.myEnemyGladiator);
    kit::hurtEnemy(g);
}

void doSuppressiveFire(Gladiator& g) {
    takeAim(g, "DisarmTrap", FX::GREAT_AURA, &g, Emo::CALM, &doSuppressiveFired);
}

// Differs from the true shot only in the sparks; the status effect comes from the current skill in
// both.
void doSuppressiveFired(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    kit::skillEffectOn(g, enemy);
    kit::fx(g, FX::HIT_SPARKS, enemy);
    kit::hurtEnemy(g);
}

void doDazingShot(Gladiator& g) {
    takeAim(g, "IronWill", FX::FLEET_FOOT, g.myEnemyGladiator, Emo::SCARED, &doDazingShotted);
}

// The stun is fixed here and does not come from the current skill, so it stays the same whichever
// skill named this callback.
void doDazingShotted(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    kit::sound("SpikesUp");
    kit::addByKind(enemy, SE::STUNNED, true, 2, 1);
    kit::fx(g, FX::STUNNED_DOTS, enemy);
    kit::hurtEnemy(g);
}

void doEagleTalon(Gladiator& g) {
    takeAim(g, "Eagle", FX::WARRIOR_STRIKE, g.myEnemyGladiator, Emo::SCARED, &doEagleTaloned);
}

void doEagleTaloned(Gladiator& g) {
    // Two pieces whatever the dice say, and only if any armour is left. As the count is not 1, the
    // breaks go by without the broken piece being shown.
    if (armourLeft(g.myEnemyGladiator) > 0) doSunderArmoured(g, 2);
    kit::hurtEnemy(g);
}

engine::Task<> doHeartPierce(Gladiator& g) { return classStrike(g, HEART_PIERCE); }

// Works on the fighter itself without a roll. The pause takes tDelay, read after the tranquility
// effect has been started, and only then does the skill's own effect land.
engine::Task<> doKnightlyResolve(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    doTranquilityEffect(g);
    co_await kit::wait(g, g.tDelay);
    kit::skillEffectOn(g, &g);
    g.doFacialExpression(Eyes::UP, Mouth::CALM);
    completeRoundOf(g, round);
}

engine::Task<> doWarriorStrike(Gladiator& g) { return classStrike(g, WARRIOR_STRIKE); }

void doWarriorStriked(Gladiator& g) {
    // A single piece, so unlike the eagle talon's two this break is shown with its name, mood and
    // sound. Armour goes first, then the damage is dealt.
    if (armourLeft(g.myEnemyGladiator) > 0) doSunderArmoured(g, 1);
    kit::hurtEnemy(g);
}

// The roll is made at once; the jump to the other place and the slide away follow 0.2 s later
// whatever came of it. The record is checked at the start because the slide's length needs its
// agility.
engine::Task<> doShadowStrike(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("ShadowStrike");
    calculateAttackSuccess(g);
    kit::fx(g, FX::SHADOW_STRIKE, &g);
    co_await kit::wait(g, 0.2);
    const Gladiator* enemy = g.myEnemyGladiator;
    // A missing opponent, or one without a record, counts as not facing left, so the fighter then
    // moves towards higher x.
    const bool enemyFacesLeft = enemy && enemy->myGladiatorObject && enemy->myGladiatorObject->facingLeft();
    const double x = g.getPosition().x + (enemyFacesLeft ? -ArenaServices::closeRange : ArenaServices::closeRange);
    g.setGladiatorPosition(Vector2D{x, g.getPosition().y}, false);
    // With a totalAgility of 40 the slide is -(30 + 4) = -34.
    g.beginMovement(false, Vector2D{-(30 + 0.1 * g.myGladiatorObject->totalAgility), 0}, 12);
}

engine::Task<> doHonouredSalute(Gladiator& g) { return classStrike(g, HONOURED_SALUTE); }

// The opponent is thrown back without a hit roll, so the routine completes the round itself: about
// 1.75 s after the start beside a chasm, and 2.35 s when the skill's effect is applied.
engine::Task<> doThisIsZezarir(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::CAMERA, Mouth::ANGRY);
    kit::anim(g, g.currentSkill->animUseName);
    kit::vocal(&g, "Taunt", 0);
    co_await kit::wait(g, 0.15);
    kit::shake(g, Shake::SMALL);
    kit::fx(g, FX::WARRIOR_STRIKE, &g);
    kit::sound("ThisIsZezarir");
    g.doFacialExpression(Eyes::RIGHT, Mouth::ANGRY);
    if (Gladiator* enemy = g.myEnemyGladiator) {
        enemy->doKnockback(4 + knockbackPower(g));
        kit::cameraOn(g, enemy);
        kit::anim(*enemy, "Shoved");
    }
    kit::sound("Whoosh");
    g.doFacialExpression(Eyes::CAMERA, Mouth::CALM);
    co_await kit::wait(g, 1.1);
    // At the chasm's edge its own rules decide the fall; no stun then.
    const bool byChasm = g.myEnemyGladiator && g.myEnemyGladiator->checkNextToChasm(false);
    co_await kit::wait(g, 0.5);
    if (!byChasm) {
        kit::skillEffectOn(g, g.myEnemyGladiator);
        co_await kit::wait(g, 0.6);
    }
    completeRoundOf(g, round);
}

}  // namespace game::routines
