/*
 * Gives playable screens their common entry sequence, saving, and the passing of game hours. Entry
 * refreshes the arena data, binds and shows the player's panel, sets the lights, and only then
 * hands over to the derived screen through doGameSceneReady. Saving is a chain of coroutines:
 * doSaveGladiator decides whether a save is due, and writePlayerSave picks who writes it. Spending
 * hours may divert the player from the requested screen to the end-of-day road, which saves before
 * it changes scene. Most steps read the current game from GlobalVars and allow for there being
 * none.
 */
#include "game/menus/GameScene.h"

#include "game/framework/PanelInterfaces.h"
#include "game/framework/ScreenRegistry.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/misc/FXCanvas.h"
#include "game/framework/Transition.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"

namespace game {

GameScene::GameScene(std::string sceneName_, std::string nodeName) : BaseScene(std::move(sceneName_), std::move(nodeName)) {}

GameScene::~GameScene() = default;

// The caller owns the returned panel and has to add it to the UI layer under this same name,
// because getCharacterMiniPanelNode finds it by name there.
std::unique_ptr<CharacterMiniPanel> GameScene::makeWorldMiniPanel(engine::Vec2 at, float scale) {
    auto panel = std::make_unique<CharacterMiniPanel>();
    panel->setName("CharacterMiniPanel");
    panel->showMoneyPanel = true;
    panel->showSummaryPanel = true;
    panel->showHealthPanel = false;
    panel->showArmourPanel = false;
    panel->setPosition(at);
    panel->setScale({scale, scale});
    return panel;
}

// Returns null when the screen has no UI layer or no such panel; callers must check.
engine::Node* GameScene::getCharacterMiniPanelNode() const {
    engine::Node* ui = getUILayer();
    return ui != nullptr ? ui->findChild("CharacterMiniPanel", false) : nullptr;
}

void GameScene::doSceneReady() {
    isGameScene = true;
    GameData* game = GlobalVars::get().gameData.get();
    // The mini panel binds itself to the player record once it is built; until then the node
    // (if the screen has one) is only shown or hidden.
    if (game != nullptr) {
        // Must come before setupSceneLights, which reads the terrain from arenaData.
        game->arenaData = TomeOfArenas::get().getArenaData(game->arenaName);
        arenaData = game->arenaData;
    }
    // A world screen's panel shows the player; the arena binds its two fighters itself.
    if (auto* mini = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode());
        mini != nullptr && !isArena && game != nullptr && game->myGladiatorObject) {
        mini->setup_panel(game->myGladiatorObject);
        mini->set_visible(true);
    }
    // Has the last word on visibility: a panel bound and shown just above is hidden again when
    // canShowCharacterMiniPanel is false.
    if (canShowCharacterMiniPanel)
        showCharacterMiniPanel();
    else
        hideCharacterMiniPanel();
    setupSceneLights();
    doGameSceneReady();
    if (engine::Node* black = findChild("BlackImage", false)) black->hide();
    // An arena binds its effects layer itself, during its set-up.
    if (!isArena)
        if (auto* fx = findChild<FXCanvas>("FXCanvas", false)) fx->setupWeather(weatherOn);
}

void GameScene::showCharacterMiniPanel() {
    engine::Node* panel = getCharacterMiniPanelNode();
    if (panel == nullptr) return;
    panel->show();
    panel->raise();
}

void GameScene::hideCharacterMiniPanel() {
    if (engine::Node* panel = getCharacterMiniPanelNode()) panel->hide();
}

// Decides the lights in three steps, each able to override the one before: the hour, then the
// weather, then the fight selector's exception.
void GameScene::setupSceneLights() {
    setBloom();
    GameData* game = GlobalVars::get().gameData.get();
    // Without a current game it is noon: no lights.
    const int hour = game != nullptr ? game->currentHour : 12;
    canShowLights = !GameData::isDaytimeHour(hour);
    if (game != nullptr) {
        const bool underground = arenaData.terrain == TomeOfArenas::terrainTypes::TERRAIN_UNDERGROUND;
        // This changes the game record itself, not a local copy, so the corrected weather stays
        // after the screen is left. It runs before the range test below so that the test sees the
        // corrected value.
        if (underground || game->weather <= 0) game->weather = TomeOfTime::FINE;
        // Both bounds are exclusive: LIGHT_RAIN and HEATWAVE themselves add no lights. Weather can
        // only switch lights on by day, never off at night.
        if (game->weather > TomeOfTime::LIGHT_RAIN && game->weather < TomeOfTime::HEATWAVE) canShowLights = true;
    }
    // Comes last so that neither night nor bad weather can light this screen.
    if (GlobalVars::get().currentSceneName == SceneNames::FIGHT_SELECTOR_SCENE) {
        if (engine::Node* tint = findChild("DayNightModulator")) tint->hide();
        canShowLights = false;
    }
    showSceneLights(canShowLights);
}

// The group is looked up across the whole tree, so lights outside this scene's own children are
// switched too. Outside a tree nothing happens.
void GameScene::showSceneLights(bool showLights, bool /*force*/) {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    for (engine::Node* light : tree->getNodesInGroup("lights")) light->setVisible(showLights);
}

// True means that nothing went wrong, not that a file was written: the skipped cases below also
// return true. Only a failed write gives false, and the player is then notified.
engine::Task<bool> GameScene::doSaveGladiator(bool overrideSave) {
    GlobalVars& gv = GlobalVars::get();
    GameData* game = gv.gameData.get();
    const bool multiplayer = GameModes::get().isMultiplayer();
    // Set before the checks below, so a multiplayer save also gets past the zenMaster skip. The
    // flag stays set on the game record afterwards.
    if (multiplayer && game != nullptr) game->allowForceSave = true;
    const SettingsData& settings = gv.settings();
    // The player's no-auto-save choice holds only for automatic single-player saves; a manual save
    // arrives with overrideSave true and passes.
    if (!multiplayer && !overrideSave && settings.noAutoSave) {
        co_await engine::nextIdleFrame();
        co_return true;
    }
    const bool forced = game != nullptr && game->allowForceSave;
    if (!forced && gv.zenMaster && !gv.CREATE_BOSS_MODE) {
        co_await engine::nextIdleFrame();
        co_return true;
    }
    const bool written = co_await writePlayerSave();
    if (!written) {
        // A pass-phrase fault supplies its own message key; with none, the general SAVE_FAILED
        // text is shown.
        const std::string fault = SaveGamesData::passPhraseFault();
        Transition::get().doNotification(engine::tr(fault.empty() ? "SAVE_FAILED" : fault), true);
    }
    co_return written;
}

engine::Task<bool> GameScene::writePlayerSave() {
    // The player's fighter panel is the save road: it takes the portrait and reports the
    // writer's own result.
    CharacterMiniPanel* panel = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode());
    // The screen's own panel is preferred, then the globally held one. The direct write below is
    // used only when neither exists.
    if (panel == nullptr) panel = GlobalVars::get().characterMiniPanel.get();
    if (panel != nullptr) {
        const bool written = co_await panel->saveGladiator();
        co_return written;
    }
    co_await engine::nextIdleFrame();
    co_await engine::nextIdleFrame();
    if (GameModes::get().isBossRush()) {
        // Boss-rush runs are never written; that is not a failure.
        co_return true;
    }
    // Only a result of exactly 1 counts as success.
    co_return SaveGamesData::get().doSaveGladiator() == 1;
}

engine::Task<bool> GameScene::doManualSaveGladiator() {
    const bool written = co_await doSaveGladiator(true);
    co_return written;
}

// Works as a switch: from the character panel it returns to the last scene, from elsewhere it
// opens the panel. Requests made during a fade are dropped.
engine::Task<> GameScene::toggleCharacterPanel() {
    Transition& transition = Transition::get();
    if (transition.fading) co_return;
    GlobalVars& gv = GlobalVars::get();
    if (gv.currentSceneName == SceneNames::CHARACTER_PANEL_SCENE) {
        transition.transition_to(gv.lastSceneName, 3, true);
        co_return;
    }
    endBlur();
    co_await engine::delay(0.1);
    Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 3, false);
}

// Returns false only when the target screen is refused. An empty target means staying here: the
// hours still pass and the result is true, unless the day ends, which leads to the campfire road.
bool GameScene::spendHoursThenGo(int hours, std::string_view next, double fadeTime) {
    const std::string target(next);
    // Checked before any time is added, so a refused move costs the player no hours.
    if (engine::SceneTree* tree = getTree(); tree != nullptr && !target.empty() && !tree->hasScene(target)) {
        Transition::get().refuseUnbuiltScreen(target);
        return false;
    }
    TomeOfTime::get().addHours(hours);
    // The end of the day takes precedence, and the requested target is then dropped.
    if (TomeOfTime::isDayOver()) {
        dayEndRoad_.run(doCampfireRoad());
        return true;
    }
    if (!target.empty()) Transition::get().transition_to(target, fadeTime);
    return true;
}

engine::Task<> GameScene::doCampfireRoad() {
    const GladiatorObject* hero = currentPlayer();
    // Decided before the save suspends this coroutine, so the flag change and the choice of scene
    // below rest on one answer.
    const bool due = hero != nullptr && hero->checkCanLevelUp();
    // The result is not used: the road goes on to the next scene even when the save fails.
    co_await doSaveGladiator();
    if (due)
        if (GameData* game = currentGame()) game->enforcedSlumber = false;
    // The screen's own fade may still run: the road waits for it rather than being lost.
    co_await Transition::get().transitionWhenIdle(std::string(due ? SceneNames::LEVELUP_SCENE : SceneNames::CAMPFIRE_SCENE));
}

bool GameScene::checkInDoomtrek() const {
    const GameData* game = GlobalVars::get().gameData.get();
    return game != nullptr && game->arenaName == "ARENA_ULTRATUS_ARENA";
}

void GameScene::doShowDaysRemainingPanel() {
    GameData* game = GlobalVars::get().gameData.get();
    // Cleared before the early returns, so the request is used up even when no panel can be shown.
    if (game != nullptr) game->returnFromOverworld = false;
    engine::Node* ui = getUILayer();
    if (ui == nullptr) return;
    if (auto* mini = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode())) mini->set_panel_enabled(false);
    std::unique_ptr<engine::Node> panel = ScreenRegistry::get().createPanel(DaysRemainingInterface::PANEL_NAME);
    if (!panel) return;
    daysRemainingPanel = ui->addChild(std::move(panel));
    if (auto* days = dynamic_cast<DaysRemainingInterface*>(daysRemainingPanel.get())) days->showDaysRemaining();
    // One-shot, so the handler runs for a single completion and each showing makes its own
    // connection.
    SignalManager::get().daysRemainingComplete.connect(tracker(), [this] { doDaysRemainingComplete(); },
                                                       engine::ConnectFlags::ONE_SHOT);
}

}  // namespace game
