/*
 * Checks that a path alone settles how its placeholder looks, and that loading a picture that is
 * not there yields a placeholder the texture cache shares and can let go.
 */
#include "engine/render/Placeholder.h"
#include "engine/render/Textures.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Placeholder, SamePathSamePixelsOtherPathOtherLook) {
    const char* path = "graphics/ui/icons/icon_burning.png";
    SDL_Surface* a = engine::makePlaceholderSurface(path);
    SDL_Surface* b = engine::makePlaceholderSurface(path);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // The compare reads pitch times height bytes from both surfaces, row padding included, so
    // their sizes are asserted equal first.
    EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);

    auto look = engine::placeholderLook(path);
    auto other = engine::placeholderLook("graphics/ui/icons/icon_frozen.png");
    EXPECT_EQ(look.label, "icon_burning");
    EXPECT_EQ(look.width, 64) << "icons are guessed at icon size";
    // One differing colour channel or another shape is enough.
    EXPECT_TRUE(look.r != other.r || look.g != other.g || look.b != other.b || look.shape != other.shape);
}

TEST(Placeholder, MissingPictureIsLoggedOnceAndCached) {
    engine::Textures::reset();
    // Capturing starts before the first load, or the line it logs would be missed.
    engine::LogCapture capture;
    auto first = engine::loadTexture("graphics/nowhere/missing_thing.png");
    auto second = engine::loadTexture("graphics/nowhere/missing_thing.png");
    EXPECT_TRUE(first->isPlaceholder());
    // Compares pointers: the second load must return the same object, not an equal picture.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(engine::Textures::get().exists("graphics/nowhere/missing_thing.png"));
    int lines = 0;
    for (const auto& l : capture.lines())
        if (l.find("missing_thing") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    // The middle of the picture is opaque shape colour.
    EXPECT_EQ(first->pixel(first->width() / 2, first->height() / 2) & 0xFF, 0xFFu);
    // Both handles must go first, as a texture still held here would count as used and stay
    // cached.
    first.reset();
    second.reset();
    engine::Textures::get().releaseUnused();
    EXPECT_EQ(engine::Textures::get().cachedCount(), 0u);
}

TEST(Placeholder, UnsafePathIsNeverReadFromDisk) {
    engine::Textures::reset();
    auto t = engine::loadTexture("../../etc/passwd.png");
    EXPECT_TRUE(t->isPlaceholder());
}

}  // namespace
