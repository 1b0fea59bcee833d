/*
 * Runs a paged wizard whose state is creationPhase, and hands the finished gladiator to the first
 * screen of play. The two navigation buttons change the page number, pageArrived resets what the
 * new page must start from, and updatePanels shows the matching panels and decides whether
 * Continue is open. Panel and game-wide signals lead back into the same methods. Going past the
 * last page, or completing an automaton, calls prepareNewGame, which equips, saves and chooses the
 * next screen. Once leaving_ is set, updatePanels and prepareNewGame do nothing more.
 */
#include "game/menus/CreateCharacterScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/AppearancePanel.h"
#include "game/panels/CreateChampionPanel.h"
#include "game/panels/DetailsPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/PortraitPanel.h"
#include "game/panels/SelectClassPanel.h"
#include "game/panels/SelectSpeciesPanel.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// With no settings bound this is false, which keeps automatons locked in doCheckAutomatonNext.
bool completedGameOnce() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().completedGameOnce;
}

// With no settings bound this is false, so a single-player campaign skips the opening story.
bool showCutscenes() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().showCutscenes;
}

}  // namespace

CreateCharacterScene::CreateCharacterScene() : BaseScene(std::string(SceneNames::CREATE_CHARACTER_SCENE)) {
    buildLayout();
}

CreateCharacterScene::~CreateCharacterScene() = default;

void CreateCharacterScene::buildLayout() {
    using engine::HAlign;
    auto* backdrop = PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}},
                                       "graphics/backgrounds/create_character_bg.png");
    backdrop->setStretchMode(engine::StretchMode::SCALE);
    // The editor comes first: its start makes the fresh record every other page starts from.
    appearance_ = addChild(std::make_unique<AppearancePanel>());
    species_ = addChild(std::make_unique<SelectSpeciesPanel>());
    details_ = addChild(std::make_unique<DetailsPanel>());
    portrait_ = addChild(std::make_unique<PortraitPanel>());
    class_ = addChild(std::make_unique<SelectClassPanel>());
    stats_ = addChild(std::make_unique<UpgradeStatsPanel>(false));
    // Above the navigation buttons, which the level-up night does not have.
    if (auto* box = dynamic_cast<engine::Control*>(stats_->findChild("Panel", false))) box->setPosition({340, 70});
    const GlobalVars& gv = GlobalVars::get();
    // talents_ stays null in other runs, which is why updatePanels tests it before drawing the
    // talent page. The condition is the same as devChampionMode(), the mode in which doSceneReady
    // extends the wizard to that page.
    if (gv.zenMaster && gv.CREATE_BOSS_MODE) talents_ = addChild(std::make_unique<TalentTreePanel>());
    // Built in every mode; shown only as the champion page of an editor run.
    champion_ = addChild(std::make_unique<CreateChampionPanel>());
    header_ = PanelKit::label(this, "Header", {{460, 14}, {800, 44}}, 26, HAlign::CENTER, true);
    header_->setFontColor(PanelKit::HEADING);
    back_ = PanelKit::button(this, sceneName, "ButtonBack", {{460, 652}, {220, 56}}, 20);
    continue_ = PanelKit::button(this, sceneName, "ButtonContinue", {{1040, 652}, {220, 56}}, 20);
}

// True for CREATE_BOSS_MODE alone. It relaxes the wizard's rules: no orb check, no reset of the
// statistics page on arrival, and no exit to the title from page 1.
bool CreateCharacterScene::championAuthoring() const { return GlobalVars::get().CREATE_BOSS_MODE; }

// Narrower than championAuthoring(): zenMaster is needed too. It adds the champion and talent
// pages and sends the finished gladiator straight to the battle caravan.
bool CreateCharacterScene::devChampionMode() const {
    const GlobalVars& gv = GlobalVars::get();
    return gv.zenMaster && gv.CREATE_BOSS_MODE;
}

void CreateCharacterScene::doSceneReady() {
    JEXSoundManager::get().playBGMusic(Music::CREATION_THEME);
    GlobalVars::get().gameInProgress = true;
    creationPhase = PHASE_SELECT_SPECIES;
    creationPhaseMax = PHASE_STATISTICS;
    // Champion runs open on page 6 of 7. The five ordinary pages are still there and are reached
    // by going back from it.
    if (devChampionMode()) {
        creationPhase = PHASE_CREATE_CHAMPION;
        creationPhaseMax = PHASE_TALENT_TREE;
    }
    // A class choice redraws the whole wizard because it also decides whether Continue is open;
    // the species, appearance and details signals below need just the portrait.
    class_->gladiatorUpdated.connect(tracker(), [this] { updatePanels(); });
    champion_->gladiatorUpdated.connect(tracker(), [this] { portrait_->updatePanels(); });
    for (engine::Signal<>* s : {&species_->gladiatorUpdated, &appearance_->gladiatorUpdated, &details_->gladiatorUpdated})
        s->connect(tracker(), [this] { portrait_->updatePanels(); });
    details_->gladiatorTalk.connect(tracker(), [this] { portrait_->doGladiatorTalk(); });
    details_->gladiatorScaled.connect(tracker(), [this] { portrait_->scaleGladiator(); });
    SignalManager& signals = SignalManager::get();
    signals.statUpgraded.connect(tracker(), [this](const std::string&) { updatePanels(); });
    signals.statUpgradeComplete.connect(tracker(), [this](const std::string&) { updatePanels(); });
    signals.doShowMainButtons.connect(tracker(), [this](bool doShow) { showMainButtons(doShow); });
    signals.coreStatSelected.connect(tracker(), [this](bool levelUp) { doCompleteAutomatonCreation(levelUp); });
    signals.automatonSelected.connect(tracker(), [this] { doCheckAutomatonNext(); });
    updatePanels();
    // Must follow updatePanels, which opens Continue on the species page without looking at the
    // species; this call then shuts it for a locked automaton.
    doCheckAutomatonNext();
}

void CreateCharacterScene::show(engine::Node* panel) { togglePanel(panel, true); }

void CreateCharacterScene::toggleAllPanelsOff() {
    for (engine::Node* panel : std::initializer_list<engine::Node*>{species_, appearance_, details_, portrait_, class_,
                                                                     stats_, talents_, champion_})
        togglePanel(panel, false);
}

// Hides every panel, shows those of the current page, then refreshes the buttons and header. It
// runs on signals as well as on page turns, so anything done in a case below can happen several
// times while the player stays on that page.
void CreateCharacterScene::updatePanels() {
    if (leaving_) return;
    toggleAllPanelsOff();
    GladiatorObject* g = currentPlayer();
    SignalManager& signals = SignalManager::get();
    switch (creationPhase) {
        case PHASE_SELECT_SPECIES:
            signals.doZoom.emit(false);
            show(species_);
            show(portrait_);
            species_->updatePanels();
            portrait_->updatePanels();
            break;
        case PHASE_APPEARANCE:
            signals.doZoom.emit(false);
            show(appearance_);
            show(portrait_);
            appearance_->updatePanels();
            portrait_->updatePanels();
            break;
        case PHASE_DETAILS:
            signals.doZoom.emit(false);
            show(portrait_);
            show(details_);
            // Repeated at each redraw of this page: the assigned mark is dropped before the voice
            // parameters are set again.
            if (g) {
                g->voiceAssigned = false;
                g->setVoiceParameters();
            }
            details_->updatePanels();
            portrait_->updatePanels();
            break;
        case PHASE_SELECT_CLASS:
            // An automaton gets the statistics panel here in place of the class choice, and can
            // finish from this page through coreStatSelected, without visiting page 5. In champion
            // authoring it picks a class like the others.
            if (g && g->checkIsAutomaton() && !championAuthoring()) {
                show(stats_);
                stats_->updatePanels();
                appearance_->setupPanel();
            } else {
                show(class_);
                class_->updatePanels();
            }
            break;
        case PHASE_STATISTICS:
            show(stats_);
            stats_->updatePanels();
            appearance_->setupPanel();
            break;
        case PHASE_CREATE_CHAMPION:
            // Champion authoring belongs to editor runs: any other run that gets here anyway
            // stops rather than author half a champion.
            if (!GlobalVars::get().editorRun) {
                engine::log("Not available in Release Build");
                if (engine::SceneTree* tree = getTree()) tree->quit();
                break;
            }
            signals.doZoom.emit(false);
            show(champion_);
            show(portrait_);
            champion_->updatePanels();
            portrait_->updatePanels();
            break;
        case PHASE_TALENT_TREE:
            if (talents_) {
                show(talents_);
                talents_->redoPanel();
            }
            break;
        default:
            break;
    }
    // READY needs the last page of a wizard longer than one page. An ordinary run shows "5 OF 5"
    // with READY, while a champion run starts at "6 OF 7" with NEXT.
    const bool first = creationPhase == 1;
    const bool last = creationPhase == creationPhaseMax;
    continue_->setText(engine::tr(!first && last ? "READY" : "NEXT"));
    continue_->setIconPath(!first && last ? "graphics/ui/icons/icon_swords.png" : "graphics/ui/icons/icon_right.png");
    back_->setText(engine::tr(first ? "EXIT" : "PREVIOUS"));
    back_->setIconPath(first ? "graphics/ui/icons/icon_exit.png" : "graphics/ui/icons/icon_left.png");
    header_->setText(std::to_string(creationPhase) + " " + engine::tr("OF") + " " + std::to_string(creationPhaseMax));
    bool enabled = true;
    std::string_view reason;
    if (creationPhase == PHASE_SELECT_CLASS) {
        // hasSelectedAClass is optional: empty, as clearSelectedClassPanel leaves it, counts as no
        // choice and keeps Continue shut.
        enabled = class_->hasSelectedAClass.value_or(false);
        reason = "CHOOSE_A_CLASS_FIRST";
    } else if (creationPhase == PHASE_STATISTICS && !championAuthoring()) {
        // Continue opens once no power orbs are left, or for an automaton while the panel is in
        // level-up state. With three orbs unspent an ordinary gladiator has to stay, and with no
        // gladiator at all the page stays shut.
        enabled = (g && g->checkIsAutomaton() && stats_->isLevelUp) || (g && g->getPowerOrbs() == 0);
        reason = "SPEND_ALL_ORBS_FIRST";
    }
    // Comes after the button text is set, because the tooltip takes its title from that text.
    setContinueEnabled(enabled, reason);
}

void CreateCharacterScene::doCheckAutomatonNext() {
    // The signal may arrive on any page; beyond the species page this must not overrule what
    // updatePanels decided about Continue.
    if (creationPhase != PHASE_SELECT_SPECIES) return;
    GladiatorObject* g = currentPlayer();
    setContinueEnabled(completedGameOnce() || !g || !g->checkIsAutomaton(), "AUTOMATONS_LOCKED");
}

// Despite the name the buttons stay visible: they are enabled or disabled, and while disabled both
// explain on hover that the picker has to be closed.
void CreateCharacterScene::showMainButtons(bool doShow) {
    setContinueEnabled(doShow, "CLOSE_THE_PICKER_FIRST");
    back_->set_btn_enabled(doShow);
    if (doShow) {
        SignalManager::get().removeToolTip(back_);
    } else {
        SignalManager::get().register_tooltip(back_, back_->getText(), engine::tr("CLOSE_THE_PICKER_FIRST"));
    }
}

// reasonKey is a translation key, not finished text. An empty key with enabled false shuts the
// button without a tooltip.
void CreateCharacterScene::setContinueEnabled(bool enabled, std::string_view reasonKey) {
    continue_->set_btn_enabled(enabled);
    SignalManager& signals = SignalManager::get();
    if (enabled || reasonKey.empty()) {
        signals.removeToolTip(continue_);
    } else {
        signals.register_tooltip(continue_, continue_->getText(), engine::tr(reasonKey));
    }
}

// Resets have to come before the redraw at the end, since updatePanels reads the class choice and
// the orbs to decide on Continue. A class is cleared on every arrival at its page, except when
// champion authoring steps back to it from statistics.
void CreateCharacterScene::pageArrived(bool forward) {
    if (creationPhase == PHASE_SELECT_CLASS && (forward || !championAuthoring())) clearSelectedClassPanel();
    if (creationPhase == PHASE_STATISTICS) {
        if (!championAuthoring()) stats_->doOriginalStats(true);
        // Back from the champion pages a champion gets a champion's orbs.
        if (!forward && devChampionMode()) {
            // Happens on the step back from page 6 to 5. Panel and gladiator receive the same
            // number, so the recommended and the available orbs agree.
            if (GladiatorObject* g = currentPlayer()) {
                stats_->recommendedPowerOrbs = g->getBossPowerOrbs();
                g->powerOrbs = g->getBossPowerOrbs();
            }
        }
    }
    updatePanels();
}

void CreateCharacterScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                           const ButtonParams& /*bParams*/) {
    if (bName == "ButtonContinue") {
        // Counted up first and checked after: on page 5 of 5 the value becomes 6, is put back to
        // 5, and the press means finish.
        creationPhase += 1;
        if (creationPhase > creationPhaseMax) {
            creationPhase = creationPhaseMax;
            prepareNewGame();
        } else {
            pageArrived(true);
        }
        // When prepareNewGame gives up for want of a game or gladiator, this redraws the last
        // page; after a successful finish leaving_ makes it do nothing.
        updatePanels();
    } else if (bName == "ButtonBack") {
        creationPhase -= 1;
        if (creationPhase <= 0) {
            creationPhase = 1;
            // Back on page 1 leaves for the title in an ordinary run, whereas champion authoring
            // stays on page 1 and is redrawn.
            if (!championAuthoring()) {
                // Set before the transition, so signals arriving while the screen changes do not
                // redraw the wizard.
                leaving_ = true;
                Transition::get().transition_to(SceneNames::TITLE_SCENE);
                return;
            }
        } else {
            pageArrived(false);
        }
        updatePanels();
    }
}

// The gladiator's own stats go back first, then the statistics panel, then the choice. The class
// panel is started again last, when its selection fields are already empty.
void CreateCharacterScene::clearSelectedClassPanel() {
    if (GladiatorObject* g = currentPlayer()) g->resetPrimaryStats();
    stats_->doOriginalStats(true);
    class_->hasSelectedAClass.reset();
    class_->selectedSubClass.clear();
    class_->selectedClass.clear();
    class_->doSceneReady();
}

// With levelUp true nothing is finished here; false means creation is done and the game can start.
void CreateCharacterScene::doCompleteAutomatonCreation(bool levelUp) {
    if (!levelUp) prepareNewGame();
}

void CreateCharacterScene::resetGladiator() {
    if (GameData* game = currentGame()) game->setupNewGladiatorObject(true);
}

void CreateCharacterScene::prepareNewGame() {
    // Both the Continue button and coreStatSelected lead here, and a second pass would add the
    // starting weapon again.
    if (leaving_) return;
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (!game || !g) return;
    g->addStartingWeapon();
    // The talent is added before the stats are updated, and both come before the save below, so
    // the stored automaton includes them.
    if (g->checkIsAutomaton()) {
        Achievements::get().doAchievement("ACH_UNLOCK_AUTOMATON");
        if (g->myTalents) g->myTalents->addTalent(TomeOfTalents::DUAL_WIELDING, 5);
        g->updateGladiatorStats();
    }
    if (!game->gameSetup)
        game->setupNewCampaign();
    else
        engine::log("Game Setup already?!");
    // The order of the tests sets the priority: champion mode wins over multiplayer, and
    // multiplayer over the cutscene setting. The story remains for a single-player run with
    // cutscenes switched on.
    std::string_view target = SceneNames::CORVALON3_INTRO_SCENE;
    if (devChampionMode()) {
        target = SceneNames::BATTLE_CARAVAN_SCENE;
    } else if (GameModes::get().isMultiplayer()) {
        g->alignmentValue = 0;
        target = SceneNames::MULTIPLAYER_LOBBY_SCENE;
    } else if (!showCutscenes()) {
        target = SceneNames::BATTLE_CARAVAN_SCENE;
    }
    // Written now, so the new gladiator is kept whatever happens before the first save of play.
    if (!SaveGamesData::get().doSaveGladiator())
        engine::log("The new gladiator could not be saved yet; the hub saves it on arrival");
    // Set before the buttons are disabled, so a later updatePanels cannot open them again. A
    // failed save is logged and does not stop the departure.
    leaving_ = true;
    showMainButtons(false);
    engine::SceneTree* tree = getTree();
    if (tree != nullptr && target == SceneNames::CORVALON3_INTRO_SCENE && !tree->hasScene(target)) {
        // The opening story is a show before the hub, which can be switched off anyway: while
        // it is not there the campaign begins as it does without cutscenes.
        engine::log("The opening story is not there yet; the campaign begins at the hub");
        target = SceneNames::BATTLE_CARAVAN_SCENE;
    }
    // Tested after the fallback above, so the hub is checked as well when it has replaced the
    // story. Without a scene tree both checks are skipped and the transition is requested
    // directly.
    if (tree != nullptr && !tree->hasScene(target)) {
        // The first screen of play is not there: say so, and go back to the title, where the
        // saved gladiator can be loaded, rather than leave the player on a finished wizard.
        Transition::get().refuseUnbuiltScreen(target);
        doQuitToTitleScreen();
        return;
    }
    Transition::get().transition_to(target, 2, true);
}

}  // namespace game
