// The arena screen's side of an online battle: the server's rolls onto the fighters, the turn
// sync, the other player's actions and heckles, the relayed spare-or-kill verdict, the
// opponent's leaving, the first-turn dice from the server and the shared draws.

#include "game/battle/ArenaScene.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleEnd.h"
#include "game/battle/FirstTurnDice.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/JumpDirection.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

using engine::Json;

namespace {

// The jump speeds the game itself makes: a slow swipe is raised to 750, the computer's reach 2200.
constexpr double MIN_RELAYED_JUMP_SPEED = 750;
constexpr double MAX_RELAYED_JUMP_SPEED = 2200;
// The turn controller's multiplayer watchdog, in frames.
constexpr int VERDICT_WAIT_FRAMES = 1600;

std::int64_t whole(double v) { return static_cast<std::int64_t>(std::lround(v)); }

void takeRolls(Gladiator* g, const RollSet& r) {
    if (g == nullptr) return;
    g->diceRoll = whole(r.diceRoll);
    g->diceRoll2 = whole(r.diceRoll2);
    g->primaryAction = whole(r.primaryAction);
    g->secondaryAction = whole(r.secondaryAction);
}

void takeRecord(const FightRecord& r) {
    if (GladiatorObject* own = currentPlayer()) {
        own->fightsWon = r.fightsWon;
        own->fightsLost = r.fightsLost;
    }
}

}  // namespace

void ArenaScene::loadGladiatorRolls(const TurnRolls& rolls) {
    takeRolls(heroGladiator, rolls.hglad);
    takeRolls(enemyGladiator, rolls.eglad);
    if (battleAI) battleAI->commonRoll = rolls.commondiceroll;
}

void ArenaScene::doSyncTurnsFromServer() {
    if (battleAI) battleAI->doSyncTurnsFromServer();
}

Json ArenaScene::actionParamsToWire(const ActionParams& params) {
    if (params.skill) return Json::array({params.skill->skillName});
    if (params.direction.x == 0 && params.direction.y == 0 && params.speed == 0) return nullptr;
    char direction[64];
    std::snprintf(direction, sizeof direction, "(%.17g, %.17g)", params.direction.x, params.direction.y);
    return Json::array({std::string(direction), params.speed});
}

bool ArenaScene::doMultiplayerTurn(std::int64_t skillid, const Json& params) {
    if (battleIsOver || enemyGladiator == nullptr || !enemyGladiator->myGladiatorObject ||
        !enemyGladiator->myGladiatorObject->mySkills)
        return false;
    // Between a turn sync and the round it opens no echo of ours can come any more (the server
    // relays in order, and the sync follows both round ends): an action then is the opponent's,
    // sent before this machine has begun the round.
    if (!battleAI || battleAI->betweenRounds) {
        if (pendingRelays.size() >= MAX_PENDING_RELAYS) return false;
        pendingRelays.emplace_back(skillid, params);
        return true;
    }
    // Only the opponent's own round takes its actions; the echo of ours is dropped here.
    if (!enemyGladiator->isActiveGladiator) return false;
    return applyRelayedAction(skillid, params);
}

void ArenaScene::onlineRoundBegun() {
    std::vector<std::pair<std::int64_t, Json>> held;
    held.swap(pendingRelays);
    for (auto& [skillid, params] : held) {
        if (enemyGladiator == nullptr || !enemyGladiator->isActiveGladiator) {
            engine::log("Held relayed action " + std::to_string(skillid) + " dropped: the round is not the opponent's");
            continue;
        }
        (void)applyRelayedAction(skillid, params);
    }
}

bool ArenaScene::applyRelayedAction(std::int64_t skillid, const Json& params) {
    GladiatorObject& remote = *enemyGladiator->myGladiatorObject;
    SkillPtr skill = remote.mySkills->getSkill(skillid);
    if (!skill) {
        engine::log("Relayed action refused: skill " + std::to_string(skillid) + " is not known");
        return false;
    }
    ActionParams p;
    if (params.is_array() && !params.empty()) {
        if (skill->itemID > 0) {
            // An item's use names the skill; the item is the opponent's own, found here.
            InventoryItemPtr item = remote.myInventory ? remote.myInventory->getInventoryItemByID(skill->itemID) : nullptr;
            if (!item) {
                engine::log("Relayed item use refused: the opponent holds no item " + std::to_string(skill->itemID));
                return false;
            }
            p.skill = std::make_shared<Skill>(*skill);
            p.skill->item = std::move(item);
        } else {
            if (params[0].is_string())
                if (auto dir = parseJumpDirection(params[0].get_ref<const std::string&>())) p.direction = *dir;
            if (params.size() >= 2 && params[1].is_number()) {
                const double speed = params[1].get<double>();
                p.speed = std::isfinite(speed) ? std::clamp(speed, MIN_RELAYED_JUMP_SPEED, MAX_RELAYED_JUMP_SPEED)
                                               : MIN_RELAYED_JUMP_SPEED;
                if (p.speed != speed) engine::log("Relayed jump speed " + std::to_string(speed) + " held to " + std::to_string(p.speed));
            }
        }
    }
    // The other machine has already checked that the action may be used; a refusal here would
    // leave its round without an end.
    routines::doAction(*enemyGladiator, skillid, p, true);
    return true;
}

void ArenaScene::broadcastBattleAction(std::int64_t skillID, const ActionParams& params) {
    if (!checkIsMultiplayer()) return;
    JEXServerUtils::get().broadcastBattleAction(skillID, actionParamsToWire(params));
}

std::int64_t ArenaScene::battleRandomBetween(std::int64_t lo, std::int64_t hi) {
    if (checkIsMultiplayer()) return JEXServerUtils::get().sharedRandomBetween(lo, hi);
    return JEXUtils::randomBetween(lo, hi);
}

void ArenaScene::doSendHeckle() {
    if (!checkIsMultiplayer() || battleIsOver) return;
    if (auto* button = dynamic_cast<JEXButton*>(uiNode("HecklePanel/ButtonHeckle"))) button->set_btn_enabled(false);
    if (battleAI) battleAI->heckleCoolDown = 3;
    const std::int64_t n = JEXUtils::randomBetween(1, static_cast<int>(HECKLE_COUNT));
    JEXServerUtils::get().sendHeckle(n);
    if (heroGladiator) routines::doHeckle(*heroGladiator, n);
}

void ArenaScene::doHeckled(const std::string& username, std::int64_t heckleNum) {
    const GladiatorObject* own = currentPlayer();
    // The server's echo of our own heckle.
    if (own == nullptr || username == own->uniqueID) return;
    if (enemyGladiator) routines::doHeckle(*enemyGladiator, heckleNum);
}

void ArenaScene::doMultiplayerSpareOrKillReceived(bool spare, const FightRecord& winnerRecord,
                                                  const FightRecord& loserRecord) {
    if (wasVictorious.value_or(false)) {
        takeRecord(winnerRecord);
        return;
    }
    // Only the winner sends a choice, so this side lost. It may not have reached its own end
    // of the battle yet (it runs a little behind): the choice waits for the panel then.
    takeRecord(loserRecord);
    pendingVerdict = spare;
    if (wasVictorious) takePendingVerdict();
}

void ArenaScene::takePendingVerdict() {
    if (!pendingVerdict) return;
    const bool spare = *pendingVerdict;
    pendingVerdict.reset();
    waitingForVerdict = false;
    winner = enemyGladiator;
    loser = heroGladiator;
    spareOrKillChosen(spare);
}

void ArenaScene::doOpponentLeft(const FightRecord& newRecord) {
    if (winner == nullptr) {
        opponentDisconnected = true;
        doBattleOver(heroGladiator, enemyGladiator, true);
        takeRecord(newRecord);
        return;
    }
    // The winner left before choosing: the wait for its choice ends here.
    endSpareOrKillWait();
}

void ArenaScene::doConnectionLost() { endSpareOrKillWait(); }

engine::Task<> ArenaScene::waitForSpareOrKill() {
    waitingForVerdict = true;
    int frames = 0;
    auto over = engine::until([this, &frames] { return !waitingForVerdict || ++frames >= VERDICT_WAIT_FRAMES; });
    co_await over;
    if (waitingForVerdict) {
        engine::log("The winner's choice did not come; the battle is left");
        endSpareOrKillWait();
    }
}

void ArenaScene::endSpareOrKillWait() {
    if (!waitingForVerdict) return;
    waitingForVerdict = false;
    if (auto* panel = getSpareOrKillPanel()) panel->killPanel();
    doContinueBattleOver(true);
}

std::optional<bool> ArenaScene::onlineFirstTurnWon() const {
    GameData* game = currentGame();
    if (!checkIsMultiplayer() || game == nullptr || !game->myGladiatorObject || !game->enemyGladiatorObject)
        return std::nullopt;
    const JEXServerUtils& server = JEXServerUtils::get();
    const DiceNumbers numbers = multiplayerDice(*game->myGladiatorObject, *game->enemyGladiatorObject, server.mydiceroll,
                                                server.enemydiceroll, server.rollAdvantage.value_or(false));
    return diceResult(numbers) == "GOOD";
}

engine::Task<> ArenaScene::doMultiplayerBattleDice() {
    const std::optional<bool> won = onlineFirstTurnWon();
    if (!won) co_return;
    rollingDice = true;
    co_await engine::delay(1.0);
    doDiceRollComplete(*won ? "GOOD" : "BAD");
}

}  // namespace game
