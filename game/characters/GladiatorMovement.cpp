// Walking, jumping, knockbacks and placements along the arena floor, on the fixed 60 Hz step,
// and the standing pose that fits the fighter's state.

#include "game/battle/BattleEnd.h"
#include "game/battle/RestAndItems.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"

#include "engine/core/Tween.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/JumpDirection.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using E = ExpressionTypes;
using Shake = TomeOfKnowledge::shakeSizes;

// At 60 steps a second this is about 0.63 seconds of walking.
constexpr std::int64_t WALK_STEPS = 38;
// Steps are counted down only while the vertical speed is zero, so a jump normally ends by landing
// and not by using up this number.
constexpr std::int64_t JUMP_STEPS = 1000;
constexpr double AIRBORNE_MARGIN = 10;
constexpr double BOUNCE_SPEED = 3;
constexpr double LANDING_GAP = 80;  // beyond close range

bool carries(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

// The rig holds its scale in single precision, so a record's 1.8 reads back as 1.7999999:
// the sizes are compared with that much room.
bool atLeastScale(const Gladiator& g, double size) {
    const auto* sk = g.skeleton();
    // The absolute value makes a negative x scale count by its size; without a skeleton the
    // fighter counts as normal size.
    const double scale = sk ? std::abs(static_cast<double>(sk->getScale().x)) : 1.0;
    return scale >= size - 1e-6;
}

InventorySystem* inventoryOf(const Gladiator& g) {
    return g.myGladiatorObject ? g.myGladiatorObject->myInventory.get() : nullptr;
}

}  // namespace

// The frame time is ignored: velocity is in units per fixed step, so 5 means 300 units a second.
void Gladiator::physicsProcess(double /*delta*/) {
    if (velocity.x != 0 || velocity.y != 0) moveGladiator(velocity);
}

// Callers give the speed as if the enemy stood to the right, with positive x meaning towards the
// enemy. The last line mirrors it when this fighter is on the enemy's right.
void Gladiator::beginMovement(bool forced, Vector2D vel, std::int64_t mLeft, bool _endTurnAfterMove) {
    endTurnAfterMove = _endTurnAfterMove;
    forcedMovement = forced;
    movementLeft = mLeft;
    velocity = vel;
    if (carries(*this, SE::FROZEN)) {
        // Frozen limbs barely twitch: one step at a hundredth of the speed.
        velocity = Vector2D{vel.x * 0.01, vel.y * 0.01};
        movementLeft = 1;
    }
    // A level walk or knockback has no vertical speed and so leaves the flag alone.
    if (velocity.y != 0) jumpingUp = true;
    isMoving = true;
    if (myEnemyGladiator && getPosition().x > myEnemyGladiator->getPosition().x) velocity.x = -velocity.x;
}

// Only starts the walk; the steps run in moveGladiator, and endMovement ends the turn because the
// last argument below is true.
engine::Task<> Gladiator::doWalk(bool forwards) {
    if (!myGladiatorObject) co_return;
    GladiatorObject& g = *myGladiatorObject;
    const InventorySystem* inv = inventoryOf(*this);
    const bool twoHanded = inv && inv->hasTwoHandedWeaponEquipped() && !inv->hasSonicWeaponEquipped();
    const std::string anim = twoHanded ? "WalkForwardTwoHandedWeapon" : "WalkForward";
    if (forwards) {
        playAnim(anim, 0.5, 1, false, true);
    } else {
        doFacialExpression(E::eyes::LEFT, E::mouth::CALM);
        // playAnim turns the speed round for a backwards play.
        playAnim(anim, 0.5, 1, true, true);
    }
    // Backwards is just the negative speed here: a move speed of 6 becomes -6, and beginMovement
    // then fits the sign to the side the enemy is on.
    double step = g.getMoveSpeed();
    if (!forwards) step = -step;
    RecordContext::playSFX(atLeastScale(*this, 1.6) ? "FootStepMassive" : "FootSteps");
    beginMovement(false, Vector2D{step, 0}, WALK_STEPS, true);
    co_return;
}

engine::Task<> Gladiator::doJump(std::string_view direction, double speed) {
    const Vector2D push = parseJumpDirection(direction).value_or(Vector2D());
    co_await doJump(push, speed);
}

// Plays a short crouch, then launches. Speed becomes a factor between 0.3 and 1.0: 800 gives 0.2 +
// 0.4 = 0.6, anything up to 200 gives 0.3, and 1600 or more gives 1.0.
engine::Task<> Gladiator::doJump(Vector2D direction, double speed) {
    if (!myGladiatorObject) co_return;
    RecordContext::playSFX("Jump");
    const double s = std::max(std::min(0.2 + speed / 2000, 1.0), 0.3);
    // Rising needs a negative y speed, since the floor is at the larger y. As v is never negative,
    // that sign has to come from getJumpPower, and the minus here cancels it for x: factor 0.6,
    // direction x 1 and power -20 give +12, towards the enemy.
    const double h = -(direction.x * s);
    const double v = std::abs(direction.y * s);
    playAnim("PreJump", 0.5);
    doFacialExpression(E::eyes::UP, E::mouth::CALM);
    co_await engine::delay(0.25);
    // The record may have gone during the crouch, so it is tested again before it is used.
    if (!myGladiatorObject) co_return;
    GladiatorObject& g = *myGladiatorObject;
    // A factor above 0.5 means a speed above 600; the flip also needs the dice and the agility.
    if (s > 0.5 && diceRoll2 >= 50 && g.totalAgility >= 10) {
        playAnim("JumpFlip", 0.5, 1, false, true);
    } else {
        playAnim("JumpUp", 0.5, 1, false, true);
    }
    isMoving = true;
    jumpingUp = true;
    const double power = g.getJumpPower();
    beginMovement(false, Vector2D{power * h, power * v}, JUMP_STEPS, true);
}

// Runs one fixed step: range and edge checks, the position change, then gravity or slowing, the
// shadow, and last the landing. moveVector is a copy, so when endMovement clears velocity this
// final step is still applied to the position.
void Gladiator::moveGladiator(Vector2D moveVector) {
    if (isMoving) {
        if (moveVector.x != 0 && moveVector.y == 0) {
            // Must come before the countdown, because a bounce replaces movementLeft and velocity.
            // The new speed takes effect with the next step.
            checkTooCloseToEnemy();
            --movementLeft;
            // A fighter whose turn it is not stops as soon as the edge is reached, so that
            // endMovement decides about the chasm in this same step.
            if (!isActiveGladiator && checkNextToChasm(true)) movementLeft = 0;
            if (movementLeft == 0) endMovement(moveVector.x);
        }
        auto p = getPosition();
        p.x += static_cast<float>(moveVector.x);
        p.y += static_cast<float>(moveVector.y);
        setPosition(p);
        checkGladiatorBoundaries();
        airborne = moveVector.y != 0;
        // A jump whose rise ends exactly at zero still falls: nobody floats above the floor.
        if (airborne || getPosition().y < floorY) {
            // The first step with a downward speed is the top of the jump. Clearing the flag makes
            // the falling animation start only once.
            if (jumpingUp && velocity.y > 0) {
                jumpingUp = false;
                if (!forcedMovement) playAnim("JumpDown", 1, 1, false, true);
            }
            velocity.y += GlobalVars::get().gravity;
        } else if (forcedMovement) {
            // A forced slide loses 5% of its speed each step, so 10 becomes 9.5 and then 9.025. An
            // ordinary walk below loses 10% a step, but only over its last steps.
            velocity.x *= 0.95;
        } else if (movementLeft < 10) {
            velocity.x *= 0.9;
        }
    }
    // The shadow copies x alone and keeps its own floor height, so it stays on the ground under a
    // jump.
    if (myShadow && !isShadow) {
        auto sp = myShadow->getPosition();
        sp.x = getPosition().x;
        sp.y = static_cast<float>(myShadow->floorY);
        myShadow->setPosition(sp);
    }
    // The test is strict and the fighter is put exactly on the floor first, so the landing is not
    // triggered again while doJumpLand waits with isMoving still set.
    if (isMoving && getPosition().y > floorY) {
        auto p = getPosition();
        p.y = static_cast<float>(floorY);
        setPosition(p);
        doJumpLand();
    }
    checkGladiatorBoundaries();
    if (myShadow && !isShadow) myShadow->checkGladiatorBoundaries();
}

engine::Task<> Gladiator::doJumpLand() {
    if (atLeastScale(*this, 1.8)) RecordContext::playSFX("FootStepMassive");
    RecordContext::playSFX("JumpLand");
    // Cleared before the first wait, so physicsProcess makes no further steps during the landing.
    velocity = Vector2D{};
    playAnim("JumpLand", 0.1);
    doBlink();
    if (auto* screen = services()) screen->doScreenShake(Shake::SMALL);
    co_await engine::delay(0.25);
    doFacialExpression();
    // Landing too close is settled by a tween to a fixed gap. That branch also clears
    // forcedMovement, so the round is still completed below.
    checkTooCloseToEnemy(true);
    isMoving = false;
    if (!forcedMovement) {
        co_await engine::delay(0.25);
        routines::doRoundComplete(*this);
    }
}

// Answers true only when a grounded walker has been bounced off the enemy; a landing that was too
// close is corrected but still answers false.
bool Gladiator::checkTooCloseToEnemy(bool justLanded) {
    if (getPosition().y < floorY - AIRBORNE_MARGIN) return false;
    ArenaServices* screen = services();
    Gladiator* enemy = myEnemyGladiator;
    if (!screen || !enemy) return false;
    const double distance = screen->gladiatorDistance();
    if (distance >= ArenaServices::closeRange) return false;
    if (forcedMovement && !justLanded) {
        forceApart(100);
        return false;
    }
    forcedMovement = true;
    const bool startedClose = startMoveNextToEnemy.value_or(false);
    movementLeft = startedClose ? 30 : 10;
    // The push grows with the difference between the distance and 250 but is at least
    // BOUNCE_SPEED: at distance 200, 50 * 0.005 = 0.25, so 3 is used.
    const double push = std::max(std::abs((250 - distance) * 0.005), BOUNCE_SPEED);
    velocity.y = 0;
    if (justLanded) {
        forcedMovement = false;
        const double ex = enemy->getPosition().x;
        const double gap = ArenaServices::closeRange + LANDING_GAP;
        // Keeps the fighter on the side it is on; at equal x it goes to the left.
        const double x = getPosition().x <= ex ? ex - gap : ex + gap;
        setGladiatorPosition(Vector2D{x, getPosition().y}, true, 0.5);
        routines::doPushAway(*enemy);
        doPushedBack();
        if (screen->battleAI) screen->battleAI->gladiatorsFaceEachOther();
        return false;
    }
    // Turns the fighter round: moving right becomes -push, anything else +push.
    velocity.x = velocity.x > 0 ? -push : push;
    if (startedClose) {
        routines::doPushAway(*enemy);
        doPushedBack();
    }
    return true;
}

// Does nothing while the fighter is moving or more than 10 units above the floor, so it cannot cut
// off a walk or jump. With the enemy at 1000, dist 300 and ignoreCloseRange set, the target is 700
// or 1300; otherwise close range is added to the distance.
void Gladiator::forceApart(double dist, double tweenTime, bool ignoreCloseRange) {
    if (isMoving || getPosition().y < floorY - AIRBORNE_MARGIN || !myEnemyGladiator) return;
    const double gap = ignoreCloseRange ? dist : ArenaServices::closeRange + dist;
    const double ex = myEnemyGladiator->getPosition().x;
    const double x = getPosition().x <= ex ? ex - gap : ex + gap;
    setGladiatorPosition(Vector2D{x, getPosition().y}, true, tweenTime);
}

// The shadow is placed from startingFloorY and not from the new height, so it stays on the arena
// floor when the fighter stands higher.
void Gladiator::setFloorPosition(double yp) {
    floorY = yp;
    auto p = getPosition();
    p.y = static_cast<float>(yp);
    setPosition(p);
    if (myShadow && !isShadow) {
        myShadow->floorY = startingFloorY - 3;
        auto sp = myShadow->getPosition();
        sp.y = static_cast<float>(startingFloorY - 3);
        myShadow->setPosition(sp);
    }
}

void Gladiator::setGladiatorPosition(Vector2D newPos, bool doTween, double tweenTime) {
    // Ends any walk or jump and the previous tween first; otherwise two movers would write the
    // position at the same time.
    isMoving = false;
    velocity = Vector2D{};
    if (positionTween_) positionTween_->kill();
    positionTween_.reset();
    const engine::Vec2 target{static_cast<float>(newPos.x), static_cast<float>(newPos.y)};
    if (doTween) {
        positionTween_ = createTween();
        positionTween_
            ->tweenProperty<engine::Vec2>([this] { return getPosition(); },
                                          [this](engine::Vec2 p) { setPosition(p); }, target, tweenTime)
            .setTrans(engine::Trans::QUAD)
            .setEase(engine::Ease::IN_OUT);
    } else {
        setPosition(target);
    }
    // The shadow follows along the floor, on its own line.
    if (myShadow && !isShadow) myShadow->setGladiatorPosition(Vector2D{newPos.x, myShadow->floorY}, doTween, tweenTime);
}

// Keeps the fighter 100 units inside the arena walls: with the left wall at 0, an x of 40 becomes
// 100. One who fell into the chasm is exempt. The arena must be at least 200 wide, as std::clamp
// needs its low bound not above its high one.
void Gladiator::checkGladiatorBoundaries() {
    const ArenaServices* screen = services();
    if (!screen || fellOffChasm) return;
    auto p = getPosition();
    const double x = std::clamp(static_cast<double>(p.x), screen->arenaLeftX + 100, screen->arenaRightX - 100);
    if (x != p.x) {
        p.x = static_cast<float>(x);
        setPosition(p);
    }
}

void Gladiator::doKnockback(double amt) {
    // The training dummy stands its ground.
    if (myGladiatorObject && myGladiatorObject->isTrainingDummy) return;
    const double amount = std::clamp(amt, 1.0, 100.0);
    if (auto* screen = services()) screen->focusOnGladiator(this);
    // The strength sets both speed and duration: 250 is cut to 100 and gives 220 steps, while 0 is
    // raised to 1 and gives 22. The negative x means away from the enemy, and the final false
    // keeps the push from ending the turn.
    beginMovement(true, Vector2D{-amount, 0}, 20 + 2 * static_cast<std::int64_t>(amount), false);
}

// Closes a level move. The movement state is cleared before the first wait, so steps that run
// meanwhile find nothing left to move. A dead fighter stops here, without chasm test or standing
// pose.
engine::Task<> Gladiator::endMovement(double _lastXVector) {
    if (fellOffChasm) co_return;
    lastXVector = _lastXVector;
    isMoving = false;
    movementLeft = 0;
    velocity = Vector2D{};
    if (myGladiatorObject && myGladiatorObject->checkIsDead()) co_return;
    const ArenaServices* screen = services();
    bool survived = true;
    if (screen && screen->hasChasm) survived = co_await doNextToChasm(_lastXVector);
    if (!survived) {
        // Health must be zero before doDeath, since the fall itself takes none.
        if (myGladiatorObject) myGladiatorObject->currentHealth = 0;
        routines::doDeath(*this, "ChasmFall");
        co_return;
    }
    doFacialExpression();
    doStanding();
    if (isActiveGladiator && endTurnAfterMove) routines::doRoundComplete(*this);
    // Cleared last because doNextToChasm reads it to tell a knockback from a walk.
    forcedMovement = false;
}

// The animation is kept for a fighter on a move of its own that ends the turn; a knockback starts
// with that flag off and gets only the sound and the shake.
void Gladiator::doPushedBack() {
    if (myGladiatorObject && myGladiatorObject->checkIsDead()) return;
    if (myGladiatorObject) myGladiatorObject->playVocalSound("Grunt", 0);
    if (auto* screen = services()) screen->doScreenShake(Shake::TINY);
    if (endTurnAfterMove) playAnim("PushedBack", 1);
}

// Picks the pose from the first condition that matches, so the order of the chain is the priority:
// status effects and lost legs come before tiredness, and tiredness before the weapon in hand.
engine::Task<> Gladiator::doStanding() {
    const ArenaServices* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // Outside multiplayer the random wait lets two fighters settle at different moments. Death is
    // tested after it, so that a late standing pose does not replace a death pose.
    co_await engine::delay(multiplayer ? 0.1 : JEXUtils::randomBetween(0.03, 0.23, true));
    if (!myGladiatorObject || myGladiatorObject->checkIsDead()) co_return;
    const GladiatorObject& g = *myGladiatorObject;
    const InventorySystem* inv = g.myInventory.get();
    const bool sonic = inv && inv->hasSonicWeaponEquipped();
    const bool twoHanded = inv && inv->hasTwoHandedWeaponEquipped();
    std::string anim = "Standing";
    if (carries(*this, SE::IMPERVIOUS)) {
        // Leaves the automaton in whatever pose it already has.
        if (g.speciesNum == TomeOfSpecies::SPECIES_AUTOMATON) co_return;
        anim = "RockOfAges";
    } else if (carries(*this, SE::RESTING)) {
        anim = "StandingTired";
        doBlink();
        doEmotion(E::emotions::SAD);
        if (auto* s = services()) s->doVisualFX(SpecialFX::effects::SLEEPY_Z, this);
    } else if (g.lostBothLegs || (g.lostFrontLeg && g.lostBackLeg)) {
        // Tested before the single-leg cases, which would otherwise match and choose a one-legged
        // pose.
        anim = "StandingNoLegs";
    } else if (carries(*this, SE::SHIELD_BLOCK)) {
        anim = "StandingShieldBlock";
    } else if (carries(*this, SE::PHALANX)) {
        anim = "Phalanx";
    } else if (g.lostFrontLeg) {
        anim = "StandingLeftLeg";
    } else if (g.lostBackLeg) {
        anim = "StandingRightLeg";
    } else if (g.checkIsFatigued() || RecordContext::isExtremeHeat()) {
        // In extreme heat even a rested fighter who gets this far in the chain stands burdened.
        anim = sonic ? "StandingBurdenedSonicWeapon" : twoHanded ? "StandingBurdenedTwoHandedWeapon" : "StandingBurdened";
    } else if (sonic) {
        anim = "StandingSonicWeapon";
    } else if (inv && inv->hasOneHandedGunEquipped()) {
        // Comes before the general ranged test so that a one-handed gun keeps its own pose.
        anim = "StandingOneHandedGun";
    } else if ((inv && inv->hasRangedWeaponEquipped()) || twoHanded) {
        anim = "StandingTwoHandedWeapon";
    }
    playAnim(anim, 2, 1, false, true);
}

}  // namespace game
