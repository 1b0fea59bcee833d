/*
 * Drives a battle as turns made of rounds, one round for each side as the active fighter. setup
 * must run before beginBattle, since it stores the arena, the day's rules and the fighters;
 * beginTurn then counts the turn and beginRound picks the active side. A fighter's roundComplete
 * signal only sets flags in endRound, and the per-frame process acts on them once the fighters
 * stand still. From there doPrepareNextTurn clears the flags and starts the next round or turn,
 * or, online, reports to the server and waits for its turn sync. Frame counters act as watchdogs
 * for rounds that never report an end.
 */
#include "game/battle/BattleAI.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/RoundFlow.h"
#include "game/net/JEXServerUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <algorithm>

namespace game {

namespace {

// These three count calls of process, not seconds, so their real length follows the frame rate.
constexpr std::int64_t ROUND_GAP_FRAMES = 30;
constexpr std::int64_t MOTION_WAIT_FRAMES = 60;
constexpr std::int64_t FORCE_HERO_CAMERA_FRAMES = 120;
// Up is negative, so this is the flattest jump allowed: the vertical part is kept at -0.8 or
// beyond.
constexpr double MIN_JUMP_Y = -0.8;
constexpr double MIN_JUMP_SPEED = 750;

// Compares exactly with zero: the slightest drift counts as moving, which is why process also has
// a limit on how long it waits.
bool isMoving(const Gladiator* g) { return g && (g->velocity.x != 0 || g->velocity.y != 0); }

}  // namespace

BattleAI::BattleAI() : engine::Node("BattleAI") { setProcess(true); }

// The query installed by setup captures this object, so it has to be withdrawn before the object
// goes, or the next range question would call into freed memory.
BattleAI::~BattleAI() {
    if (arena) RecordContext::world().meleeRangeQuery = nullptr;
}

// Each count is one above the number in the rule's name because beginTurn takes one off at the
// start of the first turn as well: 21 is already 20 when its first round begins.
std::optional<BattleAI::TimeLimit> BattleAI::timeLimitOf(const std::vector<std::string>& rules) {
    const auto has = [&rules](std::string_view rule) {
        return std::find(rules.begin(), rules.end(), rule) != rules.end();
    };
    // The first matching row wins when the day holds several.
    if (has(ArenaRules::arenaRules::RULE_TIME_LIMIT_20)) return TimeLimit{21, "TIME_LIMIT_20"};
    if (has(ArenaRules::arenaRules::RULE_TIME_LIMIT_10)) return TimeLimit{11, "TIME_LIMIT_10"};
    if (has(ArenaRules::arenaRules::RULE_TIME_LIMIT_15)) return TimeLimit{16, "TIME_LIMIT_15"};
    return std::nullopt;
}

// Needs a real arena: the fighters are read from it directly further down. Call it once per
// battle, as each call connects the roundComplete signals again.
void BattleAI::setup(ArenaServices* arenaScreen) {
    arena = arenaScreen;
    if (arena) arena->battleAI = this;
    // The skill rules ask the battle how far apart the fighters stand.
    RecordContext::world().meleeRangeQuery = [this](const GladiatorObject&) { return arena && arena->inMeleeRange(); };
    dayRules = RecordContext::dailyArenaRules();
    readGladiators();
    if (heroGladiator) routines::enterCombat(*heroGladiator);
    if (enemyGladiator) routines::enterCombat(*enemyGladiator);
    gladiatorsFaceEachOther();
    std::vector<Gladiator*> fighters{arena->heroGladiator, arena->enemyGladiator};
    if (arena->isTagTeamBattle) {
        fighters.push_back(arena->teamMateHeroGladiator);
        fighters.push_back(arena->teamMateEnemyGladiator);
    }
    // In a tag team battle the team mates are connected too, so whichever fighter is in the arena
    // can end the round. Empty places are skipped.
    for (Gladiator* g : fighters) {
        if (!g) continue;
        g->roundComplete.connect(this, [this](bool isActive) { endRound(isActive); });
    }
}

// Takes the fighters afresh from the arena, so a swapped fighter is picked up. It also resets the
// active side to the hero, so a caller must choose the active fighter after this call, not before.
void BattleAI::readGladiators() {
    if (!arena) return;
    heroGladiator = arena->heroGladiator;
    enemyGladiator = arena->enemyGladiator;
    heroGladiatorObject = heroGladiator ? heroGladiator->myGladiatorObject : nullptr;
    enemyGladiatorObject = enemyGladiator ? enemyGladiator->myGladiatorObject : nullptr;
    heroGladiatorShadow = heroGladiator ? heroGladiator->myShadow : nullptr;
    enemyGladiatorShadow = enemyGladiator ? enemyGladiator->myShadow : nullptr;
    activeGladiator = heroGladiator;
    passiveGladiator = enemyGladiator;
}

void BattleAI::gladiatorsFaceEachOther() {
    readGladiators();
    if (!heroGladiator || !enemyGladiator) return;
    // Standing at the same x counts as the hero on the left, so the two still get opposite
    // directions.
    const bool heroOnLeft = heroGladiator->getPosition().x <= enemyGladiator->getPosition().x;
    const std::string_view heroFacing = heroOnLeft ? GladiatorObject::facing.RIGHT : GladiatorObject::facing.LEFT;
    const std::string_view enemyFacing = heroOnLeft ? GladiatorObject::facing.LEFT : GladiatorObject::facing.RIGHT;
    if (heroGladiatorObject) heroGladiatorObject->setDirection(heroFacing);
    if (enemyGladiatorObject) enemyGladiatorObject->setDirection(enemyFacing);
    heroGladiator->scaleGladiator();
    enemyGladiator->scaleGladiator();
}

// "BAD" gives the opponent the first round: isHeroRound starts true and beginRound flips it to
// false. Any other result starts with the hero.
engine::Task<> BattleAI::beginBattle(std::string result) {
    if (auto limit = timeLimitOf(dayRules)) turnsRemaining = limit->turns;
    battleInProgress = true;
    const bool bad = result == "BAD";
    // Every round start flips the side, so the first round goes to the other one.
    isHeroRound = bad;
    if (heroGladiator) heroGladiator->doEmotion(bad ? ExpressionTypes::emotions::SCARED : ExpressionTypes::emotions::ANGRY);
    if (enemyGladiator) enemyGladiator->doEmotion(bad ? ExpressionTypes::emotions::ANGRY : ExpressionTypes::emotions::SCARED);
    if (bad) co_await engine::delay(0.2);
    beginTurn();
}

void BattleAI::beginTurn() {
    // Guards against a second start while this one is still running, for example when a call made
    // from within it ends the round at once. The flag is released on the last line, so any new
    // early return has to clear it too.
    if (beginningTurn) {
        engine::log("Already beginning turn!");
        return;
    }
    beginningTurn = true;
    // A turn is finished when both flags are set again, so they must be cleared before the first
    // round starts.
    heroRoundComplete = false;
    enemyRoundComplete = false;
    ++turnsPassed;
    if (heckleCoolDown > 0) --heckleCoolDown;
    std::string_view deathType;
    const auto limit = timeLimitOf(dayRules);
    if (limit && ArenaRules::get().arenaHasTimeLimit(dayRules)) {
        deathType = limit->deathType;
        if (!turnsRemaining) turnsRemaining = limit->turns;
        *turnsRemaining -= 1;
        // The turn that brings the count to 0 is still played. With 11, the eleventh start leaves
        // 0 and the twelfth leaves -1, which makes the battle a stalemate instead of beginning a
        // round.
        if (*turnsRemaining < 0) {
            battleInProgress = false;
            if (arena) arena->isStalemate = true;
        }
    }
    if (arena) arena->setupRulesPanel();
    if (!arena || !arena->isStalemate) {
        beginRound();
    } else {
        arena->doSpecialArenaDeath(deathType);
    }
    beginningTurn = false;
}

bool BattleAI::online() const { return arena != nullptr && arena->checkIsMultiplayer(); }

void BattleAI::winByDefault() {
    // Set before the arena is told, so the silence counter in process cannot declare the victory a
    // second time.
    forceVictory = true;
    if (arena) arena->doSpecialArenaDeath("MULTIPLAYER_VICTORY");
}

void BattleAI::beginRound() {
    if (arena) arena->beginRound();
    const bool multiplayer = online();
    // Online the round's shared roll is the server's, loaded with its turn sync.
    if (!multiplayer) commonRoll = engine::rng().randInt(1, 100);
    // Offline only, as online the server sets the pace. Presetting the counter to 30 below its
    // maximum makes the watchdog fire on the 31st counted frame.
    if (!multiplayer && roundDelay > 0) {
        // Too soon after the last round start: the watchdog starts a new turn shortly.
        megaForceNextTurnCounter = megaForceNextTurnCounterMax - ROUND_GAP_FRAMES;
        return;
    }
    roundDelay = ROUND_GAP_FRAMES;
    // Must come before the active side is chosen below, because it resets activeGladiator to the
    // hero through readGladiators.
    gladiatorsFaceEachOther();
    isHeroRound = !isHeroRound;
    // The player's command bar still up: the round stays with the player.
    if (arena && arena->buttonsShowing()) isHeroRound = true;
    if (isHeroRound) {
        activeGladiator = heroGladiator;
        passiveGladiator = enemyGladiator;
    } else {
        activeGladiator = enemyGladiator;
        passiveGladiator = heroGladiator;
    }
    // The fair-play test: an opponent whose record fails it has lost before it acts.
    if (multiplayer && enemyGladiatorObject && enemyGladiatorObject->checkOathBreaker(true)) {
        winByDefault();
        return;
    }
    Gladiator* active = activeGladiator;
    Gladiator* passive = passiveGladiator;
    // The active fighter begins first, then the passive one, each handed the other as its
    // opponent.
    if (active) routines::doBeginRound(*active, true, passive);
    if (passive) routines::doBeginRound(*passive, false, active);
    betweenRounds = false;
    if (arena && multiplayer) arena->onlineRoundBegun();
    if (arena) arena->doShowHecklePanel(!isHeroRound);
}

// Only records the end; process starts what follows. The first report of a round wins:
// processingRound stays set until doPrepareNextTurn, so a later report from the other fighter is
// ignored and wasActiveGladiator keeps the first value.
void BattleAI::endRound(bool isActive) {
    if (!battleInProgress) return;
    if (processingRound) {
        engine::log(std::string("Already processing round, ignoring endRound call. Active gladiator? ") +
                    (isActive ? "true" : "false"));
        return;
    }
    processingRound = true;
    wasActiveGladiator = isActive;
    // A round ended by the passive fighter marks no side as complete, so that side's part of the
    // turn stays open.
    if (isActive) {
        if (isHeroRound) {
            heroRoundComplete = true;
        } else {
            enemyRoundComplete = true;
        }
    }
    if (waitingForNextTurn) {
        engine::log("Already waiting for next turn");
        return;
    }
    waitingForNextTurn = true;
}

void BattleAI::updateClassicCamera() {
    // The classic camera comes back to the player's fighter after two seconds on the opponent.
    const GameData* game = currentGame();
    if (arena && game && game->battleCameraType == CameraTypes::CLASSIC && isHeroRound &&
        arena->cameraTypeInForce() == CameraTypes::FOLLOW_ENEMY) {
        if (++forceHeroCamera > FORCE_HERO_CAMERA_FRAMES) {
            forceHeroCamera = 0;
            arena->returnCameraToDefault(heroGladiator);
        }
        return;
    }
    // Reached whenever one of the conditions fails, so the time on the opponent has to be unbroken
    // to count.
    forceHeroCamera = 0;
}

void BattleAI::process(double /*delta*/) {
    if (roundDelay > 0) --roundDelay;
    updateClassicCamera();
    if (arena && arena->battleIsOver) battleInProgress = false;
    const bool commandBarUp = arena && (arena->buttonsShowing() || arena->swipeDetectorShowing());
    const bool multiplayer = online();
    // Time the player spends choosing does not count towards the opponent's silence.
    if (battleInProgress && commandBarUp) forceVCounter = 0;
    if (battleInProgress && !commandBarUp && !(arena && arena->rollingDice) && multiplayer) {
        // The test for equality fires once: the counter then steps past the maximum and stops,
        // until a new turn or the command bar resets it.
        if (!forceVictory && forceVCounter <= forceVCounterMax && ++forceVCounter == forceVCounterMax) {
            engine::log("No word from the opponent: the battle is won by default");
            winByDefault();
            return;
        }
    } else if (battleInProgress && !commandBarUp && !(arena && arena->rollingDice)) {
        // The offline watchdog. It pauses while the command bar is up or the dice roll, but keeps
        // its count; only the next turn's preparation sets it to 0.
        if (++megaForceNextTurnCounter > megaForceNextTurnCounterMax) {
            megaForceNextTurnCounter = 0;
            ++watchdogFirings;
            doPrepareNextTurn(true);
            return;
        }
    }
    if (!waitingForNextTurn) return;
    // The next round waits for both fighters to stop. After 60 frames of motion their speed is set
    // to zero, and the following frame can go on.
    if (isMoving(heroGladiator) || isMoving(enemyGladiator)) {
        if (++forceNextTurnCounter > MOTION_WAIT_FRAMES) {
            for (Gladiator* g : {heroGladiator, enemyGladiator}) {
                if (g) g->velocity = Vector2D{};
            }
        }
        return;
    }
    // A round shorter than the gap between round starts (a walk cut short by a bounce) waits
    // out the gap, so the next round starts instead of being refused.
    if (roundDelay > 0) return;
    doPrepareNextTurn();
}

// A forced call goes ahead even though no fighter has reported the end of its round.
void BattleAI::doPrepareNextTurn(bool wasForced) {
    if (!wasForced && !waitingForNextTurn) return;
    // Everything is reset before the next round starts, so that an endRound arriving from within
    // that start is accepted and not taken for a repeat.
    waitingForNextTurn = false;
    processingRound = false;
    forceNextTurnCounter = 0;
    megaForceNextTurnCounter = 0;
    forceVCounter = 0;
    if (online()) {
        // Nothing more until the server's turn sync.
        waitingForServer = true;
        JEXServerUtils::get().gladiatorRoundComplete();
        return;
    }
    // A stalled round leads to a whole new turn, whichever sides had finished.
    if (wasForced) {
        beginTurn();
        return;
    }
    startNextRoundOrTurn();
}

void BattleAI::doSyncTurnsFromServer() {
    if (!waitingForServer) {
        engine::log("Turn sync while no round end was reported; ignored");
        return;
    }
    // Cleared at once, so a repeated sync for the same round end is ignored and cannot start two
    // rounds.
    waitingForServer = false;
    betweenRounds = true;
    syncLater();
}

engine::Task<> BattleAI::syncLater() {
    co_await engine::delay(0.3);
    // The battle may have ended during the wait, in which case no further round may begin.
    if (!battleInProgress) co_return;
    startNextRoundOrTurn();
}

void BattleAI::startNextRoundOrTurn() {
    // After the hero's round only one flag is set, so beginRound passes play to the opponent;
    // after the opponent's both are set and a new turn starts.
    if (wasActiveGladiator && heroRoundComplete && enemyRoundComplete) {
        beginTurn();
    } else {
        beginRound();
    }
}

void BattleAI::showBattleButtons() {
    if (checkForBadStatuses()) {
        hideBattleButtons();
        return;
    }
    if (!arena || arena->rollingDice) return;
    // The bar is shown in the opponent's round as well; the second argument tells it whose round
    // it is.
    arena->showCommandBar(arena->inMeleeRange(), isHeroRound);
}

void BattleAI::hideBattleButtons() {
    if (arena) arena->hideCommandBar();
}

// Despite the plural, only the active fighter is examined. Dead, confused or stunned means it
// cannot choose an action; without an active fighter the answer is false.
bool BattleAI::checkForBadStatuses() {
    if (!activeGladiator || !activeGladiator->myGladiatorObject) return false;
    GladiatorObject& g = *activeGladiator->myGladiatorObject;
    if (g.checkIsDead()) return true;
    if (g.myStatusEffects && (g.myStatusEffects->checkForStatusEffect(TomeOfStatusEffects::statusEffectTypes::CONFUSED) > 0 ||
                              g.myStatusEffects->checkForStatusEffect(TomeOfStatusEffects::statusEffectTypes::STUNNED) > 0)) {
        hideBattleButtons();
        return true;
    }
    return false;
}

void BattleAI::doAction(const std::shared_ptr<Skill>& skill, Gladiator* gladiator) {
    if (!skill || !gladiator) return;
    // A jump needs a direction and a speed, which a button cannot give. The action is sent later
    // by doJumpSwipeComplete, so nothing is dispatched here.
    if (skill->ID == TomeOfSkills::JUMP) {
        // The player aims a jump by swiping; other fighters jump on their own.
        if (arena && gladiator->isPlayer.value_or(false)) arena->doJumpSwipeDetect();
        return;
    }
    ActionParams params;
    params.skill = skill;
    routines::doAction(*gladiator, skill->ID, params);
}

// Turns a swipe into a jump relative to the fighter, with positive x meaning forward. Facing left,
// (-0.5, -0.3) at 600 becomes (0.5, -0.8) at 750. A slow swipe also loses a steeper angle: y of
// -0.95 at 600 becomes -0.8, while at 900 both values are kept.
BattleAI::SwipedJump BattleAI::jumpFromSwipe(Vector2D direction, double speed, bool facingLeft) {
    if (facingLeft) direction.x = -direction.x;
    direction.y = std::min(direction.y, MIN_JUMP_Y);
    if (speed < MIN_JUMP_SPEED) {
        direction.y = MIN_JUMP_Y;
        speed = MIN_JUMP_SPEED;
    }
    return {direction, speed};
}

void BattleAI::doJumpSwipeComplete(Vector2D direction, double speed) {
    if (!heroGladiator) return;
    const SwipedJump jump = jumpFromSwipe(direction, speed, heroGladiatorObject && heroGladiatorObject->facingLeft());
    ActionParams params;
    params.direction = jump.direction;
    params.speed = jump.speed;
    routines::doAction(*heroGladiator, TomeOfSkills::JUMP, params);
}

void BattleAI::doBattleOver(Gladiator* winner, Gladiator* loser) {
    // Done before the check below, so combat mode is left even when the battle was already marked
    // as ended; the arena is told only if it was still running.
    if (GameData* game = RecordContext::game()) game->inCombat = false;
    if (!battleInProgress) return;
    battleInProgress = false;
    if (arena) arena->doBattleOver(winner, loser);
}

}  // namespace game
