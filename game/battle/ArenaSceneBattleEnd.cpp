// The end of a battle on the arena screen: who won, the guillotine of a special death, the
// spare-or-slay choice, the hand-over to the rewards panel, the announcer's verdict and the
// exit buttons. Leaving the screen is in ArenaSceneLeaving.cpp.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/battle/BattleEnd.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/EndBattlePanel.h"
#include "game/panels/FirstBloodPanel.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/panels/SpecialDeathPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/Narrator.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Control.h"

namespace game {

namespace {

using Rules = ArenaRules::arenaRules;
using Deaths = SpecialDeathPanel::deathTypes;

// Tolerates a missing fighter or one without a record and counts it as not the player's, so winner
// and loser can be passed unchecked.
bool onPlayerSide(const Gladiator* g) { return g && g->myGladiatorObject && g->myGladiatorObject->isPlayer; }

// A fighter without a record counts as not dead, so a double knock-out needs two records that both
// report death.
bool recordDead(const Gladiator* g) { return g && g->myGladiatorObject && g->myGladiatorObject->checkIsDead(); }

}  // namespace

// Both panels are made hidden while the screen is built, so later code only has to fill and show
// them. The retry panel is a bare control that showRetryBattlePanel finds again by its name.
void ArenaScene::makeEndOfBattlePanels(engine::Node* ui) {
    auto* panel = ui->addChild(std::make_unique<EndBattlePanel>());
    panel->hide();
    ui->createChild<engine::Control>("RetryBattlePanel")->hide();
    endBattlePanel = panel;
}

// Gives null when the stored node is absent, because a dynamic_cast of null is null; callers test
// the result before using it.
EndBattlePanel* ArenaScene::getEndBattlePanel() const { return dynamic_cast<EndBattlePanel*>(endBattlePanel.get()); }

SpareOrKillPanel* ArenaScene::getSpareOrKillPanel() const {
    return dynamic_cast<SpareOrKillPanel*>(spareOrKillPanel.get());
}

// --- the special deaths ---

void ArenaScene::doSpecialArenaDeath(std::string_view deathType) {
    if (engine::Node* rules = uiNode("RulesPanel")) rules->hide();
    // The panel hangs from the fighter's own parent rather than the UI layer, and is placed at the
    // fighter's global position. A fighter that is missing or has no parent yields an empty
    // handle.
    auto guillotine = [this, deathType](Gladiator* fighter) -> engine::NodeHandle<engine::Node> {
        if (!fighter || !fighter->getParent()) return {};
        auto* panel = fighter->getParent()->addChild(std::make_unique<SpecialDeathPanel>());
        panel->setupPanel(fighter->getGlobalPosition(), deathType, fighter);
        return engine::NodeHandle<engine::Node>(panel);
    };
    specialDeathPanel1 = guillotine(enemyGladiator);
    // Only here does the hero win: the enemy is marked as having fled and isStalemate is cleared,
    // so doBattleOver can go on to the winner's line and the spare-or-slay step. Any other death
    // type takes both fighters.
    if (deathType == Deaths::MULTIPLAYER_VICTORY) {
        if (enemyGladiator) enemyGladiator->fledBattle = true;
        isStalemate = false;
        doBattleOver(heroGladiator, enemyGladiator, false);
        return;
    }
    // Must be set before doBattleOver, which reads it to skip the pause on the loser and the
    // spare-or-slay choice.
    isStalemate = true;
    specialDeathPanel2 = guillotine(heroGladiator);
    // The enemy is passed as winner, so a stalemate is handled as the hero's defeat wherever
    // winner and loser are read later. The three-argument form is called directly, which leaves
    // out the champion check of the two-argument one.
    doBattleOver(enemyGladiator, heroGladiator, false);
}

// --- battle over ---

void ArenaScene::doBattleOver(Gladiator* winnerGladiator, Gladiator* loserGladiator) {
    // The final champion rises for its next phase.
    if (takeFinalChampionFall(loserGladiator)) return;
    // Reached only when the champion's fall was not taken. The early return leaves
    // battleOverStarted_ unset, so a later fall can still end the battle.
    doBattleOver(winnerGladiator, loserGladiator, false);
}

// Settles winner and loser, lets the loser's fall and the winner's line play, then takes one exit:
// straight to doContinueBattleOver when there is nothing to choose, otherwise through
// doSpareOrKillPanel.
engine::Task<> ArenaScene::doBattleOver(Gladiator* winnerGladiator, Gladiator* loserGladiator,
                                        bool multiplayerOpponentDisconnected) {
    // One outcome per battle, whoever reports it.
    if (battleOverStarted_) co_return;
    battleOverStarted_ = true;
    // The scene may be destroyed while a wait is running. The handle tells whether it still
    // exists, so it must be checked after a co_await before any member is touched.
    engine::NodeHandle<ArenaScene> self(this);
    battleIsOver = true;
    doShowHecklePanel(false);
    winner = winnerGladiator;
    loser = loserGladiator;
    // The fighters' records outrank the arguments. If both have died and the caller names the hero
    // as winner, heroDead swaps the roles to enemy winner and hero loser, and doubleKnockOut later
    // ends the battle with spared as false.
    const bool heroDead = recordDead(heroGladiator);
    const bool doubleKnockOut = heroDead && recordDead(enemyGladiator);
    if (heroDead || !winner || !loser) {
        winner = enemyGladiator;
        loser = heroGladiator;
    }
    if (!winner || !loser) co_return;
    if (isTrainingBattle) {
        if (engine::Node* exit = uiNode(BTN_EXIT)) exit->hide();
    }
    SignalManager::get().doBattleOver.emit();
    for (Gladiator* shadow : {heroGladiatorShadow, enemyGladiatorShadow})
        if (shadow) shadow->hide();
    // Has to follow the settling of winner and loser, because checkArenaAchievements reads those
    // members rather than taking arguments.
    if (onPlayerSide(winner)) checkArenaAchievements();
    // A champion battle is exempt from first blood even when the day's rules contain it;
    // doSpareOrKillPanel applies the same test, and the two must agree.
    if (ArenaRules::get().checkArenaHasRule(Rules::RULE_FIRST_BLOOD, dayRules()) && !isChampionBattle()) {
        if (engine::Node* ui = getUILayer()) firstBloodPanel = ui->addChild(std::make_unique<FirstBloodPanel>());
    }
    if (!isTrainingBattle && !isSimulcrumBattle && !isStalemate) {
        focusOnGladiator(loser);
        doSpeechBubble(winner);
        co_await engine::delay(2.1);
        if (!self.get()) co_return;
    }
    focusOnGladiator(winner);
    hideCommandBar();
    if (GameModes::get().isMultiplayer()) JEXServerUtils::get().arenaOver();
    // The order decides overlapping cases: a disconnected opponent comes before a double
    // knock-out, and that comes before a stalemate, so a stalemate in which both records are dead
    // continues with spared as false.
    if (multiplayerOpponentDisconnected) {
        doContinueBattleOver(true, true);
    } else if (doubleKnockOut) {
        // Both fell: no one is left standing to spare or slay, so neither screen waits for a
        // choice; the player's fighter has lost.
        doContinueBattleOver(false);
    } else if (isStalemate || isTrainingBattle || isSimulcrumBattle) {
        doContinueBattleOver(true);
    } else {
        doSpareOrKillPanel();
    }
}

// --- spare or slay ---

double ArenaScene::spareChance(bool bossRush, const GladiatorObject& winnerRecord, const GladiatorObject& loserRecord,
                               const GladiatorObject& localPlayer) {
    // The tests run from strongest to weakest and the first match decides, so a boss rush gives 0
    // even for a winner set to "spare". A good winner who is no paladin, facing a loser who is not
    // good, falls through to 0.8; a winner who is not good gets 0.2.
    if (bossRush) return 0;
    if (winnerRecord.alwaysSpare == "spare") return 1;
    if (winnerRecord.alwaysSpare == "kill") return 0;
    // This looks at the local player's birth, not the winner's, so it also decides what an enemy
    // winner does to the player's fighter.
    if (localPlayer.isBornEvil()) return 0;
    if (localPlayer.isBornGood()) return 1;
    if (winnerRecord.checkIsGood() && winnerRecord.characterSubClassName.value_or("") == "PALADIN") return 1;
    if (winnerRecord.checkIsGood() && loserRecord.checkIsGood()) return 1;
    return winnerRecord.checkIsGood() ? 0.8 : 0.2;
}

// Has three ways out: no choice at all, a panel for a person to choose on, or
// automaticSpareOrKill. The last two meet again in spareOrKillChosen.
void ArenaScene::doSpareOrKillPanel() {
    battleIsOver = true;
    if (!winner || !loser || !winner->myGladiatorObject || !loser->myGladiatorObject) return;
    const GladiatorObject& loserRecord = *loser->myGladiatorObject;
    const bool firstBlood = ArenaRules::get().checkArenaHasRule(Rules::RULE_FIRST_BLOOD, dayRules()) && !isChampionBattle();
    // Under first blood, or when the loser fell into the chasm or lost head or torso, there is no
    // finishing move to play, so the battle continues at once.
    if (firstBlood || loser->fellOffChasm || loserRecord.lostHead || loserRecord.lostTorso) {
        doContinueBattleOver(false);
        return;
    }
    const bool bossRush = GameModes::get().isBossRush();
    const bool multiplayer = checkIsMultiplayer();
    const GladiatorObject& winnerRecord = *winner->myGladiatorObject;
    // Outside multiplayer the panel appears only for a winning player with no standing preference.
    // With alwaysSpare at "kill" it is skipped, and spareChance then returns 0.
    if (!bossRush && (multiplayer || (winnerRecord.isPlayer && winnerRecord.alwaysSpare.empty()))) {
        if (!inMeleeRange()) routines::doMoveToEnemy(*winner);
        auto panel = std::make_unique<SpareOrKillPanel>();
        // The raw pointer is taken first because the move hands ownership to the UI layer and
        // leaves the unique_ptr empty.
        SpareOrKillPanel* p = panel.get();
        connections_.emplace_back(p->spareOrKillChosen.connect(this, [this](bool spared) { spareOrKillChosen(spared); }));
        const GameData* game = GlobalVars::get().gameData.get();
        const GladiatorObject* local = game ? game->myGladiatorObject.get() : nullptr;
        // Outside multiplayer the panel is only reached by a winning player, so this is true; in
        // multiplayer both sides see it, and the unique ids tell which one may choose.
        wasVictorious = !multiplayer || (local && winnerRecord.uniqueID == local->uniqueID);
        if (engine::Node* ui = getUILayer()) ui->addChild(std::move(panel));
        spareOrKillPanel = p;
        p->doInit(*wasVictorious);
        // The losing side waits for the winner's choice, but not for ever.
        if (multiplayer && !*wasVictorious) {
            if (pendingVerdict)
                takePendingVerdict();
            else
                verdictWaitSlot.run(waitForSpareOrKill());
        }
        return;
    }
    automaticSpareOrKill();
}

engine::Task<> ArenaScene::automaticSpareOrKill() {
    engine::NodeHandle<ArenaScene> self(this);
    // The fighter can vanish during the walk or the short delay, separately from the scene, so it
    // gets a handle of its own.
    engine::NodeHandle<Gladiator> winnerHandle(winner);
    if (winner) co_await routines::doMoveToEnemy(*winner);
    if (!self.get()) co_return;
    co_await engine::delay(0.2);
    if (!self.get() || !winnerHandle.get() || !loser) co_return;
    const GameData* game = GlobalVars::get().gameData.get();
    const GladiatorObject* local = game && game->myGladiatorObject ? game->myGladiatorObject.get()
                                                                   : heroGladiator->myGladiatorObject.get();
    const double chance = spareChance(GameModes::get().isBossRush(), *winner->myGladiatorObject,
                                      *loser->myGladiatorObject, *local);
    // The coin is flipped only for chances strictly between 0 and 1, which keeps fixed outcomes
    // free of chance: 1 spares, 0 slays, 0.8 is left to the flip.
    const bool spared = chance >= 1 || (chance > 0 && JEXUtils::coinFlip(chance));
    spareOrKillChosen(spared);
}

void ArenaScene::spareOrKillChosen(bool spared) {
    // The first choice stands; a second one would connect another handler and start a second
    // finishing move.
    if (spareSignalConnected || !winner) return;
    spareSignalConnected = true;
    if (auto* panel = getSpareOrKillPanel()) panel->killPanel();
    // Connected before the move starts, so a completion signalled at once is still heard. ONE_SHOT
    // drops the handler after its first call.
    connections_.emplace_back(winner->spareOrKillComplete.connect(
        this, [this, spared] { doContinueBattleOver(spared); }, engine::ConnectFlags::ONE_SHOT));
    if (spared) {
        routines::doSpareEnemy(*winner);
    } else {
        routines::doKillEnemy(*winner);
    }
}

engine::Task<> ArenaScene::doContinueBattleOver(bool spared, bool multiplayerOpponentDisconnected) {
    // Several routes lead here, some directly and one through the winner's completion signal. A
    // second pass would set up the rewards panel and play the verdict again.
    if (continued_) co_return;
    continued_ = true;
    engine::NodeHandle<ArenaScene> self(this);
    GameData* game = GlobalVars::get().gameData.get();
    if (hasSpikes) updateHazardSpikes(true);
    showToolTip(false);
    if (game) {
        game->hasAntaresTeamMate = false;
        game->defeatedStarbound = false;
        game->defeatedByStarbound = false;
        if (game->myGladiatorObject) game->myGladiatorObject->isTaggedIn = false;
    }
    const bool fell = loser && loser->fellOffChasm;
    if (fell && !onPlayerSide(loser)) Achievements::get().doAchievement("ACH_THIS_IS_ZEZARIR");
    const bool bossRush = GameModes::get().isBossRush();
    if (!bossRush) {
        if (auto* panel = getEndBattlePanel()) {
            panel->setupPanel(winner, loser, battleAI ? battleAI->turnsPassed : 0, &arenaData, spared, isStalemate,
                              fell, multiplayerOpponentDisconnected);
        }
        co_await engine::delay(0.1);
        if (!self.get()) co_return;
    }
    auto& sounds = JEXSoundManager::get();
    sounds.changeBGMusicPitch(1);
    sounds.fadeOutMusic();
    co_await engine::delay(0.8);
    if (!self.get()) co_return;
    if (!isTrainingBattle && !isSimulcrumBattle && !isStalemate && loser && loser->myGladiatorObject) {
        const GladiatorObject& l = *loser->myGladiatorObject;
        // The death call comes before the verdict and has its own wait, so the two lines do not
        // run together. A lost head takes precedence when head and torso are both gone, and a
        // loser who set off a detonation gets neither line.
        if ((l.lostHead || l.lostTorso) && !loser->activatedDetonation) {
            sounds.playSFX(l.lostHead ? Narrator::DECAPITATON : Narrator::FATALITY);
            co_await engine::delay(1.2);
            if (!self.get()) co_return;
        }
        const bool playerWon = onPlayerSide(winner);
        sounds.playSFX(playerWon            ? Narrator::YOUAREVICTORIOUS
                       : isChampionBattle() ? Narrator::YOUHAVELOSTTOTHEARENACHAMPION
                                            : Narrator::YOUHAVEBEENDEFEATED);
        co_await engine::delay(1.6);
        if (!self.get()) co_return;
        if (!bossRush) {
            if (playerWon) {
                // The number completes the track's name, so 2 plays "Corvalon3_MetalVictory2"; a
                // champion battle raises the upper bound from 3 to 4.
                const auto n = JEXUtils::randomBetween(1, isChampionBattle() ? 4 : 3);
                sounds.playMusicEvent("Corvalon3_MetalVictory" + std::to_string(n));
            } else {
                sounds.playMusicEvent("DeathFlourish3");
            }
        }
    }
    co_await engine::delay(isTrainingBattle ? 1.0 : 0.1);
    if (!self.get()) co_return;
    // The way out reads the grants, the sleep flag and the level-up readiness: never before
    // the rewards panel has put them in place.
    if (EndBattlePanel* panel = bossRush ? nullptr : getEndBattlePanel()) {
        engine::NodeHandle<EndBattlePanel> rewards(panel);
        // The condition also holds once the panel is gone, otherwise the wait would never end
        // after its removal.
        auto granted = engine::until([rewards] { return !rewards.get() || rewards.get()->rewardsGranted; });
        co_await granted;
        if (!self.get()) co_return;
    }
    // A boss rush has no rewards panel and shows no exit buttons, so it has to leave by itself.
    if (bossRush) {
        co_await engine::delay(0.1);
        if (self.get()) leaveBattle();
        co_return;
    }
    if (engine::Node* exit = uiNode(BTN_EXIT)) exit->show();
    showFightSelectorButton();
    exitButtonsShown = true;
}

void ArenaScene::doPanelSpeechBubble(bool playerPanel, const std::vector<std::string>& lines) {
    // The player's panel is looked up by name while the enemy's comes from a stored handle; if
    // either is missing, the line is dropped.
    engine::Node* node = playerPanel ? uiNode("CharacterMiniPanel") : enemyCharacterMiniPanel.get();
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(node)) panel->doSpeechBubble(lines);
}

}  // namespace game
