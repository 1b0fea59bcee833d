// Challenges between two players of a room: the challenge sent, the one received, the answer
// in both directions, and the opponent built from the other player's record sections.

#include "game/net/JEXServerUtils.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/net/DuelMessages.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/TomeOfArenas.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/RichText.h"

#include <functional>

namespace game {

using engine::Json;

namespace {

constexpr std::string_view LOBBY_SCREEN = "MultiplayerLobbyScene";
constexpr int FIRST_ARENA = 1;

// The callback is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle, because the caller has returned by the time the next idle frame comes.
engine::Task<> nextFrameThen(engine::Node& owner, std::function<void()> then) {
    (void)owner;
    co_await engine::nextIdleFrame();
    then();
}

}  // namespace

// No number, 0, 1001 and a number without a record all give 1. The limit of 1000 is tested before
// the cast, so a huge number from a message cannot wrap into a valid arena.
int JEXServerUtils::arenaNumberOrFirst(std::optional<std::int64_t> arenaNumber) {
    if (!arenaNumber || *arenaNumber < 1 || *arenaNumber > 1000) return FIRST_ARENA;
    const auto record = TomeOfArenas::get().getArenaDataByNumber(static_cast<int>(*arenaNumber));
    return record ? record->arenaNum : FIRST_ARENA;
}

void JEXServerUtils::challengeGladiator(std::string_view challengerID, std::string_view challengeeID) {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    // Remembered because cancelChallenge takes no argument and names the challenged player from
    // here.
    lastgladiatorchallenged = std::string(challengeeID);
    updateServerGladiatorData(*own);
    own->setIsChallenged(false);
    sendData("challengereq", Json{{"challenger", std::string(challengerID)},
                                  {"challengee", std::string(challengeeID)},
                                  {"arenaNumber", own->preferredArenaNumber}});
}

void JEXServerUtils::answerChallenge(std::string_view challengerID, bool accepted) {
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    // The answering player is always the challengee, so that id comes from the own gladiator and
    // only the challenger's has to be passed in.
    sendData("challengeans",
             Json{{"challenger", std::string(challengerID)}, {"challengee", own->uniqueID}, {"accepted", accepted}});
}

void JEXServerUtils::cancelChallenge() {
    GladiatorObject* own = currentPlayer();
    if (!connectedToServer || own == nullptr) return;
    sendData("challengereqcancelled",
             Json{{"challenger", own->uniqueID}, {"challengee", lastgladiatorchallenged}, {"accepted", false}});
}

void JEXServerUtils::newChallenge(const Json& data) {
    ServerRead<IncomingChallenge> c = readNewChallenge(data);
    if (!c) {
        engine::log("Challenge refused: " + c.fault);
        return;
    }
    // Built afresh from the checked fields, so listeners of the signal never see anything else the
    // message carried.
    Json summary = Json{{"characterName", c.value->challenger.characterName},
                        {"uniqueID", c.value->challenger.uniqueID},
                        {"powerScore", c.value->challenger.powerScore},
                        {"characterLevel", c.value->challenger.characterLevel},
                        {"speciesName", c.value->challenger.speciesName},
                        {"characterClassName", c.value->challenger.classText()}};
    // Without a number, or with one that names no arena, the fight is in the first arena.
    if (c.value->arenaNumber && arenaNumberOrFirst(c.value->arenaNumber) != *c.value->arenaNumber)
        engine::log("Challenge arena " + std::to_string(*c.value->arenaNumber) + " has no record; the first arena is used");
    const int arena = arenaNumberOrFirst(c.value->arenaNumber);
    summary["thischallengearenanum"] = arena;
    // Kept for buildOpponent, which on the challenged player's machine takes the arena from here
    // once the challenge is accepted.
    enemyPreferredArenaNumber = arena;
    engine::Node* node = treeNode_.get();
    // Runs a frame later, so it holds its own copy of the summary and looks up the player again
    // instead of keeping a pointer that may no longer be valid.
    auto raise = [summary] {
        JEXServerUtils& self = JEXServerUtils::get();
        if (GladiatorObject* own = currentPlayer()) self.updateServerGladiatorData(*own);
        SignalManager::get().challengedByGladiator.emit(summary);
    };
    // Without a node to defer on, the challenge is raised at once rather than lost.
    if (node == nullptr) return raise();
    nextFrameThen(*node, raise);
}

// Serves both a challenger who withdraws and a challengee who declines, since challengeAns calls
// it for a decline; both produce the same chat line. Outside the lobby there is no box to close
// and nothing happens.
void JEXServerUtils::opponentChallengeCancelled() {
    if (!screenOpen(LOBBY_SCREEN)) return;
    ServerLobby* l = lobby();
    if (l == nullptr) return;
    const std::string shown = l->nametodisplayifcancelled();
    // The name is the other player's own: shown as written, never obeyed as markup.
    const std::string name = shown.empty() ? engine::tr("GLADIATOR") : engine::escapeRichText(shown);
    const GlobalVars& gv = GlobalVars::get();
    l->addLocalChatLine("[color=" + gv.yellowHex + "]" + name + " [/color][color=" + gv.redHex + "]" +
                        "has cancelled the challenge.[/color]");
    l->hideChallengeBox();
}

void JEXServerUtils::challengeAns(const Json& data) {
    ServerRead<ChallengeAnswer> a = readChallengeAnswer(data);
    if (!a) {
        engine::log("Challenge answer refused: " + a.fault);
        return;
    }
    if (!a.value->accepted) return opponentChallengeCancelled();
    // An answer without a code leaves the earlier arenaCode in place, and that is what the weather
    // request then sends.
    if (a.value->arenacode) arenaCode = *a.value->arenacode;
    if (ServerLobby* l = lobby()) l->hideChallengeBox();
    // Nothing below may run without an opponent: a failed build leaves onlineFight_ untouched and
    // asks for no weather.
    if (!buildOpponent(*a.value)) return;
    onlineFight_ = true;
    opponentReady = false;
    // The next step of the fight hangs on this request: the "doweatherreceived" message is what
    // opens the battle intro. The id and arena code are read when the lambda runs, not when it is
    // made.
    auto weather = [] {
        JEXServerUtils& self = JEXServerUtils::get();
        self.sendData("setWeather", Json{{"username", self.curuid}, {"arenacode", self.arenaCode}});
    };
    if (treeNode_.get() == nullptr) return weather();
    nextFrameThen(*treeNode_.get(), weather);
}

bool JEXServerUtils::buildOpponent(const ChallengeAnswer& answer) {
    GameData* game = currentGame();
    GladiatorObject* own = currentPlayer();
    if (game == nullptr || own == nullptr) return false;
    // The opponent is the other side. If this player's id equals the answer's challenger, the
    // sections under "challengee" are read, otherwise those under "challenger".
    const bool iChallenged = own->uniqueID == answer.challenger;
    ServerRead<OpponentSections> s = readOpponentSections(answer.data, iChallenged ? "challengee" : "challenger");
    if (!s) {
        refuseOpponent(s.fault);
        return false;
    }
    const Json& id = engine::member(s.value->gladiatorData, "uniqueID");
    // The same id on both sides would set the player against a copy of the own gladiator.
    if (id.get<std::string>() == own->uniqueID) {
        refuseOpponent("the record is the player's own");
        return false;
    }
    auto opponent = std::make_shared<GladiatorObject>();
    opponent->setIsPlayer(false);
    opponent->createNewGladiator();
    opponent->setIsPlayer(false);
    // Both refusals lie above this line, so a refused record leaves the previous enemy object in
    // place. The player flag is set to false again at the end, so it holds whatever the loading
    // calls do to it.
    game->enemyGladiatorObject = opponent;
    // Every value goes through the save file's checks; the record section comes again last,
    // as the systems' loading may have changed what it holds.
    opponent->loadData(s.value->gladiatorData);
    if (opponent->myTalents) opponent->myTalents->loadData(s.value->talentsData, true);
    if (opponent->mySkills) opponent->mySkills->loadData(s.value->skillsData, s.value->battleBarData, opponent.get());
    // The section goes inside a record of its own name; read bare, whatever the game's state.
    if (opponent->myInventory) opponent->myInventory->loadSection(engine::member(s.value->inventoryData, "inventoryData"));
    opponent->loadData(s.value->gladiatorData);

    // Both machines have to reach the same arena. The challenger uses the own preference, which
    // challengeGladiator sent along; the challenged player uses the number that came with the
    // challenge. A preference of 3 gives arena 3 on both if it has a record, else arena 1 on both.
    const int arenaNumber = iChallenged ? arenaNumberOrFirst(own->preferredArenaNumber)
                                        : arenaNumberOrFirst(enemyPreferredArenaNumber);
    if (auto arena = TomeOfArenas::get().getArenaDataByNumber(arenaNumber)) {
        game->arenaData = *arena;
        game->arenaName = arena->arenaName;
    }
    // Taken after loading, when the id is the one from the record; sendSpareOrKill sends it with
    // the verdict.
    opponentuid = opponent->uniqueID;
    opponent->setIsPlayer(false);
    opponent->isMultiplayerEnemy = true;
    return true;
}

void JEXServerUtils::refuseOpponent(const std::string& why) {
    engine::log("The opponent's record is refused: " + why);
    // The other player is sent back to the lobby as from a fight called off.
    sendData("leavearena", Json{{"username", curuid}});
    // The notice is optional: with no callback set, the refusal is still logged and sent.
    if (showNotice) showNotice("OPPONENT_RECORD_REFUSED");
}

// Tries the challenge messages first and passes the rest to the battle handler, so false means
// that neither knows the type.
bool JEXServerUtils::handleDuelMessage(const std::string& type, const Json& data) {
    if (type == "newchallenge") return newChallenge(data), true;
    if (type == "challengeans") return challengeAns(data), true;
    if (type == "challengecancelled") return opponentChallengeCancelled(), true;
    return handleBattleMessage(type, data);
}

}  // namespace game
