// On GL a picture drawn upright and unscaled on whole stage pixels is sampled at the nearest
// texel and cut to its pixels that are not clear; every other draw of it is filtered whole. Both
// must give the bytes of SDL filtering the whole picture, also when SDL queues the draws.

#include "RenderTestKit.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::BlendMode;
using engine::Renderer;
using render_test::GlWindow;

constexpr int W = 40, H = 30;

// Its pixels only in [7, 30) x [5, 22), varying so that a misplaced texel shows, some half see-
// through; the clear rest is coloured, which a draw that replaces pixels shows.
engine::TexturePtr margined() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint8_t* q = p + y * s->pitch + x * 4;
            const bool inside = x >= 7 && x < 30 && y >= 5 && y < 22;
            q[0] = inside ? static_cast<std::uint8_t>(x * 7) : 200;
            q[1] = inside ? static_cast<std::uint8_t>(y * 11) : 40;
            q[2] = inside ? static_cast<std::uint8_t>((x ^ y) * 9) : 90;
            q[3] = inside ? ((x + y) % 3 != 0 ? 255 : 160) : 0;
        }
    return std::make_shared<engine::Texture>(s, "margined");
}

// One draw of the whole picture: its top-left corner and axes (stage pixels per texel), or as
// two triangles over the parallelogram they span.
struct Draw {
    float origin[2];
    float xAxis[2];
    float yAxis[2];
    BlendMode blend;
    bool triangles;
};

// Filtered draws next to unscaled ones on whole pixels, so that a change of sampling would reach
// draws still queued, and each way of drawing after an unscaled one.
const Draw DRAWS[] = {
    {{100.5f, 60}, {1, 0}, {0, 1}, BlendMode::MIX, false},  // between pixels across
    {{600, 60}, {1, 0}, {0, 1}, BlendMode::MIX, false},
    {{100, 110.25f}, {1, 0}, {0, 1}, BlendMode::MIX, false},  // between pixels down
    {{200, 60}, {1, 0}, {0, 1}, BlendMode::MIX, false},
    {{300, 60}, {1, 0.3f}, {0.2f, 1}, BlendMode::MIX, false},  // skewed
    {{400, 60}, {1, 0}, {0, 1}, BlendMode::MIX, false},
    {{500, 60}, {1.5f, 0}, {0, 1.5f}, BlendMode::MIX, true},
    {{200, 160}, {1, 0}, {0, 1}, BlendMode::MIX, false},
    {{300, 160}, {1.5f, 0}, {0, 1.25f}, BlendMode::MIX, false},  // scaled
    {{400, 160}, {1, 0}, {0, 1}, BlendMode::NONE, false},          // replaces what is beneath
    {{500, 160}, {1, 0}, {0, 1}, BlendMode::ADD, false},
};

std::vector<engine::Vertex> corners(const Draw& d) {
    std::vector<engine::Vertex> v(4);
    const float f[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[static_cast<std::size_t>(i)].x = d.origin[0] + d.xAxis[0] * W * f[i][0] + d.yAxis[0] * H * f[i][1];
        v[static_cast<std::size_t>(i)].y = d.origin[1] + d.xAxis[1] * W * f[i][0] + d.yAxis[1] * H * f[i][1];
        v[static_cast<std::size_t>(i)].u = f[i][0];
        v[static_cast<std::size_t>(i)].v = f[i][1];
    }
    return v;
}

SDL_BlendMode sdlBlend(BlendMode b) {
    return b == BlendMode::NONE ? SDL_BLENDMODE_NONE : b == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The same draws as SDL makes them of the whole picture, filtered.
void drawBySdl(SDL_Renderer* r, SDL_Texture* t, const Draw& d) {
    SDL_SetTextureBlendMode(t, sdlBlend(d.blend));
    const std::vector<engine::Vertex> v = corners(d);
    const bool upright = d.xAxis[1] == 0 && d.yAxis[0] == 0;
    if (upright && !d.triangles) {
        const SDL_FRect to{d.origin[0], d.origin[1], W * d.xAxis[0], H * d.yAxis[1]};
        SDL_RenderCopyExF(r, t, nullptr, &to, 0.0, nullptr, SDL_FLIP_NONE);
        return;
    }
    SDL_Vertex s[4];
    for (int i = 0; i < 4; ++i) {
        const engine::Vertex& c = v[static_cast<std::size_t>(i)];
        s[i] = {{c.x, c.y}, {255, 255, 255, 255}, {c.u, c.v}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, s, 4, idx, 6);
}

TEST(PictureSamplingOnAGpu, UnscaledPicturesOnWholePixelsAndFilteredOnesGiveTheBytesOfFilteringThemWhole) {
    GlWindow window;
    SKIP_WITHOUT_GL(window);
    Renderer& r = window.renderer;
    engine::TexturePtr picture = margined();
    const float whole[4] = {0, 0, W, H};

    r.beginFrame(30, 60, 90);
    for (int pass = 0; pass < 2; ++pass)  // the second time the picture starts out nearest
        for (const Draw& d : DRAWS) {
            if (d.triangles) r.drawTriangles(picture.get(), corners(d), {0, 1, 2, 0, 2, 3}, d.blend);
            else r.drawTextureQuad(*picture, whole, d.origin, d.xAxis, d.yAxis, 0xFFFFFFFF, d.blend);
        }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> ours(r.readStage(), SDL_FreeSurface);
    ASSERT_NE(ours, nullptr);

    r.beginFrame(30, 60, 90);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r.sdl(), picture->surface());
    ASSERT_NE(t, nullptr);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    for (int pass = 0; pass < 2; ++pass)
        for (const Draw& d : DRAWS) drawBySdl(r.sdl(), t, d);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> sdl(r.readStage(), SDL_FreeSurface);
    SDL_DestroyTexture(t);
    ASSERT_NE(sdl, nullptr);

    int differ = 0, first = -1;
    for (int y = 0; y < Renderer::STAGE_HEIGHT; ++y) {
        const auto* a = static_cast<const std::uint32_t*>(ours->pixels) + y * (ours->pitch / 4);
        const auto* b = static_cast<const std::uint32_t*>(sdl->pixels) + y * (sdl->pitch / 4);
        for (int x = 0; x < Renderer::STAGE_WIDTH; ++x)
            if (a[x] != b[x] && differ++ == 0) first = y * Renderer::STAGE_WIDTH + x;
    }
    EXPECT_EQ(differ, 0) << "first at " << first % Renderer::STAGE_WIDTH << "," << first / Renderer::STAGE_WIDTH;
}

}  // namespace
