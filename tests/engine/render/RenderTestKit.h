#pragma once

// Pieces the drawing tests share: the software stage, a picture that shows a misplaced copy, and
// a GL window.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace render_test {

using engine::Renderer;

// The headless software stage.
struct Headless {
    Renderer renderer;
    bool ok = false;
    Headless() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::WindowOptions o;
        o.headless = true;
        ok = renderer.open(o);
    }
};

// A picture whose pixels differ one from the next, so a misplaced copy shows.
inline engine::TexturePtr ramp(int w, int h, std::uint8_t alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = p + y * s->pitch + x * 4;
            q[0] = static_cast<std::uint8_t>(x * 7), q[1] = static_cast<std::uint8_t>(y * 5);
            q[2] = static_cast<std::uint8_t>(x ^ y), q[3] = alpha;
        }
    return std::make_shared<engine::Texture>(s, "ramp");
}

// A window as the tests open one: fixed at the stage's size, not synced to the display.
inline engine::WindowOptions testWindow() {
    engine::WindowOptions o;
    o.vsync = false;
    o.resizable = false;
    o.highDpi = false;
    return o;
}

// Whether windows open on a display (not SDL's dummy one).
inline bool onXDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return display != nullptr && *display != '\0' && (driver == nullptr || std::strcmp(driver, "dummy") != 0);
}

// A window drawn by GL (Mesa's llvmpipe where there is no GPU), or none: the tests below skip
// without one unless CORVALON3_REQUIRE_GL says the run is meant for it (tests/CMakeLists.txt
// runs them again under a virtual display). `copy`: shown in parts by copy where GL draws on the
// processor, else through the kept stage.
struct GlWindow {
    Renderer renderer;
    bool ok = false;
    explicit GlWindow(bool copy = true) {
        if (!onXDisplay()) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Queued drawing, as the game gets by default (naming a driver turns it off).
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        engine::WindowOptions o = testWindow();
        o.presentChangedParts = copy;
        o.softwareStageOnCpuGl = false;
        SDL_RendererInfo info{};
        ok = renderer.open(o) && SDL_GetRendererInfo(renderer.sdl(), &info) == 0 && std::strcmp(info.name, "opengl") == 0;
    }
    static bool required() { return std::getenv("CORVALON3_REQUIRE_GL") != nullptr; }
};

// A GL window as the game opens one where GL draws on the processor (as under the virtual
// display): the stage drawn in software and shown by GL. `ok` only where it is so.
struct GlShownStage {
    Renderer renderer;
    bool ok = false;
    GlShownStage() {
        if (!onXDisplay()) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        ok = renderer.open(testWindow()) && renderer.stageShow() != nullptr && renderer.isSoftware();
    }
};

// A window drawn by SDL's software renderer (on SDL's dummy display in a plain run, on X under a
// virtual display), or none.
struct SoftwareWindow {
    Renderer renderer;
    bool ok = false;
    SoftwareWindow() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Queued drawing, as the game gets by default.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        ok = renderer.open(testWindow()) && renderer.isSoftware() && !renderer.isHeadless();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
    }
    // A window sets filtered sampling for the pictures made after it: the headless stage of the
    // tests that follow samples as it would alone.
    ~SoftwareWindow() {
        renderer.close();
        SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;
};

#define SKIP_WITHOUT_GL(window)                                               \
    do {                                                                      \
        if (!(window).ok) {                                                   \
            if (render_test::GlWindow::required()) FAIL() << "no GL window";  \
            GTEST_SKIP() << "no GL window here (a display and an opengl renderer)"; \
        }                                                                     \
    } while (false)

// Skips a test that needs GL shown by copy (GL on the processor under X11, as under the virtual
// display) where it is not; fails where a GL window is required.
#define SKIP_WITHOUT_COPY_PATH(window)                                                              \
    do {                                                                                            \
        SKIP_WITHOUT_GL(window);                                                                    \
        if (!(window).renderer.copiesChangedParts()) {                                              \
            if (render_test::GlWindow::required()) FAIL() << "GL under the virtual display is shown by copy"; \
            GTEST_SKIP() << "GL here is not shown by copy (a GPU, or no GLX_MESA_copy_sub_buffer)"; \
        }                                                                                           \
    } while (false)

}  // namespace render_test
