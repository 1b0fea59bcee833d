/*
 * Builds a small scene in code, draws it once with a headless renderer, then reads the picture
 * back and checks colours at chosen pixels. World nodes are seen through a shifted camera while
 * the label and button sit on a canvas layer, so the expected coordinates differ between the two
 * groups. Flat areas are probed at single points; text and particles, whose exact pixels are not
 * fixed here, are checked by counting matching pixels in a box. The tree must be stepped and drawn
 * before the stage is read.
 */
#include "support/HeadlessRenderer.h"
#include "support/HeadlessWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Particles.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/RichTextLabel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::Color;
using engine::Vec2;

struct Rgb {
    int r, g, b;
};

// Assumes four bytes per pixel with red, green and blue first, and ignores the fourth. Rows are
// found through pitch, which is in bytes and may include padding. There is no bounds check, so x
// and y must lie inside the surface.
Rgb at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Each channel is compared separately and the limit is inclusive: with tolerance 2, a red of 30
// accepts 28 to 32.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels in a box that look like the colour.
int count(SDL_Surface* s, int x0, int y0, int w, int h, Rgb colour, int tolerance) {
    int n = 0;
    // The right and bottom edges are excluded, so x0 = 40 with w = 300 covers columns 40 to 339.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += near(at(s, x, y), colour, tolerance) ? 1 : 0;
    return n;
}

// A 64x32 picture, red on the left half and blue on the right, to see mirroring.
engine::TexturePtr twoTone() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    return std::make_shared<engine::Texture>(s, "test:twotone");
}

constexpr const char* MISSING = "graphics/test/no_such_banner.png";

TEST(StageScreenshot, DrawsSpritesPlaceholderRichTextButtonAndParticles) {
    engine::Renderer renderer;
    // An ASSERT leaves the test at once, so nothing below runs without an open renderer.
    ASSERT_TRUE(harness::openHeadlessRenderer(renderer));

    engine::SceneTree tree;
    engine::Node& root = tree.getRoot();
    auto* bg = root.createChild<engine::ColorRect>("Background", Color::fromBytes(30, 30, 40));
    bg->setSize({1280, 720});

    // The camera looks 100 px further right; world things shift left, the layer does not.
    auto* cam = root.createChild<engine::Camera2D>("Cam");
    // The stage centre is x = 640, so a camera at 740 gives screen x = world x - 100.
    cam->setPosition({740, 360});
    cam->makeCurrent();

    auto* plain = root.createChild<engine::Sprite>("Plain");
    plain->setTexture(twoTone());
    plain->setPosition({300, 100});  // on screen at 200,100
    auto* mirrored = root.createChild<engine::Sprite>("Mirrored");
    mirrored->setTexture(twoTone());
    mirrored->setPosition({300, 200});
    // The negative x scale flips the sprite about its position, so it still covers screen x 168 to
    // 232 but with blue on the left.
    mirrored->setScale({-1, 1});

    auto* missing = root.createChild<engine::Sprite>("Missing");
    missing->setTexturePath(MISSING);
    missing->setPosition({600, 150});

    auto* line = root.createChild<engine::Line2D>("Line");
    line->setPoints({{200, 400}, {500, 400}});
    line->setWidth(6);
    line->setDefaultColor(Color::fromBytes(255, 255, 0));

    auto* sparks = root.createChild<engine::Particles>("Sparks");
    sparks->setPosition({1100, 300});
    sparks->setAmount(60);
    sparks->setExplosiveness(1);
    sparks->setGravity({0, 0});
    sparks->setEmissionExtents({30, 30});
    sparks->setColor(Color::fromBytes(255, 255, 255));
    sparks->setLifetime(2);

    auto* hud = root.createChild<engine::CanvasLayer>("Hud", 1);
    auto* text = hud->createChild<engine::RichTextLabel>("Text");
    text->setPosition({40, 480});
    text->setSize({700, 80});
    text->setFontSize(40);
    text->setText("[color=#ff0000]REDWORD[/color] [color=#00ff00]GREENWORD[/color]");
    auto* button = hud->createChild<engine::Button>("Ok", "OK");
    button->setPosition({800, 560});
    button->setSize({200, 60});

    // Stepping comes first because the draw takes the time the tree has reached.
    for (int i = 0; i < 3; ++i) tree.step();
    engine::drawCanvas(root, renderer, tree.getTime());
    SDL_Surface* shot = renderer.readStage();
    ASSERT_NE(shot, nullptr);

    EXPECT_TRUE(near(at(shot, 1000, 50), {30, 30, 40}, 2)) << "background";
    EXPECT_TRUE(near(at(shot, 185, 100), {255, 0, 0}, 2)) << "left half of the plain sprite, moved by the camera";
    EXPECT_TRUE(near(at(shot, 215, 100), {0, 0, 255}, 2)) << "right half of the plain sprite";
    EXPECT_TRUE(near(at(shot, 185, 200), {0, 0, 255}, 2)) << "the mirrored sprite swaps its halves";
    EXPECT_TRUE(near(at(shot, 215, 200), {255, 0, 0}, 2));

    // The expected colour comes from the same path the sprite was given, so the two must stay the
    // same constant.
    auto look = engine::placeholderLook(MISSING);
    Rgb shape{look.r, look.g, look.b};
    // World x 600 lands at screen x 500, and a quarter of the height below the centre avoids the
    // label.
    int cx = 500, cy = 150 + look.height / 4;
    EXPECT_TRUE(near(at(shot, cx, cy), shape, 30)) << "placeholder colour below its label";

    EXPECT_TRUE(near(at(shot, 300, 400), {255, 255, 0}, 2)) << "line";
    // The emitter at world x 1100 appears at 1000,300, inside this box.
    EXPECT_GT(count(shot, 960, 250, 120, 100, {255, 255, 255}, 10), 30) << "particles";
    EXPECT_GT(count(shot, 40, 480, 300, 60, {255, 0, 0}, 40), 40) << "red words";
    // This box overlaps the red one from x = 300 to 339, which is harmless as the colours are far
    // apart.
    EXPECT_GT(count(shot, 300, 480, 440, 60, {0, 255, 0}, 40), 40) << "green words";
    EXPECT_EQ(count(shot, 40, 480, 700, 80, {0, 0, 0}, 5) < 700 * 80, true);
    // The probe is 6 px in from the button's left edge and halfway down its 60 px height.
    EXPECT_TRUE(near(at(shot, 806, 590), {77, 56, 36}, 3)) << "button box, not moved by the camera";

    // Setting the variable keeps the picture at that path for viewing; otherwise a temporary file
    // is written, checked for size and removed.
    if (const char* out = std::getenv("CORVALON3_STAGE_SHOT")) {
        EXPECT_TRUE(renderer.saveScreenshot(out));
    } else {
        auto path = harness::tempPath("engine_draw_stage.png");
        EXPECT_TRUE(renderer.saveScreenshot(path.string()));
        EXPECT_TRUE(std::filesystem::file_size(path) > 1000);
        std::filesystem::remove(path);
    }
    // Failed EXPECT checks do not stop the test, so this release is still reached after them.
    SDL_FreeSurface(shot);
}

}  // namespace
