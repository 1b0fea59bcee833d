/*
 * Checks that an item with a drawn rate is drawn again only when a new period of that rate begins,
 * though its nodes may move every frame. The tests change a Scene, offer the frame to
 * drawCanvasIfChanged with a time counted in FRAMEs, and mostly read from its result whether the
 * stage was redrawn. Where the pixels matter, drawCanvas draws the same tree whole and the two
 * stages are compared. The tree is never stepped: the time passed in is the only clock here.
 */
#include "RenderTestKit.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using engine::Renderer;
using render_test::Headless;

// Every call makes a new Texture, so setting one counts as another picture even at the same size
// and colour. The surface goes into the Texture and is not freed here, unlike those readStage
// returns, which the tests free themselves.
engine::TexturePtr solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return std::make_shared<engine::Texture>(s, "solid");
}

// Remembers the drawing clock it was drawn with.
struct ClockWatcher : engine::Node2D {
    // Below every time the tests pass in, so -1 means not drawn yet.
    double seen = -1;
    void draw(engine::Canvas& canvas) override { seen = canvas.getTime(); }
};

// Compares a fresh reading of the stage byte for byte with an earlier one and frees only its own.
// The length comes from the fresh surface's pitch and height, so `other` must have the same size
// and pixel format.
bool sameStage(Renderer& r, SDL_Surface* other) {
    SDL_Surface* s = r.readStage();
    const bool same = std::memcmp(s->pixels, other->pixels, static_cast<std::size_t>(s->pitch) * s->h) == 0;
    SDL_FreeSurface(s);
    return same;
}

// At ten a second a period spans six of these: frames 0 to 5 fall in the first tenth, 6 to 11 in
// the second.
constexpr double FRAME = 1.0 / 60.0;

// A fighter-like item: a paced body whose arm creeps 0.7 px a frame (each frame would differ).
struct Scene {
    // Members are initialised in the order they are declared, so the tree comes first and each
    // parent before its child. The raw pointers refer to nodes inside the tree and are good only
    // while it lives.
    engine::SceneTree tree;
    engine::Node2D* holder = tree.getRoot().createChild<engine::Node2D>("Holder");
    engine::Node2D* body = holder->createChild<engine::Node2D>("Body");
    engine::Sprite* arm = body->createChild<engine::Sprite>("Arm");
    // Placed under the paced body, so that it sees the clock that the body's parts are drawn with.
    ClockWatcher* clock = body->addChild(std::make_unique<ClockWatcher>());
    Scene() {
        holder->setPosition({300, 200});
        arm->setTexture(solid(40, 80, 200, 120, 40));
    }
    // The place follows from the frame number alone, so a test may skip frames: creep(5) puts the
    // arm at 3.5 whatever came before.
    void creep(int frame) { arm->setPosition({0.7f * static_cast<float>(frame), 0}); }
};

TEST(DrawnRate, APacedItemIsDrawnAgainOnlyAtItsRate) {
    Headless h;
    ASSERT_TRUE(h.ok);
    struct Row {
        const char* why;
        float rate;
        bool when;
        std::vector<int> drawn;  // of frames 0..23
    };
    const Row rows[] = {
        {"ten a second: every sixth frame at 60", 10, true, {0, 6, 12, 18}},
        {"fifteen a second: every fourth", 15, true, {0, 4, 8, 12, 16, 20}},
        {"no rate: every frame it moves", 0, true, {}},
        {"a rate whose condition does not hold: every frame", 10, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Scene s;
        s.body->setDrawnRate(row.rate, [when = row.when] { return when; });
        // The renderer is shared by all rows. Without this, frame 0 would be judged against the
        // last picture of the row before and might not be drawn.
        h.renderer.invalidate();
        std::vector<int> drawn;
        for (int f = 0; f < 24; ++f) {
            s.creep(f);
            if (engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, f * FRAME)) drawn.push_back(f);
        }
        // An empty list stands for all 24 frames, as in the two rows where no pacing applies.
        if (row.drawn.empty()) EXPECT_EQ(drawn.size(), 24u);
        else EXPECT_EQ(drawn, row.drawn);
    }
}

TEST(DrawnRate, BetweenRefreshesThePlacesAndTheClockAreTheLastRefreshs) {
    Headless h;
    ASSERT_TRUE(h.ok);
    Scene s;
    s.body->setDrawnRate(10);
    s.creep(0);
    ASSERT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 0.0));
    SDL_Surface* atRefresh = h.renderer.readStage();
    s.creep(5);
    // Frame 5 is at 0.083 s, still in the tenth that began at frame 0, so the move of 3.5 px is
    // held back.
    EXPECT_FALSE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 5 * FRAME));
    EXPECT_DOUBLE_EQ(s.clock->seen, 0.0) << "the drawing clock stays at the refresh";
    EXPECT_FLOAT_EQ(s.arm->getPosition().x, 3.5f) << "the node itself moved on";
    // The whole frame, as a screenshot draws it, shows where things are now.
    engine::drawCanvas(s.tree.getRoot(), h.renderer, 5 * FRAME);
    EXPECT_DOUBLE_EQ(s.clock->seen, 5 * FRAME);
    SDL_Surface* now = h.renderer.readStage();
    EXPECT_NE(std::memcmp(atRefresh->pixels, now->pixels, static_cast<std::size_t>(now->pitch) * now->h), 0);
    SDL_FreeSurface(atRefresh);
    SDL_FreeSurface(now);
    s.creep(7);
    EXPECT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 7 * FRAME)) << "the next tenth";
    // Frame 7 is at 0.117 s, but the clock shows the start of the tenth it falls in, not the time
    // passed in.
    EXPECT_DOUBLE_EQ(s.clock->seen, 0.1);
}

TEST(DrawnRate, AnythingButAMoveInsideIsDrawnAtOnce) {
    Headless h;
    ASSERT_TRUE(h.ok);
    struct Row {
        const char* why;
        std::function<void(Scene&)> change;
    };
    const Row rows[] = {
        {"a colour change", [](Scene& s) { s.arm->setModulate({1, 1, 1, 0.5f}); }},
        {"another picture", [](Scene& s) { s.arm->setTexture(solid(40, 80, 10, 20, 30)); }},
        {"a part hidden", [](Scene& s) { s.arm->hide(); }},
        {"a part added", [](Scene& s) { s.body->createChild<engine::Sprite>("Shield")->setTexture(solid(8, 8, 1, 2, 3)); }},
        {"the parent moves the paced item", [](Scene& s) { s.holder->setPosition({310, 200}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Scene s;
        s.body->setDrawnRate(10);
        h.renderer.invalidate();
        s.creep(0);
        ASSERT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 0.0));
        s.creep(1);
        // A move alone must be held first. That shows the pacing at work, so the redraw at frame
        // 2, four frames before the next tenth, can only come from the row's change.
        ASSERT_FALSE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, FRAME));
        row.change(s);
        s.creep(2);
        EXPECT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 2 * FRAME));
        SDL_Surface* shown = h.renderer.readStage();
        // Drawn whole at the same time for comparison: the redraw must also have brought the arm
        // up to 1.4, not left it at 0 with only the change applied.
        engine::drawCanvas(s.tree.getRoot(), h.renderer, 2 * FRAME);
        EXPECT_TRUE(sameStage(h.renderer, shown)) << "refreshed: everything where it is now";
        SDL_FreeSurface(shown);
    }
}

TEST(DrawnRate, AWholeLookHoldsItsPicturesTooTillTheNextRefresh) {
    Headless h;
    ASSERT_TRUE(h.ok);
    Scene s;
    // The third argument extends the hold from moves to pictures; without it, the test above has a
    // new texture drawn at once. The empty condition leaves the rate in force.
    s.body->setDrawnRate(10, {}, true);
    ASSERT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 0.0));
    s.arm->setTexture(solid(40, 80, 10, 20, 30));  // a wing beat
    EXPECT_FALSE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, FRAME));
    s.arm->hide();
    EXPECT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 2 * FRAME)) << "what is drawn changed";
    s.arm->show();
    // Showing the arm again also changes what is drawn, so this frame comes off the tick and
    // leaves a settled picture for the texture change that follows.
    ASSERT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 3 * FRAME));
    s.arm->setTexture(solid(40, 80, 200, 120, 40));
    EXPECT_FALSE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 4 * FRAME));
    EXPECT_TRUE(engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, 6 * FRAME)) << "the next tenth";
}

TEST(DrawnRate, AfterAFrameDrawnUnpacedItDoesNotGoBackToItsOldPlaces) {
    Headless h;
    ASSERT_TRUE(h.ok);
    Scene s;
    bool paced = true;
    // Captured by reference, so the value set for each frame below is the one the condition
    // returns.
    s.body->setDrawnRate(10, [&paced] { return paced; });
    for (int f = 0; f < 4; ++f) {
        // Frame 2 is drawn unpaced with the arm at 1.4. Frame 3 is paced again within the same
        // tenth, where going back to the places of the tick would put the arm at 0 instead of 2.1.
        paced = f != 2;  // a swing, say, for one frame, all within the same tenth of a second
        s.creep(f);
        (void)engine::drawCanvasIfChanged(s.tree.getRoot(), h.renderer, f * FRAME);
    }
    SDL_Surface* shown = h.renderer.readStage();
    engine::drawCanvas(s.tree.getRoot(), h.renderer, 3 * FRAME);
    EXPECT_TRUE(sameStage(h.renderer, shown)) << "drawn where it is now, not where it was at the tick";
    SDL_FreeSurface(shown);
}

}  // namespace
