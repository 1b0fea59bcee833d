/*
 * Checks four small widgets: a scrolling container that can be flicked, a minimap, a compass and a
 * panel shown for unfinished content. Pure calculations, such as the flick and the minimap
 * squares, are asked of a bare object. Behaviour over time runs in a harness world, where a test
 * sends input or calls the widget, lets frames pass and then reads the state.
 */
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/panels/Compass.h"
#include "game/panels/MiniMap.h"
#include "game/panels/UnderConstructionPanel.h"
#include "game/panels/scroll_container_ext.h"

#include "support/GameWorld.h"

#include "engine/core/InputEvent.h"
#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using game::scroll_container_ext;

// The harness world owns the container through its scene tree, so the pointer is good only while
// the fixture lives. Content 3000 high in a window 300 high leaves 2700 to scroll.
struct ScrollFixture {
    harness::GameWorld game;
    scroll_container_ext* scroll = nullptr;

    ScrollFixture() {
        auto* screen = game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder");
        scroll = screen->createChild<scroll_container_ext>();
        scroll->setRect({{100, 100}, {400, 300}});
        auto* content = scroll->createChild<engine::Control>("Content");
        content->setSize({400, 3000});
        game.stepFrames(1);
    }
    // The event goes to the whole tree, not to the container, so positions outside its rectangle
    // can be tried too.
    void mouse(engine::InputEventType type, engine::Vec2 at, bool pressed = false) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        e.button = 1;
        e.pressed = pressed;
        game.tree().pushInput(e);
    }
};

TEST(ScrollContainerExt, FlickFollowsTheLastTenthOfASecond) {
    struct Case {
        std::vector<std::pair<double, float>> samples;  // time in ms, pointer y
        float releaseY;
        double duration;
        float scrollBy;
        const char* why;
    };
    const Case cases[] = {
        {{{0, 500}, {100, 400}}, 400, 0.1, 150, "100 px in 100 ms: 0.1 s, on by 150 px"},
        {{{0, 500}, {50, 480}, {100, 400}}, 400, 0.1, 150, "the oldest sample inside the window counts"},
        {{{0, 400}, {100, 400}}, 400, 0.0, 0, "a release at rest does not flick"},
        {{{0, 900}, {100, 300}}, 300, 0.3, 2700, "never longer than 0.3 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        scroll_container_ext s;
        for (const auto& [t, y] : c.samples) {
            // The two lists run in step: entry i of the times belongs to entry i of the positions.
            s.swipe_mouse_times.push_back(t);
            s.swipe_mouse_positions.push_back({0, y});
        }
        // The expected numbers fit speed x duration x 1.5: 1000 px/s x 0.1 s x 1.5 = 150, and 6000
        // x 0.3 x 1.5 = 2700. In the second case the sample exactly 100 ms old must still count;
        // starting from the one at 50 ms would give 80 px in 50 ms.
        const auto flick = s.flickFor({0, c.releaseY}, c.samples.back().first);
        EXPECT_NEAR(flick.duration, c.duration, 1e-9);
        EXPECT_NEAR(flick.scrollBy.y, c.scrollBy, 1e-3);
    }
}

TEST(ScrollContainerExt, ADragStartedOutsideStillScrolls) {
    ScrollFixture f;
    using T = engine::InputEventType;
    f.mouse(T::MOUSE_BUTTON, {900, 600}, true);
    f.mouse(T::MOUSE_MOTION, {900, 500});
    EXPECT_FLOAT_EQ(f.scroll->getScrollVertical(), 100) << "the content follows the pointer";
    f.game.stepFrames(30);
    f.mouse(T::MOUSE_BUTTON, {900, 500}, false);
    // Half a second outlasts the 0.3 s limit of a flick, so a wrongly started one would have moved
    // the content by now.
    f.game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(f.scroll->getScrollVertical(), 100) << "held still for half a second: no flick";
    EXPECT_FALSE(f.scroll->swiping);
}

TEST(MiniMap, DrawsOpenCellsAndThePlacedPlayer) {
    game::MiniMap map;
    map.setupMiniMap({{0, 0, 0}, {3, 1, 2}, {5, 0, 5}}, [](const game::MiniMap::Cell& c) { return c.x == 5; });
    // A square sits at 8 + 2 x the first and third numbers: {3, 1, 2} gives 14 and 12. The middle
    // number plays no part, and the predicate drops the cell with x 5.
    EXPECT_EQ(map.wallSquares(), (std::vector<engine::Vec2>{{8, 8}, {14, 12}})) << "no square where a tile is";
    map.updatePlayerPos({16, 3, 0});
    EXPECT_FALSE(map.playerSquare()) << "a zero coordinate is not drawn";
    map.updatePlayerPos({16, 3, 40});
    ASSERT_TRUE(map.playerSquare());
    // An eighth of the first and third coordinates: 16 / 8 = 2 and 40 / 8 = 5.
    EXPECT_EQ(*map.playerSquare(), (engine::Vec2{2, 5}));
}

TEST(Compass, TurnsTheShortWayToMinusTheHeading) {
    harness::GameWorld game;
    auto* compass = game.tree().getRoot().createChild<game::Compass>();
    compass->setRotation(static_cast<float>(170 * std::numbers::pi / 180));
    compass->updateCompass(170);  // to -170 degrees: 20 degrees onward, not 340 back
    game.stepFrames(2);
    const double mid = compass->getRotation() * 180 / std::numbers::pi;
    // Going back the long way would pass through angles between -170 and 170. Both sides are
    // accepted because 190 and -170 are the same heading.
    EXPECT_TRUE(mid > 170 || mid < -170) << mid;
    game.advanceSeconds(0.1);
    // The remainder removes whole turns, so 190 + 170 = 360 and -170 + 170 = 0 both pass.
    EXPECT_NEAR(std::remainder(compass->getRotation() * 180 / std::numbers::pi + 170, 360.0), 0.0, 1e-3);
}

TEST(UnderConstructionPanel, AnyButtonEndsTheAdventure) {
    harness::GameWorld game;
    auto* screen = game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder");
    // A handle instead of a raw pointer, since the panel is expected to be gone at the end and the
    // test must still be able to ask for it.
    engine::NodeHandle<game::UnderConstructionPanel> panel =
        screen->addChild(std::make_unique<game::UnderConstructionPanel>());
    int ended = 0;
    game::SignalManager::get().doAdventureComplete.connect([&] { ++ended; });
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonOK"));
    EXPECT_EQ(ended, 1);
    game.stepFrames(1);
    EXPECT_EQ(panel.get(), nullptr);
}

}  // namespace
