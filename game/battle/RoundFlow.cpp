/*
 * Carries a fighter through a round, from dice and hazards through status effects to its action,
 * and then through the closing work to the roundComplete signal. doBeginRound prepares a fighter
 * and continueBeginRound lets only the active one act; doRoundComplete settles spirit and
 * bleeding, and continueRoundComplete advances cooldowns and sends the signal. A spirit cut-scene
 * splits the closing in two, and endSpiritCutScene resumes it. Since these steps wait, they
 * coordinate through state on the fighter: roundCompleteFlag and processingRoundComplete block
 * repeated completions, while roundNumber and completingRound expose a report that comes too late.
 */
#include "game/battle/ComputerOpponent.h"
#include "game/battle/RoundFlow.h"
#include "game/battle/Healing.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/SpeciesRoutines.h"
#include "game/battle/StatusTicks.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cmath>

namespace game::routines {

namespace {

constexpr double ROUND_END_DELAY = 0.2;
constexpr double SPIRIT_SETTLE_DELAY = 0.33;
// Comes on top of ROUND_END_DELAY: once the end of the game is reached, the signal goes out after
// 0.6 + 0.2 = 0.8 s.
constexpr double END_GAME_DELAY = 0.6;

// A fighter without a record or a status effect system counts as carrying nothing.
bool carries(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

}  // namespace

// --- the round start ---

engine::Task<> enterCombat(Gladiator& g) {
    g.velocity = Vector2D{};
    g.setFloorPosition(g.startingFloorY);
    const auto* screen = skillkit::screenOf(g);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // Multiplayer waits a fixed 0.3 s; otherwise the wait is drawn between 0.1 and 0.5 s.
    co_await engine::delay(multiplayer ? 0.3 : JEXUtils::randomBetween(0.1, 0.5, true));
    g.doStanding();
}

// Overwrites the dice and both action choices of the last round. doBeginRound leaves these rolls
// out in multiplayer.
void doPreRolls(Gladiator& g) {
    auto& r = engine::rng();
    g.diceRoll = r.randInt(1, 100);
    const auto* screen = skillkit::screenOf(g);
    const bool multiplayer = screen && screen->checkIsMultiplayer();
    // The second roll replaces the first and does not cap it: an 83 may become 27, but a 12 may
    // also become 40.
    const bool player = g.myGladiatorObject && g.myGladiatorObject->isPlayer;
    // A computer fighter defends a little better than its roll alone would give.
    if (!multiplayer && !player && JEXUtils::coinFlip(0.4)) g.diceRoll = r.randInt(1, 50);
    g.diceRoll2 = r.randInt(1, 100);
    g.primaryAction = r.randInt(1, 8);
    g.secondaryAction = r.randInt(1, 8);
}

// Resets the per-round state of one fighter, whether active or not, and sorts out the spikes
// before the turn itself starts. The order counts: the active mark, the enemy and the cleared
// completion flag must be in place before continueBeginRound runs, because the actions started
// there rely on them.
engine::Task<> doBeginRound(Gladiator& g, bool isActive, Gladiator* otherGladiator) {
    if (g.myGladiatorObject) {
        g.myGladiatorObject->currentTimeLeftToMakeMove = g.myGladiatorObject->maxTimeLeftToMakeMove;
    }
    // A fallen fighter gets its move time back but nothing else; its round number stays and its
    // completion flag is not cleared.
    if (g.fellOffChasm) co_return;
    // A thrown weapon or a routine's pose may have put them away last round. A weapon in view
    // is already dressed (every change of weapon shows it anew), and dressing it costs a look-up.
    g.showShield(true);
    // A fighter without its weapon arm holds the weapon in the other picture, so that is the one
    // whose visibility counts.
    const engine::Sprite* hand =
        g.myGladiatorObject && g.myGladiatorObject->lostWeaponArm ? g.weaponAltNode : g.weaponNode;
    if (!hand || !hand->isVisible()) g.showWeapon(true);
    g.didProjectileAttack = false;
    // Under this daily rule the cooldowns are wiped before the usable skills are worked out below.
    if (g.myGladiatorObject && g.myGladiatorObject->mySkills &&
        RecordContext::dailyRulesContain(ArenaRules::arenaRules::RULE_NO_COOLDOWNS)) {
        g.myGladiatorObject->mySkills->resetCooldowns();
    }
    // Opens the round for completion, since doRoundComplete returns at once while this flag is
    // set. The new number lets continueRoundComplete recognise a report left over from an earlier
    // round.
    g.roundCompleteFlag = false;
    ++g.roundNumber;
    g.endTurnAfterMove = true;
    g.lastXVector = 0;
    g.checkNextToChasm(false);
    g.actionsExhausted = 0;
    g.nextBlink = 1;
    restoreDefaultColour(g);
    g.isActiveGladiator = isActive;
    g.myEnemyGladiator = otherGladiator;
    if (g.myGladiatorObject) g.myGladiatorObject->myGladiator = &g;
    ArenaServices* screen = skillkit::screenOf(g);
    // Rolls for both sides, so when two fighters begin a round against each other, the numbers of
    // the later call stand.
    if (!(screen && screen->checkIsMultiplayer())) {
        doPreRolls(g);
        if (otherGladiator) doPreRolls(*otherGladiator);
    }
    // The active fighter's usable items bring their skills up to date for this round.
    if (isActive && g.myGladiatorObject && g.myGladiatorObject->mySkills) {
        (void)g.myGladiatorObject->mySkills->setupActiveSkills(TomeOfTalents::talentTrees::UNIVERSAL,
                                                               screen && screen->inMeleeRange());
    }
    g.startMoveNextToEnemy = screen && screen->inMeleeRange();
    if (screen && screen->hasSpikes) {
        // Both fighters tick the spike clock at every round start; either may be struck.
        screen->updateHazardSpikes();
        // The spikes hold the start back by 0.66 s, or 0.99 s if the first result is a hit, plus
        // the time the check itself takes.
        g.checkTouchingSpikes(false);
        co_await engine::delay(0.33);
        const std::vector<bool> hit = co_await g.doCheckHitSpikes();
        if (!hit.empty() && hit.front()) co_await engine::delay(0.33);
        co_await engine::delay(0.33);
        if (screen->spikesUp) screen->updateHazardSpikes(true);
    }
    // Called for the inactive fighter as well, for whom it returns straight away.
    continueBeginRound(g);
}

// Works through what can take the turn away, in a fixed order: the battle ending, an explosion,
// death, a stun, confusion. The first that applies ends the function, and only a fighter that
// passes them all gets to choose an action.
engine::Task<> continueBeginRound(Gladiator& g) {
    if (!g.isActiveGladiator || !g.myGladiatorObject) co_return;
    GladiatorObject& rec = *g.myGladiatorObject;
    if (rec.myStatusEffects) rec.myStatusEffects->updateCooldowns(TomeOfStatusEffects::statusEffectTypes::RESTING);
    // Every borne effect shows its tick before the fighter acts.
    std::string ticked;
    // The ticks can hurt the fighter or end the battle, so both are tested after this wait. The
    // returned name is kept for the stun test further down.
    if (!g.fellOffChasm) ticked = co_await checkStatusEffects(g);
    if (g.battleOver) co_return;
    // Speed follows the count before it drops, the sound the count after. At 3 the pulse runs at
    // speed 1 with "Detonate2", at 2 at speed 2 with "Detonate1", and at 1 it runs at speed 3,
    // reaches 0 and explodes with no turn following. Counts of 4 and more all use "Detonate3".
    // Zero means no countdown is running.
    if (g.detonateTurnsLeft >= 1) {
        // The pulse quickens as the blast nears.
        const double speed = g.detonateTurnsLeft >= 3 ? 1.0 : g.detonateTurnsLeft == 2 ? 2.0 : 3.0;
        --g.detonateTurnsLeft;
        if (auto* player = g.getNode<engine::AnimationPlayer>("AnimationPlayerAutomaton"))
            player->play("Detonating", -1.0, speed);
        if (g.detonateTurnsLeft == 0) {
            doDetonateExplode(g);
            co_return;
        }
        RecordContext::playSFX("Detonate" + std::to_string(std::min<std::int64_t>(g.detonateTurnsLeft, 3)));
    }
    // Every turn brings a share of what a full rest gives: a fifth of the essence and 7.5% of the
    // health, so a rest worth 40 health yields 3 here. It is added before the death test, which
    // therefore sees the health after ticks and recovery.
    rec.changeEssenceValue(decimalCeil(rec.getRestRecoveryAmt(false) * 0.2));
    if (!rec.isTrainingDummy) rec.changeHealthValue(decimalCeil(rec.getRestRecoveryAmt(true) * 0.075));
    ArenaServices* screen = skillkit::screenOf(g);
    if (rec.checkIsDead()) {
        checkForDeath(g, false);
        if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
        co_return;
    }
    if (screen) screen->focusOnGladiator(&g, true);
    // A stunned fighter still had its ticks, countdown and recovery; it loses only the action.
    if (ticked == TomeOfStatusEffects::statusEffectTypes::STUNNED) {
        doRoundComplete(g);
        co_return;
    }
    if (carries(g, TomeOfStatusEffects::statusEffectTypes::CONFUSED)) {
        doConfusedAction(g);
        co_return;
    }
    // Computer fighters choose at once. A real person's fighter gets the battle buttons only if it
    // is the player's own; for another real person nothing is started here.
    if (!rec.checkIsRealPerson()) {
        doAILogic(g);
        co_return;
    }
    if (rec.isPlayer && screen && screen->battleAI) screen->battleAI->showBattleButtons();
}

// --- the round's end ---

engine::Task<> doRoundComplete(Gladiator& g, std::string /*extraInfo*/) {
    // The first completion of a round wins. Several routines may end the same round, and later
    // calls are dropped until doBeginRound clears the flag.
    if (g.roundCompleteFlag) co_return;
    // The next round's start clears the flag above even if an earlier completion is still waiting,
    // and then this second guard applies. A stunned fighter, or one whose enemy stands next to a
    // chasm, goes on regardless so that its round can end; other calls are dropped.
    if (g.processingRoundComplete) {
        const bool stunned = g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
                             g.myGladiatorObject->myStatusEffects->checkForStatusEffect(
                                 TomeOfStatusEffects::statusEffectTypes::STUNNED) > 0;
        if (stunned) {
            engine::log("You're stunned you fool");
        } else if (g.myEnemyGladiator && g.myEnemyGladiator->checkNextToChasm(false)) {
            engine::log("Next to chasm, continue round complete");
        } else {
            engine::log(g.getName() + " already processing round complete");
            co_return;
        }
    }
    g.processingRoundComplete = true;
    g.roundCompleteFlag = true;
    // Kept on the fighter because continueRoundComplete may run much later, after a cut-scene, and
    // must still know which round it closes.
    g.completingRound = g.roundNumber;
    g.lastAttackDefended = false;
    g.shieldBlockedAttack = false;
    // The dice's own verdict finishes this completion later.
    if (g.arena && g.arena->rollingDice) co_return;
    // No roundComplete signal is sent from here for a fighter that fell.
    if (g.fellOffChasm) co_return;
    g.nextFunctionAfterAttack = nullptr;
    checkBleeding(g);
    g.checkGladiatorBoundaries();
    g.checkTooCloseToEnemy();

    const auto spirit = checkSpiritEffects(g);
    // An empty result means spirit plays no part in this battle, so the round closes without a
    // pause.
    if (!spirit) {
        g.processingRoundComplete = false;
        co_await continueRoundComplete(g);
        co_return;
    }
    const auto [special, delay] = *spirit;
    const bool someoneDead = (g.myGladiatorObject && g.myGladiatorObject->checkIsDead()) ||
                             (g.myEnemyGladiator && g.myEnemyGladiator->myGladiatorObject &&
                              g.myEnemyGladiator->myGladiatorObject->checkIsDead());
    // This path does not call continueRoundComplete: the poses take 1.6 s, the cut-scene follows,
    // and endSpiritCutScene picks the closing up again.
    if (special && !someoneDead) {
        RecordContext::playSFX("SpiritBarWarmup");
        const bool good = g.myGladiatorObject && g.myGladiatorObject->currentSpirit > 0;
        g.playAnim(good ? "AnimSpiritGood" : "AnimSpiritBad", 0.2, 1, false, true);
        g.doEmotion(good ? ExpressionTypes::emotions::HAPPY : ExpressionTypes::emotions::PAIN);
        co_await engine::delay(1.3);
        g.playAnim(good ? "PoseSpiritGood" : "PoseSpiritBad", 0.2, 1, false, true);
        co_await engine::delay(0.3);
        // The round goes on when the cut-scene ends.
        if (auto* services = dynamic_cast<ArenaServices*>(g.arena)) services->doSpiritCutScene(&g);
        // Cleared although the round is still open; roundCompleteFlag stays set and goes on
        // turning away further completions.
        g.processingRoundComplete = false;
        co_return;
    }
    g.processingRoundComplete = false;
    if (delay > 0) co_await engine::delay(delay);
    co_await continueRoundComplete(g);
}

engine::Task<> continueRoundComplete(Gladiator& g) {
    // Copied before the waits, since a later completion may overwrite completingRound while this
    // one is still pending.
    const std::int64_t round = g.completingRound;
    if (const auto* screen = dynamic_cast<ArenaServices*>(g.arena); screen && screen->gladiatorDistance() < 100) {
        g.forceApart(100);
    }
    // Cooldowns advance ahead of both early returns below, so a report that is held back or
    // dropped does not stop them.
    checkCoolDowns(g);
    if (g.myGladiatorObject && g.myGladiatorObject->potionCooldown > 0) --g.myGladiatorObject->potionCooldown;
    g.arcaneFuryThreshold = false;
    if (GameData* game = RecordContext::game(); game && game->endGameReached) co_await engine::delay(END_GAME_DELAY);
    // A projectile in flight holds the report back; its landing's resolution sends it.
    if (g.didProjectileAttack) co_return;
    co_await engine::delay(ROUND_END_DELAY);
    // The watchdog may have started the next round meanwhile (a long routine and a spirit
    // cut-scene outlast it); this report belongs to a round that is over.
    if (round != g.roundNumber) co_return;
    g.roundComplete.emit(g.isActiveGladiator);
}

// Skills and status effects move on one step together. Effects of the RESTING type also get a call
// of their own in continueBeginRound.
void checkCoolDowns(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    if (g.myGladiatorObject->mySkills) g.myGladiatorObject->mySkills->updateCooldowns();
    if (g.myGladiatorObject->myStatusEffects) g.myGladiatorObject->myStatusEffects->updateCooldowns();
}

// Applies the spirit gathered in tempSpiritAmt and returns whether a cut-scene is due, with the
// seconds to wait otherwise. No value at all is returned for a training dummy battle that is
// neither multiplayer nor against a bot.
std::optional<std::pair<bool, double>> checkSpiritEffects(Gladiator& g) {
    GameData* game = RecordContext::game();
    auto* services = dynamic_cast<ArenaServices*>(g.arena);
    const bool multiplayer = services && services->checkIsMultiplayer();
    const bool enemyIsBot = g.myEnemyGladiator && g.myEnemyGladiator->myGladiatorObject &&
                            g.myEnemyGladiator->myGladiatorObject->isBot;
    if (game && game->battleType == GameData::TRAINING_DUMMY && !multiplayer && !enemyIsBot) return std::nullopt;
    if (!g.myGladiatorObject) return std::pair{false, 0.0};
    GladiatorObject& rec = *g.myGladiatorObject;
    // A fighter already in a special state reports false, so the cut-scene comes only when the
    // state is newly reached and not at each round's end.
    if (rec.hasSpecialSpirit()) return std::pair{false, 0.0};
    const bool enemyDead = g.myEnemyGladiator && g.myEnemyGladiator->myGladiatorObject &&
                           g.myEnemyGladiator->myGladiatorObject->checkIsDead();
    if (rec.checkIsDead() || enemyDead) return std::pair{false, 0.0};
    double delay = 0;
    // Amounts below a tenth of the maximum are not lost but stay in the tally: with a maximum of
    // 100, a tally of 8 waits, and 5 more later make 13, which is applied. The sounds use a fixed
    // limit of 10 instead, so with a maximum of 50 a tally of 6 is applied silently.
    if (std::abs(g.tempSpiritAmt) >= rec.maxSpirit * 0.1) {
        if (g.tempSpiritAmt > 0) {
            g.doEmotion(ExpressionTypes::emotions::HAPPY);
            if (g.tempSpiritAmt > 10) RecordContext::playSFX("SpiritBarInspired");
        } else {
            if (g.tempSpiritAmt < -10) RecordContext::playSFX("SpiritBarStress");
            g.doEmotion(ExpressionTypes::emotions::SAD);
        }
        rec.changeSpiritValue(g.tempSpiritAmt);
        if (services) services->doSpiritSplat(&g, g.tempSpiritAmt, rec.currentSpirit, rec.maxSpirit);
        delay = SPIRIT_SETTLE_DELAY;
        // Emptied only once applied and shown, so that the same amount is not counted again next
        // round.
        g.tempSpiritAmt = 0;
    }
    // Asked again after the change, because the amount just applied may have brought the special
    // state about.
    return std::pair{rec.hasSpecialSpirit(), delay};
}

void endSpiritCutScene(Gladiator& g) {
    if (g.myGladiatorObject && g.myGladiatorObject->myStatusEffects) {
        const double encore = g.myGladiatorObject->getTalentAmount(TomeOfTalents::ENCORE).first;
        // The talent's amount loses its fraction in the cast: 2.9 is passed on as 2.
        if (encore > 0) {
            g.myGladiatorObject->myStatusEffects->addStatusEffectByName(
                TomeOfStatusEffects::statusEffectTypes::EXTRA_CHARISMA, false, static_cast<std::int64_t>(encore));
        }
    }
    g.doStanding();
    continueRoundComplete(g);
}

// Pairs each lost part with the picture the blood comes from, the upper piece for a limb. The
// shield arm and back leg belong to the right-hand pictures, the weapon arm and front leg to the
// left-hand ones. Each lost part drips separately.
void checkBleeding(Gladiator& g) {
    if (!g.myGladiatorObject) return;
    const GladiatorObject& rec = *g.myGladiatorObject;
    const std::pair<bool, engine::Sprite*> parts[] = {
        {rec.lostShieldArm, g.upperArmRightNode}, {rec.lostWeaponArm, g.upperArmLeftNode},
        {rec.lostBackLeg, g.upperLegRightNode},   {rec.lostFrontLeg, g.upperLegLeftNode},
        {rec.lostHead, g.headNode},               {rec.lostTorso, g.torsoNode},
    };
    for (const auto& [lost, node] : parts) {
        if (lost) doBloodDrip(g, node);
    }
}

void doBloodDrip(Gladiator& g, engine::Node* picture) {
    // A shake size of the knowledge tome: the smallest.
    constexpr int SMALL = 1;
    if (auto* screen = skillkit::screenOf(g)) screen->doBloodSplat(SMALL, &g, picture, false);
}

// Changes spirit at once, past the tally and the one-tenth limit of checkSpiritEffects. The change
// goes to whichGladiator, while g only supplies the arena.
void doInstantChangeSpiritAmt(Gladiator& g, double amt, Gladiator* whichGladiator) {
    if (!whichGladiator || !whichGladiator->myGladiatorObject) return;
    GladiatorObject& rec = *whichGladiator->myGladiatorObject;
    rec.changeSpiritValue(amt);
    if (auto* screen = dynamic_cast<ArenaServices*>(g.arena)) {
        screen->doSpiritSplat(whichGladiator, -amt, rec.currentSpirit, rec.maxSpirit,
                              amt > 0 ? "INSPIRED" : "STRESSED");
    }
}

void doAddMyCurrentSkillStatusEffect(Gladiator& g) {
    if (!g.isActiveGladiator || !g.currentSkill || !g.currentSkill->targetSelf) return;
    if (!g.myGladiatorObject || !g.myGladiatorObject->myStatusEffects) return;
    const StatusEffect effect = TomeOfStatusEffects::getStatusEffect(*g.currentSkill);
    // Only helpful effects are added to the fighter itself; an amount of zero still passes.
    if (effect.amt >= 0 && !effect.negativeEffect) g.myGladiatorObject->myStatusEffects->addStatusEffect(effect);
}

}  // namespace game::routines
