/*
 * Closes a fighter's round in two stages and reports the result through roundComplete. The first
 * stage, doRoundComplete, turns away repeated calls, resets the round's flags and settles the
 * spirit gathered during the round. The second, continueRoundComplete, ticks the cooldowns and
 * sends the report, unless a projectile is in flight or the round has moved on. When spirit
 * reaches a special level, a cut-scene sits between the two stages and endSpiritCutScene starts
 * the second one. The stages share completingRound, which is stored in the first and compared with
 * roundNumber just before the report.
 */
#include "game/characters/Gladiator.h"

#include "engine/core/Log.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <cmath>

namespace game {

namespace {

constexpr double ROUND_END_DELAY = 0.2;
// Handed back by checkSpiritEffects only when spirit really changed, so a round without a change
// goes on without this wait.
constexpr double SPIRIT_SETTLE_DELAY = 0.33;
constexpr double END_GAME_DELAY = 0.6;

}  // namespace

engine::Task<> Gladiator::doRoundComplete(std::string /*extraInfo*/) {
    if (roundCompleteFlag) co_return;
    // The flag can still be up from a completion that stopped at one of the early exits below.
    // Only a stunned fighter, or one whose enemy passes the chasm check, may go through again; the
    // others leave here.
    if (processingRoundComplete) {
        const bool stunned = myGladiatorObject && myGladiatorObject->myStatusEffects &&
                             myGladiatorObject->myStatusEffects->checkForStatusEffect(
                                 TomeOfStatusEffects::statusEffectTypes::STUNNED) > 0;
        if (stunned) {
            engine::log("You're stunned you fool");
        } else if (myEnemyGladiator && myEnemyGladiator->checkNextToChasm(false)) {
            engine::log("Next to chasm, continue round complete");
        } else {
            engine::log(getName() + " already processing round complete");
            co_return;
        }
    }
    processingRoundComplete = true;
    // Both flags go up before the first wait, so a second call arriving during a delay ends at the
    // first check.
    roundCompleteFlag = true;
    completingRound = roundNumber;
    lastAttackDefended = false;
    shieldBlockedAttack = false;
    // The dice's own verdict finishes this completion later.
    if (arena && arena->rollingDice) co_return;
    // Like the exit above, this one leaves both flags set and sends no report.
    if (fellOffChasm) co_return;
    nextFunctionAfterAttack = nullptr;
    checkBleeding();
    checkGladiatorBoundaries();
    checkTooCloseToEnemy();

    // An empty result skips spirit handling altogether. Otherwise the pair says whether a
    // cut-scene is due and how long to wait before going on.
    const auto spirit = checkSpiritEffects();
    if (!spirit) {
        // Lowered before the wait, not after it. Until roundCompleteFlag is cleared, that flag
        // alone keeps repeated calls out.
        processingRoundComplete = false;
        co_await continueRoundComplete();
        co_return;
    }
    const auto [special, delay] = *spirit;
    // A death on either side cancels the cut-scene, and the round then closes by the ordinary
    // route at the bottom.
    const bool someoneDead = (myGladiatorObject && myGladiatorObject->checkIsDead()) ||
                             (myEnemyGladiator && myEnemyGladiator->myGladiatorObject &&
                              myEnemyGladiator->myGladiatorObject->checkIsDead());
    if (special && !someoneDead) {
        RecordContext::playSFX("SpiritBarWarmup");
        // A spirit of exactly 0 counts as bad here.
        const bool good = myGladiatorObject && myGladiatorObject->currentSpirit > 0;
        playAnim(good ? "AnimSpiritGood" : "AnimSpiritBad", 0.2, 1, false, true);
        doEmotion(good ? ExpressionTypes::emotions::HAPPY : ExpressionTypes::emotions::PAIN);
        co_await engine::delay(1.3);
        playAnim(good ? "PoseSpiritGood" : "PoseSpiritBad", 0.2, 1, false, true);
        co_await engine::delay(0.3);
        // The round goes on when the cut-scene ends.
        if (auto* services = dynamic_cast<ArenaServices*>(arena)) services->doSpiritCutScene(this);
        // This path returns without calling continueRoundComplete, because endSpiritCutScene does
        // that. Calling it here as well would tick the cooldowns twice.
        processingRoundComplete = false;
        co_return;
    }
    processingRoundComplete = false;
    if (delay > 0) co_await engine::delay(delay);
    co_await continueRoundComplete();
}

engine::Task<> Gladiator::continueRoundComplete() {
    // Copied before the waits, since completingRound is a member that a later completion
    // overwrites. The copy still names the round this call belongs to.
    const std::int64_t round = completingRound;
    // At a distance of 99 the fighters are pushed apart to 100; at exactly 100 they stay where
    // they are.
    if (const auto* screen = dynamic_cast<ArenaServices*>(arena); screen && screen->gladiatorDistance() < 100) {
        forceApart(100);
    }
    // Cooldowns tick before the exits below, so they advance even in a round whose report is held
    // back or dropped.
    checkCoolDowns();
    if (myGladiatorObject && myGladiatorObject->potionCooldown > 0) --myGladiatorObject->potionCooldown;
    arcaneFuryThreshold = false;
    if (GameData* game = RecordContext::game(); game && game->endGameReached) co_await engine::delay(END_GAME_DELAY);
    // A projectile in flight holds the report back; its landing's resolution sends it.
    if (didProjectileAttack) co_return;
    co_await engine::delay(ROUND_END_DELAY);
    // The watchdog may have started the next round meanwhile (a long routine and a spirit
    // cut-scene outlast it); this report belongs to a round that is over.
    if (round != roundNumber) co_return;
    roundComplete.emit(isActiveGladiator);
}

void Gladiator::checkCoolDowns() {
    if (!myGladiatorObject) return;
    if (myGladiatorObject->mySkills) myGladiatorObject->mySkills->updateCooldowns();
    if (myGladiatorObject->myStatusEffects) myGladiatorObject->myStatusEffects->updateCooldowns();
}

// Applies the spirit gathered in tempSpiritAmt and returns whether a cut-scene is due, with the
// delay to wait. No value is returned for a plain training dummy battle; a missing record, a death
// or spirit that is already special gives false and 0.
std::optional<std::pair<bool, double>> Gladiator::checkSpiritEffects() {
    GameData* game = RecordContext::game();
    auto* services = dynamic_cast<ArenaServices*>(arena);
    const bool multiplayer = services && services->checkIsMultiplayer();
    const bool enemyIsBot = myEnemyGladiator && myEnemyGladiator->myGladiatorObject &&
                            myEnemyGladiator->myGladiatorObject->isBot;
    if (game && game->battleType == GameData::TRAINING_DUMMY && !multiplayer && !enemyIsBot) return std::nullopt;
    if (!myGladiatorObject) return std::pair{false, 0.0};
    GladiatorObject& g = *myGladiatorObject;
    // Spirit that was special beforehand ends here, so the cut-scene is due only in the round
    // whose change makes it special.
    if (g.hasSpecialSpirit()) return std::pair{false, 0.0};
    const bool enemyDead = myEnemyGladiator && myEnemyGladiator->myGladiatorObject &&
                           myEnemyGladiator->myGladiatorObject->checkIsDead();
    if (g.checkIsDead() || enemyDead) return std::pair{false, 0.0};
    double delay = 0;
    // Changes below a tenth of the maximum are not applied and stay in tempSpiritAmt. With
    // maxSpirit 100, a gathered 7 is left as it is, while -12 is applied now.
    if (std::abs(tempSpiritAmt) >= g.maxSpirit * 0.1) {
        if (tempSpiritAmt > 0) {
            doEmotion(ExpressionTypes::emotions::HAPPY);
            // The sound needs more than 10 whatever the maximum is. With maxSpirit 100, a gain of
            // exactly 10 is applied without it.
            if (tempSpiritAmt > 10) RecordContext::playSFX("SpiritBarInspired");
        } else {
            if (tempSpiritAmt < -10) RecordContext::playSFX("SpiritBarStress");
            doEmotion(ExpressionTypes::emotions::SAD);
        }
        g.changeSpiritValue(tempSpiritAmt);
        if (services) services->doSpiritSplat(this, tempSpiritAmt, g.currentSpirit, g.maxSpirit);
        delay = SPIRIT_SETTLE_DELAY;
        // Cleared last, because the change and the splat above both read it. Left in place, the
        // same amount would be applied again next round.
        tempSpiritAmt = 0;
    }
    // Asked again after the change, so true means that this change brought the special state
    // about.
    return std::pair{g.hasSpecialSpirit(), delay};
}

// Second half of the cut-scene path: grants the encore talent's extra charisma if the fighter has
// any, returns to the standing pose and resumes the round that doRoundComplete left open.
void Gladiator::endSpiritCutScene() {
    if (myGladiatorObject && myGladiatorObject->myStatusEffects) {
        const double encore = myGladiatorObject->getTalentAmount(TomeOfTalents::ENCORE).first;
        if (encore > 0) {
            myGladiatorObject->myStatusEffects->addStatusEffectByName(
                TomeOfStatusEffects::statusEffectTypes::EXTRA_CHARISMA, false, static_cast<std::int64_t>(encore));
        }
    }
    doStanding();
    continueRoundComplete();
}

void Gladiator::checkBleeding() {
    if (!myGladiatorObject) return;
    const GladiatorObject& g = *myGladiatorObject;
    // Pairs each lost part with the sprite that drips. The shield arm and back leg belong to the
    // right-hand nodes, the weapon arm and front leg to the left-hand ones.
    const std::pair<bool, engine::Sprite*> parts[] = {
        {g.lostShieldArm, upperArmRightNode}, {g.lostWeaponArm, upperArmLeftNode},
        {g.lostBackLeg, upperLegRightNode},   {g.lostFrontLeg, upperLegLeftNode},
        {g.lostHead, headNode},               {g.lostTorso, torsoNode},
    };
    for (const auto& [lost, node] : parts) {
        if (lost) doBloodDrip(node);
    }
}

void Gladiator::doBloodDrip(engine::Sprite* whichNode) {
    constexpr int SMALL = 1;
    if (auto* screen = dynamic_cast<ArenaServices*>(arena)) screen->doBloodSplat(SMALL, this, whichNode, false);
}

// Changes spirit at once for the fighter passed in, which need not be this one. It goes around
// tempSpiritAmt, so neither the one-tenth threshold nor the settling delay applies.
void Gladiator::doInstantChangeSpiritAmt(double amt, Gladiator* whichGladiator) {
    if (!whichGladiator || !whichGladiator->myGladiatorObject) return;
    GladiatorObject& g = *whichGladiator->myGladiatorObject;
    g.changeSpiritValue(amt);
    if (auto* screen = dynamic_cast<ArenaServices*>(arena)) {
        screen->doSpiritSplat(whichGladiator, -amt, g.currentSpirit, g.maxSpirit, amt > 0 ? "INSPIRED" : "STRESSED");
    }
}

void Gladiator::doAddMyCurrentSkillStatusEffect() {
    if (!isActiveGladiator || !currentSkill || !currentSkill->targetSelf) return;
    if (!myGladiatorObject || !myGladiatorObject->myStatusEffects) return;
    const StatusEffect effect = TomeOfStatusEffects::getStatusEffect(*currentSkill);
    // Of the self-targeted skills, only helpful effects are added here: an effect marked negative
    // or with an amount below 0 is passed over.
    if (effect.amt >= 0 && !effect.negativeEffect) myGladiatorObject->myStatusEffects->addStatusEffect(effect);
}

}  // namespace game
