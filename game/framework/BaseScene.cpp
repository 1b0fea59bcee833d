/*
 * Gives a game screen its shared behaviour: button wiring, one press at a time, panels, fades and
 * the ways out to other scenes. When the screen is ready it connects its own buttons, makes sure a
 * gladiator exists, and then runs the screen's start hooks. Each press passes through
 * captureButtonPressed, which closes canInteract, calls onButtonPressed and lets a timer open it
 * again. Window focus events arrive through input and can end a multiplayer session after a long
 * absence. The longer exits are coroutines that spread their steps over several frames.
 */
#include "game/framework/BaseScene.h"

#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/Transition.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/platform/Os.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Renderer.h"

namespace game {

// The base class is initialised before the member, so sceneName_ is only copied for the node name
// and is still intact when it is moved into sceneName.
BaseScene::BaseScene(std::string sceneName_, std::string nodeName)
    : engine::Control(nodeName.empty() ? sceneName_ : std::move(nodeName)), sceneName(std::move(sceneName_)) {
    setSize({static_cast<float>(engine::Renderer::STAGE_WIDTH), static_cast<float>(engine::Renderer::STAGE_HEIGHT)});
    // The screen itself takes no clicks; its children do.
    setMouseFilter(engine::MouseFilter::IGNORE);
    setProcessInput(true);
}

BaseScene::~BaseScene() = default;

// The order matters to the hooks: buttons are connected and a gladiator is set up before
// doStartSpecials and doSceneReady run. The signal goes out last, once the panels are up to date.
void BaseScene::ready() {
    gameHasFocus = true;
    // Starts the absence clock now, so that time is measured from the opening of the screen until
    // focus is first lost.
    lastFocusTime = engine::unixTime();
    // The interact timer is made at the first accepted press: an engine timer cannot be
    // restarted, so each press starts a fresh one.
    interactTimer.reset();
    connectButtonNodes();
    setup_new_character();
    doStartSpecials();
    doSceneReady();
    updatePanels();
    SignalManager::get().sceneIsReady.emit();
}

void BaseScene::onButtonPressed(JEXButton* /*button*/, const std::string& /*bName*/, const ButtonParams& /*bParams*/) {}

// The group search covers the whole tree, so the scene name filters out buttons of other screens.
// The connected flag lets this run again after buttons were added without wiring an old one twice,
// which would handle each press twice.
void BaseScene::connectButtonNodes() {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    for (engine::Node* node : tree->getNodesInGroup(JEXButton::GROUP)) {
        auto* button = dynamic_cast<JEXButton*>(node);
        if (button == nullptr || button->connected || button->sceneName != sceneName) continue;
        button->connected = true;
        // The name is taken now; the params are read at press time, so later additions count.
        engine::NodeHandle<JEXButton> handle(button);
        std::string name = button->buttonName;
        // The callback holds a handle instead of the raw pointer, and does nothing if the button
        // is gone by the time it fires.
        button->pressed.connect(tracker(), [this, handle, name] {
            if (JEXButton* b = handle.get()) captureButtonPressed(b, name, b->params);
        });
    }
}

void BaseScene::captureButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) {
    // A press on a hidden button is dropped before the lock is touched, so it does not delay the
    // next real press.
    if (button == nullptr || !button->isVisibleInTree()) return;
    if (!canInteract) return;
    // Closed before the handler runs, so another press raised from inside the handler is ignored.
    canInteract = false;
    onButtonPressed(button, bName, bParams);
    JEXSoundManager::get().playUI("button_click1");
    if (interactTimer) interactTimer->stop();
    interactTimer.reset();
    // The handler may have taken this screen out of the tree. No timer can be made then, so the
    // lock is opened at once instead of staying shut.
    if (engine::SceneTree* tree = getTree()) {
        interactTimer = tree->createTimer(INTERACT_WAIT, this, true);
        interactTimer->timeout.connect(tracker(), [this] { doButtonCanInteract(); });
    } else {
        canInteract = true;
    }
}

void BaseScene::doButtonCanInteract() { canInteract = true; }

// Visibility, both kinds of processing and input are switched together, so a hidden panel neither
// updates nor reacts to input.
void BaseScene::togglePanel(engine::Node* panel, bool isActive) {
    if (panel == nullptr) return;
    panel->setVisible(isActive);
    panel->setProcess(isActive);
    panel->setPhysicsProcess(isActive);
    panel->setProcessInput(isActive);
}

// Unlike toggleButtons, this has no scene filter and clears the highlight of every button in the
// tree.
void BaseScene::clearAllButtonHighlights() {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    for (engine::Node* node : tree->getNodesInGroup(JEXButton::GROUP))
        if (auto* button = dynamic_cast<JEXButton*>(node)) button->showHighlight(false);
}

// Buttons in the excepted group keep their present state whether the rest are shown or hidden. An
// empty group name means no exception.
void BaseScene::toggleButtons(bool show, std::string_view bGroupException) {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    for (engine::Node* node : tree->getNodesInGroup(JEXButton::GROUP)) {
        auto* button = dynamic_cast<JEXButton*>(node);
        if (button == nullptr || button->sceneName != sceneName) continue;
        if (!bGroupException.empty() && button->isInGroup(bGroupException)) continue;
        button->set_btn_visible(show);
    }
}

void BaseScene::setBloom() {
    GlobalVars& gv = GlobalVars::get();
    SettingsData& settings = gv.settings();
    // Bloom is only ever turned off here: on mobile the stored setting itself is overwritten, and
    // on other builds the player's choice stays.
    if (GameBuilds::isMobile(gv.gameBuild)) settings.doBloom = false;
    // The glow of a world environment: the engine draws none yet, so there is nothing to switch.
}

// The screen's child list owns the box and the returned pointer is only borrowed, so callers must
// not delete it.
JEXConfirmationBox* BaseScene::doJEXConfirmationBox(const std::string& hText, const std::string& mText,
                                                    const std::string& oText1, const std::string& oText2,
                                                    bool isPromptBox, bool isOpaque) {
    JEXConfirmationBox* box = addChild(std::make_unique<JEXConfirmationBox>());
    if (box == nullptr) return nullptr;
    box->initPanel(hText, mText, oText1, oText2, isPromptBox);
    box->setOpaque(isOpaque);
    return box;
}

void BaseScene::setup_new_character() {
    GameData* game = GlobalVars::get().gameData.get();
    // An existing gladiator is left alone, so opening another screen does not replace the player's
    // character.
    if (game == nullptr || game->myGladiatorObject) return;
    game->setupNewGladiatorObject(true);
}

// The names describe the black image, not the screen: fadeIn true takes it from clear to opaque
// and so darkens the view, and false uncovers it. The fade lasts half a second after the optional
// delay, and without a "BlackImage" child nothing happens.
engine::Task<> BaseScene::doBlackFadeIn(bool fadeIn, double del) {
    if (del != 0.0) co_await engine::delay(del);
    auto* black = dynamic_cast<engine::CanvasItem*>(findChild("BlackImage"));
    if (black == nullptr) co_return;
    black->show();
    auto tween = createTween();
    const float from = fadeIn ? 0.0f : 1.0f;
    const float to = fadeIn ? 1.0f : 0.0f;
    tween->tweenValue<float>([black](float a) { black->setModulate({1, 1, 1, a}); }, from, to, 0.5);
    co_await tween;
}

// Tears the game down in stages: hide the screen, drop the gladiator, wait a frame, create fresh
// game data, wait again, then ask for the title screen.
engine::Task<> BaseScene::doQuitToTitleScreen() {
    hide();
    if (engine::Node* ui = getUILayer()) ui->hide();
    // The mini panel's per-frame refresh stops with the screen: it is hidden and about to go.
    GlobalVars& gv = GlobalVars::get();
    if (gv.gameData && gv.gameData->myGladiatorObject) gv.gameData->myGladiatorObject.reset();
    co_await engine::nextIdleFrame();
    // The data is tested again because other code may have run during the awaited frame.
    if (gv.gameData) gv.gameData->permadeathMode = false;
    gv.createNewGameData();
    co_await engine::nextIdleFrame();
    // This screen is already hidden: a request dropped because a fade is running would leave
    // it behind, so the layer makes it as soon as the fade ends.
    Transition::get().transitionWhenIdle(std::string(SceneNames::TITLE_SCENE));
}

// The child list owns the panel, and adPanel merely points to it. If the registry makes no panel,
// the result is null and adPanel keeps its old value.
engine::Node* BaseScene::doAdPanel(bool isReward) {
    std::unique_ptr<engine::Node> panel = ScreenRegistry::get().createPanel("AdPanel");
    if (!panel) return nullptr;
    engine::Node* node = addChild(std::move(panel));
    adPanel = node;
    if (auto* ad = dynamic_cast<AdPanelInterface*>(node)) ad->init(isReward);
    return node;
}

// The flag is not cleared here, so a second call ends at once and cannot start another scene
// change. From any scene but the target this goes to the lobby or the caravan. If the caravan is
// already showing it is loaded anew, and if the lobby is showing nothing more happens.
engine::Task<> BaseScene::hideAdPanel() {
    if (hidingAdPanel) co_return;
    hidingAdPanel = true;
    const std::string_view target =
        GameModes::get().isMultiplayer() ? SceneNames::MULTIPLAYER_LOBBY_SCENE : SceneNames::BATTLE_CARAVAN_SCENE;
    if (GlobalVars::get().currentSceneName != target) {
        co_await engine::delay(0.8);
        Transition::get().transition_to(target, 0);
        co_return;
    }
    if (target != SceneNames::BATTLE_CARAVAN_SCENE) co_return;
    co_await engine::delay(0.8);
    // The tree is fetched after the wait, since the screen may have left it in the meantime.
    if (engine::SceneTree* tree = getTree()) tree->changeSceneTo(GlobalVars::get().currentSceneName);
}

// Losing focus stores the time, and regaining it measures the absence from there. The division
// drops part minutes, so 119 seconds count as one minute. Short absences change nothing further.
void BaseScene::notifyFocus(bool hasFocus, std::int64_t nowSeconds) {
    if (!hasFocus) {
        lastFocusTime = nowSeconds;
        gameHasFocus = false;
        return;
    }
    gameHasFocus = true;
    currentFocusTime = nowSeconds;
    const std::int64_t minutesAway = (nowSeconds - lastFocusTime) / 60;
    if (minutesAway < INACTIVITY_MINUTES) return;
    lastFocusTime = nowSeconds;
    GlobalVars& gv = GlobalVars::get();
    // Only multiplayer sessions are ended, and the inactiveLogout flag keeps a later focus event
    // from starting the exit a second time.
    if (!GameModes::get().isMultiplayer() || gv.inactiveLogout) return;
    gv.inactiveLogout = true;
    engine::log("Player logged out due to inactivity.");
    doQuitToTitleScreen();
}

bool BaseScene::input(const engine::InputEvent& event) {
    if (event.type == engine::InputEventType::WINDOW_FOCUS) notifyFocus(event.pressed, engine::unixTime());
    return false;
}

engine::Node* BaseScene::getUILayer() const { return findChild("UILayer", false); }

}  // namespace game
