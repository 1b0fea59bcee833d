// The arena's hazards as a fighter meets them: the spikes (nearness, hit, damage) and the
// chasm (the edge, the player's d20 save, the computer's fall roll, the fall).

#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/battle/DamageIntake.h"

#include "engine/core/Random.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/utils/DecimalRounding.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSpecies.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using E = ExpressionTypes;

// The comparison is strict: 599 units from a spike edge counts as near, 600 does not.
constexpr double SPIKE_NEAR = 600;
constexpr double SPIKE_DAMAGE_SHARE = 0.8;

bool isDead(const Gladiator* g) { return g && g->myGladiatorObject && g->myGladiatorObject->checkIsDead(); }

bool facesLeft(const Gladiator& g) { return g.myGladiatorObject && g.myGladiatorObject->facingLeft(); }

}  // namespace

// Changes the element on a fresh copy, because currentSkill is a shared pointer and other holders
// of the same Skill must keep their element. With no current skill a default one is made, so
// currentSkill is never null afterwards.
void makeCurrentSkillPhysical(Gladiator& striker) {
    auto physical = striker.currentSkill ? std::make_shared<Skill>(*striker.currentSkill) : std::make_shared<Skill>();
    physical->element = "physical";
    striker.currentSkill = std::move(physical);
}

// Gives the highest roll out of 100 that still ends in a fall, so a lower value is better for the
// fighter. Stamina 40 gives 40 * 0.33 = 13.2, rounded up to 14, and 50 - 14 = 36. From stamina 88
// upwards the floor of 20 holds; an arena champion has a flat 5.
std::int64_t chasmFallNeed(const GladiatorObject& g) {
    if (g.checkIsArenaChampion()) return 5;
    return std::max<std::int64_t>(50 - static_cast<std::int64_t>(decimalCeil(g.totalStamina * 0.33)), 20);
}

// Measures the fighter against points 100 units to each side of both spike positions. With a
// position of 500 and the fighter at 0 the distances are 600 and 400, so just the second counts as
// near. Without arena services the fields keep their earlier values.
void Gladiator::checkTouchingSpikes(bool /*endOfTurn*/) {
    const ArenaServices* screen = services();
    if (!screen) return;
    const double x = getPosition().x;
    const double left = screen->spikesPosLeftX.value_or(0);
    const double left2 = screen->spikesPosLeftX2.value_or(0);
    distanceToSpikesLeft = std::abs(x - (left + 100));
    distanceToSpikesRight = std::abs(x - (left - 100));
    distanceToSpikesLeft2 = std::abs(x - (left2 + 100));
    distanceToSpikesRight2 = std::abs(x - (left2 - 100));
    nearSpikesLeft = distanceToSpikesLeft < SPIKE_NEAR;
    nearSpikesRight = distanceToSpikesRight < SPIKE_NEAR;
    nearSpikesLeft2 = distanceToSpikesLeft2 < SPIKE_NEAR;
    nearSpikesRight2 = distanceToSpikesRight2 < SPIKE_NEAR;
    nearSpikes = nearSpikesLeft || nearSpikesRight || nearSpikesLeft2 || nearSpikesRight2;
}

// The damage task is started but not awaited, so the answer does not wait for the health loss. The
// result is a list holding one flag.
engine::Task<std::vector<bool>> Gladiator::doCheckHitSpikes() {
    ArenaServices* screen = services();
    const bool hit = screen && screen->checkHitSpikes(this);
    if (hit) doTakeSpikeDamage();
    co_await engine::nextIdleFrame();
    co_return std::vector<bool>{hit};
}

// Answers true only when the spikes killed this fighter. The guards come before any state is
// touched, so a finished battle, a death or a surrender on either side leaves everything as it
// was.
engine::Task<bool> Gladiator::doTakeSpikeDamage() {
    ArenaServices* screen = services();
    Gladiator* enemy = myEnemyGladiator;
    if (!myGladiatorObject || !enemy || battleOver || (screen && screen->battleIsOver)) co_return false;
    if (isDead(this) || isDead(enemy) || surrendered || enemy->surrendered) co_return false;
    damageLevel = std::string(DamageTypes::damageLevels::ARMOUR_AND_REGULAR);
    // The damage is booked through the enemy's current skill, so that skill must be physical, and
    // not null, before it is handed to the intake below.
    makeCurrentSkillPhysical(*enemy);
    // The share is taken from maximum health, not from what is left: 52 * 0.8 = 41.6 costs 42.
    const double damage = decimalCeil(myGladiatorObject->maxHealth * SPIKE_DAMAGE_SHARE);
    // The intake takes its own 0.1 s before the health drops; the death test follows it.
    co_await routines::doTakeDamage(*this, enemy->currentSkill, damage);
    const bool dead = routines::checkForDeath(*this, false);
    if (dead) deadBySpikes = true;
    if (screen) screen->updateHazardSpikes(false);
    co_await engine::nextIdleFrame();
    // The record is tested again because the waits above give it time to go away. The achievement
    // is for a computer fighter's death, not the player's own.
    if (dead && myGladiatorObject && !myGladiatorObject->isPlayer) {
        RecordContext::doAchievement(Achievements::acArray::ACH_SPIKES);
    }
    co_return dead;
}

// Stores its answer in nextToChasm as well as returning it. A fighter who has already fallen is no
// longer at the edge.
bool Gladiator::checkNextToChasm(bool allowForForwardMoving) {
    const ArenaServices* screen = services();
    if (fellOffChasm || !screen) {
        nextToChasm = false;
        return false;
    }
    const double x = getPosition().x;
    // Both limits are inclusive: standing exactly on one counts as being at the edge.
    bool atEdge = x <= screen->arenaChasmLeftX || x >= screen->arenaChasmRightX;
    if (atEdge && allowForForwardMoving) {
        // Stepping the way one faces is walking out of the edge, not over it.
        const double lastX = lastXVector.value_or(0);
        // An unset or zero last step matches neither direction below, so the edge result then
        // stands.
        const bool left = facesLeft(*this);
        if ((lastX < 0 && left) || (lastX > 0 && !left)) atEdge = false;
    }
    nextToChasm = atEdge;
    return atEdge;
}

// Settles what the edge does to a fighter whose move has ended; true means still in the arena. The
// edge test reads the lastXVector already held, which endMovement sets to this same step before
// calling.
engine::Task<bool> Gladiator::doNextToChasm(double _lastXVector) {
    const bool atEdge = checkNextToChasm(true);
    lastXVector = _lastXVector;
    const ArenaServices* screen = services();
    const double x = getPosition().x;
    const bool left = facesLeft(*this);
    // At the left edge facing left, or at the right edge facing right, nothing happens. The danger
    // is having one's back to the edge, which is how a knockback away from the enemy leaves a
    // fighter.
    const bool safe = !atEdge || !screen || (x <= screen->arenaChasmLeftX && left) ||
                      (x >= screen->arenaChasmRightX && !left);
    if (safe) {
        co_await engine::nextIdleFrame();
        co_return true;
    }
    if (!forcedMovement) {
        // Walking to the edge oneself never ends in the chasm.
        doEmotion(E::emotions::SCARED);
        playAnim("ChasmSlip", 0.1);
        co_await engine::delay(1.5);
        co_await engine::nextIdleFrame();
        co_return true;
    }
    if (myGladiatorObject && myGladiatorObject->isPlayer) {
        doEmotion(E::emotions::SCARED);
        playAnim("ChasmFlail", 0.1, 1, false, true);
        doD20BattleDice();
        // Suspends until doD20BattleDiceComplete emits the result, so the flailing pose lasts as
        // long as the dice do.
        const bool saved = co_await d20Complete;
        if (!saved) {
            co_await doFallIntoChasm();
        } else {
            playAnim("ChasmRecover", 0.1);
        }
        co_await engine::nextIdleFrame();
        co_return saved;
    }
    doEmotion(E::emotions::SCARED);
    // Online the other player's fighter falls exactly when its own machine's dice say so: the
    // server's first-turn numbers, which that machine won when this one lost them.
    const std::optional<bool> localDice = screen ? screen->onlineFirstTurnWon() : std::nullopt;
    // With a shared result the roll is forced to one end: true gives 1, which is within 50, and
    // the fighter falls; false gives 100 and the fighter recovers. Otherwise a local roll from 1
    // to 100 is held against chasmFallNeed.
    const std::int64_t roll = localDice ? (*localDice ? 1 : 100) : engine::rng().randInt(1, 100);
    const std::int64_t needed = localDice ? 50 : myGladiatorObject ? chasmFallNeed(*myGladiatorObject) : 50;
    if (roll <= needed) {
        co_await doFallIntoChasm();
        co_await engine::nextIdleFrame();
        co_return false;
    }
    playAnim("ChasmFlail", 0.1, 1, false, true);
    co_await engine::delay(0.9);
    playAnim("ChasmRecover", 0.2);
    co_await engine::delay(1.1);
    co_return true;
}

// Plays the fall but does not settle the death: the false that doNextToChasm returns afterwards
// makes endMovement zero the health and call doDeath.
engine::Task<> Gladiator::doFallIntoChasm() {
    movementLeft = 0;
    // The controller treats the fighter as moving until it clears this.
    velocity.x = 10;
    // Set before the first wait, so that from now on checkGladiatorBoundaries stops pulling the
    // fighter back inside, and a further endMovement returns at once.
    fellOffChasm = true;
    if (myGladiatorObject) myGladiatorObject->setFatality();
    if (myShadow) myShadow->hide();
    playAnim("ChasmFall", 0.1);
    playChasmCrashSound();
    if (myEnemyGladiator) myEnemyGladiator->doFacialExpression(E::eyes::DOWN, E::mouth::OPEN);
    co_await engine::delay(1.0);
    // Hidden only after the falling animation has had its second; the shake follows half a second
    // later.
    hide();
    co_await engine::delay(0.5);
    if (myEnemyGladiator) myEnemyGladiator->doFacialExpression(E::eyes::CAMERA, E::mouth::HAPPY);
    if (auto* screen = services()) screen->doScreenShake(TomeOfKnowledge::shakeSizes::BIG);
}

// Species numbered above SPECIES_GLAMOURZON keep the default sound. For the rest, the female
// gender has one fixed sound and other genders get one of two at random.
void Gladiator::playChasmCrashSound() {
    if (!myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    std::string_view key = "ChasmFallNonHuman";
    if (g.speciesNum <= TomeOfSpecies::SPECIES_GLAMOURZON) {
        if (g.genderNum == TomeOfSpecies::GENDER_FEMALE) {
            key = "ChasmFallHuman2";
        } else {
            key = engine::rng().randInt(0, 1) == 0 ? "ChasmFallHuman1" : "ChasmFallHuman3";
        }
    }
    RecordContext::playSFX(key);
}

// Only asks the screen for the dice; the outcome comes back separately through
// doD20BattleDiceComplete.
void Gladiator::doD20BattleDice() {
    if (auto* screen = services()) screen->doD20BattleDice(false);
}

// Any text other than "BAD" counts as a save. The emit comes first, because doNextToChasm is
// waiting on it and must not be held up by the delay below.
engine::Task<> Gladiator::doD20BattleDiceComplete(std::string success) {
    d20Complete.emit(success != "BAD");
    if (isActiveGladiator) co_return;
    // The opponent's round could not end while the dice showed: end it now.
    co_await engine::delay(2.0);
    if (Gladiator* enemy = myEnemyGladiator) {
        // The flag is lowered before the call so that the enemy's round enters doRoundComplete as
        // not yet completed.
        enemy->roundCompleteFlag = false;
        routines::doRoundComplete(*enemy);
    }
}

}  // namespace game
