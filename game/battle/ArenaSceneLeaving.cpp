// Leaving the arena once a battle is over: the hours it cost, the healing, the wins and losses
// with their achievements, and the route to the next screen; with the winner's victory line,
// the arena achievements, the exit buttons and the refusal of a player without a weapon.

#include "game/battle/ArenaScene.h"

#include "game/battle/BattleAI.h"
#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/EndBattlePanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::string_view CAMPFIRE_ICON = "graphics/ui/icons/icon_campfire.png";

bool onPlayerSide(const Gladiator* g) { return g && g->myGladiatorObject && g->myGladiatorObject->isPlayer; }

}  // namespace

// Depends on the facts alone, and the first match wins, so the order of the tests is the rule. An
// empty result means no change of scene: the next round follows on this screen's behalf.
std::string_view ArenaScene::leaveRoute(const LeaveFacts& f) {
    if (f.multiplayerMode) return SceneNames::MULTIPLAYER_LOBBY_SCENE;
    if (f.bossRush) return f.playerWon ? std::string_view{} : SceneNames::CAMPFIRE_SCENE;
    if (f.championBattle && f.playerWon) return SceneNames::CHAMPION_DEFEATED_SCENE;
    // A survival winner stops only to level up. One who cannot, or whose record is dead, gets the
    // empty route and goes on to the next round.
    if (f.playerWon && f.survivalBattle) {
        return f.canLevelUp && !f.playerDead ? SceneNames::LEVELUP_SCENE : std::string_view{};
    }
    if (f.enforcedSlumber) return SceneNames::CAMPFIRE_SCENE;
    // A finished day outranks the fight selector button: pressing it then leads to the level-up or
    // the campfire, not to another fight.
    if (f.dayOver) return f.canLevelUp ? SceneNames::LEVELUP_SCENE : SceneNames::CAMPFIRE_SCENE;
    if (f.gotoFightSelector) return SceneNames::FIGHT_SELECTOR_SCENE;
    if (f.canLevelUp) return SceneNames::LEVELUP_SCENE;
    return SceneNames::BATTLE_CARAVAN_SCENE;
}

// Runs the way out in a fixed order: day rules, hours, healing, wins and losses, route. Each step
// leaves state that a later one reads.
engine::Task<> ArenaScene::leaveBattle(bool gotoFightSelector) {
    if (leaving_) co_return;
    // Blocks a second press while the first is still waiting, which would charge the hours and
    // count the win twice. Only a failed save in saveAndLeave clears it again.
    leaving_ = true;
    if (!pendingRoute_.empty()) {
        // A retry after a failed save: the hours, healing and wins are counted already.
        co_await saveAndLeave();
        co_return;
    }
    engine::NodeHandle<ArenaScene> self(this);
    GameData* game = GlobalVars::get().gameData.get();
    if (!game) co_return;
    restoreDayRules(*game);
    co_await spendBattleHours(*game);
    if (!self.get()) co_return;
    LeaveFacts facts;
    facts.gotoFightSelector = gotoFightSelector;
    // Read before the battle kind is cleared.
    facts.championBattle = game->isChampionBattle();
    // A shared pointer of its own keeps the player's record alive across the waits below.
    const std::shared_ptr<GladiatorObject> player = game->myGladiatorObject;
    rejuvenateAfterBattle(*game, player);
    facts.bossRush = GameModes::get().isBossRush();
    facts.multiplayerMode = GameModes::get().isMultiplayer();
    // Must follow spendBattleHours, which can turn an unfinished fight into a defeat by setting
    // winner and loser.
    countWinsAndLosses(facts);
    JEXSoundManager::get().stopAllSounds();
    co_await engine::delay(0.1);
    if (!self.get()) co_return;
    co_await routeAfterBattle(*game, player, facts);
}

void ArenaScene::restoreDayRules(GameData& game) const {
    // An empty backup leaves the day's rules as they stand.
    if (!backupRulesArray.empty()) game.dailyArenaRules = backupRulesArray;
}

engine::Task<> ArenaScene::spendBattleHours(const GameData& game) {
    if (isTrainingBattle || isSimulcrumBattle) {
        const auto& opponent = game.enemyGladiatorObject;
        // An opponent still alive means the player is walking out before the fight was won, which
        // is played as a defeat first. The hour is charged either way.
        if (opponent && !opponent->isDead) {
            engine::NodeHandle<ArenaScene> self(this);
            co_await walkOutOfUnlostFight();
            if (!self.get()) co_return;
        }
        // A training or simulcrum battle costs one hour and an ordinary one three, while a
        // survival battle adds none here.
        TomeOfTime::get().addHours(1);
    } else if (!isSurvivalBattle) {
        TomeOfTime::get().addHours(3);
    }
}

engine::Task<> ArenaScene::walkOutOfUnlostFight() {
    engine::NodeHandle<ArenaScene> self(this);
    if (battleAI) battleAI->hide();
    hideCommandBar();
    if (engine::Node* exit = uiNode(BTN_EXIT)) exit->hide();
    // Names the enemy as winner, so the later steps see a defeat: countWinsAndLosses can record it
    // outside training, and routeAfterBattle finds that the player did not win.
    winner = enemyGladiator;
    loser = heroGladiator;
    if (isTrainingBattle) {
        doSpeechBubble(enemyGladiator);
        JEXSoundManager::get().playMusicEvent("GuitarEventAnswer");
        // Three waits of one second instead of a single long one, so a command bar that comes back
        // meanwhile is hidden again within a second.
        for (int i = 0; i < 3; ++i) {
            co_await engine::delay(1.0);
            if (!self.get()) co_return;
            hideCommandBar();
        }
    } else {
        co_await engine::delay(1.0);
    }
}

void ArenaScene::rejuvenateAfterBattle(GameData& game, const std::shared_ptr<GladiatorObject>& player) const {
    if (player) player->doRejuvinate();
    if (const auto& opponent = game.enemyGladiatorObject) opponent->doRejuvinate();
    if (isTagTeamBattle) {
        for (const auto& partner : {game.teamMateMyGladiatorObject, game.teamMateEnemyGladiatorObject})
            if (partner) partner->doRejuvinate();
    }
    // Clears the battle kind, which is why leaveBattle reads isChampionBattle before calling this.
    game.setBattleType(GameData::NO_BATTLE);
}

void ArenaScene::countWinsAndLosses(const LeaveFacts& facts) const {
    // A battle left without a settled winner and loser counts for nobody.
    if (isTrainingBattle || facts.bossRush || !winner || !loser) return;
    // In multiplayer the server keeps the counts.
    if (!facts.multiplayerMode && !botFight) {
        if (winner->myGladiatorObject) winner->myGladiatorObject->changeWins(1);
        if (loser->myGladiatorObject) loser->myGladiatorObject->changeLosses(1);
    }
    // Comes after the win is added, so the battle just won can reach a threshold. It also runs in
    // multiplayer and bot fights, where the counts are not changed here.
    if (onPlayerSide(winner)) awardWinCountAchievements(*winner->myGladiatorObject);
}

void ArenaScene::awardWinCountAchievements(const GladiatorObject& winnerRecord) {
    static constexpr std::array<std::pair<std::string_view, std::int64_t>, 5> WINS = {{
        {"ACH_WIN_250_BATTLES", 250},
        {"ACH_WIN_100_BATTLES", 100},
        {"ACH_WIN_50_BATTLES", 50},
        {"ACH_WIN_10_BATTLES", 10},
        {"ACH_WIN_FIRST_BATTLE", 1},
    }};
    // Every threshold reached is reported, not just the highest: 60 wins pass 50, 10 and 1. The
    // same keys are therefore passed again after later wins.
    for (const auto& [key, threshold] : WINS)
        if (winnerRecord.fightsWon >= threshold) Achievements::get().doAchievement(key);
}

// The player's record and the facts are taken by value, so they last through the waits whatever
// happens to the caller's copies.
engine::Task<> ArenaScene::routeAfterBattle(GameData& game, std::shared_ptr<GladiatorObject> player,
                                            LeaveFacts facts) {
    engine::NodeHandle<ArenaScene> self(this);
    const bool bossRush = facts.bossRush;
    const bool multiplayerMode = facts.multiplayerMode;
    const bool championBattle = facts.championBattle;
    const bool playerWon = onPlayerSide(winner);
    if (multiplayerMode) {
        if (player) player->doRejuvinate(false, true);
        game.updateFightsUntilRestock();
    }
    if (multiplayerMode || bossRush) {
        co_await engine::nextIdleFrame();
        if (!self.get()) co_return;
    }
    // A won boss rush round goes straight to the next one; no route is stored and nothing is saved
    // here.
    if (bossRush && playerWon) {
        game.doNextBossRushRound();
        co_return;
    }
    if (bossRush) {
        // The run ends with the defeat.
        game.characterDiedForever = true;
        game.permadeathMode = true;
        game.enforcedSlumber = true;
    }
    if (championBattle && playerWon) game.currentSurvivalRound = 0;
    // Multiplayer, boss rush and a beaten champion are left out, so their opponent's record is not
    // dropped below.
    const bool regularRoute = !multiplayerMode && !bossRush && !(championBattle && playerWon);
    if (regularRoute) {
        game.enemyGladiatorObject.reset();
        if (!playerWon) game.currentSurvivalRound = 0;
    }
    facts.playerWon = playerWon;
    facts.survivalBattle = isSurvivalBattle;
    facts.canLevelUp = player && player->checkCanLevelUp();
    facts.playerDead = player && player->isDead;
    facts.enforcedSlumber = game.enforcedSlumber;
    // Read after the hours were added, so a battle that used up the day leads to the night.
    facts.dayOver = TomeOfTime::isDayOver();
    const std::string_view route = leaveRoute(facts);
    // Boss rush wins have already returned, so an empty route here can only be a survival win
    // without a level-up.
    if (route.empty()) {
        game.prepareNextSurvivalRound();
        co_return;
    }
    const bool levelUpNight = regularRoute && route == SceneNames::LEVELUP_SCENE && !isSurvivalBattle;
    // Stored before the save is tried, because a filled pendingRoute_ is how leaveBattle
    // recognises a retry.
    pendingRoute_ = std::string(route);
    // Only a level-up that ends an ordinary day, or a permanent death, needs the save first; a
    // level-up between survival rounds does not ask for it.
    saveBeforeLeaving_ = levelUpNight || game.characterDiedForever;
    co_await saveAndLeave();
}

engine::Task<> ArenaScene::saveAndLeave() {
    engine::NodeHandle<ArenaScene> self(this);
    GameData* game = currentGame();
    if (saveBeforeLeaving_) {
        // Written before going on; a failed write keeps the player here with the save error on
        // screen instead of going on as if saved, and Done tries the save again.
        const bool saved = co_await doSaveGladiator(game != nullptr && game->characterDiedForever);
        if (!self.get()) co_return;
        if (!saved) {
            // Releases the guard but keeps pendingRoute_, so the next press gets through
            // leaveBattle and comes straight back to the save.
            leaving_ = false;
            co_return;
        }
    }
    Transition::get().transition_to(pendingRoute_);
}

void ArenaScene::doSpeechBubble(Gladiator* winnerGladiator) {
    if (isStalemate || isSimulcrumBattle || !winnerGladiator || !winnerGladiator->myGladiatorObject) return;
    const GladiatorObject& w = *winnerGladiator->myGladiatorObject;
    // Outside training the line appears only in multiplayer, and then only for the player's own
    // fighter or an arena champion.
    const bool shown = isTrainingBattle || (checkIsMultiplayer() && (w.isPlayer || w.checkIsArenaChampion()));
    if (!shown) return;
    std::string line = w.victoryQuote;
    if (isTrainingBattle) line = engine::tr("TRAINING_DUMMY_VQUOTE");
    // Checked last, so a win with this skill replaces both the fighter's own quote and the
    // training dummy's line.
    if (winnerGladiator->currentSkill && winnerGladiator->currentSkill->ID == TomeOfSkills::THIS_IS_ZEZARIR) {
        line = GlobalVars::get().zenMaster ? "This is Corvalon!"
                                           : engine::upperText(engine::tr("THIS_IS_ZEZARIR")) + "!!!";
    }
    doPanelSpeechBubble(w.isPlayer, {line});
}

void ArenaScene::checkArenaAchievements() {
    if (isSimulcrumBattle || !winner || !loser) return;
    auto& achievements = Achievements::get();
    // Stands above the test for a player's win, so it relies on doBattleOver calling this function
    // only when the player's side has won.
    if (enemyGladiator && enemyGladiator->myGladiatorObject && enemyGladiator->myGladiatorObject->checkIsGrandChampion())
        achievements.doAchievement("ACH_DEFEAT_GRAND_CHAMPION");
    if (!onPlayerSide(winner) || isTrainingBattle || !loser->myGladiatorObject) return;
    const GladiatorObject& w = *winner->myGladiatorObject;
    // Counts at 10 percent or less: 12 health of 150 is 8 percent and qualifies, 30 of 150 is 20
    // and does not.
    if (JEXUtils::getPercent(w.currentHealth, w.maxHealth) <= 10) achievements.doAchievement("ACH_WIN_LOW_HEALTH");
    // The loser must be at least five levels higher, so a level 4 winner needs a level 9 opponent.
    // Level 1 winners are left out altogether.
    if (w.characterLevel > 1 && loser->myGladiatorObject->characterLevel >= w.characterLevel + 5)
        achievements.doAchievement("ACH_WIN_TOUGH_OPPONENT");
}

void ArenaScene::showFightSelectorButton() {
    const GameData* game = GlobalVars::get().gameData.get();
    const auto& player = game ? game->myGladiatorObject : nullptr;
    // Turns the exit button into the level-up button, in line with leaveRoute, which sends a
    // player who can level up to that scene when no earlier rule applies.
    if (player && player->checkCanLevelUp() && !player->isDead) {
        if (auto* exit = dynamic_cast<JEXButton*>(uiNode(BTN_EXIT))) {
            exit->showSparkle(true);
            exit->setText(engine::tr("LEVEL_UP") + "!");
            exit->setIconPath(CAMPFIRE_ICON);
            // The level-up night ends the day: the button says so before it is pressed.
            SignalManager::get().register_tooltip(exit, exit->getText(), engine::tr("LEVEL_UP_ENDS_THE_DAY"));
        }
    }
    engine::Node* selector = uiNode(BTN_FIGHT_SELECTOR);
    if (!selector) return;
    selector->show();
    const auto& opponent = game ? game->enemyGladiatorObject : nullptr;
    // The selector is withdrawn wherever another fight today cannot be chosen: from hour 22, for a
    // dead or missing player, and after training, multiplayer, bot, survival or arena champion
    // battles.
    const bool hide = !game || game->currentHour >= 22 || !player || player->isDead || isTrainingBattle ||
                      GameModes::get().isMultiplayer() || botFight || isSurvivalBattle ||
                      (opponent && opponent->checkIsArenaChampion());
    if (hide) selector->hide();
}

void ArenaScene::doShowNoWeaponWarning() {
    if (engine::Node* ui = getUILayer()) ui->hide();
    for (const char* part : {"ArenaParallaxHolder", "Gladiators", "Ground"})
        if (engine::Node* n = getNode(part)) n->hide();
    doJEXConfirmationBox(engine::tr("RULE_NO_WEAPON_NO_ENTRY"), engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"),
                         TitleCase::capitalised(engine::tr("BACK")), "", true, true);
    // The warning can be shown more than once, but the handler is connected only the first time;
    // otherwise one confirmation would start several transitions.
    if (!noWeaponWarningShown) {
        noWeaponWarningShown = true;
        SignalManager::get().confirmPrompt.connect(this, [this] { doCloseNoWeaponBox(); },
                                                   engine::ConnectFlags::ONE_SHOT);
    }
}

void ArenaScene::doCloseNoWeaponBox() { Transition::get().transition_to(SceneNames::CAMPFIRE_SCENE, 0); }

void ArenaScene::showRetryBattlePanel() {
    // Only a dungeon battle leads here, and no battle is one.
    if (auto* panel = getEndBattlePanel()) panel->showPanel(false);
    // The exit is hidden along with the rewards panel, so the retry panel takes the place of the
    // usual way out.
    if (engine::Node* exit = uiNode(BTN_EXIT)) exit->hide();
    if (engine::Node* retry = uiNode("RetryBattlePanel")) retry->show();
}

}  // namespace game
