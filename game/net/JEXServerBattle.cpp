// The online battle on this machine: the shared weather, the ready handshake, the server's dice
// for the first turn and every round, the other player's actions, heckles, the spare-or-kill
// verdict and the opponent's leaving.

#include "game/net/JEXServerUtils.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/net/DuelMessages.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

#include <algorithm>

namespace game {

using engine::Json;

namespace {

constexpr std::string_view LOBBY_SCREEN = "MultiplayerLobbyScene";
constexpr std::string_view VERSUS_SCREEN = "BattleIntroScene";
constexpr std::string_view ARENA_SCREEN = "ArenaScene";

// The SplitMix64 mixing step. Unsigned arithmetic wraps by definition, so every machine gets the
// same result, and neighbouring inputs such as consecutive draw numbers give widely different
// outputs.
std::uint64_t splitmix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

// Fills the shared die locally, in the same 1 to 100 range a server roll must have, so
// sharedRandomBetween works without a server message.
void JEXServerUtils::doSoloCommonRoll() { commondiceroll = JEXUtils::randomBetween(1, 100); }

// Depends on nothing but its arguments, so two machines with the same common roll, sync count and
// draw number get the same result. The bounds are inclusive and may come in either order.
std::int64_t JEXServerUtils::sharedDraw(std::int64_t common, std::int64_t syncs, std::int64_t index, std::int64_t a,
                                        std::int64_t b) {
    const std::int64_t lo = std::min(a, b), hi = std::max(a, b);
    // For a common roll of 42, one sync and draw 0 the seed is 42000126 + 7919 + 0 = 42008045.
    const std::uint64_t seed = static_cast<std::uint64_t>(common) * 1000003ULL + static_cast<std::uint64_t>(syncs) * 7919ULL +
                               static_cast<std::uint64_t>(index);
    // The +1 makes the upper bound reachable: for 1 to 100 the span is 100, the remainder runs
    // from 0 to 99 and the result from 1 to 100. Equal bounds give a span of 1 and return that
    // bound.
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<std::int64_t>(splitmix(seed) % span);
}

// Each call uses up one draw number. Both machines must therefore make the same draws in the same
// order within a round; one extra draw on either side shifts all its later results until the next
// sync sets the counter back to 0.
std::int64_t JEXServerUtils::sharedRandomBetween(std::int64_t a, std::int64_t b) {
    return sharedDraw(commondiceroll, turnSyncsReceived, sharedDraws_++, a, b);
}

// Draws from rng and not from the shared dice, so it neither uses up a shared draw nor follows the
// common roll. In whole-number mode the bounds lose their fractions, may be swapped and are both
// reachable.
double JEXServerUtils::serverRandomBetween(double a, double b, bool isFloat) {
    if (isFloat) return a + (b - a) * std::uniform_real_distribution<double>(0, 1)(rng);
    const auto lo = static_cast<std::int64_t>(std::min(a, b)), hi = static_cast<std::int64_t>(std::max(a, b));
    return static_cast<double>(std::uniform_int_distribution<std::int64_t>(lo, hi)(rng));
}

// Null when no arena is held or when it is not a ServerArena, so each caller tests the result.
ServerArena* JEXServerUtils::arena() const { return dynamic_cast<ServerArena*>(currentArena.get()); }

// The screen is looked up anew on each call instead of being stored, so no pointer outlives a
// change of screen.
ServerVersus* JEXServerUtils::versus() const {
    engine::Node* node = treeNode_.get();
    if (node == nullptr || node->getTree() == nullptr) return nullptr;
    return dynamic_cast<ServerVersus*>(node->getTree()->getRoot().findChild(VERSUS_SCREEN, false));
}

// --- sent ---

void JEXServerUtils::readyPressed() {
    if (GladiatorObject* own = currentPlayer()) sendData("readypressed", Json{{"username", own->uniqueID}});
}

void JEXServerUtils::leaveArena() {
    onlineFight_ = false;
    sendData("leavearena", Json{{"username", curuid}});
}

void JEXServerUtils::broadcastBattleAction(std::int64_t skillid, Json params) {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    // The list is emptied by allReady, so it holds this player's actions of the current online
    // battle.
    performedActions.push_back(skillid);
    sendData("broadcastbattleaction", Json{{"skillid", skillid}, {"params", std::move(params)}, {"username", own->uniqueID}});
}

void JEXServerUtils::gladiatorRoundComplete() { sendData("gladiatorRoundComplete", Json{{"username", curuid}}); }

void JEXServerUtils::arenaOver() {
    onlineFight_ = false;
    sendData("arenaover", Json{{"username", curuid}});
}

void JEXServerUtils::sendHeckle(std::int64_t heckleNum) {
    sendData("doHeckle", Json{{"username", curuid}, {"hecklenum", heckleNum}});
}

void JEXServerUtils::sendSpareOrKill(bool spare) {
    sendData("spareorkill", Json{{"spare", spare}, {"username", curuid}, {"opponentuid", opponentuid}});
}

// --- received ---

bool JEXServerUtils::handleBattleMessage(const std::string& type, const Json& data) {
    // The comma runs the void handler and then yields true. True means that the type is known, not
    // that the message was accepted: a refused one still counts as handled.
    if (type == "doweatherreceived") return doWeatherReceived(data), true;
    if (type == "opponentreadypressed") return opponentReadyPressed(), true;
    if (type == "allready") return allReady(data), true;
    if (type == "dosyncturnsfromserver") return doSyncTurnsFromServer(data), true;
    if (type == "domultiplayerturn") return doMultiplayerTurn(data), true;
    if (type == "hecklereceived") return doHeckleReceived(data), true;
    if (type == "spareorkillreceived") return doSpareOrKill(data), true;
    if (type == "opponenthasleft") return opponentLeftArena(data), true;
    return false;
}

void JEXServerUtils::doWeatherReceived(const Json& data) {
    ServerRead<WeatherNumbers> w = readWeatherNumbers(data);
    if (!w) {
        engine::log("Weather refused: " + w.fault);
        return;
    }
    // The weather is set before the screen changes, so the battle intro opens with it in place. A
    // refused message changes neither.
    TomeOfTime::get().setTodaysWeather(w.value->num1, w.value->num2, w.value->num3);
    if (changeScreen) changeScreen(SceneNames::BATTLE_INTRO_SCENE);
}

void JEXServerUtils::opponentReadyPressed() {
    // Kept for a versus screen still to open; it lights the lamp when it does.
    opponentReady = true;
    if (ServerVersus* v = versus()) v->prepareEnemyLight(true);
}

void JEXServerUtils::allReady(const Json& data) {
    // Anywhere but on the versus screen the message changes nothing.
    ServerVersus* v = versus();
    if (v == nullptr) return;
    ServerRead<AllReady> a = readAllReady(data);
    if (!a) {
        engine::log("All-ready refused: " + a.fault);
        return;
    }
    // The arena is not open yet, so the whole message is kept and loadFirstTurnRolls reads the
    // dice from it again later.
    firstturnrolldata = data;
    // Cleared here, or the next versus screen would open with the opponent's lamp already lit.
    opponentReady = false;
    mydiceroll = a.value->mydiceroll;
    enemydiceroll = a.value->enemydiceroll;
    rollAdvantage = a.value->advantage;
    // Both counters go into the seed of sharedDraw, so each battle has to begin from zero on both
    // machines.
    turnSyncsReceived = 0;
    sharedDraws_ = 0;
    relayedActionsApplied = relayedActionsDropped = 0;
    performedActions.clear();
    appliedActions.clear();
    if (GladiatorObject* own = currentPlayer()) {
        // The server's totals replace the local ones; they are not added to them.
        own->fightsWon = a.value->newwinandlossdata.fightsWon;
        own->fightsLost = a.value->newwinandlossdata.fightsLost;
    }
    // Comes last, so that whatever follows the intro finds the rolls, counters and records already
    // set.
    v->doForceEndBattleIntro();
}

// Does not count as a sync: the first turn draws with a sync count of 0 and the first round sync
// raises it to 1. Without a kept message nothing changes.
void JEXServerUtils::loadFirstTurnRolls() {
    if (!firstturnrolldata) return;
    ServerRead<TurnRolls> t = readTurnRolls(*firstturnrolldata);
    if (!t) return;
    commondiceroll = t.value->commondiceroll;
    sharedDraws_ = 0;
    if (ServerArena* a = arena()) a->loadGladiatorRolls(*t.value);
}

void JEXServerUtils::doSyncTurnsFromServer(const Json& data) {
    ServerRead<TurnRolls> t = readTurnRolls(data);
    if (!t) {
        engine::log("Turn sync refused: " + t.fault);
        return;
    }
    ServerArena* a = arena();
    if (a == nullptr) {
        engine::log("Turn sync dropped: no battle is open");
        return;
    }
    // Counted only once the message is valid and an arena is there to use it. The count is part of
    // the shared seed, so a machine that misses a sync would draw differently from the other.
    ++turnSyncsReceived;
    sharedDraws_ = 0;
    commondiceroll = t.value->commondiceroll;
    // The dice are handed over before the arena is told to sync, so the round does not run on the
    // previous rolls.
    a->loadGladiatorRolls(*t.value);
    a->doSyncTurnsFromServer();
}

void JEXServerUtils::doMultiplayerTurn(const Json& data) {
    ServerRead<RelayedAction> r = readRelayedAction(data);
    if (!r) {
        engine::log("Relayed action refused: " + r.fault);
        ++relayedActionsDropped;
        return;
    }
    ServerArena* a = arena();
    // The arena decides whether the action belongs to the moment; its answer selects the counter.
    // Only applied actions are listed, in the order they arrived.
    if (a != nullptr && a->doMultiplayerTurn(r.value->skillid, r.value->params)) {
        ++relayedActionsApplied;
        appliedActions.push_back(r.value->skillid);
        return;
    }
    // The echo of an own action, or one that came outside the opponent's round.
    ++relayedActionsDropped;
}

void JEXServerUtils::doHeckleReceived(const Json& data) {
    ServerRead<Heckle> h = readHeckle(data);
    if (!h) {
        engine::log("Heckle refused: " + h.fault);
        return;
    }
    if (ServerArena* a = arena()) a->doHeckled(h.value->username, h.value->hecklenum);
}

void JEXServerUtils::doSpareOrKill(const Json& data) {
    ServerRead<SpareOrKillVerdict> v = readSpareOrKill(data);
    if (!v) {
        engine::log("Spare-or-kill verdict refused: " + v.fault);
        return;
    }
    // A valid verdict that arrives with no arena open is dropped without a log line.
    if (ServerArena* a = arena()) a->doMultiplayerSpareOrKillReceived(v.value->spare, v.value->winnerRecord, v.value->loserRecord);
}

void JEXServerUtils::opponentLeftArena(const Json& data) {
    if (!isMultiplayer()) return;
    ServerRead<FightRecord> f = readOpponentLeft(data);
    if (!f) {
        engine::log("Opponent-left refused: " + f.fault);
        return;
    }
    onlineFight_ = false;
    // With the arena open, the arena deals with the departure and receives the updated record. On
    // any other screen but the lobby the player is taken to the lobby, and in the lobby nothing
    // more happens; in both those cases the record goes unused.
    if (screenOpen(ARENA_SCREEN)) {
        if (ServerArena* a = arena()) a->doOpponentLeft(*f.value);
        return;
    }
    if (!screenOpen(LOBBY_SCREEN) && changeScreen) changeScreen(SceneNames::MULTIPLAYER_LOBBY_SCENE);
}

}  // namespace game
