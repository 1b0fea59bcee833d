// The lobby's side of challenges: a press on a gladiator's row, a challenge received, and the
// three answers of the challenge box.

#include "game/menus/MultiplayerLobbyScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/ChallengeBox.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <cmath>

namespace game {

namespace {

JEXServerUtils& server() { return JEXServerUtils::get(); }

}  // namespace

// Called from each doGameSceneReady. The box is built and its signals are connected only on the
// first call; connecting them again would handle one press of an answer twice.
void MultiplayerLobbyScene::setupChallengeBox() {
    if (challengeBox == nullptr) {
        challengeBox = addChild(std::make_unique<ChallengeBox>());
        challengeBox->challengeAcceptedSignal.connect(tracker(), [this] { doChallengeAccepted(); });
        challengeBox->challengeDeclinedSignal.connect(tracker(), [this] { doChallengeDeclined(); });
        challengeBox->challengeCancelledSignal.connect(tracker(), [this] { doChallengeCancelled(); });
        SignalManager& signals = SignalManager::get();
        signals.challengedByGladiator.connect(tracker(), [this](const engine::Json& s) { doChallengedByGladiator(s); });
    }
    challengeBox->doShowPanel(false);
}

// The mini panel comes back only if a challenge was open, because opening one is what hid it.
void MultiplayerLobbyScene::hideChallengeBox() {
    if (challengeBox == nullptr) return;
    if (challengeBox->challengePanelShowing) showCharacterMiniPanel();
    challengeBox->doShowPanel(false);
}

void MultiplayerLobbyScene::doChallengeGladiator(const GladiatorRow& row) {
    // Tested before the bot case, so neither a second challenge nor a bot fight can start while
    // the box is open.
    if (challengeBox != nullptr && challengeBox->challengePanelShowing) return;
    if (row.isBot) return doChallengeBot();
    GladiatorObject* own = currentPlayer();
    if (own == nullptr || challengeBox == nullptr) return;
    nametodisplayifcancelled_ = row.characterName;
    selectedGladiatorArray = row;
    hideCharacterMiniPanel();
    // The second button's text is empty here: the challenger can only cancel, while a challenge
    // received offers both accept and decline.
    challengeBox->initPanel(engine::tr("CHALLENGE_GLADIATOR_HEADING"),
                            engine::format(engine::tr("CHALLENGE_GLADIATOR_MAIN"), {row.characterName}),
                            engine::tr("CANCEL_CHALLENGE"), {}, true);
    server().challengeGladiator(own->uniqueID, row.uniqueID);
}

std::string MultiplayerLobbyScene::challengedText(const GladiatorSummary& c, int arenaNumber) {
    const auto arena = TomeOfArenas::get().getArenaDataByNumber(arenaNumber);
    const std::string arenaName = arena ? engine::tr(arena->arenaName) : std::string{};
    // The upper-case species and class names serve as translation keys. Level 12 gives the
    // translated "LEVEL", then 12, species and class, and capitalised() sets the casing of the
    // joined line below.
    const std::string details = engine::tr("LEVEL") + " " + std::to_string(c.characterLevel) + " " +
                                engine::tr(engine::utf8::toUpper(c.speciesName)) + " " +
                                engine::tr(engine::utf8::toUpper(c.classText()));
    // The power score is rounded to a whole number with halves going away from zero, so 250.5
    // reads 251. An arena number without a record leaves nothing after the last colon.
    return engine::format(engine::tr("YOU_ARE_CHALLENGED_MAIN"), {c.characterName}) + "\n" + std::string(83, '-') +
           "\n" + TitleCase::capitalised(details) + "\n" + engine::tr("POWER_SCORE") + " : " +
           std::to_string(std::llround(c.powerScore)) + "\n" + engine::tr("ARENA") + " : " + arenaName;
}

void MultiplayerLobbyScene::doChallengedByGladiator(const engine::Json& summary) {
    // Only one challenge is in hand at a time; this one gets no answer.
    if (challengeBox == nullptr || challengeBox->challengePanelShowing) return;
    // The summary is read in full before anything changes, so an unreadable one leaves the hero,
    // the stored challenger and the panels as they were.
    ServerRead<GladiatorSummary> s = readGladiatorSummary(summary);
    if (!s) {
        engine::log("Challenge not shown: " + s.fault);
        return;
    }
    GladiatorObject* own = currentPlayer();
    if (own == nullptr) return;
    // The mark stays until doGameSceneReady clears it on the next entry to the lobby.
    own->setIsChallenged(true);
    nametodisplayifcancelled_ = s.value->characterName;
    // Kept for the answer: the box's signals carry no opponent, so accepting and declining both
    // take the uniqueID from here.
    challengerGObject = *s.value;
    // A JSON number is cut to its whole part, so 3.7 becomes 3. Any other kind of value is passed
    // on as nullopt, and arenaNumberOrFirst settles the number.
    const engine::Json& arena = engine::member(summary, "thischallengearenanum");
    const int arenaNumber = JEXServerUtils::arenaNumberOrFirst(
        arena.is_number() ? std::optional<std::int64_t>(static_cast<std::int64_t>(arena.get<double>())) : std::nullopt);
    hideCharacterMiniPanel();
    challengeBox->initPanel(engine::tr("YOU_ARE_CHALLENGED_HEADING"), challengedText(*s.value, arenaNumber),
                            engine::tr("ACCEPT_CHALLENGE"), engine::tr("DECLINE_CHALLENGE"));
}

void MultiplayerLobbyScene::doChallengeAccepted(bool /*acceptedByPlayer*/) {
    showCharacterMiniPanel();
    GladiatorObject* own = currentPlayer();
    // The mini panel is already back by now, so it returns even when there is no challenger to
    // answer.
    if (!challengerGObject || own == nullptr) return;
    server().answerChallenge(challengerGObject->uniqueID, true);
    announceInRoom(engine::format(engine::tr("TWO_GLADIATORS_FIGHT"), {own->characterName, challengerGObject->characterName}));
}

void MultiplayerLobbyScene::doChallengeDeclined() {
    showCharacterMiniPanel();
    // Declining needs only the challenger's ID; the own hero is not looked up and the room is told
    // nothing.
    if (challengerGObject) server().answerChallenge(challengerGObject->uniqueID, false);
}

void MultiplayerLobbyScene::doChallengeCancelled() {
    showCharacterMiniPanel();
    server().cancelChallenge();
}

}  // namespace game
