#pragma once

// What the game asks of a mobile advertising service: load and show banners, interstitials,
// rewarded interstitials and rewarded videos, and hear back through events that arrive on the
// main loop. No real service exists on the builds we make; LocalAdService stands in for one.

#include "game/globals/SingleInstance.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>

namespace game {

class AdService : public SingleInstance<AdService> {
public:
    virtual ~AdService() = default;

    // A LocalAdService until another is installed.
    static std::unique_ptr<AdService> makeInstance();

    // Start-up asks the service to get ready and to ask the player's consent; a service that
    // needs neither ignores them.
    virtual void initialize() {}
    virtual void requestConsent() {}
    // Live adverts rather than the service's test adverts.
    virtual void setLive(bool live) = 0;
    virtual void hideBanner() = 0;
    virtual void showBanner() = 0;
    virtual void loadBanner() = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewardedInterstitial() = 0;
    virtual void showRewardedInterstitial() = 0;
    virtual void loadRewardedVideo() = 0;
    virtual void showRewardedVideo() = 0;

    // --- events ---
    engine::Signal<std::string, int> rewarded;  // currency, amount
    engine::Signal<> rewardedInterstitialLoaded;
    engine::Signal<> rewardedInterstitialOpened;
    engine::Signal<> rewardedInterstitialClosed;
    engine::Signal<> rewardedInterstitialFailedToLoad;
    engine::Signal<> rewardedInterstitialFailedToShow;
    engine::Signal<> rewardedVideoLoaded;
    engine::Signal<> rewardedVideoOpened;
    engine::Signal<> rewardedVideoClosed;
    engine::Signal<> rewardedVideoFailedToLoad;
    engine::Signal<> interstitialLoaded;
    engine::Signal<> interstitialOpened;
    engine::Signal<> interstitialClosed;
    engine::Signal<> interstitialFailedToLoad;
    engine::Signal<> bannerLoaded;
    engine::Signal<> bannerFailedToLoad;
    engine::Signal<> adClicked;
};

}  // namespace game
