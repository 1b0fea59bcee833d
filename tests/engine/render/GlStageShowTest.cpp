#include "RenderTestKit.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"
#include "ShownWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::Renderer;
using render_test::GlShownStage;
using render_test::ramp;
using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Resizes the window and waits until its GL renderer has seen the new size.
bool resize(Renderer& r, int w, int h) {
    SDL_SetWindowSize(r.window(), w, h);
    for (int tries = 0; tries < 200; ++tries) {
        SDL_PumpEvents();
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(SDL_GetRenderer(r.window()), &ow, &oh) == 0 && ow == w && oh == h) {
            r.invalidate();
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

bool allBlack(SDL_Surface* s, int fromRow, int toRow) {
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] != 0 || p[1] != 0 || p[2] != 0) return false;
        }
    return true;
}

// The stage at half its size, each pixel the mean of four (what filtering it to half gives, to
// within rounding).
Picture halved(SDL_Surface* stage) {
    Picture half(SDL_CreateRGBSurfaceWithFormat(0, stage->w / 2, stage->h / 2, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    for (int y = 0; y < half->h; ++y)
        for (int x = 0; x < half->w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += static_cast<const std::uint8_t*>(stage->pixels)[(2 * y + k / 2) * stage->pitch + (2 * x + k % 2) * 4 + c];
                static_cast<std::uint8_t*>(half->pixels)[y * half->pitch + x * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

// Pixels of `shown` from row `top` on further than `most` in a channel from `expected`'s.
int pixelsApart(SDL_Surface* shown, SDL_Surface* expected, int top, int most) {
    int apart = 0;
    for (int y = 0; y < expected->h; ++y)
        for (int x = 0; x < expected->w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int a = static_cast<const std::uint8_t*>(shown->pixels)[(top + y) * shown->pitch + x * 4 + c];
                const int b = static_cast<const std::uint8_t*>(expected->pixels)[y * expected->pitch + x * 4 + c];
                if (std::abs(a - b) > most) {
                    ++apart;
                    break;
                }
            }
    return apart;
}

// Where GL draws on the processor the stage is drawn in software and GL only shows it: the window
// must show exactly the stage after whole frames, after frames shown in part (a change in one
// corner, changes far apart), letterboxed at another size, scaled to half, and again after
// coming back.
TEST(GlStageShowOnAGpu, TheWindowShowsTheStageWholeInPartsAndLetterboxed) {
    GlShownStage w;
    if (!w.ok) {
        if (render_test::GlWindow::required()) FAIL() << "GL under the virtual display draws on the processor";
        GTEST_SKIP() << "GL here does not draw on the processor";
    }
    Renderer& r = w.renderer;
    // A window is read only where it is wholly on the display.
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(r.window()), &display), 0);
    if (display.w < 1280 || display.h < 800) {
        if (render_test::GlWindow::required()) FAIL() << "the virtual display must be at least 1280x800";
        GTEST_SKIP() << "the display is smaller than 1280x800";
    }
    SDL_SetWindowPosition(r.window(), 0, 0);
    engine::SceneTree tree;
    auto* back = tree.getRoot().createChild<engine::Sprite>("Back");
    back->setCentered(false);
    back->setTexture(ramp(640, 360, 255));
    back->setScale({2, 2});
    auto* near = tree.getRoot().createChild<engine::Sprite>("Near");
    near->setTexture(ramp(30, 20, 200));
    auto* far = tree.getRoot().createChild<engine::ColorRect>("Far", engine::Color{0.9f, 0.2f, 0.1f, 0.6f});
    far->setSize({40, 24});

    struct Step {
        const char* what;
        int width, height;       // the window's
        engine::Vec2 near, far;  // where the two movers are
        bool copied;             // shown by copying the changed rectangle
    };
    const Step steps[] = {
        {"the first frame", 1280, 720, {100, 100}, {1200, 650}, false},
        {"one change in a corner", 1280, 720, {104, 100}, {1200, 650}, true},
        {"changes far apart", 1280, 720, {30, 40}, {1230, 690}, true},
        {"letterboxed, taller", 1280, 800, {60, 300}, {900, 200}, false},
        {"letterboxed again", 1280, 800, {64, 300}, {900, 200}, false},
        {"half the size, letterboxed", 640, 400, {64, 304}, {900, 200}, false},
        {"back at the stage's size", 1280, 720, {64, 300}, {900, 200}, false},
        {"and then in part", 1280, 720, {640, 360}, {900, 200}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        int ww = 0, wh = 0;
        r.windowSize(ww, wh);
        if (ww != s.width || wh != s.height) {
            ASSERT_TRUE(resize(r, s.width, s.height));
        }
        near->setPosition(s.near);
        far->setPosition(s.far);
        ASSERT_TRUE(engine::drawCanvasIfChanged(tree.getRoot(), r, 0));
        r.present();
        ASSERT_NE(r.stageShow(), nullptr);
        EXPECT_EQ(r.stageShow()->lastWasCopy(), s.copied);
        Picture stage(r.readStage(), SDL_FreeSurface);
        Picture shown(readShownWindow(r.window(), s.width, s.height), SDL_FreeSurface);
        ASSERT_NE(shown, nullptr);
        // 1280x800 holds the stage unscaled, with 40 black rows above and below; 640x400 at half
        // its size, with 20.
        const bool half = s.width == Renderer::STAGE_WIDTH / 2;
        const int height = half ? Renderer::STAGE_HEIGHT / 2 : Renderer::STAGE_HEIGHT;
        const int top = (s.height - height) / 2;
        if (half) EXPECT_EQ(pixelsApart(shown.get(), halved(stage.get()).get(), top, 2), 0);
        else EXPECT_TRUE(samePicture(shown.get(), stage.get(), top));
        EXPECT_TRUE(allBlack(shown.get(), 0, top));
        EXPECT_TRUE(allBlack(shown.get(), top + height, s.height));
    }
}

// Asked not to, GL draws the stage itself.
TEST(GlStageShowOnAGpu, SwitchedOffGlDrawsTheStage) {
    render_test::GlWindow w;
    SKIP_WITHOUT_GL(w);
    EXPECT_EQ(w.renderer.stageShow(), nullptr);
    EXPECT_FALSE(w.renderer.isSoftware());
}

}  // namespace
