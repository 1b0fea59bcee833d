#pragma once

// The one screen-change service: an overlay layer above every screen, alive for the whole run.
// transition_to(name) covers the screen with a black cover that blocks the pointer, optionally
// fades to black, replaces the screen, and fades the new one in when it reports sceneIsReady.
// Two watchdogs counted in rendered frames make sure neither the cover nor the loading picture
// can stay up. Toasts live here too, so they survive screen changes.

#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ColorRect;
class Control;
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class NotificationPopup;

class Transition : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 100;
    static constexpr int COVER_WATCHDOG_FRAMES = 90;
    static constexpr int LOADING_WATCHDOG_FRAMES = 250;
    // Length of each fade animation at playback speed 1, in seconds.
    static constexpr double FADE_LENGTH = 1.0;
    static constexpr double LOADING_FADE_LENGTH = 0.5;

    // The layer of the current scene tree, made and attached under its root on first use.
    static Transition& get();
    // Frees the layer (tests start from a fresh one).
    static void reset();
    // Makes the layer under this tree's root (once per tree) and returns it.
    static Transition& attachToTree(engine::SceneTree& tree);

    Transition();
    ~Transition() override;

    // --- fields ---
    std::string path;
    bool doStopSounds = false;
    int forceFadeInCounter = 0;
    int forceLoadingScreenOff = 0;
    bool fading = false;
    engine::NodeHandle<NotificationPopup> notificationPopup;

    // --- screen changes ---
    // fadeTime is the fade's playback speed (0: no fade). A request while fading is dropped;
    // a name no screen is registered under is refused (refuseUnbuiltScreen).
    void transition_to(std::string_view scn_path, double fadeTime = 2, bool _doStopSounds = true);
    // The same request, made once the running fade (if any) has ended instead of being dropped
    // (and not at all when that fade was a change to the same screen). It belongs to this
    // layer, so it still happens when the asking screen is freed meanwhile.
    engine::Task<> transitionWhenIdle(std::string scn_path, double fadeTime = 2, bool _doStopSounds = true);
    void changeScene();
    // The arrival step, run on sceneIsReady.
    engine::Task<> beginNextScene();
    engine::Task<> fade_from_black(double del = 0.0, double playbackSpeed = 1);
    engine::Task<> fade_to_black(double del = 0.0, double playbackSpeed = 1);
    void clearFade();

    // --- loading picture ---
    void showLoadingPic(bool doShow);
    void hideLoadingPic();
    [[nodiscard]] bool isLoadingPicShowing() const;

    // --- toasts ---
    void doNotification(const std::string& sText, bool isError = false);
    // A road to a screen that is not built yet: a console line and the error toast, so the
    // press visibly did something; the current screen stays as it is and usable.
    void refuseUnbuiltScreen(std::string_view scn_path);

    // --- state, for screens and tests ---
    [[nodiscard]] engine::ColorRect* getBlackSquare() const { return blackSquare_; }
    [[nodiscard]] bool isCoverShown() const;
    [[nodiscard]] bool isCoverBlocking() const;
    [[nodiscard]] float getCoverAlpha() const;
    [[nodiscard]] double getPlaybackSpeed() const { return playbackSpeed_; }
    [[nodiscard]] engine::Control* getLoadingPic() const { return loadingPic_; }
    [[nodiscard]] engine::Label* getLoadingText() const { return loadingText_; }
    [[nodiscard]] engine::TextureRect* getLoadingLogo() const { return loadingLogo_; }
    // The cover animation now playing ("fade_in", "fade_out", "fade_from_black", or "").
    [[nodiscard]] const std::string& getPlayingAnimation() const { return playing_; }
    // Emitted when a cover animation starts ("fade_in", "fade_out", "fade_from_black",
    // "fade_from_black_backwards"), when the screen is replaced ("changed: NAME") and when a
    // watchdog acts ("cover_watchdog", "loading_watchdog").
    engine::Signal<std::string> transitionEvent;

    void enterTree() override;
    void exitTree() override;
    void process(double delta) override;

private:
    engine::Task<> fadeThenChange();
    // Plays the cover from one alpha to another over FADE_LENGTH / speed; resolves at its end.
    std::shared_ptr<engine::Tween> playCover(const std::string& name, float from, float to);
    void setCoverAlpha(float a);
    void buildLayout();

    engine::ColorRect* blackSquare_ = nullptr;
    engine::Control* loadingPic_ = nullptr;
    engine::TextureRect* loadingLogo_ = nullptr;
    engine::Label* loadingText_ = nullptr;
    std::shared_ptr<engine::Tween> coverTween_;
    std::shared_ptr<engine::Tween> loadingTween_;
    engine::ScopedConnection readyConnection_;
    std::string playing_;
    double playbackSpeed_ = 1.0;
};

}  // namespace game
