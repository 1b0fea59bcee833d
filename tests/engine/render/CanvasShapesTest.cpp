/*
 * Checks what a Canvas draws, by two routes. Coverage is read from the stage's pixels: each shape
 * gets a frame of its own, and points on and beside its sides are probed. Tinting is read from the
 * renderer's recorded commands instead, so colours are compared exactly and in draw order.
 */
#include "engine/render/Canvas.h"

#include "RenderTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using engine::Canvas;
using engine::Color;
using engine::Vec2;

// Outlines and lines drawn on a black stage: each piece where it belongs, and nothing where a
// shape has no side.
TEST(CanvasShapes, OutlinesAndLinesCoverTheirSidesAndNothingElse) {
    render_test::Headless stage;
    ASSERT_TRUE(stage.ok);
    struct Case {
        std::function<void(Canvas&)> draw;
        std::vector<std::pair<int, int>> lit, dark;
        const char* why;
    };
    const Color white{1, 1, 1, 1};
    // The open and closed lines differ at the middle of the side from last point to first: 600,160
    // to 500,100 has its middle at 550,130, lit when closed, while the open line's 350,130 stays
    // dark.
    const Case cases[] = {
        {[&](Canvas& c) { c.drawRect({{100, 100}, {100, 60}}, white, false, 3); },
         {{150, 100}, {150, 160}, {100, 130}, {200, 130}, {100, 100}, {200, 160}},
         {{150, 130}, {150, 95}, {205, 130}},
         "a rectangle's outline: all four sides, its corners, not its inside"},
        {[&](Canvas& c) { c.drawPolyline({{300, 100}, {400, 100}, {400, 160}}, white, 3, false); },
         {{350, 100}, {400, 130}},
         {{350, 130}, {330, 140}},
         "an open line: no side back to its start"},
        {[&](Canvas& c) { c.drawPolyline({{500, 100}, {600, 100}, {600, 160}}, white, 3, true); },
         {{550, 100}, {600, 130}, {550, 130}},
         {{580, 110}, {520, 140}},
         "closed: the side back to its start too"},
        {[&](Canvas& c) { c.drawLine({700, 100}, {700, 200}, white, 3); },
         {{700, 150}, {700, 101}},
         {{705, 150}, {700, 205}},
         "one line"},
        {[&](Canvas& c) { c.drawRect({{800, 100}, {50, 50}}, white); },
         {{825, 125}, {801, 101}, {848, 148}},
         {{825, 155}, {855, 125}},
         "a filled rectangle"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        stage.renderer.beginFrame();
        Canvas canvas(&stage.renderer, 0);
        k.draw(canvas);
        SDL_Surface* shot = stage.renderer.readStage();
        ASSERT_NE(shot, nullptr);
        // White on black, so one channel tells lit from dark. Rows are stepped by the pitch, which
        // may exceed the width of their pixels.
        auto red = [&](int x, int y) { return static_cast<const std::uint8_t*>(shot->pixels)[y * shot->pitch + x * 4]; };
        // EXPECT, not ASSERT: a wrong pixel must not return before the surface is freed.
        for (const auto& [x, y] : k.lit) EXPECT_EQ(red(x, y), 255) << "lit at " << x << "," << y;
        for (const auto& [x, y] : k.dark) EXPECT_EQ(red(x, y), 0) << "dark at " << x << "," << y;
        SDL_FreeSurface(shot);
    }
}

// A canvas tints what it draws by the modulate in force at each draw, given again or not.
TEST(CanvasShapes, EachDrawTakesTheModulateInForce) {
    render_test::Headless stage;
    ASSERT_TRUE(stage.ok);
    engine::Renderer& r = stage.renderer;
    const auto picture = render_test::ramp(4, 4, 255);
    r.beginRecording();
    r.beginFrame();
    Canvas canvas(&r, 0);
    const Color white{1, 1, 1, 1};
    canvas.drawRect({{10, 10}, {20, 20}}, white);
    canvas.setModulate({1, 0, 0, 1});
    canvas.drawRect({{10, 10}, {20, 20}}, white);
    canvas.drawTexture(picture, {40, 10});
    canvas.setModulate({0, 0, 1, 0.5f});
    canvas.drawTexture(picture, {40, 10});
    canvas.drawRect({{10, 10}, {20, 20}}, white);
    canvas.drawRect({{10, 10}, {20, 20}}, {0, 1, 1, 1});
    std::vector<std::uint32_t> got;
    for (const engine::DrawCommand& c : r.recorded()) {
        // A quad carries its tint in the command, triangles in their vertices. The first vertex
        // stands for the whole shape, packed with red in the top byte to match the quad's value.
        if (c.kind == engine::DrawCommand::Kind::QUAD) got.push_back(c.rgba);
        if (c.kind == engine::DrawCommand::Kind::TRIANGLES) {
            const engine::Vertex& v = c.vertices.front();
            got.push_back(std::uint32_t{v.r} << 24 | std::uint32_t{v.g} << 16 | std::uint32_t{v.b} << 8 | v.a);
        }
    }
    (void)r.endRecording();
    // Colour times modulate, channel by channel: half alpha is 0.5 * 255 = 127.5, rounded up to
    // 0x80. The last rectangle, 0,1,1 under 0,0,1, keeps only its blue and so equals the white one
    // before it.
    const std::vector<std::uint32_t> want = {0xFFFFFFFF, 0xFF0000FF, 0xFF0000FF, 0x0000FF80, 0x0000FF80, 0x0000FF80};
    EXPECT_EQ(got, want);
}

}  // namespace
