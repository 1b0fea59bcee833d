// Small still pictures share GPU pages on GL: the packing of their places, the border that keeps
// filtering at their edges as it was, and the same pixels drawn from a page as from a texture
// of the picture's own.

#include "RenderTestKit.h"

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::AtlasPacker;
using engine::BlendMode;
using engine::Renderer;
using Place = AtlasPacker::Place;

bool overlap(const Place& a, const Place& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(AtlasPacker, PlacesNeverOverlapAndStayInThePage) {
    constexpr int SIZE = 256;
    AtlasPacker packer(SIZE, SIZE);
    std::mt19937 rng(5);
    std::vector<Place> live;
    int refused = 0, reused = 0;
    std::vector<Place> freed;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        if (!live.empty() && rng() % 3 == 0) {
            const std::size_t i = rng() % live.size();
            packer.release(live[i]);
            freed.push_back(live[i]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Mostly small, now and then a tall or wide one.
        const int w = 1 + static_cast<int>(rng() % (rng() % 8 == 0 ? 200 : 40));
        const int h = 1 + static_cast<int>(rng() % (rng() % 8 == 0 ? 150 : 30));
        const std::optional<Place> p = packer.place(w, h);
        if (!p) {
            ++refused;
            continue;
        }
        ASSERT_EQ(p->w, w);
        ASSERT_EQ(p->h, h);
        ASSERT_TRUE(p->x >= 0 && p->y >= 0 && p->x + w <= SIZE && p->y + h <= SIZE) << p->x << "," << p->y;
        for (const Place& q : live) ASSERT_FALSE(overlap(*p, q)) << p->x << "," << p->y << " over " << q.x << "," << q.y;
        for (const Place& f : freed) reused += overlap(*p, f);
        live.push_back(*p);
    }
    EXPECT_GT(refused, 0) << "the page never filled: the sizes do not test its limits";
    EXPECT_GT(reused, 0);
    for (const Place& p : live) packer.release(p);
    EXPECT_TRUE(packer.empty());
}

TEST(AtlasPacker, FreedPlacesAreTakenAgain) {
    struct Case {
        std::vector<std::pair<int, int>> placed;  // sizes placed in order
        std::size_t released;                     // which of them is then released
        std::pair<int, int> next;                 // the size placed after
        bool samePlace;                           // at the released one's corner
        const char* why;
    };
    const std::vector<Case> cases = {
        {{{30, 20}, {30, 20}, {30, 20}}, 1, {30, 20}, true, "the same size in the middle of a row"},
        {{{30, 20}, {30, 20}, {30, 20}}, 1, {25, 18}, true, "a smaller one fits the freed span"},
        {{{64, 32}, {64, 32}}, 1, {64, 32}, true, "a full page: the freed row"},
        {{{64, 32}, {64, 32}}, 1, {64, 30}, true, "a full page: a lower picture in the freed row"},
        {{{64, 16}, {64, 16}, {64, 32}}, 2, {64, 31}, true, "the last row given back takes another height"},
        {{{32, 64}, {32, 64}}, 0, {32, 60}, true, "a full page: a freed column of one tall row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AtlasPacker packer(64, 64);
        std::vector<Place> places;
        for (auto [w, h] : c.placed) {
            const std::optional<Place> p = packer.place(w, h);
            ASSERT_TRUE(p.has_value()) << w << "x" << h;
            places.push_back(*p);
        }
        packer.release(places[c.released]);
        const std::optional<Place> p = packer.place(c.next.first, c.next.second);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x == places[c.released].x && p->y == places[c.released].y, c.samePlace)
            << "at " << p->x << "," << p->y;
    }
}

TEST(AtlasPacker, RefusesWhatCannotFit) {
    struct Case {
        int w, h;
        bool placed;
        const char* why;
    };
    const std::vector<Case> cases = {
        {64, 64, true, "the whole page"},
        {65, 10, false, "wider than the page"},
        {10, 65, false, "taller than the page"},
        {0, 10, false, "no width"},
        {10, -1, false, "no height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AtlasPacker packer(64, 64);
        EXPECT_EQ(packer.place(c.w, c.h).has_value(), c.placed);
    }
    // A full page refuses until a place is freed, and releasing a place twice frees nothing more.
    AtlasPacker packer(64, 64);
    const std::optional<Place> a = packer.place(64, 40);
    const std::optional<Place> b = packer.place(64, 24);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(packer.place(8, 8).has_value());
    packer.release(*b);
    packer.release(*b);
    EXPECT_TRUE(packer.place(64, 24).has_value());
    EXPECT_FALSE(packer.place(1, 1).has_value());
}

TEST(AtlasBorder, CopiesTheEdgeTexelsAllRound) {
    struct Case {
        int w, h;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{{3, 2, "a small picture"}, {1, 1, "a single texel"}, {1, 4, "one column"}}) {
        SCOPED_TRACE(c.why);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        auto texel = [&](int x, int y) { return 0x10203040u + static_cast<std::uint32_t>(x * 0x01000000 + y * 0x00010000); };
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = texel(x, y);
        const std::vector<std::uint32_t> out = engine::withBorder(s);
        ASSERT_EQ(out.size(), static_cast<std::size_t>((c.w + 2) * (c.h + 2)));
        for (int y = 0; y < c.h + 2; ++y)
            for (int x = 0; x < c.w + 2; ++x) {
                const int fx = std::clamp(x - 1, 0, c.w - 1), fy = std::clamp(y - 1, 0, c.h - 1);
                EXPECT_EQ(out[static_cast<std::size_t>(y * (c.w + 2) + x)], texel(fx, fy)) << x << "," << y;
            }
        SDL_FreeSurface(s);
    }
}

// ---- On GL: the same pixels from a page as from a picture's own texture. ----

// Hard edges of opaque and half-clear texels up to the picture's sides, so that filtering that
// reads a neighbour's texels beyond an edge shows.
engine::TexturePtr edged(int w, int h, std::uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = p + y * s->pitch + x * 4;
            q[0] = static_cast<std::uint8_t>(x * 13 + seed), q[1] = static_cast<std::uint8_t>(y * 29 + seed * 3);
            q[2] = static_cast<std::uint8_t>((x ^ y) * 17 + seed * 7);
            q[3] = (x + y + seed) % 4 == 0 ? 128 : 255;
        }
    return std::make_shared<engine::Texture>(s, "edged");
}

engine::TexturePtr copyOf(const engine::Texture& t) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(t.surface(), SDL_PIXELFORMAT_RGBA32, 0);
    return std::make_shared<engine::Texture>(s, t.path());
}

// A picture's index; or plain colour, over src as x, y, w, h: a rectangle (FILL) or triangles
// with a colour of each corner's own (PLAIN).
constexpr int FILL = -1, PLAIN = -2;

struct Draw {
    int picture;
    float src[4];
    float origin[2];
    float xAxis[2];
    float yAxis[2];
    std::uint32_t rgba;
    BlendMode blend;
    bool triangles;  // over the parallelogram, u from `u0` and v from 0.25 to 1 of the picture
    float u0 = 0.25f;
};

// Each way a picture is drawn, several pictures one after the other as a frame draws them, and
// plain colour among them. The first picture is first drawn upright and unscaled on whole
// pixels (to a page sampled at the nearest texel), the others filtered.
const Draw DRAWS[] = {
    {0, {0, 0, 24, 16}, {40, 40}, {1, 0}, {0, 1}, 0xFFFFFFFF, BlendMode::MIX, false},         // upright on whole pixels
    {FILL, {30.5f, 50.25f, 30, 20}, {}, {}, {}, 0x20C0F080, BlendMode::MIX, false},           // plain colour between
    {1, {0, 0, 17, 33}, {80.5f, 40.25f}, {1, 0}, {0, 1}, 0xFFFFFFFF, BlendMode::MIX, false},  // between pixels
    {2, {0, 0, 40, 12}, {120, 40}, {1.7f, 0}, {0, 2.3f}, 0xFFFFFFFF, BlendMode::MIX, false},  // scaled up
    {PLAIN, {110.5f, 35, 30, 25}, {}, {}, {}, 0, BlendMode::MIX, false},
    {PLAIN, {150, 45, 20, 20}, {}, {}, {}, 0, BlendMode::ADD, false},
    {FILL, {0, 300, 400, 200}, {}, {}, {}, 0x60402080, BlendMode::MIX, false},  // larger: plain colour as it was
    {0, {0, 0, 24, 16}, {220, 40}, {0.6f, 0}, {0, 0.45f}, 0xFFFFFFFF, BlendMode::MIX, false}, // scaled down
    {1, {0, 0, 17, 33}, {300, 40}, {0.8f, 0.6f}, {-0.6f, 0.8f}, 0xFFFFFFFF, BlendMode::MIX, false},  // turned
    {2, {0, 0, 40, 12}, {360, 40}, {1.2f, 0.3f}, {0.25f, 1.4f}, 0xFFFFFFFF, BlendMode::MIX, false},  // skewed
    {0, {0, 0, 24, 16}, {460, 40}, {-1.3f, 0}, {0, 1.3f}, 0xFFFFFFFF, BlendMode::MIX, false},        // mirrored
    {1, {0, 0, 17, 33}, {520, 40}, {1.5f, 0.2f}, {-0.3f, 1.1f}, 0xFFFFFFFF, BlendMode::MIX, true},   // triangles
    {0, {0, 0, 24, 16}, {660, 120}, {1.3f, 0.2f}, {-0.2f, 1.2f}, 0xFFFFFFFF, BlendMode::MIX, true},  // of a nearest page's
    // Corners beyond the picture, which SDL refuses to draw: in a page they would be within it.
    {2, {0, 0, 40, 12}, {600, 40}, {2, 0}, {0, 3}, 0xFFFFFFFF, BlendMode::MIX, true, -0.5f},
    {2, {5, 3, 20, 6}, {40, 140}, {2.5f, 0}, {0, 2.5f}, 0xFFFFFFFF, BlendMode::MIX, false},  // a part, scaled
    {2, {5, 3, 20, 6}, {140, 140}, {1, 0}, {0, 1}, 0xFFFFFFFF, BlendMode::MIX, false},      // a part, upright
    {0, {0, 0, 24, 16}, {200, 140}, {1.1f, 0}, {0, 1.1f}, 0xC08040A0, BlendMode::MIX, false},  // tinted
    {1, {0, 0, 17, 33}, {260, 140}, {1.25f, 0}, {0, 1.25f}, 0xFFFFFFFF, BlendMode::ADD, false},
    {0, {0, 0, 24, 16}, {320, 140}, {1.6f, 0}, {0, 1.6f}, 0xFFFFFFFF, BlendMode::NONE, false},
    {3, {0, 0, 20, 300}, {700, 220}, {1.1f, 0}, {0, 1.1f}, 0xFFFFFFFF, BlendMode::MIX, false},  // too large for a page
};

void drawScene(Renderer& r, const std::vector<engine::TexturePtr>& pictures) {
    for (const Draw& d : DRAWS) {
        if (d.picture == FILL) {
            r.fillRect(d.src[0], d.src[1], d.src[2], d.src[3], d.rgba);
            continue;
        }
        if (d.picture == PLAIN) {
            const float x = d.src[0], y = d.src[1], w = d.src[2], h = d.src[3];
            const std::vector<engine::Vertex> v = {{x, y, 250, 10, 10, 200}, {x + w, y + h * 0.2f, 10, 250, 10, 120},
                                                   {x + w * 0.7f, y + h, 10, 10, 250, 255}, {x, y + h * 0.8f, 90, 90, 90, 60}};
            r.drawTriangles(nullptr, v, {0, 1, 2, 0, 2, 3}, d.blend);
            continue;
        }
        engine::Texture& t = *pictures[static_cast<std::size_t>(d.picture)];
        if (!d.triangles) {
            r.drawTextureQuad(t, d.src, d.origin, d.xAxis, d.yAxis, d.rgba, d.blend);
            continue;
        }
        std::vector<engine::Vertex> v(4);
        const float f[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (std::size_t i = 0; i < 4; ++i) {
            v[i].x = d.origin[0] + (d.xAxis[0] * f[i][0] + d.yAxis[0] * f[i][1]) * d.src[2];
            v[i].y = d.origin[1] + (d.xAxis[1] * f[i][0] + d.yAxis[1] * f[i][1]) * d.src[3];
            v[i].u = d.u0 + (1 - d.u0) * f[i][0], v[i].v = 0.25f + 0.75f * f[i][1];
        }
        r.drawTriangles(&t, v, {0, 1, 2, 0, 2, 3}, d.blend);
    }
}

using Stage = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Stage drawn(Renderer& r, const std::vector<engine::TexturePtr>& pictures) {
    r.beginFrame(30, 60, 90);
    drawScene(r, pictures);
    return Stage(r.readStage(), SDL_FreeSurface);
}

// Pixels that differ, by how much at most in any channel, and where the first lies.
struct Difference {
    int pixels = 0, most = 0, x = -1, y = -1;
};

Difference difference(const SDL_Surface* a, const SDL_Surface* b) {
    Difference out;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const auto* q = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            int d = 0;
            for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(p[k] - q[k]));
            if (d > 0 && out.pixels++ == 0) out.x = x, out.y = y;
            out.most = std::max(out.most, d);
        }
    return out;
}

std::vector<engine::TexturePtr> scenePictures(bool inAtlas) {
    std::vector<engine::TexturePtr> p = {edged(24, 16, 1), edged(17, 33, 2), edged(40, 12, 3),
                                         edged(20, 300, 4)};
    if (inAtlas)
        for (auto& t : p) t->allowAtlas();
    return p;
}

TEST(AtlasOnAGpu, ASceneDrawnFromPagesGivesThePixelsOfPicturesOfTheirOwn) {
    render_test::GlWindow window;
    SKIP_WITHOUT_GL(window);
    Renderer& r = window.renderer;
    const std::vector<engine::TexturePtr> own = scenePictures(false), paged = scenePictures(true);

    const Stage expected = drawn(r, own);
    const Stage got = drawn(r, paged);
    ASSERT_TRUE(expected && got);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::optional<engine::AtlasSlot> slot = paged[i]->atlasSlot(r.sdl());
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->nearest, i == 0) << "the kind of page follows the picture's first draw";
        // A page keeps its sampling: changing it would part SDL's runs of its draws.
        SDL_ScaleMode mode = SDL_ScaleModeBest;
        ASSERT_EQ(SDL_GetTextureScaleMode(slot->page, &mode), 0);
        EXPECT_EQ(mode, slot->nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    EXPECT_FALSE(paged[3]->atlasSlot(r.sdl()).has_value()) << "taller than a picture of a page may be";
    EXPECT_FALSE(own[0]->atlasSlot(r.sdl()).has_value()) << "not allowed into the atlas";
    // Texture coordinates given over the picture are rounded once more in page coordinates: the
    // triangles' filtered samples may come out a level apart (one pixel here, at 526,70).
    const Difference d = difference(expected.get(), got.get());
    EXPECT_LE(d.pixels, 4) << "the first at " << d.x << "," << d.y;
    EXPECT_LE(d.most, 1) << "the first at " << d.x << "," << d.y;
}

TEST(AtlasOnAGpu, PicturesThatDieFreeTheirPlaceAndDrawsQueuedBeforeKeepTheirPixels) {
    render_test::GlWindow window;
    SKIP_WITHOUT_GL(window);
    Renderer& r = window.renderer;
    const float whole[4] = {0, 0, 24, 16};
    const float one[2] = {1, 0}, down[2] = {0, 1};
    const float at[3][2] = {{40, 40}, {100, 40}, {160, 40}};

    // The first picture drawn, then dropped while its draw is still queued; the next takes its
    // place in the page and is drawn beside it.
    auto frame = [&](bool inAtlas, std::optional<AtlasPacker::Place>* places) {
        r.beginFrame(30, 60, 90);
        for (int i = 0; i < 3; ++i) {
            engine::TexturePtr t = edged(24, 16, static_cast<std::uint32_t>(i * 40));
            if (inAtlas) t->allowAtlas();
            r.drawTextureQuad(*t, whole, at[i], one, down, 0xFFFFFFFF, BlendMode::MIX);
            if (places != nullptr) {
                const std::optional<engine::AtlasSlot> s = t->atlasSlot(r.sdl());
                places[i] = s ? std::optional<AtlasPacker::Place>(AtlasPacker::Place{s->x, s->y, 24, 16}) : std::nullopt;
            }
        }
        return Stage(r.readStage(), SDL_FreeSurface);
    };
    const Stage expected = frame(false, nullptr);
    std::optional<AtlasPacker::Place> places[3];
    const Stage got = frame(true, places);
    ASSERT_TRUE(expected && got);
    for (const auto& p : places) ASSERT_TRUE(p.has_value());
    EXPECT_EQ(places[1], places[0]) << "a dead picture's place is taken again";
    EXPECT_EQ(places[2], places[0]);
    EXPECT_EQ(engine::atlas::pageCount(), 1) << "the last page, empty, stays for the next picture";
    const Difference d = difference(expected.get(), got.get());
    EXPECT_EQ(d.pixels, 0) << "by up to " << d.most << ", the first at " << d.x << "," << d.y;
}

TEST(AtlasOnAGpu, ARendererChangeDropsThePagesAndAFullPageGetsASuccessor) {
    std::vector<engine::TexturePtr> pictures;
    {
        render_test::GlWindow window;
        SKIP_WITHOUT_GL(window);
        // Pictures of the largest side a page takes, one more than fill a page.
        const int side = engine::atlas::MAX_HEIGHT;
        const int perPage = (engine::atlas::PAGE_SIZE / (side + 2)) * (engine::atlas::PAGE_SIZE / (side + 2));
        for (int i = 0; i <= perPage; ++i) {
            pictures.push_back(edged(side, side, static_cast<std::uint32_t>(i)));
            pictures.back()->allowAtlas();
            ASSERT_TRUE(pictures.back()->atlasSlot(window.renderer.sdl()).has_value()) << i;
        }
        EXPECT_EQ(engine::atlas::pageCount(), 2);
        EXPECT_NE(pictures.front()->atlasSlot(window.renderer.sdl())->page,
                  pictures.back()->atlasSlot(window.renderer.sdl())->page);
        // The last one gone, its page, now empty, goes too.
        pictures.pop_back();
        EXPECT_EQ(engine::atlas::pageCount(), 1);
    }
    EXPECT_EQ(engine::atlas::pageCount(), 0) << "the renderer took its pages with it";
    render_test::GlWindow again;
    ASSERT_TRUE(again.ok);
    const float whole[4] = {0, 0, 24, 16};
    const float at[2] = {40, 40}, one[2] = {1, 0}, down[2] = {0, 1};
    engine::TexturePtr small = edged(24, 16, 9), own = copyOf(*small);
    small->allowAtlas();
    again.renderer.beginFrame(0, 0, 0);
    again.renderer.drawTextureQuad(*own, whole, at, one, down, 0xFFFFFFFF, BlendMode::MIX);
    const Stage expected(again.renderer.readStage(), SDL_FreeSurface);
    again.renderer.beginFrame(0, 0, 0);
    again.renderer.drawTextureQuad(*small, whole, at, one, down, 0xFFFFFFFF, BlendMode::MIX);
    const Stage got(again.renderer.readStage(), SDL_FreeSurface);
    ASSERT_TRUE(expected && got);
    EXPECT_EQ(engine::atlas::pageCount(), 1);
    EXPECT_EQ(difference(expected.get(), got.get()).pixels, 0);
    pictures.clear();  // made for the renderer that is gone: nothing of the new one's is freed
    EXPECT_TRUE(small->atlasSlot(again.renderer.sdl()).has_value());
}

TEST(AtlasOnAGpu, PagesAreBoundedAndARefusedPictureIsPlacedOnceRoomIsFreed) {
    render_test::GlWindow window;
    SKIP_WITHOUT_GL(window);
    SDL_Renderer* r = window.renderer.sdl();
    // The largest pictures a page takes, two a row, until one finds no room.
    const int w = engine::atlas::MAX_WIDTH - 2, h = engine::atlas::MAX_HEIGHT - 2;
    std::vector<engine::TexturePtr> placed;
    for (int i = 0;; ++i) {
        ASSERT_LT(i, 200) << "the pages never filled";
        placed.push_back(edged(w, h, static_cast<std::uint32_t>(i)));
        placed.back()->allowAtlas();
        if (!placed.back()->atlasSlot(r)) break;
    }
    EXPECT_EQ(engine::atlas::pageCount(), engine::atlas::MAX_PAGES);
    const engine::TexturePtr refused = placed.back();
    ASSERT_FALSE(refused->atlasSlot(r).has_value()) << "no fifth page";
    EXPECT_FALSE(refused->atlasSlot(r).has_value()) << "nor on asking again";
    placed.erase(placed.begin() + 3);
    EXPECT_TRUE(refused->atlasSlot(r).has_value()) << "a freed place is taken at the next ask";
}

}  // namespace
