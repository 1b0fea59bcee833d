#include "RenderTestKit.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Node2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextureRect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A turning dial: coloured arcs between two radii about the middle, clear everywhere else.
engine::TexturePtr dial(int size, float inner, float outer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(size) / 2;
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(size) / 2;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < inner || r > outer) continue;
            const float a = std::atan2(dy, dx);
            std::uint8_t* q = p + y * s->pitch + x * 4;
            q[0] = static_cast<std::uint8_t>(128 + 127 * std::cos(a)), q[1] = static_cast<std::uint8_t>(128 + 127 * std::sin(a));
            q[2] = 200, q[3] = a > 0 ? 255 : 140;
        }
    return std::make_shared<engine::Texture>(s, "dial");
}

// A swoosh: the dial's arcs only between the angles given (radians, -pi..pi), clear between.
engine::TexturePtr swoosh(int size, float inner, float outer, std::vector<std::pair<float, float>> arcs) {
    engine::TexturePtr whole = dial(size, inner, outer);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(whole->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float a = std::atan2(static_cast<float>(y) + 0.5f - static_cast<float>(size) / 2,
                                       static_cast<float>(x) + 0.5f - static_cast<float>(size) / 2);
            bool on = false;
            for (const auto& [from, to] : arcs) on = on || (a >= from && a <= to);
            if (!on) p[y * s->pitch + x * 4 + 3] = 0;
        }
    return std::make_shared<engine::Texture>(s, "swoosh");
}

// Draws a picture's ring through the canvas, with or without its clear slices.
struct RingItem : engine::Node2D {
    engine::TexturePtr picture;
    engine::Rect2 dest;
    float inner = 0, outer = 0;
    bool leaveOutClear = true;
    void draw(engine::Canvas& canvas) override { canvas.drawTextureRing(picture, dest, inner, outer, {}, leaveOutClear); }
};

engine::TexturePtr solid(int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 200, 90, 255));
    return std::make_shared<engine::Texture>(s, "solid");
}

struct Stage {
    engine::Renderer renderer;
    engine::SceneTree tree;
    engine::TextureRect* picture = nullptr;
    bool ok = false;
    double drawn = 0;  // stage pixels the last frame covered
    Stage() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::WindowOptions o;
        o.headless = true;
        ok = renderer.open(o);
        picture = tree.getRoot().addChild(std::make_unique<engine::TextureRect>("Dial"));
    }
    // The stage's pixels with the picture drawn at `turn` radians about its middle.
    SDL_Surface* draw(const engine::TexturePtr& texture, bool ringOnly, float turn) {
        picture->setTexture(texture);
        picture->setRect({{300, 120}, {320, 320}});
        picture->setPivotOffset({160, 160});
        picture->setRotation(turn);
        picture->setRingOnly(ringOnly);
        engine::drawCanvas(tree.getRoot(), renderer, 0, 0x203040FF);
        drawn = renderer.stats().pixels;
        return renderer.readStage();
    }
};

struct Difference {
    int pixels = 0;   // with no pixel within one step of it in the other picture alike
    double mean = 0;  // mean of the largest channel difference over the whole stage
};

int worstChannel(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by) {
    const auto* p = static_cast<const std::uint8_t*>(a->pixels) + ay * a->pitch + ax * 4;
    const auto* q = static_cast<const std::uint8_t*>(b->pixels) + by * b->pitch + bx * 4;
    int worst = 0;
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(p[c] - q[c]));
    return worst;
}

// Two ways of filtering may place an edge a pixel apart: a pixel differs only when nothing
// within one pixel of it in the other picture is alike.
Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            sum += worstChannel(a, x, y, b, x, y);
            bool alike = false;
            for (int dy = -1; dy <= 1 && !alike; ++dy)
                for (int dx = -1; dx <= 1 && !alike; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < b->w && ny < b->h) alike = worstChannel(a, x, y, b, nx, ny) <= 48;
                }
            if (!alike) ++d.pixels;
        }
    d.mean = sum / (a->w * a->h);
    return d;
}

// The dial below laid into 320 x 320: its ring from radius 112 to 144 covers about 25,700 pixels.
constexpr int RING_PIXELS = 25700;

// Drawn as its band, a dial looks as drawn whole, still or turning: the two ways of sampling
// differ only on a few edge pixels (a lost or misplaced part of the ring is thousands).
TEST(RingPicture, TheBandLooksLikeTheWholePicture) {
    struct Case {
        float turn;
        int differing;  // at most this many pixels
        const char* why;
    };
    const Case cases[] = {
        {0.0f, RING_PIXELS * 3 / 100, "standing still"},
        {0.7f, RING_PIXELS * 3 / 100, "turned"},
        {2.9f, RING_PIXELS * 3 / 100, "turned further"},
    };
    const auto picture = dial(200, 70, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Stage stage;
        ASSERT_TRUE(stage.ok);
        SDL_Surface* whole = stage.draw(picture, false, c.turn);
        const double wholeDrawn = stage.drawn;
        SDL_Surface* band = stage.draw(picture, true, c.turn);
        ASSERT_TRUE(whole && band);
        // The point of it: the band is a fraction of the square's 102,400 pixels.
        EXPECT_LT(stage.drawn, wholeDrawn / 2.5);
        const Difference d = compare(whole, band);
        EXPECT_LE(d.pixels, c.differing);
        EXPECT_LT(d.mean, 0.5);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(band);
    }
}

// The gaps between a swoosh's arcs are left out of its mesh, and the stage looks exactly as
// with every slice drawn: turned, smaller or larger, a hair of an arc at a gap's edge included.
TEST(RingPicture, TheGapsBetweenArcsAreLeftOutWithoutChangingAPixel) {
    struct Case {
        float turn, size;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, 200, "at its own size, still"},
        {0.7f, 200, "turned"},
        {2.9f, 130, "turned, smaller"},
        {-1.3f, 340, "turned, larger"},
    };
    // Arcs with gaps of three slices and more, one a single degree wide; their ends lie on
    // the edges of the mesh's slices (31 here, the fewest whose edges keep within half a pixel
    // of a circle of 92), where a slice left out too many would lose the pixels its
    // neighbour's arc reaches into.
    constexpr float DEGREE = engine::PI / 180, SLICE = engine::TAU / 31;
    const auto picture = swoosh(200, 70, 90, {{-14 * SLICE, -8 * SLICE}, {-2 * SLICE, -2 * SLICE + DEGREE}, {1 * SLICE, 9 * SLICE}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        render_test::Headless headless;
        ASSERT_TRUE(headless.ok);
        engine::Renderer& renderer = headless.renderer;
        engine::SceneTree tree;
        auto* ring = tree.getRoot().addChild(std::make_unique<RingItem>());
        ring->picture = picture;
        ring->dest = {{-c.size / 2, -c.size / 2}, {c.size, c.size}};
        ring->inner = 68, ring->outer = 92;
        ring->setPosition({640.3f, 360.6f});
        ring->setRotation(c.turn);
        double pixels[2] = {};
        SDL_Surface* stages[2] = {};
        for (int leaveOut = 0; leaveOut < 2; ++leaveOut) {
            ring->leaveOutClear = leaveOut == 1;
            engine::drawCanvas(tree.getRoot(), renderer, 0, 0x203040FF);
            pixels[leaveOut] = renderer.stats().pixels;
            stages[leaveOut] = renderer.readStage();
        }
        EXPECT_LT(pixels[1], pixels[0] * 0.7) << "the gaps are most of a turn";
        const Difference d = compare(stages[0], stages[1]);
        EXPECT_EQ(d.mean, 0) << d.pixels;
        SDL_FreeSurface(stages[0]);
        SDL_FreeSurface(stages[1]);
    }
}

TEST(RingPicture, PicturesThatAreNoRingAreDrawnWhole) {
    struct Case {
        engine::TexturePtr picture;
        const char* why;
    };
    const Case cases[] = {
        {solid(64), "pixels up to its corners: no band to draw"},
        {dial(200, 0, 99), "a disc reaching its edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Stage stage;
        ASSERT_TRUE(stage.ok);
        SDL_Surface* whole = stage.draw(c.picture, false, 0.4f);
        SDL_Surface* band = stage.draw(c.picture, true, 0.4f);
        const Difference d = compare(whole, band);
        EXPECT_EQ(d.pixels, 0);
        EXPECT_EQ(d.mean, 0);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(band);
    }
}

// A ring's mesh as recorded, drawn at the stage's origin.
engine::DrawCommand ringMesh(engine::Renderer& renderer, const engine::TexturePtr& picture, const engine::Rect2& dest,
                             float inner, float outer, bool leaveOutClear) {
    renderer.beginRecording();
    renderer.beginFrame();
    engine::Canvas canvas(&renderer, 0);
    canvas.drawTextureRing(picture, dest, inner, outer, {}, leaveOutClear);
    engine::DrawCommand mesh = renderer.recorded().back();
    (void)renderer.endRecording();
    return mesh;
}

engine::TexturePtr copyOf(const engine::TexturePtr& picture) {
    return std::make_shared<engine::Texture>(SDL_ConvertSurfaceFormat(picture->surface(), SDL_PIXELFORMAT_RGBA32, 0),
                                             "copy");
}

// Drawn again and again, a ring's mesh is the one a picture seen for the first time gives, after
// any change of what shapes it.
TEST(RingPicture, EachChangeOfARingGivesItsOwnMesh) {
    render_test::Headless headless;
    ASSERT_TRUE(headless.ok);
    engine::Renderer& renderer = headless.renderer;
    constexpr float DEGREE = engine::PI / 180;
    engine::TexturePtr picture = swoosh(200, 70, 90, {{-170 * DEGREE, -95 * DEGREE}, {10 * DEGREE, 110 * DEGREE}});
    engine::Rect2 dest{{20, 30}, {200, 200}};
    float inner = 68, outer = 92;
    bool leaveOut = true;
    struct Step {
        std::function<void()> change;
        const char* why;
    };
    const Step steps[] = {
        {[] {}, "as first drawn"},
        {[&] { dest.position = {300.5f, 80}; }, "moved"},
        {[&] { dest.size = {260, 180}; }, "stretched"},
        {[&] { inner = 76; }, "a thinner band"},
        {[&] { outer = 99; }, "reaching further out: more slices"},
        {[&] { leaveOut = false; }, "every slice drawn"},
        {[&] { leaveOut = true; }, "clear slices left out again"},
        {[&] {
             // The gaps filled in.
             SDL_Surface* s = picture->surface();
             auto* p = static_cast<std::uint8_t*>(s->pixels);
             for (int y = 0; y < s->h; ++y)
                 for (int x = 0; x < s->w; ++x) p[y * s->pitch + x * 4 + 3] = 255;
             picture->markDirty();
         },
         "the picture's pixels changed"},
        {[&] { picture = dial(150, 50, 70); }, "another picture"},
        {[&] { dest.size = {-200, 200}; }, "mirrored"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        step.change();
        const engine::DrawCommand kept = ringMesh(renderer, picture, dest, inner, outer, leaveOut);
        const engine::DrawCommand fresh = ringMesh(renderer, copyOf(picture), dest, inner, outer, leaveOut);
        ASSERT_EQ(kept.kind, engine::DrawCommand::Kind::TRIANGLES);
        EXPECT_EQ(kept.indices, fresh.indices);
        ASSERT_EQ(kept.vertices.size(), fresh.vertices.size());
        for (std::size_t i = 0; i < kept.vertices.size(); ++i) {
            const engine::Vertex &a = kept.vertices[i], &b = fresh.vertices[i];
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v) << "corner " << i;
        }
    }
}

// A ring is cut into as few slices as keep the straight edges between its outer corners within
// half a pixel of its circle, still enclosing it: one slice fewer would reach further out.
TEST(RingPicture, ItsSlicesAreTheFewestKeepingWithinHalfAPixelOfItsCircle) {
    render_test::Headless headless;
    ASSERT_TRUE(headless.ok);
    engine::Renderer& renderer = headless.renderer;
    struct Case {
        float outer;
        int slices;
        const char* why;
    };
    const Case cases[] = {
        {20, 24, "a small ring: the fewest slices, well within"},
        {92, 31, "the size of the dial above"},
        {266.5f, 52, "the arena's command ring"},
        {450, 67, "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int size = 2 * static_cast<int>(c.outer) + 8;
        const auto picture = dial(size, c.outer * 0.8f, c.outer);
        const engine::Vec2 at{10, 20}, middle{at.x + static_cast<float>(size) / 2, at.y + static_cast<float>(size) / 2};
        const engine::DrawCommand mesh =
            ringMesh(renderer, picture, {at, {static_cast<float>(size), static_cast<float>(size)}}, c.outer * 0.8f, c.outer, false);
        ASSERT_EQ(mesh.vertices.size(), 2 * static_cast<std::size_t>(c.slices + 1));
        auto from = [&](float x, float y) { return std::hypot(x - middle.x, y - middle.y); };
        for (int i = 0; i < c.slices; ++i) {
            const engine::Vertex &a = mesh.vertices[2 * static_cast<std::size_t>(i)], &b = mesh.vertices[2 * static_cast<std::size_t>(i) + 2];
            EXPECT_LE(from(a.x, a.y), c.outer + 0.5f) << "corner " << i;
            EXPECT_GE(from((a.x + b.x) / 2, (a.y + b.y) / 2), c.outer - 0.01f) << "edge " << i;
        }
        if (c.slices > 24) {
            EXPECT_GT(c.outer / std::cos(engine::PI / static_cast<float>(c.slices - 1)), c.outer + 0.5f);
        }
    }
}

}  // namespace
