/*
 * Plays the advert panel against a local advert service whose outcome is chosen per test, and
 * checks the stars paid, the messages, the exit button and the moment the panel goes away. A
 * fixture installs the service, opens a host screen with a gladiator and asks the host for the
 * panel; the tests then step game time and read the panel and the service's request log. The
 * service and the game data are shared by the process, so the fixture takes the service out again
 * when it ends.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/framework/BaseScene.h"
#include "game/panels/AdPanel.h"
#include "game/utils/AdService.h"
#include "game/utils/LocalAdService.h"

#include "support/GameWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::tr;
using game::AdPanel;
using game::GlobalVars;
using Outcome = game::LocalAdService::Outcome;

// A screen that counts how often the advert panel handed control back.
class HostScreen : public game::BaseScene {
public:
    HostScreen() : BaseScene("AdHost") {}
    int hides = 0;
};

// The outcome has to be fixed before the panel is opened, so it is a constructor argument. With
// reward false the panel is the plain advert that pays nothing.
struct AdFixture {
    harness::GameWorld game;
    game::LocalAdService* service = nullptr;
    HostScreen* host = nullptr;
    AdPanel* panel = nullptr;
    engine::NodeHandle<AdPanel> handle;

    explicit AdFixture(Outcome outcome, bool reward = true) {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        // The installed service belongs to AdService; this pointer is borrowed for reading
        // requests and emitting signals, and is good until the destructor's reset.
        service = static_cast<game::LocalAdService*>(
            game::AdService::install(std::make_unique<game::LocalAdService>(outcome)));
        host = static_cast<HostScreen*>(game.tree().changeScene(std::make_unique<HostScreen>(), "AdHost"));
        if (!GlobalVars::get().gameData) GlobalVars::get().createNewGameData();
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
        game.stepFrames(1);
        panel = dynamic_cast<AdPanel*>(host->doAdPanel(reward));
        // The handle is kept beside the plain pointer because the panel removes itself. After that
        // the pointer must not be used, while the handle turns null and gone() can be asked.
        handle = panel;
    }
    // This body runs before the members are destroyed, so the service is taken out while the game
    // world still stands.
    ~AdFixture() { game::AdService::reset(); }
    std::int64_t stars() const { return GlobalVars::get().gameData->myGladiatorObject->getStars(); }
    std::string message() const { return panel->getMessage()->getText(); }
    bool gone() const { return handle.get() == nullptr; }
};

TEST(AdPanel, OutcomesOfARewardedAdvert) {
    struct Case {
        Outcome outcome;
        std::int64_t starsGained;
        std::string finalKey;
        bool exitShown;
        const char* why;
    };
    const Case cases[] = {
        {Outcome::SUCCEED, 3, "WATCH_REWARD_AD_COMPLETE", true,
         "watched to the end: 3 stars and the completion line kept after the close"},
        {Outcome::CLOSE_EARLY, 0, "WATCH_REWARD_AD_INCOMPLETE", true, "closed early: no stars"},
        {Outcome::FAIL, 0, "WATCH_AD_3", true, "no advert: house advert, then thanks, no stars"},
        {Outcome::TIME_OUT, 0, "WATCH_AD", false, "no answer: the first line stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AdFixture ad(c.outcome);
        ASSERT_NE(ad.panel, nullptr);
        const std::int64_t before = ad.stars();
        // At 60 frames a second this is 420 frames: late enough for the house advert to have given
        // way to the thanks, and early enough that a paid panel, which waits for frame 501, is
        // still there to be read.
        ad.game.advanceSeconds(7.0);
        std::string expected = tr(c.finalKey);
        // The completion text has a place for the number of stars and must be filled in before
        // comparing.
        if (c.finalKey == "WATCH_REWARD_AD_COMPLETE") expected = engine::format(expected, {"3"});
        // The opening message is two texts joined by a blank, so the expected line is put together
        // in the same way.
        if (c.finalKey == "WATCH_AD") expected += " " + tr("WATCH_AD_2");
        EXPECT_EQ(ad.stars() - before, c.starsGained);
        EXPECT_EQ(ad.message(), expected);
        EXPECT_EQ(ad.panel->getExitButton()->isVisible(), c.exitShown);
    }
}

TEST(AdPanel, FallbackShowsTheHouseAdvertForSixSeconds) {
    AdFixture ad(Outcome::FAIL);
    ad.game.advanceSeconds(0.6);
    EXPECT_TRUE(ad.panel->getHouseAd()->isVisible());
    EXPECT_EQ(ad.message(), tr("WATCH_AD_2"));
    // Now 3.6 s in: the text has changed, but the player still cannot leave. The exit button
    // appears by 6.6 s, together with the thanks.
    ad.game.advanceSeconds(3.0);
    EXPECT_EQ(ad.message(), tr("PLEASE_WAIT"));
    EXPECT_FALSE(ad.panel->getExitButton()->isVisible());
    ad.game.advanceSeconds(3.0);
    EXPECT_EQ(ad.message(), tr("WATCH_AD_3"));
    EXPECT_TRUE(ad.panel->getExitButton()->isVisible());
}

TEST(AdPanel, OfflineInterstitialSaysNoInternet) {
    AdFixture ad(Outcome::FAIL, false);
    ad.game.advanceSeconds(0.6);
    // The same failing service as in the test above; without a reward the panel reports the lost
    // connection instead of the waiting texts.
    EXPECT_TRUE(ad.panel->noInternet);
    EXPECT_EQ(ad.message(), tr("NO_INTERNET"));
}

TEST(AdPanel, FrameLimitsAndASingleExit) {
    struct Case {
        Outcome outcome;
        int leavesByFrame;
        const char* why;
    };
    // An advert pays after 2.5 s (frame 150), so it waits for frame 501; one that never
    // answers is sent away after frame 2100. Each then leaves 1 s (60 frames) later.
    const Case cases[] = {{Outcome::SUCCEED, 501 + 60 + 1, "paid: leaves after frame 500"},
                          {Outcome::TIME_OUT, 2101 + 60 + 1, "no answer: leaves after frame 2100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AdFixture ad(c.outcome);
        // For the paid case 501 + 60 + 1 is 562, so this stops at frame 492, before the limit is
        // reached. The remaining 70 frames cover the limit and the one-second leave.
        ad.game.stepFrames(c.leavesByFrame - 70);
        EXPECT_FALSE(ad.gone()) << "still there 70 frames before";
        ad.game.stepFrames(70);
        EXPECT_TRUE(ad.gone());
    }
}

TEST(AdPanel, ExitPressedTwiceExitsOnce) {
    AdFixture ad(Outcome::SUCCEED);
    ad.game.advanceSeconds(3.0);
    int hidden = 0;
    // Emptied so that the count below covers the requests made while leaving and nothing from the
    // opening.
    ad.service->requests.clear();
    ASSERT_TRUE(ad.game.pressButton("ButtonExit"));
    // The second exit calls the panel directly. The pointer is still good, as the panel stays for
    // about a second after the first press.
    ad.panel->prepareToExit();
    ad.game.advanceSeconds(1.1);
    EXPECT_TRUE(ad.gone());
    for (const auto& r : ad.service->requests) hidden += r == "hideBanner" ? 1 : 0;
    EXPECT_EQ(hidden, 1);
}

TEST(AdPanel, LateLoadAfterCompletionIsNotShown) {
    AdFixture ad(Outcome::SUCCEED);
    const std::int64_t before = ad.stars();
    ad.game.advanceSeconds(3.0);
    // The advert has finished and paid by now; without this the signals below would not be late
    // ones.
    ASSERT_TRUE(ad.panel->adHasShown);
    ad.service->requests.clear();
    // Emitted by hand, since the service would not report a load or a reward again by itself after
    // the end.
    ad.service->rewardedInterstitialLoaded.emit();
    ad.service->rewarded.emit("stars", 1);
    // Showing the late advert would have left a request here.
    EXPECT_TRUE(ad.service->requests.empty());
    EXPECT_EQ(ad.stars() - before, 3) << "a second reward report pays nothing more";
}

}  // namespace
