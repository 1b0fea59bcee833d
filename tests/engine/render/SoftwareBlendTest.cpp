/*
 * Holds the engine's own blending to SDL's software renderer, byte for byte. Some tests call the
 * blend functions on a bare surface while a reference SDL renderer draws the same onto a second
 * surface that began with the same bytes. Others drive two Renderers through the same calls, one
 * with software blending on and one with it off, and compare the stages read back. Fixed tables
 * hold the edge cases and seeded generators add bulk, replayed alike on the next run. The width of
 * the rows blended is a global setting, so the surface tests run once for each width under a guard
 * object.
 */
#include "engine/render/SoftwareBlend.h"

#include "RenderTestKit.h"

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Renderer;

// Every byte value in every byte of a pixel (so in every channel of any channel order), the
// fourth byte - an alpha where there is one - crossed with the others.
void fillPattern(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            // Bytes wrap at 256, so a 256 by 256 surface holds each pair of first and second byte
            // once, and a larger one repeats the pattern. The fourth byte, x ^ y, takes all 256
            // values along such a row: at x 5, y 3 it is 6.
            p[x * 4 + 0] = static_cast<std::uint8_t>(x);
            p[x * 4 + 1] = static_cast<std::uint8_t>(y);
            p[x * 4 + 2] = static_cast<std::uint8_t>(x * 7 + y * 3);
            p[x * 4 + 3] = static_cast<std::uint8_t>(x ^ y);
        }
    }
}

// Lets unique_ptr release a surface through SDL, which allocated it; a plain delete would not
// match that allocation.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Goes row by row because the two pitches may differ and padding must not count: w * 4 bytes of a
// row are compared. All four bytes of a pixel matter, so in a format without alpha the spare byte
// has to match SDL's as well. A null on either side, or a different size, gives false.
bool sameBytes(const SDL_Surface* a, const SDL_Surface* b) {
    if (a == nullptr || b == nullptr || a->h != b->h || a->w != b->w) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// The first differing pixel, to say where.
std::string firstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    // Walks both surfaces by the first one's size, so they must be non-null and equally large.
    // Pixels are read as whole 32-bit values, so the hex follows the machine's byte order: the
    // bytes 11 22 33 44 print as 44332211 on a little-endian one.
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            std::uint32_t p = 0, q = 0;
            std::memcpy(&p, static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch + x * 4, 4);
            std::memcpy(&q, static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch + x * 4, 4);
            if (p != q) {
                char text[96];
                std::snprintf(text, sizeof text, "at %d,%d: %08x against SDL's %08x", x, y, p, q);
                return text;
            }
        }
    return "none";
}

// Rows eight pixels at a time where the processor can, or four, while it lives; the widest after.
struct WidestRows {
    // A member and not a local, so that the trace lasts as long as the object and names the row
    // width in any failure reported meanwhile.
    testing::ScopedTrace trace;
    // The comma expression sets the width first and then asks which is in effect. The label
    // therefore comes from widestRows and not from `on`, so where the wide rows are not available
    // it reads four even for true.
    explicit WidestRows(bool on)
        : trace(__FILE__, __LINE__, (engine::setWidestRows(on), engine::widestRows()) ? "eight pixels at a time" : "four pixels at a time") {}
    // Goes back to the wide setting and not to whatever held before, so of two nested guards the
    // inner one would end the outer one's choice.
    ~WidestRows() { engine::setWidestRows(true); }
    // A copy's destructor would switch the width back while the first guard still lives.
    WidestRows(const WidestRows&) = delete;
    WidestRows& operator=(const WidestRows&) = delete;
};

// The blend itself against SDL's software renderer filling the same surface, over every
// destination value of every channel and alpha, in each pixel format it takes.
void blendsEveryValueAsSdlsBlendedFill();

TEST(SoftwareBlend, BlendsEveryValueAsSdlsBlendedFill) {
    // The guard is made and destroyed within each pass. The checks sit in a void function of their
    // own because a failed ASSERT returns from the function it stands in: a mismatch at one width
    // ends that call, and the other width is still tried.
    for (const bool widest : {true, false}) {
        const WidestRows rows(widest);
        blendsEveryValueAsSdlsBlendedFill();
    }
}

void blendsEveryValueAsSdlsBlendedFill() {
    // Both ends of the range, where a blend may take a shortcut, their neighbours 1 and 254, and
    // 127 to 129 around the middle. With six colours and three formats this makes 180 fills for
    // each row width.
    const std::uint8_t alphas[] = {0, 1, 2, 64, 127, 128, 129, 200, 254, 255};
    const std::uint32_t colours[] = {0x00000000, 0xFFFFFFFF, 0x017F80FF, 0xFE4D0300, 0xC80D6381, 0x808080FF};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Surface ours(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
        Surface sdls(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
        ASSERT_TRUE(ours && sdls);
        ASSERT_TRUE(engine::blendsInto(ours.get()));
        // The reference draws straight into the pixels of `sdls`, so that surface has to outlive
        // it; the renderer is destroyed at the end of the pass, before the Surface lets go.
        SDL_Renderer* reference = SDL_CreateSoftwareRenderer(sdls.get());
        ASSERT_NE(reference, nullptr);
        SDL_SetRenderDrawBlendMode(reference, SDL_BLENDMODE_BLEND);
        for (const std::uint32_t colour : colours)
            for (const std::uint8_t alpha : alphas) {
                // The low byte of the listed colour gives way to the alpha under test: 0x017F80FF
                // with alpha 64 becomes 0x017F8040.
                const std::uint32_t rgba = (colour & 0xFFFFFF00u) | alpha;
                SCOPED_TRACE(testing::Message() << "colour " << std::hex << rgba);
                // Both surfaces start again from the pattern before each fill. Blending fill upon
                // fill would draw the pixels towards a few colours, and the destination would no
                // longer cover its range of values.
                fillPattern(ours.get());
                fillPattern(sdls.get());
                ASSERT_TRUE(engine::blendFill(ours.get(), {0, 0, 256, 256}, rgba));
                SDL_SetRenderDrawColor(reference, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, alpha);
                SDL_RenderFillRect(reference, nullptr);
                // SDL may hold drawing commands in a queue; the flush makes them land in the
                // pixels before these are compared.
                SDL_RenderFlush(reference);
                ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
            }
        SDL_DestroyRenderer(reference);
    }
}

void blendsEveryPictureValueAsSdl(Uint32 format);

// A picture blended unscaled against SDL's software renderer copying the same picture onto the
// same surface: every picture value crossed with every alpha and every destination value, for
// the plain picture and tints of colour and of strength, onto the stage's and a window's format.
TEST(SoftwareBlend, BlendsEveryPictureValueAsSdlsBlit) {
    for (const bool widest : {true, false}) {
        const WidestRows rows(widest);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            blendsEveryPictureValueAsSdl(format);
        }
    }
}

void blendsEveryPictureValueAsSdl(Uint32 format) {
    // The picture's rows carry its alpha and its columns its colours, while the destination is
    // rebuilt with another value on each pass. Together they cross picture, alpha and destination
    // without a surface larger than 256 by 256.
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32));
    Surface ours(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
    Surface sdls(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
    ASSERT_TRUE(picture && ours && sdls);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
            // Red climbs with x while green falls, blue jumps by 13 a pixel, and alpha is the row:
            // at x 10, y 200 the pixel is 10, 245, 130, 200.
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x * 13), p[3] = static_cast<std::uint8_t>(y);
        }
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(sdls.get());
    ASSERT_NE(reference, nullptr);
    // The texture takes a copy of the picture's pixels, so one serves all the passes; between
    // tints only its colour and alpha modulation change.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(reference, picture.get());
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Destination byte values crossed with the picture's: one pass per value of the first byte.
    auto destination = [](SDL_Surface* s, int d) {
        // Rows are alike here, because the picture's rows already vary the alpha. With d 10 the
        // pixel at x 3 is 10, 9, 245, 13, and along a row the second byte takes all 256 values.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = static_cast<std::uint8_t>(d), p[1] = static_cast<std::uint8_t>(d ^ x);
                p[2] = static_cast<std::uint8_t>(255 - d), p[3] = static_cast<std::uint8_t>(x + d);
            }
    };
    // Red, green, blue and alpha from the top byte down: plain, white at three lower strengths, a
    // colour at full strength, a colour at about half, and white less one step in each colour,
    // which must not be taken for plain.
    const std::uint32_t tints[] = {0xFFFFFFFF, 0xFFFFFF80, 0xFFFFFF01, 0xFFFFFFFE, 0xC86403FF, 0x4DFFFE7F, 0xFEFEFEFF};
    for (const std::uint32_t tint : tints) {
        SCOPED_TRACE(testing::Message() << "tint " << std::hex << tint);
        SDL_SetTextureColorMod(texture, tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF);
        SDL_SetTextureAlphaMod(texture, tint & 0xFF);
        // The plain picture is tried on all 256 destination values. A tint steps by five, from 0
        // to 255, which is 52 passes and still meets both ends.
        for (int d = 0; d < 256; d += tint == 0xFFFFFFFF ? 1 : 5) {
            destination(ours.get(), d);
            destination(sdls.get(), d);
            ASSERT_TRUE(engine::blendPicture(ours.get(), 0, 0, picture.get(), {0, 0, 256, 256}, {0, 0, 256, 256}, tint));
            // Null for both rectangles means the whole picture onto the whole target. Both are 256
            // by 256, so SDL copies without scaling, as blendPicture does.
            SDL_RenderCopy(reference, texture, nullptr, nullptr);
            SDL_RenderFlush(reference);
            ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << "destination " << d << " " << firstDifference(ours.get(), sdls.get());
        }
    }
    // A texture belongs to its renderer, and destroying the renderer frees it too, so the texture
    // has to go first.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(reference);
}

// Seeded pictures of every width up to 300 blended against SDL's blit of the same picture: runs
// of clear, opaque and translucent pixels of any length, tinted or plain, anywhere on the
// surface and clipped, onto the stage's and a window's format.
void blendsSeededPicturesAsSdl(Uint32 format) {
    constexpr int W = 320, H = 120;
    Surface ours(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format));
    Surface sdls(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format));
    ASSERT_TRUE(ours && sdls);
    // Filled once, not once a round: the 300 pictures pile up on the same pixels, so later rounds
    // blend onto results of earlier ones. A mismatch would stay visible from then on, which is why
    // the check stands inside the loop and stops at the first round that differs.
    fillPattern(ours.get());
    fillPattern(sdls.get());
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(sdls.get());
    ASSERT_NE(reference, nullptr);
    std::uint32_t seed = 2027;
    // A linear congruential step. The low eight bits are dropped because they repeat after short
    // periods in such a generator. The result lies in 0 to below - 1, so `below` must not be 0.
    // Adding or moving a call changes all the pictures after it.
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int w = 1 + static_cast<int>(next(300)), h = 1 + static_cast<int>(next(12));
        Surface picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(picture);
        for (int y = 0; y < h; ++y) {
            auto* p = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
            // `run` counts down what is left of the current stretch and `kind` says what it holds:
            // 0 clear, 1 opaque, 2 an alpha drawn anew for each pixel. Stretches of 1 to 70 pixels
            // can span several groups of eight or end in the middle of one.
            for (int x = 0, run = 0, kind = 0; x < w; ++x, --run) {
                if (run <= 0) run = 1 + static_cast<int>(next(70)), kind = static_cast<int>(next(3));
                // Clear pixels get random colours too, so one that was copied instead of left out
                // would show.
                for (int c = 0; c < 3; ++c) p[x * 4 + c] = static_cast<std::uint8_t>(next(256));
                p[x * 4 + 3] = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : next(256));
            }
        }
        // One round in three is plain. Otherwise 24 random bits make the colour, moved up a byte,
        // and the alpha is full half the time and random the other half.
        const std::uint32_t tint = next(3) == 0 ? 0xFFFFFFFFu : (next(1u << 24) << 8) | (next(2) ? 0xFF : next(256));
        // x runs from -w to W - 1: at -w the picture lies just off the left side, and at W - 1 a
        // single column is left. y does the same with the height.
        const int x = static_cast<int>(next(W + w)) - w, y = static_cast<int>(next(H + h)) - h;
        const bool clipped = next(3) == 0;
        // The clip starts on the surface but may reach past it, and its width may come out as 0,
        // so an empty clip is among the cases. The height is at least 1.
        const engine::PixelRect clip = clipped ? engine::PixelRect{static_cast<int>(next(W)), static_cast<int>(next(H)),
                                                                  static_cast<int>(next(W)), 1 + static_cast<int>(next(H))}
                                               : engine::PixelRect{0, 0, W, H};
        // The blend has to accept the picture even when clip or position leaves nothing of it to
        // draw; true means handled, not that pixels changed.
        ASSERT_TRUE(engine::blendPicture(ours.get(), x, y, picture.get(), {0, 0, w, h}, clip, tint));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(reference, picture.get());
        ASSERT_NE(texture, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF);
        SDL_SetTextureAlphaMod(texture, tint & 0xFF);
        const SDL_Rect to{x, y, w, h}, cut{clip[0], clip[1], clip[2], clip[3]};
        // The reference keeps its clip from round to round, so a round without one has to pass
        // null to lift the last.
        SDL_RenderSetClipRect(reference, clipped ? &cut : nullptr);
        SDL_RenderCopy(reference, texture, nullptr, &to);
        SDL_RenderFlush(reference);
        SDL_DestroyTexture(texture);
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get()))
            << w << "x" << h << " at " << x << "," << y << " tint " << std::hex << tint << " "
            << firstDifference(ours.get(), sdls.get());
    }
    SDL_DestroyRenderer(reference);
}

TEST(SoftwareBlend, BlendsSeededPicturesAsSdlsBlit) {
    for (const bool widest : {true, false}) {
        const WidestRows rows(widest);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            blendsSeededPicturesAsSdl(format);
        }
    }
}

TEST(SoftwareBlend, LeavesOtherFormatsToSdl) {
    // Two bytes a pixel, four bytes with the alpha in the lowest bits, and three bytes. blendsInto
    // and blendFill must agree in refusing them, since a caller may ask the first and then rely on
    // the second.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB24}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, SDL_BITSPERPIXEL(format), format));
        ASSERT_TRUE(s);
        EXPECT_FALSE(engine::blendsInto(s.get()));
        EXPECT_FALSE(engine::blendFill(s.get(), {0, 0, 8, 8}, 0x80808080));
    }
    EXPECT_FALSE(engine::blendsInto(nullptr));
    // Pictures only between RGBA32 surfaces.
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    // An RGB888 surface will do as the target but not as the source. ARGB8888 is refused as a
    // target for pictures, although blendFill takes that format.
    Surface xrgb(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
    Surface argb(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_TRUE(engine::blendsPicture(rgba.get(), rgba.get()));
    EXPECT_TRUE(engine::blendsPicture(xrgb.get(), rgba.get()));
    EXPECT_FALSE(engine::blendsPicture(argb.get(), rgba.get()));
    EXPECT_FALSE(engine::blendsPicture(rgba.get(), xrgb.get()));
    EXPECT_FALSE(engine::blendPicture(argb.get(), 0, 0, rgba.get(), {0, 0, 8, 8}, {0, 0, 8, 8}, 0xFFFFFFFF));
}

// The area cut to the surface: nothing is written outside it, whatever the rectangle.
TEST(SoftwareBlend, WritesOnlyWithinTheSurface) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(s);
    // One rectangle and the number of the surface's 16 by 8 pixels it should reach.
    struct Row {
        engine::PixelRect area;
        int painted;
        const char* why;
    };
    // The counts are the overlap with the surface. {12, 6, 100, 100} keeps columns 12 to 15 and
    // rows 6 and 7, hence 4 * 2. The far-off row ends at -2000000000 + 2000000005 = 5, hence five
    // pixels of the top row; its numbers are close to the limit of an int, so careless sums in the
    // cutting would overflow.
    const Row rows[] = {
        {{-5, -5, 10, 10}, 5 * 5, "over the top-left corner"},
        {{12, 6, 100, 100}, 4 * 2, "over the bottom-right corner"},
        {{-2000000000, 0, 2000000005, 1}, 5, "far off to the left, its end on the surface"},
        {{16, 0, 4, 4}, 0, "just beside it"},
        {{0, 8, 4, 4}, 0, "just below it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Cleared to zero bytes and then painted opaque white, so a pixel whose first byte is not
        // 0 is one that was written.
        SDL_FillRect(s.get(), nullptr, 0);
        ASSERT_TRUE(engine::blendFill(s.get(), row.area, 0xFFFFFFFF));
        int painted = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                painted += static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4] != 0;
        EXPECT_EQ(painted, row.painted);
    }
    // A picture: cut to the clip, the target and its own part.
    Surface white(SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(white);
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
    struct PictureRow {
        int x, y;
        // `from` is the part of the picture, in its own pixels, and `clip` an area of the target,
        // both as x, y, width and height.
        engine::PixelRect from, clip;
        int painted;
        const char* why;
    };
    // At (2, 1) the picture covers columns 2 to 7 and rows 1 to 6; the clip {3, 2, 2, 100} leaves
    // columns 3 and 4 and rows 2 to 6, hence 2 * 5. The part {4, 4, 6, 6} of a 6 by 6 picture
    // holds just columns and rows 4 and 5, hence 2 * 2.
    const PictureRow pictures[] = {
        {-2, -3, {0, 0, 6, 6}, {0, 0, 16, 8}, 4 * 3, "over the top-left corner"},
        {13, 5, {0, 0, 6, 6}, {0, 0, 16, 8}, 3 * 3, "over the bottom-right corner"},
        {2, 1, {0, 0, 6, 6}, {3, 2, 2, 100}, 2 * 5, "clipped"},
        {2, 1, {4, 4, 6, 6}, {0, 0, 16, 8}, 2 * 2, "a part reaching beyond the picture"},
        {-2000000000, 0, {0, 0, 6, 6}, {0, 0, 16, 8}, 0, "far off"},
        {4, 2, {0, 0, 6, 6}, {0, 0, 0, 0}, 0, "clipped away"},
    };
    for (const PictureRow& row : pictures) {
        SCOPED_TRACE(row.why);
        SDL_FillRect(s.get(), nullptr, 0);
        ASSERT_TRUE(engine::blendPicture(s.get(), row.x, row.y, white.get(), row.from, row.clip, 0xFFFFFFFF));
        int painted = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                painted += static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4] != 0;
        EXPECT_EQ(painted, row.painted);
    }
}

// The stage's picture: every value in every channel and alpha, copied in unblended.
engine::TexturePtr stagePattern() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Renderer::STAGE_WIDTH, Renderer::STAGE_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    fillPattern(s);
    return std::make_shared<engine::Texture>(s, "pattern");
}

// A picture whose colours and alphas (0 and 255 among them) vary from pixel to pixel.
engine::TexturePtr glassPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The alpha x * 3 + y * 11 wraps at 256, so it sweeps the range again and again along
            // a row: pixel (0, 0) is clear, (85, 0) is opaque, and (86, 0) has alpha 2.
            std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>(x ^ y), p[3] = static_cast<std::uint8_t>(x * 3 + y * 11);
        }
    return std::make_shared<engine::Texture>(s, "glass");
}

// A picture is uploaded for one renderer: each has its own.
struct Headless {
    engine::TexturePtr pattern = stagePattern();
    engine::TexturePtr glass = glassPicture();
    Renderer renderer;
    // `fast` chooses between the engine's blending and SDL's. The stage tests make one of each,
    // feed both the same calls, and check `ok` on both before drawing.
    explicit Headless(bool fast) {
        // SDL picks its video driver when video starts, so this has to come before open. The dummy
        // driver needs no display, and the last argument replaces a value already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::WindowOptions o;
        o.headless = true;
        ok = renderer.open(o);
        renderer.setSoftwareBlend(fast);
    }
    bool ok = false;
};

void drawPattern(Renderer& r, engine::Texture& pattern) {
    // Unit axes lay the picture on the stage at its own size, and the mode NONE overwrites instead
    // of blending. A case that begins with this starts from known pixels, whatever the one before
    // left.
    const float src[4] = {0, 0, Renderer::STAGE_WIDTH, Renderer::STAGE_HEIGHT}, origin[2] = {0, 0}, xAxis[2] = {1, 0},
                yAxis[2] = {0, 1};
    r.drawTextureQuad(pattern, src, origin, xAxis, yAxis, 0xFFFFFFFF, engine::BlendMode::NONE);
}

// A ColorRect's two triangles from (x0, y0) to (x1, y1).
void drawRectangle(Renderer& r, float x0, float y0, float x1, float y1, std::uint32_t rgba,
                   engine::BlendMode blend = engine::BlendMode::MIX) {
    // The four corners share one colour, and the indices 0, 1, 2, 0, 2, 3 make two triangles along
    // the diagonal from the first corner to the third. That is the arrangement fillOfTriangles
    // recognises as a rectangle.
    auto corner = [rgba](float x, float y) {
        return engine::Vertex{x, y, static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                              static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba), 0, 0};
    };
    r.drawTriangles(nullptr, {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)}, {0, 1, 2, 0, 2, 3}, blend);
}

// One case for draw, given by two corners whichever way it is drawn. A FILL goes through fillRect
// and a RECTANGLE through drawTriangles, two entries to the renderer that must both match SDL.
struct Shape {
    enum class Kind { FILL, RECTANGLE } kind;
    float x0, y0, x1, y1;  // a fill's x, y, w, h are x0, y0, x1 - x0, y1 - y0
    std::uint32_t rgba;
    bool clipped;
    // x, y, width and height in stage units, read just when `clipped` is set; the other rows leave
    // it empty.
    float clip[4];
    const char* why;
};

void draw(Renderer& r, const Shape& s) {
    if (s.clipped) r.setClip(true, s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
    if (s.kind == Shape::Kind::FILL) r.fillRect(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0, s.rgba);
    else drawRectangle(r, s.x0, s.y0, s.x1, s.y1, s.rgba);
    // Lifted straight after the drawing, so the clip cannot cut the next shape or the pattern laid
    // down for the next case.
    if (s.clipped) r.setClip(false);
}

using Kind = Shape::Kind;
// Colours are red, green, blue and alpha from the top byte down. The stage test draws these rows
// one to a frame and the window test draws them all in one frame, so a row added here runs in
// both.
const Shape SHAPES[] = {
    {Kind::RECTANGLE, 0, 0, 1280, 720, 0x0A0C12B8, false, {}, "the shop's dark backdrop over the whole stage"},
    {Kind::RECTANGLE, 300.25f, 50.5f, 980.75f, 660.5f, 0x1B2233D9, false, {}, "a panel at fractional edges"},
    {Kind::RECTANGLE, 10.999f, 20.001f, 11.5f, 20.75f, 0xFFFFFF80, false, {}, "less than a pixel: one pixel"},
    {Kind::RECTANGLE, 900.5f, 700.5f, 100.25f, 400.75f, 0xFE017F01, false, {}, "corners the other way round"},
    {Kind::RECTANGLE, -30.5f, -10.75f, 40.5f, 30.25f, 0x7F7F7F7F, false, {}, "beyond the top-left corner"},
    {Kind::RECTANGLE, 1270.5f, 710.5f, 1400, 900, 0x01020304, false, {}, "beyond the bottom-right corner"},
    {Kind::RECTANGLE, 0, 0, 1280, 720, 0xFF0000FF, false, {}, "opaque"},
    {Kind::RECTANGLE, 0, 0, 1280, 720, 0x00FF0000, false, {}, "wholly transparent"},
    {Kind::RECTANGLE, 0, 0, 1280, 720, 0xFFFFFFFE, false, {}, "nearly opaque white"},
    {Kind::RECTANGLE, 100, 100, 700, 200, 0x336699C0, true, {150.5f, 90, 400.25f, 60.5f}, "a panel clipped"},
    {Kind::RECTANGLE, 100, 100, 700, 200, 0x336699C0, true, {800, 100, 50, 50}, "clipped away"},
    {Kind::FILL, 64.5f, 32.25f, 596.75f, 132.25f, 0x20406080, false, {}, "a fill at fractional edges"},
    {Kind::FILL, 5.25f, 5.75f, 5.5f, 6.0f, 0xC0FFEE7F, false, {}, "a fill less than a pixel"},
    {Kind::FILL, -100, -100, 2000, 2000, 0x11223344, true, {20, 30, 1000, 600}, "a fill over all, clipped"},
    {Kind::FILL, 0, 0, 1280, 720, 0x000000FF, false, {}, "an opaque fill"},
};

// Drawn straight, the stage's pixels are SDL's to the byte: edges, clips, colours and alphas.
TEST(SoftwareBlend, DrawsTheSameStageAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (const Shape& s : SHAPES) {
        SCOPED_TRACE(s.why);
        for (Headless* h : {&fast, &sdl}) {
            // Each shape gets a fresh frame and pattern on both sides, so a failure belongs to the
            // shape named in the trace and not to an earlier one.
            h->renderer.beginFrame();
            drawPattern(h->renderer, *h->pattern);
            draw(h->renderer, s);
            // Drawn twice over: the blend of a blend.
            draw(h->renderer, s);
        }
        // readStage hands over a new surface each time, and the Surface wrapper frees it at the
        // end of the pass.
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
}

// What is not a translucent rectangle SDL fills is left to SDL, and looks the same.
TEST(SoftwareBlend, LeavesOtherTrianglesToSdl) {
    // The one accepted layout comes first. Most rows below differ from it in a single respect, so
    // a refusal can be put down to that respect.
    EXPECT_TRUE(engine::fillOfTriangles({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {0, 1, 2, 0, 2, 3}));
    struct Row {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        const char* why;
    };
    const std::uint8_t w = 255;
    // Corners given by position alone take the Vertex defaults for the rest. The fifth row differs
    // in one alpha, 127 against 128, and is drawn further down as rows[4], so its place in the
    // table matters.
    const Row rows[] = {
        {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {0, 1, 3, 1, 2, 3}, "the other diagonal"},
        {{{4, 0}, {0, 0}, {0, 3}, {4, 3}}, {0, 1, 2, 0, 2, 3}, "mirrored"},
        {{{0, 0}, {4, 0.5f}, {4, 3}, {0, 3}}, {0, 1, 2, 0, 2, 3}, "a corner off"},
        {{{0, 0}, {4, 0}, {4, 0}, {0, 0}}, {0, 1, 2, 0, 2, 3}, "no height"},
        {{{0, 0, w, w, w, 128}, {4, 0, w, w, w, 128}, {4, 3, w, w, w, 128}, {0, 3, w, w, w, 127}}, {0, 1, 2, 0, 2, 3},
         "colours differing"},
        {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {}, "no indices"},
        {{{0, 0}, {4, 0}, {4, 3}}, {0, 1, 2}, "a triangle"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_FALSE(engine::fillOfTriangles(row.vertices, row.indices));
    }
    // Drawn, on the stage: added, mirrored and many-coloured rectangles.
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (Headless* h : {&fast, &sdl}) {
        // The added rectangle must not be blended as a mix, the second runs from right to left,
        // and the third has one corner of another alpha. The comparison sees only the pixels and
        // not which side drew them, so the refusals are checked separately above.
        Renderer& r = h->renderer;
        r.beginFrame();
        drawPattern(r, *h->pattern);
        drawRectangle(r, 10, 10, 300, 200, 0x40608080, engine::BlendMode::ADD);
        drawRectangle(r, 700.5f, 10, 400.25f, 300.5f, 0x80604080);
        r.drawTriangles(nullptr, rows[4].vertices, rows[4].indices);
    }
    Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
    ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
}

// Recorded and drawn again only where it changed (every clip within the part drawn again): the
// same stage as SDL's, frame after frame.
TEST(SoftwareBlend, DrawsTheSamePartsAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // The quarter in the step moves the edges to another fraction of a pixel each time: the
        // shifts are 0, 37.25, 74.5 and 111.75.
        const float shift = 37.25f * static_cast<float>(frame);
        for (Headless* h : {&fast, &sdl}) {
            Renderer& r = h->renderer;
            r.beginRecording();
            r.beginFrame();
            drawPattern(r, *h->pattern);
            drawRectangle(r, 0, 0, 1280, 720, 0x0A0C12B8);
            // The backdrop stays put while this panel and the fill move right and the picture
            // moves left, so the changed parts lie elsewhere from frame to frame. The frames are
            // not independent: what an earlier one left on the stage shows wherever a later one
            // fails to draw again.
            drawRectangle(r, 200.5f + shift, 100.25f, 500.75f + shift, 300.5f, 0xFFEEDD81);
            r.setClip(true, 600.5f, 400.5f, 300, 200.25f);
            // The fill starts left of the clip at 600.5 and above its top at 400.5, so its cut
            // edges come from the clip while its own right edge moves with the frame.
            r.fillRect(500 + shift, 350.75f, 250.5f, 150, 0x44332211);
            r.setClip(false);
            const float src[4] = {0, 0, 300, 200}, origin[2] = {700.5f - shift, 200.25f}, xAxis[2] = {1, 0}, yAxis[2] = {0, 1};
            // Odd frames draw the picture plain and even ones tinted, so it changes in colour as
            // well as in place.
            r.drawTextureQuad(*h->glass, src, origin, xAxis, yAxis, frame % 2 ? 0xFFFFFFFF : 0xA0B0C0D0);
            (void)r.endRecording();
            r.drawRecorded(true);
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
}

// A picture as drawTextureQuad takes it: the part `src` in picture pixels, the stage point where
// that part's first corner lands, and the stage step for one picture pixel along each axis. Axes
// of (1, 0) and (0, 1) keep its size, and (-1, 0) runs it leftwards from the origin.
struct Placed {
    float src[4], origin[2], xAxis[2], yAxis[2];
    std::uint32_t rgba;
    bool clipped;
    float clip[4];
    const char* why;
};

// The scales close to 1 test where "unscaled" ends: 300 pixels at 0.999 are 299.7 wide and at
// 1.002 are 300.6, and 200 at 0.999 are 199.8 high. Depending on the rounding, such a picture may
// or may not cover as many whole pixels as it has, and the choice has to come out as SDL's.
const Placed PLACED[] = {
    {{0, 0, 300, 200}, {100, 50}, {1, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "at whole pixels"},
    {{0, 0, 300, 200}, {100.75f, 50.5f}, {1, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "at fractional pixels"},
    {{0, 0, 300, 200}, {-120.25f, -30.999f}, {1, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "over the top-left corner"},
    {{0, 0, 300, 200}, {1100.5f, 600.25f}, {1, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "over the bottom-right corner"},
    {{40, 30, 120, 90}, {500.5f, 300}, {1, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "a part of it"},
    {{0, 0, 300, 200}, {200, 100}, {1, 0}, {0, 1}, 0xD9D9CCFF, false, {}, "tinted"},
    {{0, 0, 300, 200}, {200.5f, 100.5f}, {1, 0}, {0, 1}, 0xFFFFFF11, false, {}, "faint"},
    {{0, 0, 300, 200}, {200, 100}, {1, 0}, {0, 1}, 0x4E674C80, false, {}, "tinted and faint"},
    {{0, 0, 300, 200}, {100, 50}, {1, 0}, {0, 1}, 0xFFFFFFFF, true, {150.5f, 80, 100.25f, 60.5f}, "clipped"},
    {{0, 0, 300, 200}, {100, 50}, {1, 0}, {0, 1}, 0x80FF80FF, true, {900, 80, 100, 60}, "clipped away"},
    {{0, 0, 300, 200}, {100, 50}, {1.5f, 0}, {0, 1.25f}, 0xFFFFFFFF, false, {}, "enlarged: a resized copy"},
    {{0, 0, 300, 200}, {400, 50}, {-1, 0}, {0, 1}, 0xC0C0FFFF, false, {}, "mirrored: a mirrored copy"},
    {{0, 0, 300, 200}, {100, 50}, {0.999f, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "a hair narrower: SDL scales it"},
    {{0, 0, 300, 200}, {100, 50}, {1.002f, 0}, {0, 0.999f}, 0xFFFFFFFF, false, {}, "nearly its size"},
    {{10, 10, 1, 30}, {100, 50}, {0.6f, 0}, {0, 1}, 0xFFFFFFFF, false, {}, "a pixel wide drawn 0.6 wide: SDL scales it"},
};

// Pictures drawn straight, upright: the stage's pixels are SDL's to the byte.
TEST(SoftwareBlend, DrawsTheSamePicturesAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (const Placed& p : PLACED) {
        SCOPED_TRACE(p.why);
        for (Headless* h : {&fast, &sdl}) {
            Renderer& r = h->renderer;
            r.beginFrame();
            drawPattern(r, *h->pattern);
            if (p.clipped) r.setClip(true, p.clip[0], p.clip[1], p.clip[2], p.clip[3]);
            // Drawn twice under the same clip, so that the second copy blends onto the result of
            // the first and a small rounding difference has another chance to show.
            r.drawTextureQuad(*h->glass, p.src, p.origin, p.xAxis, p.yAxis, p.rgba);
            r.drawTextureQuad(*h->glass, p.src, p.origin, p.xAxis, p.yAxis, p.rgba);
            if (p.clipped) r.setClip(false);
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
}


// A black shadow and a white glow, translucent: their colour bytes are all 0 or all 255 where
// their alphas are neither, so only the alphas say which runs are clear or opaque.
TEST(SoftwareBlend, DrawsShadowsAndGlowsAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (const std::uint8_t colour : {0, 255}) {
        SCOPED_TRACE(testing::Message() << "colour " << int{colour});
        for (Headless* h : {&fast, &sdl}) {
            // 101 pixels are twelve groups of eight and five over, so a row also exercises what
            // remains after the last whole group.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 101, 40, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) {
                    std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                    p[0] = p[1] = p[2] = colour;
                    // One alpha for a whole row, from 10 in the first to 39 * 6 + 10 = 244 in the
                    // last, so no row is wholly clear or opaque.
                    p[3] = static_cast<std::uint8_t>(y * 6 + 10);
                }
            engine::Texture picture(s, "shade");
            Renderer& r = h->renderer;
            r.beginFrame();
            drawPattern(r, *h->pattern);
            const float src[4] = {0, 0, 101, 40}, origin[2] = {200, 100}, xAxis[2] = {1, 0}, yAxis[2] = {0, 1};
            r.drawTextureQuad(picture, src, origin, xAxis, yAxis, 0xFFFFFFFF);
            // The picture is local to this pass. What SDL still has queued is drawn here, while
            // the picture exists, and not after its destructor has run.
            SDL_RenderFlush(r.sdl());
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
}

// Textured triangles as SDL's software renderer draws them: which pixels (corners cut to whole
// pixels, edges shared by two triangles drawn once, either turning), which picture pixel (SDL's
// integer interpolation, the far edge of the picture pulled in) and the blend, tinted or not.
struct Mesh {
    std::vector<engine::Vertex> vertices;
    // When empty, the vertices are taken in order, three to a triangle, so their number then has
    // to be a multiple of three.
    std::vector<int> indices;
    bool clipped;
    float clip[4];
    const char* why;
};

// u and v are fractions of the picture, from 0 at its near edge to 1 at its far one. The default
// colour is opaque white, which leaves the picture's own colours as they are.
engine::Vertex at(float x, float y, float u, float v, std::uint32_t rgba = 0xFFFFFFFF) {
    return {x, y, static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba), u, v};
}

// A stream of numbers from a seed, the same every run.
struct Seeded {
    std::uint32_t seed;
    std::uint32_t next() {
        // The upper 24 bits are returned, as the lowest ones of such a sequence repeat quickly.
        // Callers take remainders of the result, which depend on just those low bits.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    // The remainder runs from 0 to 99999 and is divided by 99999, so both ends can come up:
    // uniform(0, 1) may give exactly 1, the far edge of the picture.
    float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 100000) / 99999.0f; }
};

// Seeded corners anywhere about the stage (and beyond it), of any size, any colour.
std::vector<Mesh> randomMeshes(int count) {
    // The seed is fixed and nothing but the index steers the choices below, so a smaller count
    // gives the beginning of a larger run: the window test's 100 meshes are the first of the 400
    // drawn on the stage.
    Seeded rng{12345};
    auto next = [&rng] { return rng.next(); };
    auto uniform = [&rng](float lo, float hi) { return rng.uniform(lo, hi); };
    std::vector<Mesh> meshes;
    for (int i = 0; i < count; ++i) {
        // Every third mesh is clipped. The four clip numbers are drawn in any case, so changing
        // which meshes are clipped would leave the rest of the sequence as it is.
        Mesh m{{}, {}, i % 3 == 0, {uniform(-50, 900), uniform(-50, 500), uniform(0, 600), uniform(0, 400)}, "random"};
        // Spreads of 600, 120, 20 and 3 take turns, so shapes that cross much of the stage mix
        // with shapes of a few pixels.
        const float size = i % 4 == 0 ? 600.0f : i % 4 == 1 ? 120.0f : i % 4 == 2 ? 20.0f : 3.0f;
        const float cx = uniform(-100, 1380), cy = uniform(-100, 820);
        const std::uint32_t rgba = i % 5 == 0 ? 0xFFFFFFFF : (next() << 8) | (next() & 0xFF);
        // Three to five corners, so one to three triangles around corner 0: five corners give 0,
        // 1, 2, then 0, 2, 3, then 0, 3, 4.
        const int corners = 3 + static_cast<int>(next() % 3);
        for (int k = 0; k < corners; ++k)
            m.vertices.push_back(at(cx + uniform(-size, size), cy + uniform(-size, size), uniform(0, 1), uniform(0, 1), rgba));
        // A fan, its triangles sharing edges.
        for (int k = 1; k + 1 < corners; ++k) m.indices.insert(m.indices.end(), {0, k, k + 1});
        meshes.push_back(std::move(m));
    }
    return meshes;
}

// Red 192, green 128, blue 64 and alpha 176: the channels all differ, so two of them swapped would
// show, and both colour and strength are below full.
const std::uint32_t TINT = 0xC08040B0;
// Both the stage and the window tests draw these, and the first row serves once more for the added
// mesh. Rows whose reason ends in "SDL's" are ones the blend is to leave alone; for them the check
// is that the renderer still gets them drawn, with the same pixels.
const Mesh MESHES[] = {
    {{at(100.5f, 80.25f, 0, 0), at(390.75f, 130.5f, 1, 0), at(340.25f, 290.75f, 1, 1), at(50.5f, 240.5f, 0, 1)},
     {0, 1, 2, 0, 2, 3}, false, {}, "a turned picture, the whole of it, its far edges pulled in"},
    {{at(600, 100, 0.1f, 0.2f), at(500, 300, 0.9f, 0.25f), at(700, 260, 0.5f, 0.95f)}, {0, 1, 2}, false, {},
     "turning the other way"},
    {{at(600, 100, 0.1f, 0.2f), at(700, 260, 0.5f, 0.95f), at(500, 300, 0.9f, 0.25f)}, {0, 1, 2}, false, {}, "turning this way"},
    {{at(10, 10, 0, 0), at(12, 12, 1, 1), at(10, 14, 0, 1), at(8, 12, 1, 0)}, {0, 1, 2, 0, 2, 3}, false, {},
     "pixels' middles on the edges: the shared edge drawn once"},
    {{at(200, 400, 0, 0), at(900, 401, 1, 0.01f), at(200, 403, 0, 1)}, {0, 1, 2}, false, {}, "a sliver"},
    {{at(-60.75f, -40.5f, 0, 0), at(200.25f, -20, 1, 0), at(-30, 150.5f, 0.5f, 1)}, {0, 1, 2}, false, {},
     "beyond the top-left corner"},
    {{at(1200.5f, 650, 0, 0), at(1500, 700, 1, 0.5f), at(1250, 900.75f, 0.2f, 1)}, {0, 1, 2}, false, {},
     "beyond the bottom-right corner"},
    {{at(300, 300, 0, 0, TINT), at(600, 350, 1, 0, TINT), at(450, 600, 0.5f, 1, TINT)}, {0, 1, 2}, false, {}, "tinted"},
    {{at(300, 300, 0, 0, 0xFFFFFF09), at(600, 350, 1, 0, 0xFFFFFF09), at(450, 600, 0.5f, 1, 0xFFFFFF09)}, {0, 1, 2},
     false, {}, "faint"},
    {{at(300, 300, 0, 0), at(600, 350, 1, 0), at(450, 600, 0.5f, 1)}, {0, 1, 2}, true, {350.5f, 320.25f, 150, 100.5f},
     "clipped"},
    {{at(300, 300, 0, 0), at(600, 350, 1, 0), at(450, 600, 0.5f, 1)}, {0, 1, 2}, true, {700, 320, 150, 100}, "clipped away"},
    {{at(800, 100, 0, 0), at(801, 100.5f, 1, 0), at(800.5f, 101, 0, 1)}, {0, 1, 2}, false, {}, "under a pixel"},
    {{at(100, 500, 0, 0), at(400, 500, 1, 0), at(400, 700, 1, 1), at(100, 700, 0, 1)}, {0, 1, 2, 0, 2, 3}, false, {},
     "an upright pair, which SDL copies as a rectangle"},
    {{at(100, 500, 0, 0), at(400, 500, 1, 0), at(400, 700, 1, 1), at(100, 700, 0, 1), at(100, 500, 0, 0),
      at(400, 700, 1, 1)},
     {}, false, {}, "upright corners, no indices"},
    {{at(100, 500, 0, 0), at(400, 500, 1, 0), at(400, 700, 1, 1), at(100, 700, 0, 1)}, {}, false, {},
     "four corners, no indices: not whole triangles, SDL's"},
    {{at(500, 500, 0, 0, 0xFFFFFFFF), at(700, 520, 1, 0, 0xFF0000FF), at(600, 700, 0, 1, 0x00FF00FF)}, {0, 1, 2}, false,
     {}, "corners of different colours: SDL's"},
    {{at(500, 500, -0.1f, 0), at(700, 520, 1, 0), at(600, 700, 0, 1)}, {0, 1, 2}, false, {}, "beyond the picture: SDL's"},
};

// A turned, skewed or mirrored picture (a bone piece under a stretched parent): its two triangles.
struct Skewed {
    // The same four values as in Placed, but with axes that lean. A picture point (x, y) of the
    // part lands at origin + x * xAxis + y * yAxis.
    float src[4], origin[2], xAxis[2], yAxis[2];
    std::uint32_t rgba;
    const char* why;
};
// In the first row the picture's top-right corner, 300 along, lands at 400.5 + 270 = 670.5 and
// 100.25 + 90 = 190.25. The negative x step of the later rows turns the triangles the other way.
const Skewed SKEWED[] = {
    {{0, 0, 300, 200}, {400.5f, 100.25f}, {0.9f, 0.3f}, {-0.2f, 1.1f}, 0xFFFFFFFF, "skewed"},
    {{20, 10, 130, 90}, {200, 300}, {1.2f, -0.4f}, {0.5f, 0.8f}, 0xFFFFFFFF, "a part, skewed"},
    {{0, 0, 300, 200}, {900, 100}, {-0.9f, 0.3f}, {-0.2f, 1.1f}, 0xFFFFFFFF, "skewed and mirrored"},
    {{0, 0, 300, 200}, {400.5f, 300.25f}, {0.9f, 0.3f}, {-0.2f, 1.1f}, TINT, "skewed and tinted"},
};

// Every corner case against SDL, then a seeded run of fans: each a pixel-for-pixel match.
TEST(SoftwareBlend, DrawsTheSameTexturedTrianglesAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    // Goes through the renderer and not straight to blendTriangles, so the renderer's choice
    // between the two ways of drawing is under test as well.
    auto drawMesh = [](Headless& h, const Mesh& m) {
        Renderer& r = h.renderer;
        if (m.clipped) r.setClip(true, m.clip[0], m.clip[1], m.clip[2], m.clip[3]);
        r.drawTriangles(h.glass.get(), m.vertices, m.indices);
        if (m.clipped) r.setClip(false);
    };
    for (const Mesh& m : MESHES) {
        SCOPED_TRACE(m.why);
        for (Headless* h : {&fast, &sdl}) {
            h->renderer.beginFrame();
            drawPattern(h->renderer, *h->pattern);
            drawMesh(*h, m);
            drawMesh(*h, m);
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
    for (const Skewed& k : SKEWED) {
        SCOPED_TRACE(k.why);
        for (Headless* h : {&fast, &sdl}) {
            h->renderer.beginFrame();
            drawPattern(h->renderer, *h->pattern);
            h->renderer.drawTextureQuad(*h->glass, k.src, k.origin, k.xAxis, k.yAxis, k.rgba);
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
    // One pattern for the whole seeded run: the 400 meshes pile up without a new frame, each
    // blending onto what the earlier ones left. The stages are compared after each mesh, so the
    // first mismatch names the mesh at fault.
    for (Headless* h : {&fast, &sdl}) {
        h->renderer.beginFrame();
        drawPattern(h->renderer, *h->pattern);
    }
    int i = 0;
    for (const Mesh& m : randomMeshes(400)) {
        SCOPED_TRACE(testing::Message() << m.why << " " << i++);
        for (Headless* h : {&fast, &sdl}) drawMesh(*h, m);
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
}

// Which triangles are left to SDL: those it might draw otherwise, or whose sums would not fit.
TEST(SoftwareBlend, LeavesOtherTexturedTrianglesToSdl) {
    Surface stage(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    Surface other(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    const engine::PixelRect clip{0, 0, 64, 64};
    struct Row {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        // The answer expected of blendTriangles: true when it blended the mesh itself, false when
        // the caller has to give it to SDL. The pixels are not looked at in this table.
        bool taken;
        const char* why;
    };
    // What decides the plumb and level rows is how near the two corners are in drawing order. x 1
    // in the first triangle and again in the second is refused, as is y 5 in both; x 1 in the
    // first and again in the third is taken. A corner that two triangles share at the very same
    // place does not count as such a pair.
    const Row rows[] = {
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(2, 30, 0, 1)}, {0, 1, 2, 0, 2, 3}, true, "a turned quad"},
        {{at(1, 1, 0, 0), at(30, 1, 1, 0), at(30, 40, 1, 1), at(1, 40, 0, 1)}, {0, 1, 2, 0, 2, 3}, false, "an upright quad"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(1, 30, 0, 1)}, {0, 1, 2, 0, 2, 3}, false,
         "two corners plumb, sharing an edge"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(1, 30, 0, 0.5f), at(2, 50, 0, 1), at(9, 60, 1, 0)},
         {0, 1, 2, 3, 4, 5}, false, "two corners plumb, in triangles in a row"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(3, 30, 0, 0.5f), at(2, 50, 0, 1), at(9, 5, 1, 0)},
         {0, 1, 2, 3, 4, 5}, false, "two corners level, in triangles in a row"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(3, 30, 0, 0.5f), at(2, 50, 0, 1), at(9, 60, 1, 0),
          at(6, 7, 0, 0.5f), at(8, 52, 0, 1), at(1, 58, 1, 0)},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, "two corners plumb, in triangles apart"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(2, 30, 0, 0.5f)}, {0, 1, 2, 0, 2, 3}, true,
         "two triangles sharing a corner's place"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1.5f)}, {0, 1, 2}, false, "beyond the picture"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1, 0xFFFFFFFE)}, {0, 1, 2}, false, "colours differing"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1)}, {0, 1, 3}, false, "a corner that is not there"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(2, 30, 0, 1)}, {0, 1, 2, 0}, false, "not whole triangles"},
        {{at(1, 1, 0, 0), at(30, 5, 1, 0), at(20, 40, 1, 1), at(2, 30, 0, 1)}, {}, false,
         "not whole triangles, no indices"},
        {{at(1, 1, 0, 0), at(5000, 5, 1, 0), at(20, 40, 1, 1)}, {0, 1, 2}, false, "a corner too far off"},
        {{at(1, 1, 1, 0), at(30, 5, 1, 0.5f), at(20, 40, 1, 1)}, {0, 1, 2}, false,
         "on the picture's far edge alone: SDL would read beyond it"},
        {{}, {}, false, "nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(engine::blendTriangles(stage.get(), picture.get(), row.vertices, row.indices, clip), row.taken);
    }
    // rows[0] was taken with the RGBA32 picture, so here the picture's format alone brings the
    // refusal.
    EXPECT_FALSE(engine::blendTriangles(stage.get(), other.get(), rows[0].vertices, rows[0].indices, clip));
    // Corners far enough apart that SDL's picture corner times the area would overflow its int.
    Surface wide(SDL_CreateRGBSurfaceWithFormat(0, 4000, 4, 32, SDL_PIXELFORMAT_RGBA32));
    // The picture is 4000 pixels wide in both calls and the triangle has the same shape. Legs of
    // 600 are refused, while legs of 60, with a hundredth of the area, are taken, so the limit
    // depends on picture and triangle together.
    EXPECT_FALSE(engine::blendTriangles(stage.get(), wide.get(), {at(0, 0, 1, 0), at(600, 0, 0, 0), at(0, 600, 0, 1)},
                                        {0, 1, 2}, clip));
    EXPECT_TRUE(engine::blendTriangles(stage.get(), wide.get(), {at(0, 0, 1, 0), at(60, 0, 0, 0), at(0, 60, 0, 1)},
                                       {0, 1, 2}, clip));
    // Added, not mixed: SDL's, and the same stage.
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    for (Headless* h : {&fast, &sdl}) {
        h->renderer.beginFrame();
        drawPattern(h->renderer, *h->pattern);
        h->renderer.drawTriangles(h->glass.get(), MESHES[0].vertices, MESHES[0].indices, engine::BlendMode::ADD);
    }
    Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
    ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
}

// Seeded textured triangles blended straight onto a surface against SDL's software renderer
// drawing the same ones onto a copy: tiny, thin, middling and larger than the surface; either
// turning, mirrored or not, magnified or shrunk; plain, tinted and faint; clipped or not; from a
// picture with runs of clear, opaque and translucent pixels; onto the stage's and a window's
// format.
void blendsSeededTrianglesAsSdl(Uint32 format) {
    // 61 by 45 is small beside the larger triangles, which therefore repeat picture pixels, and
    // large beside the tiny ones, which skip most of them.
    constexpr int W = 320, H = 200, PW = 61, PH = 45;
    Surface ours(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format));
    Surface sdls(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format));
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, PW, PH, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(ours && sdls && picture);
    fillPattern(ours.get());
    fillPattern(sdls.get());
    std::uint32_t seed = 31;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    // next(100001) can return 100000, so `hi` itself may come up.
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next(100001)) / 100000.0f; };
    for (int y = 0; y < PH; ++y) {
        auto* p = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        // The same stretches of clear, opaque and mixed alpha as for the seeded pictures, but of
        // at most 20 pixels, so that a row of 61 holds several.
        for (int x = 0, run = 0, kind = 0; x < PW; ++x, --run) {
            if (run <= 0) run = 1 + static_cast<int>(next(20)), kind = static_cast<int>(next(3));
            for (int c = 0; c < 3; ++c) p[x * 4 + c] = static_cast<std::uint8_t>(next(256));
            p[x * 4 + 3] = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : next(256));
        }
    }
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(sdls.get());
    ASSERT_NE(reference, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(reference, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PW, PH);
    ASSERT_NE(texture, nullptr);
    SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Nearest takes a single picture pixel for each one drawn. With a smoothing mode SDL would mix
    // neighbours and there would be nothing to match.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    int taken = 0;
    constexpr int ROUNDS = 400;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // `kind` sets the size and `colours` the tint: plain, any colour at full strength, white
        // at an alpha of 1 to 12, or anything at all, which may include an alpha of 0.
        const std::uint32_t kind = next(4), colours = next(4);
        const std::uint32_t rgba = colours == 0   ? 0xFFFFFFFFu
                                   : colours == 1 ? (next(1u << 24) << 8) | 0xFF
                                   : colours == 2 ? 0xFFFFFF00u | (1 + next(12))
                                                  : (next(1u << 24) << 8) | next(256);
        // A parallelogram (a skewed piece: its picture's corners, mirrored half the time), or a
        // fan of random corners sharing edges.
        std::vector<engine::Vertex> corners;
        std::vector<int> indices;
        // Kind 0 is 0.2 to 2.5 pixels across, kind 1 long but 0.3 to 3 thick, kind 2 middling, and
        // kind 3 reaches 700, beyond the 320 by 200 surface. Except for kind 1, the thickness
        // equals the size.
        const float size = kind == 0 ? uniform(0.2f, 2.5f) : kind == 1 ? uniform(20, 400) : kind == 2 ? uniform(4, 60) : uniform(150, 700);
        const float thin = kind == 1 ? uniform(0.3f, 3) : size;
        // Any direction in a full turn, given in radians, and a centre up to 40 pixels outside the
        // surface on any side.
        const float angle = uniform(0, 6.2832f), cx = uniform(-40, W + 40), cy = uniform(-40, H + 40);
        const float ax = std::cos(angle), ay = std::sin(angle);
        // The part of the picture drawn: all of it, or a few of its pixels magnified.
        const float u0 = next(2) ? 0 : uniform(0, 0.8f), v0 = next(2) ? 0 : uniform(0, 0.8f);
        // A start of 0 takes the picture to its far edge at 1. Otherwise the part is 0.01 to 0.2
        // wide, and a start of at most 0.8 keeps its end within 1, as coordinates beyond the
        // picture would be refused.
        const float u1 = u0 == 0 ? 1 : u0 + uniform(0.01f, 0.2f), v1 = v0 == 0 ? 1 : v0 + uniform(0.01f, 0.2f);
        // Turns an offset by the angle and moves it to the centre; `across` runs at a right angle
        // to `along`. With angle 0, along 5 and across 2 give (cx + 5, cy + 2).
        auto corner = [&](float along, float across, float u, float v) {
            corners.push_back(at(cx + ax * along - ay * across, cy + ay * along + ax * across, u, v, rgba));
        };
        if (next(5) == 0) {
            // One triangle with a level or a plumb edge, on whole pixels or not: which rows and
            // pixels such an edge bounds.
            const float x = uniform(-20, W), y = uniform(-20, H), fraction = next(2) ? 0.5f : 0;
            // With the fraction 0.5 the straight edge runs through the middles of pixels, where it
            // takes a rule to say which side owns them; with 0 it runs between pixels.
            const float a = std::floor(x) + fraction, b = std::floor(y) + fraction, far = size + thin;
            const float tip = uniform(-far, far);
            // The level edge has its two corners at the same b and the plumb one at the same a,
            // bit for bit, since both are written from one variable and not turned by the angle.
            const engine::Vertex shapes[4][3] = {
                {at(a, b, u0, v0, rgba), at(a + far, b, u1, v0, rgba), at(a + tip, b + far, u1, v1, rgba)},  // level top
                {at(a, b, u0, v0, rgba), at(a + tip, b - far, u1, v1, rgba), at(a + far, b, u1, v0, rgba)},  // level bottom
                {at(a, b, u0, v0, rgba), at(a, b + far, u0, v1, rgba), at(a + far, b + tip, u1, v1, rgba)},  // plumb left
                {at(a, b, u0, v0, rgba), at(a - far, b + tip, u1, v1, rgba), at(a, b + far, u0, v1, rgba)},  // plumb right
            };
            const auto& shape = shapes[next(4)];
            // Either way round.
            corners = next(2) ? std::vector<engine::Vertex>{shape[0], shape[1], shape[2]}
                              : std::vector<engine::Vertex>{shape[0], shape[2], shape[1]};
            indices = {0, 1, 2};
        } else if (next(2)) {
            const bool mirrored = next(2);
            // The far side slides along by at most half the thickness. Both of its corners move
            // alike, so the shape stays a parallelogram, and mirroring swaps u0 and u1 without
            // touching the outline.
            const float skew = uniform(-0.5f, 0.5f) * thin;
            corner(0, 0, mirrored ? u1 : u0, v0);
            corner(size, 0, mirrored ? u0 : u1, v0);
            corner(size + skew, thin, mirrored ? u0 : u1, v1);
            corner(skew, thin, mirrored ? u1 : u0, v1);
            indices = {0, 1, 2, 0, 2, 3};
        } else {
            // Three to six corners make one to four triangles. The corners are not in order around
            // the centre, so triangles of one fan may overlap or turn opposite ways.
            const int n = 3 + static_cast<int>(next(4));
            for (int k = 0; k < n; ++k) corner(uniform(-size, size), uniform(-thin, thin), uniform(u0, u1), uniform(v0, v1));
            for (int k = 1; k + 1 < n; ++k) indices.insert(indices.end(), {0, k, k + 1});
        }
        const bool clipped = next(3) == 0;
        const engine::PixelRect clip = clipped ? engine::PixelRect{static_cast<int>(next(W)), static_cast<int>(next(H)),
                                                                  1 + static_cast<int>(next(W)), 1 + static_cast<int>(next(H))}
                                               : engine::PixelRect{0, 0, W, H};
        // A refused mesh is left out on the reference side too, which keeps the two surfaces level
        // as long as the refusal has written nothing. Had it drawn something first, the comparison
        // after the next mesh taken would show it.
        if (!engine::blendTriangles(ours.get(), picture.get(), corners, indices, clip)) continue;
        ++taken;
        std::vector<SDL_Vertex> v;
        // The same corners in SDL's own struct: position, colour, then picture coordinates. The
        // tint travels in the corners, so the texture's modulation stays untouched.
        for (const engine::Vertex& c : corners) v.push_back({{c.x, c.y}, {c.r, c.g, c.b, c.a}, {c.u, c.v}});
        const SDL_Rect cut{clip[0], clip[1], clip[2], clip[3]};
        SDL_RenderSetClipRect(reference, clipped ? &cut : nullptr);
        SDL_RenderGeometry(reference, texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(reference);
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get()))
            << "kind " << kind << " size " << size << " colour " << std::hex << rgba << " " << firstDifference(ours.get(), sdls.get());
    }
    // A few have two corners level or plumb and stay SDL's.
    EXPECT_GT(taken, ROUNDS * 9 / 10);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(reference);
}

TEST(SoftwareBlend, BlendsSeededTrianglesAsSdl) {
    for (const bool widest : {true, false}) {
        const WidestRows rows(widest);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            blendsSeededTrianglesAsSdl(format);
        }
    }
}

// Rows are read and written eight whole pixels at a time where the surface goes on that far:
// its last pixels are drawn as SDL draws them, and no byte beyond them is read (the memory after
// the surface is unreadable here) or changed (a row's padding).
TEST(SoftwareBlend, TrianglesTouchNothingBeyondTheirSurface) {
    // 37 pixels are four groups of eight and five over, so whole groups do not reach the end of a
    // row.
    constexpr int W = 37, H = 23;
    constexpr std::uint8_t UNTOUCHED = 0xA5;
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 40, 90, 255));
    // Turned a little, so that SDL draws them as triangles: over the last rows and the right
    // edge, and slivers of the very last row from each of its last pixels on.
    std::vector<std::vector<engine::Vertex>> meshes = {{at(20, 8, 0, 0), at(45, 10, 1, 0), at(43, 30, 1, 1), at(18, 28, 0, 1)}};
    // x runs from 27 to 36, which leaves ten down to one pixel between a sliver's start and the
    // end of the row. All the ways a group of eight can fail to fit are met.
    for (int x = W - 10; x < W; ++x)
        meshes.push_back({at(static_cast<float>(x) + 0.2f, 20.1f, 0, 0), at(W + 9, 22.2f, 1, 0), at(static_cast<float>(x) + 0.3f, 23.9f, 0, 1)});
    // Protection applies to whole pages, whose size depends on the system, so it is asked for and
    // not assumed.
    const long page = sysconf(_SC_PAGESIZE);
    for (const bool widest : {true, false}) {
        const WidestRows rows(widest);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888})
            for (const int padding : {0, 12}) {
                SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << ", padding " << padding);
                const int pitch = W * 4 + padding;
                // Rounds the size up to whole pages. Without padding it is 23 * 148 = 3404 bytes;
                // with pages of 4096 that makes one page, and the surface starts 692 bytes into it
                // so that it ends where the page does.
                const std::size_t size = static_cast<std::size_t>(H * pitch), pages = (size + page - 1) / page * page;
                // The surface's last byte just before a page that cannot be read.
                void* region = mmap(nullptr, pages + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                ASSERT_NE(region, MAP_FAILED);
                // A read or write even one byte past the last row now stops the program, where
                // ordinary memory would let it pass unnoticed.
                ASSERT_EQ(mprotect(static_cast<std::uint8_t*>(region) + pages, page, PROT_NONE), 0);
                std::uint8_t* bytes = static_cast<std::uint8_t*>(region) + pages - size;
                // Marks all the bytes first. fillPattern then overwrites W * 4 of each row, so the
                // mark remains in the padding alone.
                std::memset(bytes, UNTOUCHED, size);
                Surface ours(SDL_CreateRGBSurfaceWithFormatFrom(bytes, W, H, 32, pitch, format));
                Surface sdls(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format));
                ASSERT_TRUE(ours && sdls);
                for (SDL_Surface* s : {ours.get(), sdls.get()}) fillPattern(s);
                SDL_Renderer* reference = SDL_CreateSoftwareRenderer(sdls.get());
                ASSERT_NE(reference, nullptr);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(reference, picture.get());
                ASSERT_NE(texture, nullptr);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                for (const auto& corners : meshes) {
                    const std::vector<int> indices = corners.size() == 4 ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 1, 2};
                    // Unlike in the seeded run, a refusal fails the test: SDL would then be
                    // drawing these and nothing would be learnt about the edges.
                    ASSERT_TRUE(engine::blendTriangles(ours.get(), picture.get(), corners, indices, {0, 0, W, H}));
                    std::vector<SDL_Vertex> v;
                    for (const engine::Vertex& c : corners) v.push_back({{c.x, c.y}, {c.r, c.g, c.b, c.a}, {c.u, c.v}});
                    SDL_RenderGeometry(reference, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                                       static_cast<int>(indices.size()));
                    SDL_RenderFlush(reference);
                }
                EXPECT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
                int changed = 0;
                // sameBytes leaves out the padding, so it is counted here. With a padding of 12
                // that is bytes 148 to 159 of each row; with 0 the inner loop does not run, and
                // the closed page guards the end of the surface instead.
                for (int y = 0; y < H; ++y)
                    for (int k = W * 4; k < pitch; ++k) changed += bytes[y * pitch + k] != UNTOUCHED;
                EXPECT_EQ(changed, 0) << "bytes of the rows' padding";
                SDL_DestroyTexture(texture);
                SDL_DestroyRenderer(reference);
                // The surface only refers to the mapped bytes and does not own them, so it is let
                // go before they are unmapped.
                ours.reset();
                munmap(region, pages + page);
            }
    }
}

// Drawing into a target, even one of the stage's size (the kept backdrop), is SDL's: the stage
// beneath is left.
TEST(SoftwareBlend, LeavesDrawingIntoATargetToSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    // Filled in the order of the loop, the blending renderer at 0 and SDL's at 1. Both outlive the
    // loop, while the target itself is gone at the end of each pass.
    engine::TexturePtr fromTarget[2];
    Surface stage[2];
    int k = 0;
    for (Headless* h : {&fast, &sdl}) {
        Renderer& r = h->renderer;
        r.beginFrame();
        drawPattern(r, *h->pattern);
        engine::RenderTarget target(Renderer::STAGE_WIDTH, Renderer::STAGE_HEIGHT, &r);  // the kept backdrop's size
        ASSERT_TRUE(r.beginTarget(target, 0x20304050));
        // Translucent shapes and an upright picture, the kinds that are blended directly when
        // drawn to the stage. If one were blended onto the stage instead of the target, both
        // comparisons below would show it.
        drawRectangle(r, 10.5f, 20, 300, 200.5f, 0x80402011);
        r.fillRect(50, 60, 100, 100, 0x11223380);
        const float src[4] = {0, 0, 300, 200}, origin[2] = {30, 40}, xAxis[2] = {1, 0}, yAxis[2] = {0, 1};
        r.drawTextureQuad(*h->glass, src, origin, xAxis, yAxis, 0xFFFFFFFF);
        r.endTarget();
        fromTarget[k] = r.readTarget(target, "target");
        // Read after endTarget, and k moves on here, which is why the next check looks at k - 1.
        stage[k++].reset(r.readStage());
        ASSERT_TRUE(fromTarget[k - 1]);
    }
    EXPECT_TRUE(sameBytes(fromTarget[0]->surface(), fromTarget[1]->surface()));
    EXPECT_TRUE(sameBytes(stage[0].get(), stage[1].get())) << firstDifference(stage[0].get(), stage[1].get());
}

// Meshes of upright rectangles, each its own pair of triangles, as outlines and lines come: each
// piece with its corners in any of the eight orders (which corner first, a level or a plumb side
// first), on whole, half and any pixels, thin and wide, of one colour or not quite, some sharing
// corners as an outline's do, some clipped, and meshes with one piece no rectangle.
std::vector<Mesh> pieceMeshes(int count) {
    Seeded rng{777};
    auto next = [&rng] { return rng.next(); };
    auto uniform = [&rng](float lo, float hi) { return rng.uniform(lo, hi); };
    std::vector<Mesh> meshes;
    for (int i = 0; i < count; ++i) {
        Mesh m{{}, {}, i % 4 == 0, {uniform(-50, 900), uniform(-50, 500), uniform(0, 600), uniform(0, 400)}, "pieces"};
        // By turns of seven: plain white, a colour with an alpha of 0, and otherwise a random
        // colour with a random alpha.
        const std::uint32_t rgba = i % 7 == 0 ? 0xFFFFFFFF : i % 7 == 1 ? 0x20406000 : (next() << 8) | (next() & 0xFF);
        // By turns of three, places are rounded to whole pixels, rounded to halves, or left as
        // they come: 10.3 becomes 10, 10.5 or stays 10.3.
        auto snap = [&](float v) { return i % 3 == 0 ? std::round(v) : i % 3 == 1 ? std::round(v * 2) / 2 : v; };
        const int count = 1 + static_cast<int>(next() % 6);
        float x = uniform(-40, 1300), y = uniform(-40, 740);
        for (int k = 0; k < count; ++k) {
            // Mostly thin, as an outline's sides; now and then a wide one.
            const bool across = next() % 2 == 0;
            const float thick = next() % 5 == 0 ? uniform(3, 80) : uniform(0.4f, 3);
            const float length = uniform(0.6f, 400);
            // Both ends are snapped separately, so the thickness after rounding may differ from
            // the one drawn.
            float x0 = snap(x), y0 = snap(y), x1 = snap(x + (across ? length : thick)), y1 = snap(y + (across ? thick : length));
            // Rounding can bring the two sides of a thin piece together: 10 and 10.4 both become
            // 10. Moving one side on by a pixel keeps the piece from having no width, and the next
            // line does the same for the height.
            if (x1 == x0) x1 += 1;
            if (y1 == y0) y1 += 1;
            // The next piece starts at this one's far corner, or anywhere.
            if (next() % 2 == 0) x = x1, y = y1;
            else x = uniform(-40, 1300), y = uniform(-40, 740);
            // The corners go round the rectangle from its top left: top right, bottom right,
            // bottom left.
            const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
            // From any corner, round the rectangle either way: a level or a plumb side first.
            const int first = static_cast<int>(next() % 4);
            const bool backwards = next() % 2 == 0;
            // Indices count through the whole mesh, so a piece adds the number of vertices already
            // there: the second piece uses 4, 5, 6, 4, 6, 7.
            const auto base = static_cast<int>(m.vertices.size());
            for (int c = 0; c < 4; ++c) {
                // Starting at corner 1, the order is 1, 2, 3, 0 forwards and 1, 0, 3, 2 backwards.
                // The added 4 keeps the sum from going below zero before the remainder is taken.
                const int corner = (first + (backwards ? 4 - c : c)) % 4;
                std::uint32_t colour = rgba;
                if (i % 11 == 5 && c == 3) colour ^= 1;  // one corner a step off: SDL's triangles
                m.vertices.push_back(at(xs[corner], ys[corner], 0, 0, colour));
            }
            // Done once the four corners are in place, and in some meshes just for some pieces, so
            // a good rectangle and a spoilt one can stand in the same mesh.
            if (i % 5 == 3 && next() % 3 == 0) {
                // No rectangle: one corner a quarter pixel off, along either axis.
                engine::Vertex& off = m.vertices[static_cast<std::size_t>(base) + next() % 4];
                (next() % 2 == 0 ? off.x : off.y) += 0.25f;
            }
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        meshes.push_back(std::move(m));
    }
    return meshes;
}

// SDL's software renderer fills some of such pieces and draws the others as triangles, each
// blended its own way: the stage is SDL's to the byte, and most meshes are blended here, both
// ways among them.
TEST(SoftwareBlend, DrawsRectanglePiecesAsSdl) {
    Headless fast(true), sdl(false);
    ASSERT_TRUE(fast.ok && sdl.ok);
    const std::vector<Mesh> meshes = pieceMeshes(600);
    // Counted ahead of the drawing, which does not use the counts. They show that the generated
    // meshes reach both kinds of piece; matching pixels alone would not, since a mesh left to SDL
    // matches too.
    int taken = 0, filled = 0, asTriangles = 0;
    std::vector<engine::RectanglePiece> pieces;
    for (const Mesh& m : meshes) {
        if (!engine::piecesOfTriangles(m.vertices, m.indices, pieces)) continue;
        ++taken;
        for (const engine::RectanglePiece& p : pieces) ++(p.filled ? filled : asTriangles);
    }
    EXPECT_GT(taken, 600 * 6 / 10);
    EXPECT_GT(filled, 300);
    EXPECT_GT(asTriangles, 300);
    for (Headless* h : {&fast, &sdl}) {
        h->renderer.beginFrame();
        drawPattern(h->renderer, *h->pattern);
    }
    // As with the seeded textured meshes, there is one pattern at the start and the pieces then
    // pile up, with a comparison after each mesh.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "mesh " << i);
        const Mesh& m = meshes[i];
        for (Headless* h : {&fast, &sdl}) {
            if (m.clipped) h->renderer.setClip(true, m.clip[0], m.clip[1], m.clip[2], m.clip[3]);
            h->renderer.drawTriangles(nullptr, m.vertices, m.indices);
            if (m.clipped) h->renderer.setClip(false);
        }
        Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
        ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
    }
    // A piece SDL draws as triangles reaching from the stage to beyond where they are blended
    // here: all of it still drawn, by SDL.
    const std::uint32_t rgba = 0x60A0E080;
    // Two pixels high and starting from the bottom-left corner, with its right end at 5000, far
    // past the stage. It goes onto the pile left by the loop, without a new frame.
    const std::vector<engine::Vertex> far = {at(1200, 102, 0, 0, rgba), at(5000, 102, 0, 0, rgba), at(5000, 100, 0, 0, rgba),
                                             at(1200, 100, 0, 0, rgba)};
    for (Headless* h : {&fast, &sdl}) h->renderer.drawTriangles(nullptr, far, {0, 1, 2, 0, 2, 3});
    Surface ours(fast.renderer.readStage()), sdls(sdl.renderer.readStage());
    EXPECT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
}

// In a window, SDL's software renderer draws into the window's own surface (its pixels have no
// alpha, on a virtual display and on SDL's dummy one): rectangles, pictures and textured
// triangles blended there, the same bytes as SDL's.
TEST(SoftwareBlendInASoftwareWindow, DrawsTheSameWindowAsSdl) {
    // Queued, as in the game (the window's own set-up), so what SDL still holds must land before a
    // blend.
    auto surfaceAfter = [&](bool fast) {
        // Opens a window of its own for each run and closes it on return, so the two runs follow
        // one another. Without a window the result is an empty Surface, which the caller reads as
        // a reason to skip or fail.
        render_test::SoftwareWindow w;
        if (!w.ok) return Surface();
        Renderer& r = w.renderer;
        r.setSoftwareBlend(fast);
        const engine::TexturePtr pattern = stagePattern();
        r.beginFrame();
        drawPattern(r, *pattern);
        // Shapes, pictures and meshes all land in one frame and are compared once at the end.
        // Direct blends and drawing left to SDL thus alternate on the same pixels, and a blend
        // that ran ahead of SDL's queue would change the result.
        for (const Shape& s : SHAPES) draw(r, s);
        const engine::TexturePtr glass = glassPicture();
        for (const Placed& p : PLACED) {
            if (p.clipped) r.setClip(true, p.clip[0], p.clip[1], p.clip[2], p.clip[3]);
            r.drawTextureQuad(*glass, p.src, p.origin, p.xAxis, p.yAxis, p.rgba);
            if (p.clipped) r.setClip(false);
        }
        for (const Mesh& m : MESHES) {
            if (m.clipped) r.setClip(true, m.clip[0], m.clip[1], m.clip[2], m.clip[3]);
            r.drawTriangles(glass.get(), m.vertices, m.indices);
            if (m.clipped) r.setClip(false);
        }
        for (const Skewed& k : SKEWED) r.drawTextureQuad(*glass, k.src, k.origin, k.xAxis, k.yAxis, k.rgba);
        for (const Mesh& m : randomMeshes(100)) r.drawTriangles(glass.get(), m.vertices, m.indices);
        for (const Mesh& m : pieceMeshes(300)) {
            if (m.clipped) r.setClip(true, m.clip[0], m.clip[1], m.clip[2], m.clip[3]);
            r.drawTriangles(nullptr, m.vertices, m.indices);
            if (m.clipped) r.setClip(false);
        }
        // Brings in what SDL still has queued, or the copy taken next would lack the last things
        // drawn.
        SDL_RenderFlush(r.sdl());
        SDL_Surface* window = SDL_GetWindowSurface(r.window());
        // The window's surface belongs to the window and goes with it when this function returns,
        // so a duplicate is handed out. Null is passed on as an empty Surface.
        return Surface(window ? SDL_DuplicateSurface(window) : nullptr);
    };
    Surface ours = surfaceAfter(true), sdls = surfaceAfter(false);
    // With the variable set, a missing window is not skipped but fails at the assertion below, so
    // a machine meant to have one cannot pass without running the comparison.
    if (std::getenv("CORVALON3_REQUIRE_SOFTWARE_WINDOW") == nullptr && !ours) GTEST_SKIP() << "no software window";
    ASSERT_TRUE(ours && sdls);
    // Confirms that the window's format is one the blend takes. Otherwise both runs would have
    // been drawn by SDL, and equal bytes would say nothing.
    EXPECT_TRUE(engine::blendsInto(ours.get())) << SDL_GetPixelFormatName(ours->format->format);
    ASSERT_TRUE(sameBytes(ours.get(), sdls.get())) << firstDifference(ours.get(), sdls.get());
}

}  // namespace
