/*
 * Each request is recorded by name, and load and show requests then schedule their replies as
 * signals through one timer helper. The outcome is read when the request arrives, so changing it
 * later does not alter a reply already under way. A load ends in one signal or in silence, while a
 * show can open, pay and close. Showing does not check that a load came first.
 */
#include "game/utils/LocalAdService.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"

#include <memory>
#include <utility>

namespace game {

std::unique_ptr<AdService> AdService::makeInstance() { return std::make_unique<LocalAdService>(); }

void LocalAdService::setLive(bool isLive) {
    live = isLive;
    requests.emplace_back("setLive");
}

void LocalAdService::hideBanner() {
    bannerShown = false;
    requests.emplace_back("hideBanner");
}

void LocalAdService::showBanner() {
    bannerShown = true;
    requests.emplace_back("showBanner");
}

void LocalAdService::loadBanner() {
    requests.emplace_back("loadBanner");
    answerLoad(bannerLoaded, bannerFailedToLoad);
}

void LocalAdService::loadInterstitial() {
    requests.emplace_back("loadInterstitial");
    answerLoad(interstitialLoaded, interstitialFailedToLoad);
}

void LocalAdService::showInterstitial() {
    requests.emplace_back("showInterstitial");
    answerShow(&interstitialOpened, interstitialClosed, false);
}

void LocalAdService::loadRewardedInterstitial() {
    requests.emplace_back("loadRewardedInterstitial");
    answerLoad(rewardedInterstitialLoaded, rewardedInterstitialFailedToLoad);
}

void LocalAdService::showRewardedInterstitial() {
    requests.emplace_back("showRewardedInterstitial");
    answerShow(&rewardedInterstitialOpened, rewardedInterstitialClosed, true);
}

void LocalAdService::loadRewardedVideo() {
    requests.emplace_back("loadRewardedVideo");
    answerLoad(rewardedVideoLoaded, rewardedVideoFailedToLoad);
}

void LocalAdService::showRewardedVideo() {
    requests.emplace_back("showRewardedVideo");
    answerShow(&rewardedVideoOpened, rewardedVideoClosed, true);
}

void LocalAdService::answerLoad(engine::Signal<>& loaded, engine::Signal<>& failed) {
    switch (outcome) {
        case Outcome::TIME_OUT:
            // Neither signal fires here, so a waiting caller gets no reply at all.
            return;
        case Outcome::FAIL:
            later(loadSeconds, [&failed] { failed.emit(); });
            return;
        case Outcome::SUCCEED:
        case Outcome::CLOSE_EARLY:
            later(loadSeconds, [&loaded] { loaded.emit(); });
            return;
    }
}

void LocalAdService::answerShow(engine::Signal<>* opened, engine::Signal<>& closed, bool pays) {
    // A show that fails sends nothing, not even closed; only loads report failure by signal.
    if (outcome == Outcome::TIME_OUT || outcome == Outcome::FAIL) return;
    if (opened) later(0.0, [opened] { opened->emit(); });
    const bool watched = outcome == Outcome::SUCCEED;
    // An advert closed early runs half the time: with watchSeconds at 2.0 it closes after 1.0. The
    // reward goes out before closed, so a listener to closed can already count on it.
    later(watched ? watchSeconds : watchSeconds / 2, [this, &closed, pays, watched] {
        if (pays && watched) rewarded.emit("stars", 1);
        closed.emit();
    });
}

void LocalAdService::later(double seconds, std::function<void()> fn) {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) {
        engine::log("advert service: no running game to answer on");
        return;
    }
    auto timer = tree->createTimer(seconds);
    // The weak reference does not keep the service alive. Once the service is gone the token has
    // expired, and fn, whose captured signals would dangle, is not run.
    timer->timeout.connect([alive = std::weak_ptr<char>(life_), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

}  // namespace game
