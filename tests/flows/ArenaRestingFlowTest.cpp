// While the player chooses a command only slow decorations move (the fighters breathe, the ring
// turns, the haze rises): a window then draws the arena twelve times a second, and every frame
// again once a command plays.

#include "game/battle/ArenaScene.h"
#include "game/panels/BattleButtons.h"
#include "game/battle/RestingPace.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"
#include "support/HeadlessRenderer.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using ArenaRestingFlow = harness::TrainingArenaFlow;

TEST_F(ArenaRestingFlow, ThePlayersChoiceIsDrawnTwelveTimesASecondAndACommandEveryFrame) {
    engine::Renderer renderer;
    ASSERT_TRUE(harness::openHeadlessRenderer(renderer));
    world.advanceSeconds(1.5);
    ASSERT_TRUE(bar->buttonsShowing);
    world.advanceSeconds(1.0);  // the ring has grown in
    // A window's frames: drawn only when they differ from the one shown.
    auto drawnIn = [&](int frames) {
        int drawn = 0;
        for (int f = 0; f < frames; ++f) {
            world.stepFrames(1);
            drawn += engine::drawCanvasIfChanged(world.tree().getRoot(), renderer, world.tree().getTime()) ? 1 : 0;
        }
        return drawn;
    };
    (void)drawnIn(1);
    EXPECT_TRUE(game::fightersAtRest(*arena));
    EXPECT_EQ(drawnIn(120), 24) << "two seconds of the player's choice";

    ASSERT_TRUE(world.pressButton("WALK_FORWARD"));
    EXPECT_EQ(drawnIn(30), 30) << "the walk, every frame";
    EXPECT_FALSE(game::fightersAtRest(*arena));
}

}  // namespace
