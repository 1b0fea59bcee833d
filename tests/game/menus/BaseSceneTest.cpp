/*
 * Drives a screen's press handling and the button class through a simulated game world, checking
 * which presses arrive in onButtonPressed and which are dropped. The fixture puts a recording
 * screen in the scene tree; its cases act on buttons by name or position, move simulated time on,
 * then compare the names received. The order of presses and waits matters there, because a press
 * can be refused for coming too soon after an earlier event. The remaining tests feed touch events
 * or look switches straight to a button, or give a plain screen focus changes with explicit times.
 */
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/framework/BaseScene.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::JEXButton;

// A screen that keeps what reached its dispatch.
class RecordingScene : public game::BaseScene {
public:
    explicit RecordingScene(std::string name) : BaseScene(std::move(name)) {}
    // Both vectors grow by one entry for each press that gets through, so equal indexes describe
    // the same press until a test clears just one of them. Only the number of parameters is kept,
    // not their values.
    void onButtonPressed(JEXButton*, const std::string& bName, const game::ButtonParams& bParams) override {
        pressed.push_back(bName);
        paramCounts.push_back(bParams.size());
    }
    std::vector<std::string> pressed;
    std::vector<std::size_t> paramCounts;
};

struct BaseSceneFixture : ::testing::Test {
    harness::GameWorld game;
    // Borrowed: the tree receives ownership in changeScene, so this is valid only while that
    // screen lives.
    RecordingScene* scene = nullptr;

    // The buttons exist before the screen enters the tree, so they need no explicit
    // connectButtonNodes call, unlike ButtonLate below. ButtonForeign is a child of this screen
    // too but carries another screen's name, which shows that being a child is not enough to be
    // heard.
    BaseSceneFixture() {
        auto made = std::make_unique<RecordingScene>("TestScene");
        made->createChild<JEXButton>("TestScene", "ButtonA");
        made->createChild<JEXButton>("TestScene", "ButtonB");
        made->createChild<JEXButton>("OtherScene", "ButtonForeign");
        scene = static_cast<RecordingScene*>(game.tree().changeScene(std::move(made), "TestScene"));
        game.stepFrames(1);
    }
};

// The presses fall at 0, 0.1 and 0.25 s. The dropped one must not restart the wait: if it did,
// only 0.15 s would have passed at the last press and that would be dropped too.
TEST_F(BaseSceneFixture, PressGateDropsPressesWithinAQuarterSecond) {
    ASSERT_TRUE(game.pressButton("ButtonA"));
    EXPECT_TRUE(game.playedSound("button_click1"));
    game.advanceSeconds(0.1);
    game.pressButton("ButtonB");
    EXPECT_EQ(scene->pressed, (std::vector<std::string>{"ButtonA"})) << "0.1 s later: dropped, not queued";
    game.advanceSeconds(0.15);
    game.pressButton("ButtonB");
    EXPECT_EQ(scene->pressed, (std::vector<std::string>{"ButtonA", "ButtonB"})) << "0.25 s after the first";
}

TEST_F(BaseSceneFixture, AButtonThatJustAppearedOrWasRelabelledTakesNoClick) {
    auto* a = game.findButton("ButtonA");
    ASSERT_NE(a, nullptr);
    // clickAt goes by position, so the button needs a known place: it spans 100 to 300 across and
    // 100 to 150 down, with (200, 125) at its centre.
    a->setRect({{100, 100}, {200, 50}});
    a->setText("Done");
    // Lets any wait begun by the setup run out, so that a refused click can only come from the
    // row's own change.
    game.advanceSeconds(1.0);
    struct Row {
        std::function<void()> change;
        const char* why;
    };
    const Row rows[] = {
        {[a] { a->setText("Level up!"); }, "the caption changed under the pointer"},
        {[a] {
             a->hide();
             a->show();
         },
         "the button came on screen"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        scene->pressed.clear();
        r.change();
        game.stepFrames(1);
        game.clickAt({200, 125});
        EXPECT_TRUE(scene->pressed.empty()) << "the click was meant for what stood there";
        game.advanceSeconds(0.5);
        game.clickAt({200, 125});
        EXPECT_EQ(scene->pressed, (std::vector<std::string>{"ButtonA"})) << "a double click's time later it works";
        // Keeps the press just accepted away from the next row, where the quarter-second gate
        // could otherwise be what drops the first click.
        game.advanceSeconds(0.5);
    }
}

// Two separate grounds for refusal: the wrong screen name and being hidden. The sound is checked
// after both presses, so neither may have played it.
TEST_F(BaseSceneFixture, OnlyOwnVisibleButtonsReachTheScreen) {
    game.pressButton("ButtonForeign");
    game.findButton("ButtonA")->hide();
    game.pressButton("ButtonA");
    EXPECT_TRUE(scene->pressed.empty());
    EXPECT_FALSE(game.playedSound("button_click1")) << "a dropped press makes no click";
}

// One parameter is present when the button is connected and a second is added afterwards. A count
// of 2 therefore shows that the list is not copied at connect time; a copy would give 1.
TEST_F(BaseSceneFixture, LateButtonsAreClaimedOnceByAFurtherConnect) {
    auto* late = scene->createChild<JEXButton>("TestScene", "ButtonLate");
    late->params.push_back(7);
    game.pressButton("ButtonLate");
    EXPECT_TRUE(scene->pressed.empty()) << "not claimed before connectButtonNodes runs again";
    scene->connectButtonNodes();
    scene->connectButtonNodes();
    late->params.push_back(std::string("added later"));
    game.pressButton("ButtonLate");
    EXPECT_EQ(scene->pressed, (std::vector<std::string>{"ButtonLate"})) << "connected once, not twice";
    EXPECT_EQ(scene->paramCounts, (std::vector<std::size_t>{2})) << "the button's own list is read at press time";
}

// No time passes between the two presses, so a gate shared by screen and panel would drop the
// second. The lists also show that a panel's press is not passed on to the screen around it.
TEST_F(BaseSceneFixture, APanelHasItsOwnGate) {
    auto panel = std::make_unique<RecordingScene>("TestPanel");
    panel->createChild<JEXButton>("TestPanel", "ButtonPanel");
    auto* added = scene->addChild(std::move(panel));
    game.pressButton("ButtonA");
    game.pressButton("ButtonPanel");
    EXPECT_EQ(scene->pressed, (std::vector<std::string>{"ButtonA"}));
    EXPECT_EQ(added->pressed, (std::vector<std::string>{"ButtonPanel"}));
}

// Distance is measured in a straight line from the press at (10, 10). A release at (22, 26) is 12
// and 16 away, and the root of 144 + 256 is exactly 20; (23, 26) gives the root of 425, about
// 20.6. Both points lie inside the 100 by 100 button, so only the distance decides.
TEST(JEXButtonTap, ReleaseWithinTwentyPixelsIsATap) {
    struct Case {
        engine::Vec2 release;
        int immunity;
        const char* why;
    };
    const Case cases[] = {
        {{22, 26}, 10, "exactly 20 pixels away: a tap"},
        {{23, 26}, 0, "farther: a drag, no press reaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        JEXButton button("S", "ButtonTap");
        button.setSize({100, 100});
        engine::InputEvent down;
        down.type = engine::InputEventType::TOUCH;
        down.pressed = true;
        down.position = {10, 10};
        button.guiInput(down);
        // Only the release is under test: the press itself started the immunity.
        button.press_immune = 0;
        engine::InputEvent up = down;
        up.pressed = false;
        up.position = c.release;
        button.guiInput(up);
        EXPECT_EQ(button.press_immune, c.immunity);
    }
}

TEST(JEXButtonLooks, DisabledAndInvisibleAndMarks) {
    JEXButton plain("S", "ButtonPlain");
    plain.set_btn_enabled(false);
    EXPECT_TRUE(plain.isDisabled());
    const engine::Color dimmed = plain.getLabel()->getModulate();
    EXPECT_FLOAT_EQ(dimmed.a, 1.0f) << "a disabled button keeps its caption";
    EXPECT_GE((dimmed.r + dimmed.g + dimmed.b) / 3.0f, 0.5f) << "legible on the sunken face";
    plain.set_btn_enabled(false, true);
    EXPECT_FLOAT_EQ(plain.getLabel()->getModulate().a, 1.0f) << "battle look: red caption";
    EXPECT_GT(plain.getLabel()->getModulate().r, plain.getLabel()->getModulate().g);

    JEXButton invisible("S", "ButtonArea", game::bType::INVISIBLE);
    invisible.set_btn_enabled(false);
    EXPECT_TRUE(invisible.isDisabled());
    EXPECT_FLOAT_EQ(invisible.getLabel()->getModulate().a, 1.0f) << "an invisible button never changes its looks";

    JEXButton round("S", "ButtonRound", game::bType::ROUND);
    round.showHighlight(true);
    // Turning the sparkle off also stops the highlight's animation, while the highlight itself
    // stays visible.
    round.showSparkle(false);
    EXPECT_TRUE(round.getHighlight()->isVisible());
    EXPECT_FALSE(round.isMarkAnimating()) << "one player for both marks";
    round.showSelected(true);
    plain.showSelected(true);
    EXPECT_TRUE(plain.getHighlight()->isVisible());
    // The highlight has to be off first; left on from above, it would hide whether showSelected
    // had any effect.
    round.showHighlight(false);
    round.showSelected(true);
    EXPECT_FALSE(round.getHighlight()->isVisible()) << "showSelected does nothing on a round button";
}

TEST(BaseSceneFocus, LongAbsenceLogsOutOnlyInMultiplayerAndOnlyOnce) {
    struct Case {
        std::string_view mode;
        std::int64_t away;
        bool flagBefore;
        bool loggedOut;
        const char* why;
    };
    const Case cases[] = {
        {game::GameModes::gameModes::MULTIPLAYER, 239, false, false, "under four minutes"},
        {game::GameModes::gameModes::MULTIPLAYER, 240, false, true, "four minutes in multiplayer"},
        {game::GameModes::gameModes::SOLO_CORVALON3, 240, false, false, "single player only resets the time"},
        {game::GameModes::gameModes::MULTIPLAYER, 600, true, false, "a second absence before the title cleared the flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld game;
        auto* scene = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("FocusScene"), "FocusScene"));
        game::GameModes::get().setGameMode(c.mode);
        // Set before the focus calls, because a flag that is already up must suppress a second
        // log-out.
        game::GlobalVars::get().inactiveLogout = c.flagBefore;
        engine::LogCapture log;
        scene->notifyFocus(false, 1000);
        scene->notifyFocus(true, 1000 + c.away);
        EXPECT_EQ(log.contains("Player logged out due to inactivity."), c.loggedOut);
        // The stored time moves on at 240 s or more whether or not the player is logged out: 240 s
        // away gives 1240, while 239 s leaves the 1000 set when focus was lost.
        EXPECT_EQ(scene->lastFocusTime, c.away >= 240 ? 1000 + c.away : 1000);
        EXPECT_EQ(!scene->isVisible(), c.loggedOut) << "the quit to the title hides the screen";
    }
}

}  // namespace
