#include "RenderTestKit.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// A recorded frame gives its clip to the renderer only before a draw that one of the two clips
// (the one asked for, the one the renderer has) would cut: the pictures must be those of giving
// every clip at once, with far fewer changes of it.

namespace {

using engine::Renderer;
using render_test::GlWindow;
using render_test::Headless;
using render_test::ramp;

// Two clipped portraits side by side whose pieces take turns by their layers (so the clip
// changes at every piece, as the arena's two small figures do), most well inside, some across
// the portrait's edge (those are cut), a turned one by the edge; between them, unclipped
// pieces that reach beyond the clip last given (the renderer's clip must not cut them). The
// pieces move from frame to frame.
struct Portraits {
    static constexpr int FRAMES = 6;
    static constexpr int PIECES = 8;
    engine::TexturePtr back = ramp(640, 360, 255), piece = ramp(20, 30, 210), loose = ramp(60, 40, 180);
    struct Nodes {
        std::vector<engine::Sprite*> pieces;
        std::vector<engine::Sprite*> loose;
    };
    Nodes build(engine::SceneTree& tree) const {
        Nodes n;
        auto* b = tree.getRoot().createChild<engine::Sprite>("Back");
        b->setCentered(false);
        b->setTexture(back);
        b->setScale({2, 2});
        for (int side = 0; side < 2; ++side) {
            auto* frame = tree.getRoot().createChild<engine::ColorRect>(side == 0 ? "Left" : "Right");
            frame->setPosition({side == 0 ? 20.0f : 1100.0f, 20});
            frame->setSize({120, 140});
            frame->setColor({0.1f, 0.1f, 0.2f, 0.6f});
            frame->setClipContents(true);
            for (int k = 0; k < PIECES; ++k) {
                auto* p = frame->createChild<engine::Sprite>("Piece");
                p->setTexture(piece);
                p->setZIndex(k);
                n.pieces.push_back(p);
            }
        }
        for (int k = 0; k < 3; ++k) {
            auto* l = tree.getRoot().createChild<engine::Sprite>("Loose");
            l->setTexture(loose);
            l->setZIndex(2 * k + 1);
            n.loose.push_back(l);
        }
        return n;
    }
    static void pose(Nodes& n, int frame) {
        const float f = static_cast<float>(frame);
        for (std::size_t i = 0; i < n.pieces.size(); ++i) {
            const int k = static_cast<int>(i % PIECES);
            // Inside, except the last two: across the right and the bottom edge.
            float x = 25.0f + 9.0f * static_cast<float>(k) + 0.4f * f, y = 30.0f + 10.0f * static_cast<float>(k);
            if (k == PIECES - 2) x = 118.0f + f;
            if (k == PIECES - 1) y = 135.0f - f;
            n.pieces[i]->setPosition({x, y});
            n.pieces[i]->setRotation(k == 3 ? 0.3f + 0.05f * f : 0.0f);
        }
        // Over the left portrait's edge, in the open, and over the right one's.
        n.loose[0]->setPosition({135.0f + f, 60});
        n.loose[1]->setPosition({600.0f, 400.0f - 3.0f * f});
        n.loose[2]->setPosition({1105.0f, 150.0f + f});
    }
    struct Drawn {
        SDL_Surface* stage = nullptr;
        std::uint64_t clips = 0;  // clip changes in the last frame
    };
    // The frames drawn as the window's loop draws them, or only the last one at once.
    Drawn draw(Renderer& r, bool lazy, bool inParts) const {
        r.setLazyClip(lazy);
        engine::SceneTree tree;
        Nodes n = build(tree);
        for (int frame = inParts ? 0 : FRAMES - 1; frame < FRAMES; ++frame) {
            pose(n, frame);
            if (inParts) EXPECT_TRUE(engine::drawCanvasIfChanged(tree.getRoot(), r, 0)) << frame;
            else engine::drawCanvas(tree.getRoot(), r, 0);
        }
        return {r.readStage(), r.stats().clips};
    }
};

bool same(SDL_Surface* a, SDL_Surface* b) {
    return a != nullptr && b != nullptr && a->h == b->h && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

// Draws the scene with the clip given at once and only when needed, on a fresh stage each (a
// Headless or a GlWindow).
template <typename Stage>
void checkAlike() {
    const Portraits scene;
    for (const bool inParts : {false, true}) {
        SCOPED_TRACE(inParts ? "drawn in parts" : "drawn whole");
        Portraits::Drawn eager, lazy;
        for (const bool isLazy : {false, true}) {
            Stage stage;
            ASSERT_TRUE(stage.ok);
            (isLazy ? lazy : eager) = scene.draw(stage.renderer, isLazy, inParts);
        }
        EXPECT_TRUE(same(eager.stage, lazy.stage));
        if (!inParts) {
            // Each piece of the two portraits in turn: a change before every one of them.
            EXPECT_GE(eager.clips, 2u * Portraits::PIECES);
            // Only the pieces across an edge, and what follows them beyond it, need one.
            EXPECT_LE(lazy.clips * 3, eager.clips);
            EXPECT_GT(lazy.clips, 0u);
        }
        SDL_FreeSurface(eager.stage);
        SDL_FreeSurface(lazy.stage);
    }
}

TEST(ClipChanges, FewerChangesOfTheClipDrawTheSamePicture) { checkAlike<Headless>(); }

// A frame that ends with its last clipped piece across an edge leaves no clip behind it: what
// is drawn straight after (not recorded) covers the whole stage.
TEST(ClipChanges, DrawingAfterAFrameIsNotCutByItsLastClip) {
    const Portraits scene;
    Headless headless;
    ASSERT_TRUE(headless.ok);
    Renderer& r = headless.renderer;
    SDL_FreeSurface(scene.draw(r, true, false).stage);
    SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(w, nullptr, SDL_MapRGBA(w->format, 255, 255, 255, 255));
    auto white = std::make_shared<engine::Texture>(w, "white");
    const float src[4] = {0, 0, 4, 4}, origin[2] = {0, 0}, xAxis[2] = {320, 0}, yAxis[2] = {0, 180};
    r.drawTextureQuad(*white, src, origin, xAxis, yAxis, 0xFFFFFFFF);
    SDL_Surface* stage = r.readStage();
    ASSERT_NE(stage, nullptr);
    auto* p = static_cast<std::uint8_t*>(stage->pixels);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{640, 360}, std::pair{1274, 714}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(p[y * stage->pitch + x * 4], 255);
    }
    SDL_FreeSurface(stage);
}

TEST(ClipChangesOnAGpu, FewerChangesOfTheClipDrawTheSamePicture) {
    {
        GlWindow probe;
        SKIP_WITHOUT_GL(probe);
    }
    checkAlike<GlWindow>();
}

}  // namespace
