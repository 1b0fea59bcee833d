/*
 * Runs screen changes behind a black cover and also hosts the loading picture, the notifications
 * and the shared tooltip. transition_to darkens the cover, changeScene swaps the screen at the end
 * of the frame, and the new screen's sceneIsReady signal starts beginNextScene, which lifts the
 * cover again. The fading flag guards this path: while it is set, further changes and fades are
 * turned away. Cover fades go through playCover, which keeps a single tween alive. Two frame
 * counters in process() hide a cover or loading picture that stays up too long.
 */
#include "game/framework/Transition.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/globals/SingleInstance.h"
#include "game/misc/NotificationPopup.h"
#include "game/misc/Tooltip.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// Declared ahead because layerExists calls attached(), while attached() passes layerExists to the
// reset list.
engine::NodeHandle<Transition>& attached();

// Used only when no scene tree exists (tools, tests of pieces without a tree).
std::unique_ptr<Transition>& orphan() {
    static std::unique_ptr<Transition> layer;
    return layer;
}

bool layerExists() { return attached().get() != nullptr || orphan() != nullptr; }

// The layer belongs to the tree, not to a holder of its own, so it enters its reset by hand.
engine::NodeHandle<Transition>& attached() {
    static engine::NodeHandle<Transition> handle;
    // A function-local static, so the reset entry is added once, on the first call.
    static const bool entered = (ResetList::add("game::Transition", &Transition::reset, &layerExists), true);
    (void)entered;
    return handle;
}

// Null until a settings record is bound; callers must handle that.
const SettingsData* boundSettings() {
    const GlobalVars& vars = GlobalVars::get();
    return vars.settingsBound() ? &vars.settings() : nullptr;
}

// A missing settings record counts as loading screens on.
bool loadingScreensOn() {
    const SettingsData* settings = boundSettings();
    return settings == nullptr || settings->showLoadingScreens;
}

// "LOADING" as the loading picture writes it: capitals, a blank after every character.
std::string spacedCapitals(std::string_view text) {
    const std::string upper = engine::upperText(text);
    std::string out;
    for (std::size_t i = 0; i < upper.size();) {
        // Length in bytes of the whole character, so a multi-byte letter is copied in one piece
        // and the blank never splits it. "Loading" becomes "L O A D I N G " with a blank at the
        // end too.
        const std::size_t n = engine::utf8::charLength(upper, i);
        out.append(upper, i, n);
        out.push_back(' ');
        i += n;
    }
    return out;
}

constexpr std::string_view LOGO = "graphics/backgrounds/loadingScreens/loading_screen_logo.png";
constexpr std::string_view LOGO_CHINESE = "graphics/backgrounds/loadingScreens/loading_screen_logo_chinese.png";

}  // namespace

// Prefers the layer already in the current tree, or any attached layer when there is no current
// tree. If the layer sits in a different tree, a new one is made for the current tree and the
// handle moves to it. The orphan is the last resort.
Transition& Transition::get() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (Transition* layer = attached().get(); layer != nullptr && (tree == nullptr || layer->getTree() == tree))
        return *layer;
    if (tree != nullptr) return attachToTree(*tree);
    if (!orphan()) orphan() = std::make_unique<Transition>();
    return *orphan();
}

void Transition::reset() {
    if (Transition* layer = attached().get()) {
        // removeChild hands ownership back, and resetting that result destroys the layer here. The
        // next get() builds a new one.
        if (engine::Node* parent = layer->getParent()) parent->removeChild(layer).reset();
    }
    attached().reset();
    orphan().reset();
}

// Can be called repeatedly for the same tree: the existing layer is returned and no second one is
// added.
Transition& Transition::attachToTree(engine::SceneTree& tree) {
    if (Transition* layer = attached().get(); layer != nullptr && layer->getTree() == &tree) return *layer;
    Transition* layer = tree.getRoot().addChild(std::make_unique<Transition>());
    attached() = layer;
    return *layer;
}

Transition::Transition() : engine::CanvasLayer("Transition", LAYER) {
    // The watchdogs live in process(), so processing has to be on for the whole life of the layer.
    setProcess(true);
    setProcessMode(engine::ProcessMode::ALWAYS);
    buildLayout();
}

Transition::~Transition() = default;

// The order of the addChild calls matters: the loading picture first, the black cover over it, the
// tooltip last. The picture and the cover both start hidden.
void Transition::buildLayout() {
    auto loading = std::make_unique<engine::Control>("LoadingPic");
    loading->setRect({{0, 0}, {1280, 720}});
    loading->setMouseFilter(engine::MouseFilter::STOP);
    auto* backdrop = loading->createChild<engine::ColorRect>("LoadingBackdrop", engine::Color{0.05f, 0.04f, 0.03f, 1});
    backdrop->setRect({{0, 0}, {1280, 720}});
    backdrop->setMouseFilter(engine::MouseFilter::IGNORE);
    loadingLogo_ = loading->createChild<engine::TextureRect>("LoadingLogo");
    loadingLogo_->setRect({{440, 200}, {400, 225}});
    loadingLogo_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    loadingLogo_->setMouseFilter(engine::MouseFilter::IGNORE);
    loadingText_ = loading->createChild<engine::Label>("LoadingText");
    loadingText_->setRect({{340, 470}, {600, 40}});
    loadingText_->setHorizontalAlignment(engine::HAlign::CENTER);
    loadingText_->setFontStyle({26, true, 2});
    loadingText_->setFontColor({0.95f, 0.86f, 0.62f, 1});
    loading->hide();
    loadingPic_ = addChild(std::move(loading));

    // The colour itself stays solid black; fades change only the modulate alpha, through
    // setCoverAlpha.
    auto cover = std::make_unique<engine::ColorRect>("BlackSquare", engine::Color{0, 0, 0, 1});
    cover->setRect({{0, 0}, {1280, 720}});
    cover->setMouseFilter(engine::MouseFilter::IGNORE);
    cover->hide();
    blackSquare_ = addChild(std::move(cover));
    setCoverAlpha(0);
    // One tooltip for every screen, above them all.
    addChild(std::make_unique<Tooltip>());
}

void Transition::enterTree() {
    readyConnection_ = SignalManager::get().sceneIsReady.connect(tracker(), [this] { beginNextScene(); });
    // The picture is still hidden at this point, so this starts no fade; with loading screens on
    // it sets the logo and the text.
    showLoadingPic(false);
}

void Transition::exitTree() { readyConnection_.disconnect(); }

bool Transition::isCoverShown() const { return blackSquare_->isVisible(); }

// A visible cover with the IGNORE filter does not count as blocking, since clicks pass through it
// to the screen.
bool Transition::isCoverBlocking() const {
    return blackSquare_->isVisible() && blackSquare_->getMouseFilter() == engine::MouseFilter::STOP;
}

float Transition::getCoverAlpha() const { return blackSquare_->getModulate().a; }

void Transition::setCoverAlpha(float a) { blackSquare_->setModulate({1, 1, 1, a}); }

std::shared_ptr<engine::Tween> Transition::playCover(const std::string& name, float from, float to) {
    // Two live tweens would both write the alpha, so the previous one is stopped first.
    if (coverTween_) coverTween_->kill();
    playing_ = name;
    transitionEvent.emit(name);
    // Applied at once, so the cover does not show its old alpha until the tween's first step.
    setCoverAlpha(from);
    coverTween_ = createTween();
    // The speed divides the length: a speed of 2 halves FADE_LENGTH, 0.5 doubles it, and zero or a
    // negative value plays at normal speed.
    const double length = FADE_LENGTH / (playbackSpeed_ > 0 ? playbackSpeed_ : 1.0);
    coverTween_->tweenValue<float>([this](float a) { setCoverAlpha(a); }, from, to, length);
    coverTween_->tweenCallback([this] { playing_.clear(); });
    return coverTween_;
}

void Transition::transition_to(std::string_view scn_path, double fadeTime, bool _doStopSounds) {
    // A request made during a change is dropped, not queued; transitionWhenIdle is the call that
    // waits.
    if (fading) return;
    // Copied before any name is assigned: the caller may pass one of them (going back passes
    // lastSceneName), and the view would then read the overwritten text.
    const std::string target(scn_path);
    // A screen that is not built yet: refuse here so the current screen stays usable.
    if (engine::SceneTree* tree = getTree(); tree != nullptr && !target.empty() && !tree->hasScene(target)) {
        refuseUnbuiltScreen(target);
        return;
    }
    fading = true;
    // Restarts both watchdogs, so they measure from this change and do not cut it short with
    // frames counted earlier.
    forceFadeInCounter = 0;
    forceLoadingScreenOff = 0;
    GlobalVars& gv = GlobalVars::get();
    // path still names the screen being left; it must be read before it is overwritten below.
    gv.lastSceneName = path;
    gv.currentSceneName = target;
    blackSquare_->show();
    // Blocks clicks on the old screen for the rest of the change.
    blackSquare_->setMouseFilter(engine::MouseFilter::STOP);
    path = target;
    doStopSounds = _doStopSounds;
    if (doStopSounds) JEXSoundManager::get().fadeOutMusic();
    if (!loadingScreensOn() || fadeTime == 0) {
        // No fade: the cover goes black at once and hides the swap.
        if (coverTween_) coverTween_->kill();
        playing_.clear();
        setCoverAlpha(1);
        changeScene();
        return;
    }
    // Despite its name, fadeTime acts as a speed from here on: 2 gives a fade half as long. Only
    // the value 0 is special, meaning no fade.
    playbackSpeed_ = fadeTime;
    // Not awaited: transition_to returns while the cover is still darkening.
    fadeThenChange();
}

// Takes the name by value, because the coroutine may resume long after the caller's string is
// gone.
engine::Task<> Transition::transitionWhenIdle(std::string scn_path, double fadeTime, bool _doStopSounds) {
    if (fading) {
        auto fadeDone = engine::until([this] { return !fading; });
        co_await fadeDone;
        // The fade we waited for was already a change to this screen: one change is enough.
        if (GlobalVars::get().currentSceneName == scn_path) co_return;
    }
    transition_to(scn_path, fadeTime, _doStopSounds);
}

engine::Task<> Transition::fadeThenChange() {
    auto tween = playCover("fade_in", 0, 1);
    // The swap waits for full black, so the player does not see the old screen vanish.
    co_await tween;
    changeScene();
}

void Transition::changeScene() {
    // Must be cleared before the new screen reports sceneIsReady, or beginNextScene would return
    // early and leave the cover black.
    fading = false;
    if (doStopSounds) JEXSoundManager::get().stopAllSounds();
    if (path.empty()) return;
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    // Deferred to the frame's end, so the screen that asked finishes its handler first.
    const std::string target = path;
    tree->callDeferred(
        [this, tree, target] {
            // The event is sent only when the tree really changed the screen.
            if (tree->changeSceneTo(target)) transitionEvent.emit("changed: " + target);
        },
        this);
}

// Started by sceneIsReady, so it runs for each screen that finishes its start sequence, whether or
// not transition_to led there.
engine::Task<> Transition::beginNextScene() {
    const std::string& current = GlobalVars::get().currentSceneName;
    if (current == SceneNames::TITLE_SCENE || current == SceneNames::MULTIPLAYER_LOBBY_SCENE) {
        // These screens run their own opening animations.
        blackSquare_->hide();
        co_return;
    }
    if (fading) co_return;
    // Held until the fade ends, so transition_to refuses a new change while the screen is still
    // appearing.
    fading = true;
    blackSquare_->show();
    forceFadeInCounter = 0;
    // Plays at whatever speed the last fade set in playbackSpeed_.
    auto tween = playCover("fade_out", 1, 0);
    // The new screen takes clicks while it fades in.
    blackSquare_->setMouseFilter(engine::MouseFilter::IGNORE);
    co_await tween;
    fading = false;
}

// Leaves fading alone, so a screen change may start while this plays; playCover then stops this
// tween and takes over the cover.
engine::Task<> Transition::fade_from_black(double del, double playbackSpeed) {
    if (fading) co_return;
    forceFadeInCounter = 0;
    blackSquare_->show();
    blackSquare_->setMouseFilter(engine::MouseFilter::IGNORE);
    if (del > 0) co_await engine::delay(del);
    playbackSpeed_ = playbackSpeed;
    playCover("fade_from_black", 1, 0);
}

// Also refused while the loading picture is up. It ends with the cover visible at alpha 1 but
// letting clicks through, until another call or the cover watchdog removes it.
engine::Task<> Transition::fade_to_black(double del, double playbackSpeed) {
    if (fading || isLoadingPicShowing()) co_return;
    forceFadeInCounter = 0;
    blackSquare_->setMouseFilter(engine::MouseFilter::IGNORE);
    blackSquare_->show();
    if (del > 0) co_await engine::delay(del);
    playbackSpeed_ = playbackSpeed;
    playCover("fade_from_black_backwards", 0, 1);
}

// Stops the cover tween and makes the cover transparent. Its visibility, its mouse filter and the
// fading flag keep their values.
void Transition::clearFade() {
    forceFadeInCounter = 0;
    forceLoadingScreenOff = 0;
    if (coverTween_) coverTween_->kill();
    coverTween_.reset();
    playing_.clear();
    setCoverAlpha(0);
}

void Transition::showLoadingPic(bool doShow) {
    forceLoadingScreenOff = 0;
    if (!loadingScreensOn()) {
        loadingPic_->hide();
        return;
    }
    const SettingsData* settings = boundSettings();
    const bool chinese = settings != nullptr && settings->checkChineseLocale();
    // Logo and text are set on every call, so a language changed since the last one is picked up.
    loadingLogo_->setTexturePath(chinese ? LOGO_CHINESE : LOGO);
    loadingText_->setText(spacedCapitals(engine::tr("LOADING")));
    // Also discards the hide callback of an unfinished fade-out, which would otherwise hide a
    // picture that has just been shown again.
    if (loadingTween_) loadingTween_->kill();
    if (doShow) {
        loadingPic_->show();
        loadingTween_ = createTween();
        engine::Control* pic = loadingPic_;
        loadingTween_->tweenValue<float>([pic](float a) { pic->setModulate({1, 1, 1, a}); }, 0.0f, 1.0f,
                                         LOADING_FADE_LENGTH);
        return;
    }
    // Without this, a hidden picture would be given a pointless fade-out.
    if (!loadingPic_->isVisible()) return;
    loadingTween_ = createTween();
    engine::Control* pic = loadingPic_;
    loadingTween_->tweenValue<float>([pic](float a) { pic->setModulate({1, 1, 1, a}); }, 1.0f, 0.0f,
                                     LOADING_FADE_LENGTH);
    loadingTween_->tweenCallback([pic] { pic->hide(); });
}

// Hides the picture at once; showLoadingPic(false) is the call that fades it.
void Transition::hideLoadingPic() {
    forceLoadingScreenOff = 0;
    if (loadingTween_) loadingTween_->kill();
    loadingPic_->hide();
}

bool Transition::isLoadingPicShowing() const { return loadingPic_->isVisible(); }

void Transition::doNotification(const std::string& sText, bool isError) {
    // One notification at a time: the old popup is told to go before its successor is added. The
    // handle reads null when there is none.
    if (NotificationPopup* old = notificationPopup.get()) old->doKillPopup();
    NotificationPopup* popup = addChild(std::make_unique<NotificationPopup>());
    notificationPopup = popup;
    popup->doNotification(sText, isError);
}

// Called before transition_to has changed any state, so the player gets an error popup and stays
// on the current screen.
void Transition::refuseUnbuiltScreen(std::string_view scn_path) {
    engine::log("Screen not available yet: " + std::string(scn_path));
    doNotification(engine::tr("SCREEN_NOT_AVAILABLE"), true);
}

// The counters run on even when nothing is shown, which is why the methods that start a fade or
// picture set them to zero. The cover check fires on the frame that reaches its limit, the loading
// check one frame past its own.
void Transition::process(double /*delta*/) {
    // Both watchdogs count rendered frames: the tree runs this once per frame.
    if (++forceFadeInCounter >= COVER_WATCHDOG_FRAMES) {
        forceFadeInCounter = 0;
        // After a normal fade_out the cover is still visible at alpha 0, and this is the step that
        // hides it.
        if (blackSquare_->isVisible()) {
            blackSquare_->hide();
            transitionEvent.emit("cover_watchdog");
        }
    }
    if (++forceLoadingScreenOff > LOADING_WATCHDOG_FRAMES) {
        forceLoadingScreenOff = 0;
        if (isLoadingPicShowing() && loadingScreensOn()) {
            hideLoadingPic();
            transitionEvent.emit("loading_watchdog");
        }
    }
}

}  // namespace game
