#pragma once

// The advertising service on builds without one. It answers like a real service would, on
// the game clock and never inside the request itself, and can be told how an advert goes:
// watched to the end, closed early, failing to load, or never answering at all.

#include "game/utils/AdService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class LocalAdService : public AdService {
public:
    enum class Outcome { SUCCEED, CLOSE_EARLY, FAIL, TIME_OUT };

    explicit LocalAdService(Outcome outcome = Outcome::FAIL) : outcome(outcome) {}

    // With no advert network at hand an advert cannot be loaded; tests pick other outcomes.
    Outcome outcome = Outcome::FAIL;
    // Game seconds from a load request to its answer and from showing to closing.
    double loadSeconds = 0.5;
    double watchSeconds = 2.0;
    bool live = false;
    bool bannerShown = false;
    // Every request, in order ("loadRewardedInterstitial", "showInterstitial", ...).
    std::vector<std::string> requests;

    void initialize() override { requests.emplace_back("initialize"); }
    void requestConsent() override { requests.emplace_back("requestConsent"); }
    void setLive(bool isLive) override;
    void hideBanner() override;
    void showBanner() override;
    void loadBanner() override;
    void loadInterstitial() override;
    void showInterstitial() override;
    void loadRewardedInterstitial() override;
    void showRewardedInterstitial() override;
    void loadRewardedVideo() override;
    void showRewardedVideo() override;

private:
    void answerLoad(engine::Signal<>& loaded, engine::Signal<>& failed);
    void answerShow(engine::Signal<>* opened, engine::Signal<>& closed, bool pays);
    // Runs fn after `seconds` of game time on the current tree; nothing without a tree.
    void later(double seconds, std::function<void()> fn);

    // Answers still pending when the service is replaced must not reach it.
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace game
