/*
 * Builds one stage of overlapping controls anew for each test and drives it with made-up pointer
 * events. Gui::controlAt shows which control a point belongs to, while Gui::dispatch runs the path
 * from event to control and returns whether the event was kept. The Gui is shared and remembers
 * hover, the pressed control and the last click between events, so event order and game time both
 * affect the outcome. Later tests add controls in the middle of a series to check that a newcomer
 * does not receive what belongs to another control.
 */
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using engine::Control;
using engine::MouseFilter;
using engine::Vec2;

// The parent owns the new control; the returned pointer is a plain one and does not keep it alive.
// The position is relative to the parent, as for Knob in Glass.
template <typename T = Control>
T* add(engine::Node& parent, const char* name, Vec2 pos, Vec2 size, MouseFilter filter) {
    auto* c = parent.createChild<T>(name);
    c->setPosition(pos);
    c->setSize(size);
    c->setMouseFilter(filter);
    return c;
}

// A small stage of overlapping controls:
//   Back (STOP)            0,0 200x200
//   Below (z -1, STOP)     0,0 50x50      made after Back, drawn before it by its z-index
//   Glass (PASS)           100,100 200x200, holding Knob (STOP) at +50,+50 40x40
//   Veil (IGNORE)          0,0 400x400 over everything in the default layer
//   Hidden (STOP)          whole stage, invisible
//   Clip (PASS, clipping)  500,0 100x100, holding Wide (STOP) 0,0 300x300
//   Floor (z 5, STOP)      300,300 100x100 in the default layer
//   Hud/Top (STOP)         300,300 100x100 in canvas layer 2
class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Gui outlives each test's tree, so what it holds from an earlier test has to go
        // before new controls are made.
        engine::Gui::reset();
        engine::Node& root = tree.getRoot();
        // Made first, so only its layer puts it on top of Floor.
        auto* hud = root.createChild<engine::CanvasLayer>("Hud", 2);
        add(*hud, "Top", {300, 300}, {100, 100}, MouseFilter::STOP);
        add<engine::ColorRect>(root, "Back", {0, 0}, {200, 200}, MouseFilter::STOP);
        // Made after Back, so only its z-index puts it underneath.
        auto* below = add(root, "Below", {0, 0}, {50, 50}, MouseFilter::STOP);
        below->setZIndex(-1);
        auto* glass = add(root, "Glass", {100, 100}, {200, 200}, MouseFilter::PASS);
        // 100 + 50 puts Knob at 150 to 190 on both axes, the range the click tests are built
        // around.
        knob = add<engine::Button>(*glass, "Knob", {50, 50}, {40, 40}, MouseFilter::STOP);
        add<engine::Label>(root, "Veil", {0, 0}, {400, 400}, MouseFilter::IGNORE);
        auto* hidden = add(root, "Hidden", {0, 0}, {1280, 720}, MouseFilter::STOP);
        hidden->hide();
        auto* clip = add(root, "Clip", {500, 0}, {100, 100}, MouseFilter::PASS);
        clip->setClipContents(true);
        add(*clip, "Wide", {0, 0}, {300, 300}, MouseFilter::STOP);
        // Its z-index above Top's, yet Top's layer is higher.
        add(root, "Floor", {300, 300}, {100, 100}, MouseFilter::STOP)->setZIndex(5);
    }

    engine::SceneTree tree;
    engine::Button* knob = nullptr;
};

TEST_F(HitTest, TopmostControlByFilterLayerAndClip) {
    struct Case {
        Vec2 point;
        const char* expected;  // "" for none
        const char* why;
    };
    // Clip ends at x 600 while Wide runs on to 800, so (550, 50) and (650, 50) both lie in Wide
    // but only the first can be hit. At (350, 350) Floor, Veil and Top overlap, and the layer
    // decides before the z-index.
    const Case cases[] = {
        {{10, 10}, "Back", "z -1 puts Below under Back; IGNORE Veil is skipped"},
        {{160, 160}, "Knob", "the child drawn last wins"},
        {{120, 120}, "Glass", "PASS controls are still hit"},
        {{250, 250}, "Glass", "outside Back, inside Glass"},
        {{350, 50}, "", "only the IGNORE veil and the hidden control are here"},
        {{550, 50}, "Wide", "inside the clipping parent"},
        {{650, 50}, "", "the child reaches here but is clipped away"},
        {{350, 350}, "Top", "a higher canvas layer is above the default one, whatever the z-index"},
        {{1000, 600}, "", "empty stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Control* hit = engine::Gui::get().controlAt(tree.getRoot(), c.point);
        EXPECT_EQ(hit ? hit->getName() : std::string(), c.expected);
    }
}

engine::InputEvent click(Vec2 at, bool pressed) {
    engine::InputEvent e;
    e.type = engine::InputEventType::MOUSE_BUTTON;
    e.button = 1;
    e.position = at;
    e.pressed = pressed;
    return e;
}

TEST_F(HitTest, StopKeepsEventsAndPassLetsThemThrough) {
    auto& gui = engine::Gui::get();
    EXPECT_TRUE(gui.dispatch(tree.getRoot(), click({10, 10}, true))) << "STOP keeps it";
    // The release ends the held press, so the next press starts afresh at the other point.
    gui.dispatch(tree.getRoot(), click({10, 10}, false));
    EXPECT_FALSE(gui.dispatch(tree.getRoot(), click({250, 250}, true))) << "PASS with no control parent";
    gui.dispatch(tree.getRoot(), click({250, 250}, false));
}

TEST_F(HitTest, ButtonPressesOnReleaseInsideOrWithinTapSlop) {
    struct Case {
        Vec2 down;
        Vec2 up;
        bool disabled;
        int expectedPresses;
        const char* why;
    };
    // (198, 195) is 8 right of and 5 below Knob's edges, near enough to count, while (260, 260) is
    // 70 away on both axes. The last row starts on Glass, and a release alone does not press a
    // button.
    const Case cases[] = {
        {{160, 160}, {170, 170}, false, 1, "press and release inside"},
        {{185, 185}, {198, 195}, false, 1, "released just outside, within the tap slop"},
        {{152, 152}, {260, 260}, false, 0, "dragged well away before release"},
        {{160, 160}, {160, 160}, true, 0, "disabled"},
        {{120, 120}, {160, 160}, false, 0, "pressed elsewhere, released on the button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        knob->setDisabled(c.disabled);
        int presses = 0;
        // presses lives for one pass of the loop, so the connection that captures it by reference
        // is scoped to that pass too.
        engine::ScopedConnection conn = knob->pressed.connect([&] { ++presses; });
        auto& gui = engine::Gui::get();
        gui.dispatch(tree.getRoot(), click(c.down, true));
        engine::InputEvent move;
        move.type = engine::InputEventType::MOUSE_MOTION;
        move.position = c.up;
        gui.dispatch(tree.getRoot(), move);
        gui.dispatch(tree.getRoot(), click(c.up, false));
        EXPECT_EQ(presses, c.expectedPresses);
    }
}

TEST_F(HitTest, HoverEntersAndExits) {
    int entered = 0, exited = 0;
    knob->mouseEntered.connect([&] { ++entered; });
    knob->mouseExited.connect([&] { ++exited; });
    auto& gui = engine::Gui::get();
    // The second point is still on Knob and must not count as another entry; the third leaves it
    // for Back.
    for (Vec2 p : {Vec2{160, 160}, Vec2{165, 165}, Vec2{10, 10}}) {
        engine::InputEvent move;
        move.type = engine::InputEventType::MOUSE_MOTION;
        move.position = p;
        gui.dispatch(tree.getRoot(), move);
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

// Counts the pointer-button events that reach it.
class Tally : public Control {
public:
    using Control::Control;
    bool guiInput(const engine::InputEvent& e) override {
        if (e.type == engine::InputEventType::MOUSE_BUTTON) ++(e.pressed ? downs : ups);
        return true;
    }
    int downs = 0;
    int ups = 0;
};

// Frames of game time until a click no longer continues the previous one.
void waitPastDoubleClick(engine::SceneTree& tree) {
    const double until = tree.getTime() + engine::Gui::DOUBLE_CLICK_SECONDS + 0.1;
    while (tree.getTime() < until) tree.step();
}

// No step runs inside, so game time stands still and two calls in a row make a quick series.
void clickAt(engine::SceneTree& tree, Vec2 at) {
    engine::Gui::get().dispatch(tree.getRoot(), click(at, true));
    engine::Gui::get().dispatch(tree.getRoot(), click(at, false));
}

TEST_F(HitTest, QuickSecondClickStaysWithWhatTookTheFirst) {
    const Vec2 at{160, 160};
    int knobPresses = 0;
    engine::Button* cover = nullptr;
    int coverPresses = 0;
    // Cover spans 140 to 200 and thus hides Knob completely. It is made while the first click is
    // still being handled, so the clicks that follow at the same point find it on top.
    knob->pressed.connect([&] {
        ++knobPresses;
        // The first click opens a panel whose button lies under the pointer.
        if (cover != nullptr) return;
        cover = add<engine::Button>(tree.getRoot(), "Cover", {140, 140}, {60, 60}, MouseFilter::STOP);
        cover->pressed.connect([&] { ++coverPresses; });
    });

    clickAt(tree, at);
    ASSERT_NE(cover, nullptr);
    clickAt(tree, at);
    clickAt(tree, at);
    EXPECT_EQ(coverPresses, 0) << "the double (and triple) click is not the new panel's";
    EXPECT_EQ(knobPresses, 1) << "the panel covers the knob now";

    waitPastDoubleClick(tree);
    clickAt(tree, at);
    EXPECT_EQ(coverPresses, 1) << "a click after a pause is the panel's";
    clickAt(tree, at);
    EXPECT_EQ(coverPresses, 2) << "a quick second click on the same control counts";
    // x 180 is still inside Cover but far enough from the last click to break the series.
    clickAt(tree, at + Vec2{20, 0});
    EXPECT_EQ(coverPresses, 3) << "a quick click elsewhere is a new series";
}

TEST_F(HitTest, ReleaseAfterThePressedControlIsGoneReachesNobody) {
    auto* first = add<Tally>(tree.getRoot(), "First", {600, 400}, {80, 80}, MouseFilter::STOP);
    auto& gui = engine::Gui::get();
    gui.dispatch(tree.getRoot(), click({640, 440}, true));
    EXPECT_EQ(first->downs, 1);
    // Its screen closes while the button is held, and another comes up in its place.
    tree.getRoot().removeChild(first).reset();
    auto* second = add<Tally>(tree.getRoot(), "Second", {600, 400}, {80, 80}, MouseFilter::STOP);
    gui.dispatch(tree.getRoot(), click({640, 440}, false));
    EXPECT_EQ(second->ups, 0);
    // Without the pause this click could count as a quick follow-up to the one that went to First.
    waitPastDoubleClick(tree);
    clickAt(tree, {640, 440});
    EXPECT_EQ(second->downs, 1);
    EXPECT_EQ(second->ups, 1) << "its own click reaches it";
}

}  // namespace
