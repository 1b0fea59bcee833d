#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(TextureBlank, OnlyAFullyClearPictureIsBlankAndAChangeIsNoticed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    engine::Texture t(s, "clear");
    EXPECT_TRUE(t.isBlank()) << "white but fully transparent draws nothing";
    // One faint pixel in the last row is enough to be drawn.
    auto* pixels = static_cast<std::uint32_t*>(t.surface()->pixels);
    pixels[(t.surface()->pitch / 4) * 2 + 5] = SDL_MapRGBA(t.surface()->format, 0, 0, 0, 1);
    EXPECT_TRUE(t.isBlank()) << "kept until the pixels are marked as changed";
    t.markDirty();
    EXPECT_FALSE(t.isBlank());
}

}  // namespace
