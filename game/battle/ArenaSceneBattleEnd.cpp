// The end of a battle on the arena screen: the outcome, the refusal of a player without a
// weapon and the way out. The spare-or-slay, rewards and leaving panels attach here: their
// nodes are made in makeEndOfBattlePanels.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/misc/Transition.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Control.h"

namespace game {

void ArenaScene::makeEndOfBattlePanels(engine::Node* ui) {
    for (const char* name : {"EndBattlePanel", "RetryBattlePanel"}) ui->createChild<engine::Control>(name)->hide();
    endBattlePanel = uiNode("EndBattlePanel");
}

void ArenaScene::doBattleOver(Gladiator* winnerGladiator, Gladiator* loserGladiator) {
    if (battleIsOver) return;
    battleIsOver = true;
    winner = winnerGladiator;
    loser = loserGladiator;
    wasVictorious = winnerGladiator != nullptr && winnerGladiator == heroGladiator;
    hideCommandBar();
    SignalManager::get().doBattleOver.emit();
}

void ArenaScene::doSpecialArenaDeath(std::string_view deathType) {
    engine::log("The battle ended without a winner: " + std::string(deathType));
    isStalemate = true;
    doBattleOver(nullptr, nullptr);
}

engine::Task<> ArenaScene::leaveBattle() {
    GameData* game = GlobalVars::get().gameData.get();
    // The day's rules were replaced for this battle only.
    if (game && !backupRulesArray.empty()) game->dailyArenaRules = backupRulesArray;
    co_await engine::nextIdleFrame();
    Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
}

void ArenaScene::doShowNoWeaponWarning() {
    noWeaponWarningShown = true;
    if (engine::Node* ui = getUILayer()) ui->hide();
    for (const char* part : {"ArenaParallaxHolder", "Gladiators", "Ground"})
        if (engine::Node* n = getNode(part)) n->hide();
    doJEXConfirmationBox(engine::tr("RULE_NO_WEAPON_NO_ENTRY"), engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"), engine::tr("OK"),
                         "", true, true);
    SignalManager::get().confirmPrompt.connect(
        this, [] { Transition::get().transition_to(SceneNames::CAMPFIRE_SCENE); }, engine::ConnectFlags::ONE_SHOT);
}

}  // namespace game
