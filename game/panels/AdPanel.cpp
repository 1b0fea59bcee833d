/*
 * Runs one advert from request to exit. init asks the service for an advert, and the service's
 * signals then drive the panel: loaded shows it, rewarded pays the stars, closed or failed leads
 * to doAdComplete, in some cases by way of a house advert. Those handlers only set flags such as
 * adHasShown, starsGranted and canQuit; process counts frames and decides from them when to leave.
 * prepareToExit is the single way out, for the timer and the exit button alike.
 */
#include "game/panels/AdPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/utils/AdService.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/platform/Os.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <array>

namespace game {

namespace {

// The maker's other games shown when no advert can be had.
struct HouseAd {
    // Path of the picture shown in the panel.
    std::string_view picture;
    // Page opened on the IOS build; other builds open androidPage.
    std::string_view iosPage;
    std::string_view androidPage;
};

// Picture and pages share one entry, so houseAdIndex_ alone picks what is shown and what is
// opened.
constexpr std::array<HouseAd, 5> HOUSE_ADS = {{
    {"graphics/ui/ads/house_ad_1.png", "https://apps.example.com/ios/corvalon-1",
     "https://apps.example.com/android/corvalon-1"},
    {"graphics/ui/ads/house_ad_2.png", "https://apps.example.com/ios/corvalon-2",
     "https://apps.example.com/android/corvalon-2"},
    {"graphics/ui/ads/house_ad_3.png", "https://apps.example.com/ios/dungeon-tiles",
     "https://apps.example.com/android/dungeon-tiles"},
    {"graphics/ui/ads/house_ad_4.png", "https://apps.example.com/ios/yeti-runner",
     "https://apps.example.com/android/yeti-runner"},
    {"graphics/ui/ads/house_ad_5.png", "https://apps.example.com/ios/blob-arena",
     "https://apps.example.com/android/blob-arena"},
}};

// True only when the QUORVEL flag and the ANDROID build come together. Such an edition connects to
// no advert service, and init disables the panel.
bool partnerAndroidEdition() {
    const GlobalVars& g = GlobalVars::get();
    return g.QUORVEL && g.gameBuild == GameBuilds::ANDROID;
}

}  // namespace

AdPanel::AdPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
    setProcess(true);
}

AdPanel::~AdPanel() = default;

// Builds the whole tree once with the house advert and the stars hidden; texts are set later in
// init.
void AdPanel::buildLayout() {
    using engine::HAlign;
    PanelKit::backdrop(this, 0.8f);
    engine::Panel* box = PanelKit::box(this, "Panel", {{240, 100}, {800, 520}});
    const std::string scene = sceneName;

    message_ = PanelKit::label(box, "Message", {{30, 24}, {740, 70}}, 22, HAlign::CENTER, true);
    message_->setAutowrap(true);
    starsPicture_ = PanelKit::picture(box, "StarsGranted", {{340, 130}, {120, 120}}, "graphics/ui/icons/icon_stars.png");
    // The middle of the 120 by 120 picture, so the scaling in onRewarded grows it from its centre.
    starsPicture_->setPivotOffset({60, 60});
    starsPicture_->hide();

    houseAd_ = box->createChild<engine::Control>("HouseAd");
    houseAd_->setRect({{100, 100}, {600, 320}});
    houseAd_->setMouseFilter(engine::MouseFilter::IGNORE);
    houseAdPicture_ = PanelKit::picture(houseAd_, "Picture", {{0, 0}, {600, 250}}, "");
    // Covers exactly the picture's rectangle, so a press on the picture arrives as a press on this
    // button.
    buttonHouseAdLink_ = PanelKit::button(houseAd_, scene, "ButtonHouseAdLink", {{0, 0}, {600, 250}});
    buttonHouseAdLink_->buttonType = bType::INVISIBLE;
    buttonDownload_ = PanelKit::button(houseAd_, scene, "ButtonDownload", {{190, 266}, {220, 48}}, 18);
    houseAd_->hide();

    buttonExit_ = PanelKit::button(box, scene, "ButtonExit", {{290, 440}, {220, 52}}, 20);
}

void AdPanel::enterTree() {
    BaseScene::enterTree();
    // The frame limits in process count from each entry into the tree.
    delayCounter = 0;
}

void AdPanel::doSceneReady() {
    if (partnerAndroidEdition()) return;
    AdService& service = AdService::get();
    if (GlobalVars::get().gameBuild == GameBuilds::ANDROID) service.setLive(true);
    connectService(service);
}

// Called from both doSceneReady and init, whichever comes first; the flag keeps each signal
// connected once, as a second connection would run every handler twice.
void AdPanel::connectService(AdService& s) {
    if (serviceConnected_) return;
    serviceConnected_ = true;
    s.rewarded.connect(this, [this](const std::string&, int) { onRewarded(); });
    s.rewardedInterstitialLoaded.connect(this, [this] { onShowWhenLoaded(false, false); });
    s.rewardedInterstitialClosed.connect(this, [this] { onClosedIncomplete(); });
    // A rewarded interstitial that fails falls back to a house advert, while a rewarded video that
    // fails to load ends the wait at once.
    s.rewardedInterstitialFailedToLoad.connect(this, [this] { doShowLocalAd(false); });
    s.rewardedInterstitialFailedToShow.connect(this, [this] { doShowLocalAd(false); });
    s.rewardedVideoLoaded.connect(this, [this] { onShowWhenLoaded(true, false); });
    s.rewardedVideoClosed.connect(this, [this] { onClosedIncomplete(); });
    s.rewardedVideoFailedToLoad.connect(this, [this] { onClosedIncomplete(); });
    s.interstitialLoaded.connect(this, [this] { onShowWhenLoaded(false, true); });
    // Opening already counts as complete for a plain interstitial, since no reward has to be
    // waited for. The close that follows repeats the call without harm.
    s.interstitialOpened.connect(this, [this] { doAdComplete(); });
    s.interstitialClosed.connect(this, [this] { doAdComplete(); });
    s.interstitialFailedToLoad.connect(this, [this] { doShowLocalAd(true); });
    // A banner only fills the wait; one that loads after the advert is done stays hidden.
    s.bannerLoaded.connect(this, [this, &s] {
        if (!adHasShown) s.showBanner();
    });
}

// Connects before it loads, so that the answer to the request finds its handlers in place.
void AdPanel::init(bool isReward) {
    if (partnerAndroidEdition()) {
        disabled_ = true;
        return;
    }
    isRewardAd = isReward;
    isExiting = false;
    AdService& service = AdService::get();
    connectService(service);
    service.hideBanner();
    if (isRewardAd) service.loadRewardedInterstitial();
    else service.loadInterstitial();

    houseAd_->hide();
    show();
    buttonExit_->setText(engine::tr("EXIT"));
    // The exit button stays hidden until doAdComplete shows it.
    buttonExit_->set_btn_visible(false);
    buttonDownload_->setText(engine::tr("DOWNLOAD_NOW"));
    if (isRewardAd) setMessage(engine::tr("WATCH_AD") + " " + engine::tr("WATCH_AD_2"));
    else setMessage(engine::tr("LOADING") + "...");
}

void AdPanel::setMessage(const std::string& text) {
    if (starsGranted) return;
    message_->setText(text);
}

// Pays the stars and prepares the completion text, but does not show it; doAdComplete does that
// when the advert closes.
void AdPanel::onRewarded() {
    // A service that reports the reward twice still pays once.
    if (starsGranted) return;
    JEXSoundManager::get().playUI("quenley_clink");
    starsPicture_->show();
    GameData* game = GlobalVars::get().gameData.get();
    if (game && game->myGladiatorObject) game->myGladiatorObject->changeStars(sAmt);
    else engine::log("advert: no gladiator to give the stars to");
    auto tween = createTween();
    engine::TextureRect* stars = starsPicture_;
    tween->tweenValue<float>([stars](float s) { stars->setScale({s, s}); }, 0.2f, 1.0f, 0.4)
        .setTrans(engine::Trans::BACK)
        .setEase(engine::Ease::OUT);
    rewardAdCompleteText = engine::format(engine::tr("WATCH_REWARD_AD_COMPLETE"), {std::to_string(sAmt)});
    // Set after the payment and the text: from here on setMessage ignores its callers and
    // doAdComplete uses the prepared text.
    starsGranted = true;
    canQuit = true;
}

// The two flags name the kind that has loaded; both false means a rewarded interstitial. An advert
// that loads after completion is ignored.
void AdPanel::onShowWhenLoaded(bool rewardedVideo, bool interstitial) {
    if (adHasShown) return;
    AdService& service = AdService::get();
    if (interstitial) service.showInterstitial();
    else if (rewardedVideo) service.showRewardedVideo();
    else service.showRewardedInterstitial();
}

// Also runs when a paid advert closes. The order matters: doAdComplete writes its own line first,
// then this one replaces it, unless the stars were paid and setMessage keeps the completion text.
void AdPanel::onClosedIncomplete() {
    doAdComplete();
    setMessage(engine::tr("WATCH_REWARD_AD_INCOMPLETE"));
}

void AdPanel::doAdComplete() {
    adHasShown = true;
    canQuit = true;
    buttonExit_->set_btn_visible(true);
    // Written straight to the label, because setMessage would drop the completion text once the
    // stars are granted.
    message_->setText(starsGranted ? rewardAdCompleteText : engine::tr("WATCH_AD_3"));
    if (isRewardAd) setMessage(engine::tr(noInternet ? "NO_INTERNET" : "WATCH_AD_3"));
}

// Shows a random house advert for two steps of 3 seconds, then completes like a real one.
// adHasShown stays false until then, so a service advert that loads in those 6 seconds is still
// shown.
engine::Task<> AdPanel::doShowLocalAd(bool offline) {
    if (offline) {
        noInternet = true;
        setMessage(engine::tr("NO_INTERNET"));
    } else {
        setMessage(engine::tr("WATCH_AD_2"));
    }
    houseAdIndex_ = static_cast<int>(JEXUtils::randomBetween(0, static_cast<int>(HOUSE_ADS.size()) - 1));
    houseAdPicture_->setTexturePath(HOUSE_ADS[static_cast<std::size_t>(houseAdIndex_)].picture);
    houseAd_->show();
    co_await engine::delay(FALLBACK_STEP_SECONDS);
    setMessage(engine::tr("PLEASE_WAIT"));
    co_await engine::delay(FALLBACK_STEP_SECONDS);
    doAdComplete();
}

// An advert completed at frame 200 leaves at frame 501, one completed at frame 700 leaves at once,
// and one that never completes leaves at frame 2101.
void AdPanel::process(double /*delta*/) {
    if (disabled_) return;
    ++delayCounter;
    if ((delayCounter > QUIT_FRAMES && canQuit) || delayCounter > MAX_FRAMES) prepareToExit();
}

// process calls this on each frame once a limit is passed, so isExiting is set before the wait;
// later calls return at once and the panel is freed one time.
engine::Task<> AdPanel::prepareToExit() {
    if (isExiting) co_return;
    isExiting = true;
    co_await engine::delay(EXIT_DELAY_SECONDS);
    AdService::get().hideBanner();
    engine::SceneTree* tree = getTree();
    // The current scene may be missing or of another kind; the panel is then freed without telling
    // it.
    if (auto* screen = tree ? dynamic_cast<BaseScene*>(tree->getCurrentScene()) : nullptr) screen->hideAdPanel();
    queueFree();
}

void AdPanel::openHouseAdPage() const {
    const HouseAd& ad = HOUSE_ADS[static_cast<std::size_t>(houseAdIndex_)];
    const bool ios = GlobalVars::get().gameBuild == GameBuilds::IOS;
    engine::openUrl(ios ? ad.iosPage : ad.androidPage);
}

// The picture and the download button lead to the same page; opening it does not close the panel.
void AdPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonExit") prepareToExit();
    else if (bName == "ButtonDownload" || bName == "ButtonHouseAdLink") openHouseAdPage();
}

}  // namespace game
