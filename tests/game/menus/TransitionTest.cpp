/*
 * Runs screen changes in a simulated game frame by frame and compares what is written at the
 * moment of a request with the scene that is current some frames later. Requests go to the
 * Transition singleton, which records names in GlobalVars, covers the old screen, changes the
 * scene and lets the new one fade in. The strings sent through transitionEvent show the order of
 * these steps. Tests that use the fixture share its registered screens, while table tests build a
 * fresh GameWorld for each row. Because the singletons are reached globally, a world has to exist
 * before a test touches them.
 */
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/BaseScene.h"
#include "game/framework/Transition.h"

#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::SceneNames;
using game::Transition;

// A hub-like screen on the base class and a plain screen that reports nothing.
struct TransitionFixture : ::testing::Test {
    harness::GameWorld game;
    // Strings in the order they were emitted. Some tests compare the whole list, so an extra or
    // missing step fails them as well as a wrong one.
    std::vector<std::string> events;

    // The title is not registered here, so tests that go there count on the world to know that
    // scene already.
    TransitionFixture() {
        game.tree().registerScene(std::string(SceneNames::BATTLE_CARAVAN_SCENE),
                                  [] { return std::make_unique<game::BaseScene>(std::string(SceneNames::BATTLE_CARAVAN_SCENE)); });
        game.tree().registerScene(std::string(SceneNames::CHARACTER_PANEL_SCENE),
                                  [] { return std::make_unique<game::BaseScene>(std::string(SceneNames::CHARACTER_PANEL_SCENE)); });
        // A bare node does not signal that it is ready, so nothing but the watchdog can lift the
        // cover after a change to it.
        game.tree().registerScene("PlainScreen", [] { return std::make_unique<engine::Node>("PlainScreen"); });
        Transition::get().transitionEvent.connect([this](std::string e) { events.push_back(std::move(e)); });
    }
    Transition& t() { return Transition::get(); }
};

TEST_F(TransitionFixture, FadeCoverChangeThenArrivalFadeInOrder) {
    t().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 2);
    EXPECT_TRUE(t().fading);
    EXPECT_TRUE(t().isCoverBlocking()) << "the old screen takes no clicks from the request on";
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_CARAVAN_SCENE) << "written at request time";
    // Speed 2 plays the one-second fade in half a second.
    game.stepFrames(25);
    // The half-second fade has to end between frame 25 and frame 35, so these two checks bracket
    // the change without depending on its exact frame.
    EXPECT_NE(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    game.stepFrames(10);
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    // Stops the test here when events are missing, because the next lines index the first three
    // entries.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "fade_in");
    EXPECT_EQ(events[1], "changed: BattleCaravanScene");
    EXPECT_EQ(events[2], "fade_out") << "sceneIsReady of the new screen starts the arrival";
    EXPECT_TRUE(t().fading);
    // Fading and blocking are separate states: during the arrival the cover is still visible and
    // fading is true, yet input already passes through.
    EXPECT_FALSE(t().isCoverBlocking()) << "the new screen takes clicks while it fades in";
    game.stepFrames(40);
    EXPECT_FALSE(t().fading);
    EXPECT_FLOAT_EQ(t().getCoverAlpha(), 0.0f);
}

// Sends two requests with no frame between them. Whether the second counts depends on whether the
// first is still fading, which a fade value of 0 or disabled loading screens prevents.
TEST(TransitionRequests, WhileFadingAreDroppedButImmediateChangesAcceptTheNext) {
    struct Case {
        double firstFade;
        bool loadingScreens;
        std::string expectedScene;
        const char* why;
    };
    const Case cases[] = {
        {2, true, "BattleCaravanScene", "a fading change drops the second request"},
        {0, true, "CharacterPanelScene", "fade time 0 changes at once; the second request is accepted"},
        {2, false, "CharacterPanelScene", "loading screens off: immediate for every fade time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld local;
        local.tree().registerScene(std::string(SceneNames::BATTLE_CARAVAN_SCENE),
                                   [] { return std::make_unique<game::BaseScene>(std::string(SceneNames::BATTLE_CARAVAN_SCENE)); });
        local.tree().registerScene(std::string(SceneNames::CHARACTER_PANEL_SCENE),
                                   [] { return std::make_unique<game::BaseScene>(std::string(SceneNames::CHARACTER_PANEL_SCENE)); });
        // Has to be set before the first request, since the setting decides whether that request
        // fades or changes at once.
        game::SettingsData::get().showLoadingScreens = c.loadingScreens;
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, c.firstFade);
        Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 2);
        // Read before any frame has run: an accepted request writes the name immediately, so a
        // dropped one leaves the first target here. The check after 200 frames then shows that the
        // scene tree agrees.
        EXPECT_EQ(GlobalVars::get().currentSceneName, c.expectedScene);
        local.stepFrames(200);
        EXPECT_EQ(local.currentSceneName(), c.expectedScene);
    }
}

// Passes transition_to a reference to one of the strings that the call itself rewrites. Before the
// last call lastSceneName is the caravan, while currentSceneName and path are the character panel.
// For LAST_SCENE, reading the argument after lastSceneName had been updated would yield the panel
// instead of the caravan, so the target must be secured before any name is written.
TEST(TransitionRequests, GoingBackWithANameTheChangeItselfOverwrites) {
    enum class Source { LAST_SCENE, CURRENT_SCENE, LAYER_PATH };
    struct Case {
        Source source;
        std::string expectedScene;
        const char* why;
    };
    // Caravan, then the character panel: the previous screen is the caravan.
    const Case cases[] = {
        {Source::LAST_SCENE, "BattleCaravanScene", "leaving the character panel goes back to the previous screen"},
        {Source::CURRENT_SCENE, "CharacterPanelScene", "the current screen again"},
        {Source::LAYER_PATH, "CharacterPanelScene", "the layer's own target again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld local;
        for (std::string_view name : {SceneNames::BATTLE_CARAVAN_SCENE, SceneNames::CHARACTER_PANEL_SCENE})
            local.tree().registerScene(std::string(name),
                                       [name] { return std::make_unique<game::BaseScene>(std::string(name)); });
        Transition& t = Transition::get();
        t.transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 0);
        local.stepFrames(100);
        t.transition_to(SceneNames::CHARACTER_PANEL_SCENE, 0);
        local.stepFrames(100);
        GlobalVars& gv = GlobalVars::get();
        // The rows mean nothing unless the history is caravan, then panel, so a wrong start ends
        // the test.
        ASSERT_EQ(gv.lastSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
        // Longer than the short-string buffer, so an overwritten name moves its text.
        const std::string& name = c.source == Source::LAST_SCENE      ? gv.lastSceneName
                                  : c.source == Source::CURRENT_SCENE ? gv.currentSceneName
                                                                      : t.path;
        t.transition_to(name, 0);
        EXPECT_EQ(gv.currentSceneName, c.expectedScene);
        EXPECT_EQ(t.path, c.expectedScene);
        // The same in every row, because the character panel was current when the last request was
        // made, whatever its target.
        EXPECT_EQ(gv.lastSceneName, SceneNames::CHARACTER_PANEL_SCENE);
        local.stepFrames(100);
        EXPECT_EQ(local.currentSceneName(), c.expectedScene);
    }
}

// An immediate change skips only the covering half: the expected list has no "fade_in", but the
// arrival still emits "fade_out".
TEST_F(TransitionFixture, ImmediateChangeStillFadesInOnArrival) {
    t().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 0);
    EXPECT_FALSE(t().fading);
    game.stepFrames(1);
    EXPECT_EQ(game.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
    EXPECT_EQ(events, (std::vector<std::string>{"changed: BattleCaravanScene", "fade_out"}));
}

TEST_F(TransitionFixture, TitleArrivalDropsTheCoverAtOnce) {
    t().transition_to(SceneNames::TITLE_SCENE, 0);
    game.stepFrames(1);
    EXPECT_EQ(game.currentSceneName(), SceneNames::TITLE_SCENE);
    EXPECT_FALSE(t().isCoverShown());
    EXPECT_EQ(events, (std::vector<std::string>{"changed: TitleScene"})) << "no fade_out on the title";
}

TEST_F(TransitionFixture, WatchdogLiftsTheCoverOfAScreenThatNeverReportsReady) {
    t().transition_to("PlainScreen", 0);
    game.stepFrames(1);
    EXPECT_EQ(game.currentSceneName(), "PlainScreen");
    EXPECT_TRUE(t().isCoverBlocking());
    // Together with the frame above this makes 86 frames, under the limit of 90; the five that
    // follow make 91 and pass it.
    game.stepFrames(85);
    EXPECT_TRUE(t().isCoverShown()) << "still within the 90 rendered frames";
    game.stepFrames(5);
    EXPECT_FALSE(t().isCoverShown());
    EXPECT_EQ(events.back(), "cover_watchdog");
}

TEST_F(TransitionFixture, UnknownScreenIsRefusedAndTheCurrentOneStaysUsable) {
    // Created before the request so that the message about the unknown name is captured.
    engine::LogCapture log;
    // Set by hand to a known value, so that the later check can tell a refused request from one
    // that had already overwritten the name.
    GlobalVars::get().currentSceneName = "TitleScene";
    t().transition_to("NoSuchScreen", 2);
    EXPECT_TRUE(log.contains("NoSuchScreen"));
    EXPECT_FALSE(t().fading);
    EXPECT_FALSE(t().isCoverShown());
    EXPECT_EQ(GlobalVars::get().currentSceneName, "TitleScene");
}

TEST_F(TransitionFixture, LastSceneNameFollowsTheRequests) {
    const std::string_view road[] = {SceneNames::TITLE_SCENE, SceneNames::BATTLE_CARAVAN_SCENE,
                                     SceneNames::CHARACTER_PANEL_SCENE};
    for (std::string_view name : road) {
        t().transition_to(name, 0);
        // Gives each arrival fade time to finish, since a request made while one runs would be
        // dropped.
        game.stepFrames(100);
    }
    EXPECT_EQ(GlobalVars::get().lastSceneName, SceneNames::BATTLE_CARAVAN_SCENE);
    // Going back swaps the two names: the caravan becomes current and the panel, which was
    // current, becomes the last. Repeating the call would therefore lead to the panel again.
    t().transition_to(GlobalVars::get().lastSceneName, 0);
    EXPECT_EQ(GlobalVars::get().lastSceneName, SceneNames::CHARACTER_PANEL_SCENE);
}

TEST_F(TransitionFixture, PanelOnTheBaseClassReplaysTheArrivalFade) {
    t().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 0);
    game.stepFrames(120);
    // Discards the caravan's own change and arrival, so that what remains comes from the panel
    // alone.
    events.clear();
    game.tree().getCurrentScene()->addChild(std::make_unique<game::BaseScene>("SomePanel"));
    // No frame is stepped after addChild, so the panel's arrival has to start within that call.
    EXPECT_EQ(events, (std::vector<std::string>{"fade_out"}));
    EXPECT_TRUE(t().isCoverShown());
}

// Puts Transition into each state that a quit can meet, then checks that the title arrives exactly
// once. Both losing the request and changing twice would fail.
TEST(TransitionQuit, QuitToTitleArrivesEvenWhenAFadeIsRunning) {
    enum class Running { NONE, ARRIVAL_FADE, CHANGE_TO_TITLE };
    struct Case {
        Running running;
        const char* why;
    };
    const Case cases[] = {
        {Running::NONE, "no fade: the title comes after the two idle frames"},
        {Running::ARRIVAL_FADE, "a panel's arrival fade runs: the request waits for its end instead of being dropped"},
        {Running::CHANGE_TO_TITLE, "a change to the title already runs: it is the only one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld local;
        local.tree().registerScene(std::string(SceneNames::BATTLE_CARAVAN_SCENE),
                                   [] { return std::make_unique<game::BaseScene>(std::string(SceneNames::BATTLE_CARAVAN_SCENE)); });
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 0);
        local.stepFrames(120);
        ASSERT_EQ(local.currentSceneName(), SceneNames::BATTLE_CARAVAN_SCENE);
        auto* screen = dynamic_cast<game::BaseScene*>(local.tree().getCurrentScene());
        ASSERT_NE(screen, nullptr);
        int titleChanges = 0;
        // Connected after the caravan has arrived and before any title request, so the counter
        // covers the change already running in the third row too.
        Transition::get().transitionEvent.connect([&titleChanges](const std::string& e) {
            if (e == "changed: TitleScene") ++titleChanges;
        });
        if (c.running == Running::ARRIVAL_FADE) screen->addChild(std::make_unique<game::BaseScene>("SomePanel"));
        if (c.running == Running::CHANGE_TO_TITLE) Transition::get().transition_to(SceneNames::TITLE_SCENE);
        // Confirms that the row really produced its state; otherwise the quit would be tested
        // without the fade it is meant to meet.
        ASSERT_EQ(Transition::get().fading, c.running != Running::NONE);
        screen->doQuitToTitleScreen();
        // Checked before any frame runs: the screen hides within the call, even when the change
        // itself has to wait.
        EXPECT_FALSE(screen->isVisible());
        // Long enough for a running fade, the idle frames and the change. The screen pointer is
        // not used after this, as the title has taken that scene's place.
        local.stepFrames(300);
        EXPECT_EQ(local.currentSceneName(), SceneNames::TITLE_SCENE);
        EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::TITLE_SCENE);
        EXPECT_EQ(titleChanges, 1);
    }
}

TEST_F(TransitionFixture, NewToastReplacesTheOldOneAtOnce) {
    t().doNotification("first");
    // Kept only to compare addresses and never dereferenced, since the second toast replaces this
    // one.
    auto* first = t().notificationPopup.get();
    t().doNotification("second", true);
    game.stepFrames(1);
    EXPECT_NE(t().notificationPopup.get(), first);
    // Counting the children as well as comparing the pointer shows that the old toast has left the
    // tree and not merely lost its reference.
    int toasts = 0;
    for (engine::Node* child : t().getChildren())
        if (child->getName() == "NotificationPopup") ++toasts;
    EXPECT_EQ(toasts, 1);
    EXPECT_TRUE(game.playedSound("button_error"));
}

TEST(TransitionLoadingText, CapitalsWithABlankAfterEveryCharacter) {
    harness::GameWorld game;
    Transition::get().showLoadingPic(true);
    // The blank follows the last letter too, so seven letters give fourteen characters.
    EXPECT_EQ(game.labelText("LoadingText"), "L O A D I N G ");
    EXPECT_TRUE(Transition::get().isLoadingPicShowing());
    game.stepFrames(252);
    EXPECT_FALSE(Transition::get().isLoadingPicShowing()) << "the loading watchdog acts on the 251st frame";
}

}  // namespace
