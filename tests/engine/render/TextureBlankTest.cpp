/*
 * Builds small SDL pictures pixel by pixel, hands them to a texture and checks what the texture
 * derives from their pixels: whether it is blank, the box around its visible part, and resized
 * copies of its parts. The texture keeps these results between calls, so a test that writes to the
 * pixels has to call markDirty before it can expect a new answer. The tests ask both before and
 * after such a change, because a stale result would otherwise go unseen.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

TEST(TextureBlank, OnlyAFullyClearPictureIsBlankAndAChangeIsNoticed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    engine::Texture t(s, "clear");
    EXPECT_TRUE(t.isBlank()) << "white but fully transparent draws nothing";
    // One faint pixel in the last row is enough to be drawn.
    auto* pixels = static_cast<std::uint32_t*>(t.surface()->pixels);
    // pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, padding included.
    // Row 2, column 5 is the very last pixel of the 6x3 picture, which a scan that stops early
    // would miss.
    pixels[(t.surface()->pitch / 4) * 2 + 5] = SDL_MapRGBA(t.surface()->format, 0, 0, 0, 1);
    EXPECT_TRUE(t.isBlank()) << "kept until the pixels are marked as changed";
    t.markDirty();
    EXPECT_FALSE(t.isBlank());
}

TEST(TextureBlank, TheContentBoxHoldsEveryPixelThatIsNotClear) {
    struct Row {
        std::vector<std::array<int, 3>> pixels;  // x, y, alpha set on a clear 7x5 picture
        std::array<int, 4> box;
        const char* why;
    };
    // Each box is x, y, width, height, with both end pixels counted: alpha at (6, 1) and (2, 3)
    // gives columns 2 to 6 and rows 1 to 3, so {2, 1, 5, 3}.
    const Row rows[] = {
        {{}, {0, 0, 0, 0}, "a blank picture holds nothing"},
        {{{3, 2, 255}}, {3, 2, 1, 1}, "one pixel"},
        {{{0, 0, 1}, {6, 4, 1}}, {0, 0, 7, 5}, "the faintest corners span the picture"},
        {{{6, 1, 9}, {2, 3, 200}}, {2, 1, 5, 3}, "the last column and an inner row"},
        {{{1, 4, 255}, {1, 0, 255}}, {1, 0, 1, 5}, "one column from top to bottom"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        // Clear white rather than zeroed pixels, so a check of the whole pixel value instead of
        // its alpha would fail here.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
        for (const auto& [x, y, a] : row.pixels)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, 10, 20, 30, static_cast<Uint8>(a));
        engine::Texture t(s, "box");
        EXPECT_EQ(t.contentBox(), row.box);
    }
    // Worked out again once the pixels are marked as changed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    engine::Texture t(s, "changed");
    // Asking while the picture is still clear makes the texture hold an answer that the later
    // change must replace.
    EXPECT_EQ(t.contentBox(), (std::array<int, 4>{0, 0, 0, 0}));
    static_cast<std::uint32_t*>(t.surface()->pixels)[t.surface()->pitch / 4 * 3 + 2] = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    t.markDirty();
    EXPECT_EQ(t.contentBox(), (std::array<int, 4>{2, 3, 1, 1}));
}

TEST(TextureScaledCopies, ANinePatchsStretchedPiecesAreKeptFromFrameToFrame) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 80, 120, 200));
    engine::Texture t(s, "box");
    // What a 100x60 nine-patch with margins of 10 stretches: the four edges and the middle.
    const std::array<int, 6> pieces[] = {
        {10, 0, 10, 10, 80, 10}, {0, 10, 10, 10, 10, 40}, {10, 10, 10, 10, 80, 40},
        {20, 10, 10, 10, 10, 40}, {10, 20, 10, 10, 80, 10},
    };
    auto frame = [&] {
        std::vector<std::uint64_t> ids;
        for (const auto& [sx, sy, sw, sh, w, h] : pieces) {
            const engine::Texture* copy = t.scaledCopy(sx, sy, sw, sh, w, h);
            // A missing copy empties the whole list, so the size check on the first frame stops
            // the test before ids are compared.
            if (copy == nullptr) return std::vector<std::uint64_t>{};
            EXPECT_EQ(copy->width(), w);
            EXPECT_EQ(copy->height(), h);
            ids.push_back(copy->id());
        }
        return ids;
    };
    const std::vector<std::uint64_t> first = frame();
    ASSERT_EQ(first.size(), std::size(pieces));
    for (int f = 0; f < 3; ++f) EXPECT_EQ(frame(), first) << "frame " << f << " made a piece again";
    // Changed pixels are resized anew.
    t.markDirty();
    const std::vector<std::uint64_t> changed = frame();
    ASSERT_EQ(changed.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NE(changed[i], first[i]) << "piece " << i;
}

}  // namespace
