// The versus screen of an online fight: the start checks and their refusal boxes, the ready
// handshake with the game server, the integrity poll and the way back to the lobby.

#include "game/menus/BattleIntroScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/HeadToHeadCrest.h"
#include "game/panels/VersusHeader.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"

namespace game {

namespace {

// pollIntegrity compares with "greater than", so the check runs on frame 121 after a reset. At 60
// frames a second that is about every two seconds.
constexpr int INTEGRITY_POLL_FRAMES = 120;

// A missing record counts as passing here, while unarmed below counts it as failing.
bool fails(const GladiatorObject* g) { return g != nullptr && const_cast<GladiatorObject*>(g)->checkOathBreaker(true); }

// True for a missing record, for a record without an inventory and for an inventory with no weapon
// equipped, so the inventory is never reached through a null pointer.
bool unarmed(const GladiatorObject* g) { return g == nullptr || !g->myInventory || !g->myInventory->hasAnyWeaponEquipped(); }

}  // namespace

// Runs from doGameSceneReady after the intro has started, because doCannotConnect has to stop a
// timeline that is already playing. A bot opponent skips every check.
void BattleIntroScene::doOnlineStartChecks() {
    GameData* game = currentGame();
    if (game == nullptr || !game->myGladiatorObject || !game->enemyGladiatorObject) return;
    const GladiatorObject* me = game->myGladiatorObject.get();
    const GladiatorObject* them = game->enemyGladiatorObject.get();
    if (them->isBot) return;
    // With a steamID outside an editor run, equal ids are the one thing tested; the oath and
    // weapon checks below are not reached, and the oath check is left to pollIntegrity.
    if (!GlobalVars::get().editorRun && me->steamID) {
        if (them->steamID == me->steamID) {
            ready_->set_btn_enabled(false);
            doCannotConnect();
        }
        return;
    }
    // The else-if chain gives one reason per start: a failed integrity check outranks a missing
    // weapon, and the opponent's missing weapon is named before the player's own.
    if (fails(them) || fails(me))
        doCannotSync("oathBreaker");
    else if (unarmed(them))
        doCannotSync("enemyNoWeapon");
    else if (unarmed(me))
        doCannotSync("heroNoWeapon");
}

void BattleIntroScene::pressReadyOnline() {
    // Disabled before the message goes out, so one press sends one ready call. Nothing here starts
    // the fight.
    ready_->set_btn_enabled(false);
    JEXServerUtils::get().readyPressed();
}

// Called once per frame from process. The counter is cleared before the records are looked at, so
// a missing game or a bot also waits a full interval until the next try.
void BattleIntroScene::pollIntegrity() {
    if (!isMultiplayer || syncWarningShown || sCounter <= INTEGRITY_POLL_FRAMES) return;
    sCounter = 0;
    GameData* game = currentGame();
    if (game == nullptr || (game->enemyGladiatorObject && game->enemyGladiatorObject->isBot)) return;
    if (fails(game->enemyGladiatorObject.get()) || fails(game->myGladiatorObject.get())) doCannotSync("oathBreaker");
}

// Handler of challengeCancelled, connected in multiplayer only. doExitChosen emits that signal, so
// the EXIT button and the refusal boxes both leave through here.
void BattleIntroScene::doChallengeCancelled() {
    JEXServerUtils::get().leaveArena();
    Transition::get().transition_to(SceneNames::MULTIPLAYER_LOBBY_SCENE);
}

void BattleIntroScene::doCannotConnect() {
    // A timeline left running would bring the buttons, header and bubbles back at its later marks,
    // behind the box.
    intro_->stop();
    crest_->hide();
    header_->hide();
    if (engine::Node* bubbles = getNode("SpeechBubbles")) bubbles->hide();
    showButtons(false);
    // One-shot, so a later confirmation does not run the exit a second time.
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { doExitChosen(); }, engine::ConnectFlags::ONE_SHOT);
    doJEXConfirmationBox(engine::tr("ERROR"), engine::tr("BOTH_GLADIATORS_SAME_ID"), engine::tr("EXIT"), {}, true);
}

// The reason picks the text: "oathBreaker", "enemyNoWeapon" and "heroNoWeapon" have their own, and
// any other value gives the version comparison. syncWarningShown lets one warning through per
// scene and also ends the integrity poll.
void BattleIntroScene::doCannotSync(std::string_view reason) {
    if (syncWarningShown) return;
    syncWarningShown = true;
    GameData* game = currentGame();
    if (game == nullptr || !game->myGladiatorObject || !game->enemyGladiatorObject) return;
    const GladiatorObject& me = *game->myGladiatorObject;
    const GladiatorObject& them = *game->enemyGladiatorObject;
    std::string text;
    if (reason == "oathBreaker") {
        // The check is repeated to find whose name to print, opponent first. If neither record
        // fails now, the general text is used, so the pointer is not dereferenced when null.
        const GladiatorObject* failing = fails(&them) ? &them : fails(&me) ? &me : nullptr;
        text = failing ? engine::format(engine::tr("GLADIATOR_BANNED"), {failing->characterName})
                       : engine::tr("BATTLE_IS_NOT_HAPPENING_1");
    } else if (reason == "enemyNoWeapon" || reason == "heroNoWeapon") {
        const GladiatorObject& who = reason == "enemyNoWeapon" ? them : me;
        text = engine::tr("NO_WEAPON_EQUIPPED") + " : " + who.characterName + "\n" + engine::tr("BATTLE_IS_NOT_HAPPENING_2");
    } else {
        text = engine::tr("YOUR_VERSION") + " : " + std::to_string(me.versionNumberInt) + "\n" + engine::tr("THEIR_VERSION") +
               " : " + std::to_string(them.versionNumberInt) + "\n" + engine::tr("ENEMY_GLADIATOR_VERSION_TOO_LOW");
    }
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { doExitChosen(); }, engine::ConnectFlags::ONE_SHOT);
    doJEXConfirmationBox(engine::tr("ERROR"), text, engine::tr("EXIT"), {}, true);
}

// Shares the syncWarningShown latch with doCannotSync, so whichever comes first suppresses the
// other. It prints the versionNumber text, where doCannotSync prints versionNumberInt.
void BattleIntroScene::doCannotSyncMinVersion() {
    if (syncWarningShown) return;
    syncWarningShown = true;
    GameData* game = currentGame();
    if (game == nullptr || !game->myGladiatorObject || !game->enemyGladiatorObject) return;
    const std::string text = engine::tr("YOUR_VERSION") + " : " + game->myGladiatorObject->versionNumber + "\n" +
                             engine::tr("THEIR_VERSION") + " : " + game->enemyGladiatorObject->versionNumber + "\n" +
                             engine::tr("ENEMY_GLADIATOR_VERSION_TOO_LOW");
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { doExitChosen(); }, engine::ConnectFlags::ONE_SHOT);
    doJEXConfirmationBox(engine::tr("ERROR"), text, engine::tr("EXIT"), {}, true);
}

}  // namespace game
