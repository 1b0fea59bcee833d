/*
 * Runs the start of a fight and of each round. doBeginRound resets the fighter's per-round state,
 * rolls dice for both sides outside multiplayer and settles the spike hazard, then hands over to
 * continueBeginRound. There the inactive fighter leaves at once, while the active one takes effect
 * ticks, a running detonation and resting recovery before a death, stun, confusion, computer
 * choice or the player's buttons decide the turn. The functions pause on delays, so state that
 * other code needs during the round is set before the first wait.
 */
#include "game/characters/Gladiator.h"

#include "engine/core/Random.h"
#include "game/utils/JEXUtils.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/SpeciesRoutines.h"
#include "game/characters/GladiatorObject.h"
#include "game/utils/DecimalRounding.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A fighter without a record or an effect system counts as bearing nothing, so callers need no
// null checks of their own.
bool carries(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

}  // namespace

engine::Task<> Gladiator::enterCombat() {
    velocity = Vector2D{};
    setFloorPosition(startingFloorY);
    const auto* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // Multiplayer waits a fixed 0.3; elsewhere the wait is drawn between 0.1 and 0.5, so two
    // fighters entering together seldom take up their stance at the same moment.
    co_await engine::delay(multiplayer ? 0.3 : JEXUtils::randomBetween(0.1, 0.5, true));
    doStanding();
}

void Gladiator::setFloorPosition(double yp) {
    floorY = yp;
    auto p = getPosition();
    p.y = static_cast<float>(yp);
    setPosition(p);
    // The shadow's height comes from startingFloorY, not from yp: with a starting floor of 500 and
    // yp of 450 the fighter stands at 450 and its shadow at 497. A shadow has none of its own to
    // move.
    if (myShadow && !isShadow) {
        myShadow->floorY = startingFloorY - 3;
        auto sp = myShadow->getPosition();
        sp.y = static_cast<float>(startingFloorY - 3);
        myShadow->setPosition(sp);
    }
}

void Gladiator::doPreRolls() {
    auto& r = engine::rng();
    diceRoll = r.randInt(1, 100);
    const auto* screen = services();
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    const bool player = myGladiatorObject && myGladiatorObject->isPlayer;
    // A computer fighter defends a little better than its roll alone would give.
    if (!multiplayer && !player && JEXUtils::coinFlip(0.4)) diceRoll = r.randInt(1, 50);
    // The reroll above replaces the first roll and does not cap it, so a 90 may become 30 but a 10
    // may also become 45. diceRoll2 and the two actions are left alone by it.
    diceRoll2 = r.randInt(1, 100);
    primaryAction = r.randInt(1, 8);
    secondaryAction = r.randInt(1, 8);
}

engine::Task<> Gladiator::doBeginRound(bool isActive, Gladiator* otherGladiator) {
    // The move timer is refilled even for a fighter who fell into the chasm; everything after the
    // next check is skipped for them, including the round count.
    if (myGladiatorObject) {
        myGladiatorObject->currentTimeLeftToMakeMove = myGladiatorObject->maxTimeLeftToMakeMove;
    }
    if (fellOffChasm) co_return;
    // A thrown weapon or a routine's pose may have put them away last round. A weapon in view
    // is already dressed (every change of weapon shows it anew), and dressing it costs a look-up.
    showShield(true);
    // With the weapon arm lost, the weapon is looked for on the alternative node.
    const engine::Sprite* hand = myGladiatorObject && myGladiatorObject->lostWeaponArm ? weaponAltNode : weaponNode;
    if (!hand || !hand->isVisible()) showWeapon(true);
    didProjectileAttack = false;
    if (myGladiatorObject && myGladiatorObject->mySkills &&
        RecordContext::dailyRulesContain(ArenaRules::arenaRules::RULE_NO_COOLDOWNS)) {
        myGladiatorObject->mySkills->resetCooldowns();
    }
    roundCompleteFlag = false;
    ++roundNumber;
    endTurnAfterMove = true;
    lastXVector = 0;
    checkNextToChasm(false);
    actionsExhausted = 0;
    nextBlink = 1;
    restoreDefaultColour();
    isActiveGladiator = isActive;
    myEnemyGladiator = otherGladiator;
    // The record is pointed back at this node each round, so code that holds just the record can
    // reach the fighter on screen.
    if (myGladiatorObject) myGladiatorObject->myGladiator = this;
    ArenaServices* screen = services();
    if (!(screen && screen->checkIsMultiplayer())) {
        // Each call rolls for both sides, so when both fighters begin a round the rolls of the
        // second call are the ones that stand.
        doPreRolls();
        if (otherGladiator) otherGladiator->doPreRolls();
    }
    // The active fighter's usable items bring their skills up to date for this round.
    if (isActive && myGladiatorObject && myGladiatorObject->mySkills) {
        (void)myGladiatorObject->mySkills->setupActiveSkills(TomeOfTalents::talentTrees::UNIVERSAL, screen && screen->inMeleeRange());
    }
    startMoveNextToEnemy = screen && screen->inMeleeRange();
    if (screen && screen->hasSpikes) {
        // Both fighters tick the spike clock at every round start; either may be struck.
        screen->updateHazardSpikes();
        checkTouchingSpikes(false);
        co_await engine::delay(0.33);
        const std::vector<bool> hit = co_await doCheckHitSpikes();
        // An empty result counts as no hit. A hit reported in the first entry buys one more third
        // of a second before the round goes on.
        if (!hit.empty() && hit.front()) co_await engine::delay(0.33);
        co_await engine::delay(0.33);
        if (screen->spikesUp) screen->updateHazardSpikes(true);
    }
    continueBeginRound();
}

// The order of the checks decides which outcome wins. A detonation that reaches zero ends the turn
// before any recovery, death comes before stun, and a fighter who is both stunned and confused
// simply loses the turn.
engine::Task<> Gladiator::continueBeginRound() {
    if (!isActiveGladiator || !myGladiatorObject) co_return;
    GladiatorObject& g = *myGladiatorObject;
    if (g.myStatusEffects) g.myStatusEffects->updateCooldowns(TomeOfStatusEffects::statusEffectTypes::RESTING);
    // Every borne effect shows its tick before the fighter acts.
    std::string ticked;
    if (!fellOffChasm) ticked = co_await checkStatusEffects();
    // The ticks above are awaited, and the battle may have been decided by the time they finish.
    if (battleOver) co_return;
    // The speed follows the count before it is lowered, the sound the count after. From 3 the
    // pulse plays at speed 1 with Detonate2, from 2 at speed 2 with Detonate1, and from 1 at speed
    // 3 with the explosion. Counts above 3 share the sound Detonate3.
    if (detonateTurnsLeft >= 1) {
        // The pulse quickens as the blast nears.
        const double speed = detonateTurnsLeft >= 3 ? 1.0 : detonateTurnsLeft == 2 ? 2.0 : 3.0;
        --detonateTurnsLeft;
        if (auto* player = getNode<engine::AnimationPlayer>("AnimationPlayerAutomaton")) player->play("Detonating", -1.0, speed);
        if (detonateTurnsLeft == 0) {
            routines::doDetonateExplode(*this);
            co_return;
        }
        RecordContext::playSFX("Detonate" + std::to_string(std::min<std::int64_t>(detonateTurnsLeft, 3)));
    }
    // A fifth of the resting essence and 7.5 percent of the resting health are paid each round,
    // rounded up: resting amounts of 40 give 8 and 3. Training dummies get no health.
    g.changeEssenceValue(decimalCeil(g.getRestRecoveryAmt(false) * 0.2));
    if (!g.isTrainingDummy) g.changeHealthValue(decimalCeil(g.getRestRecoveryAmt(true) * 0.075));
    ArenaServices* screen = services();
    if (g.checkIsDead()) {
        checkForDeath(false);
        if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
        co_return;
    }
    if (screen) screen->focusOnGladiator(this, true);
    if (ticked == TomeOfStatusEffects::statusEffectTypes::STUNNED) {
        doRoundComplete();
        co_return;
    }
    if (carries(*this, TomeOfStatusEffects::statusEffectTypes::CONFUSED)) {
        doConfusedAction();
        co_return;
    }
    if (!g.checkIsRealPerson()) {
        doAILogic();
        co_return;
    }
    // A real person who is not isPlayer gets neither computer logic nor buttons here.
    if (g.isPlayer && screen && screen->battleAI) screen->battleAI->showBattleButtons();
}

}  // namespace game
