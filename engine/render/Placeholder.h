#pragma once

// Pictures that are not on disk yet are drawn from their path: the same path always gives the
// same shape, colour and label, so a screen is readable before its art exists.

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct PlaceholderLook {
    int width = 96;
    int height = 96;
    int shape = 0;  // 0 box, 1 rounded box, 2 ellipse, 3 diamond, 4 hexagon
    std::uint8_t r = 0, g = 0, b = 0;
    std::string label;  // the file's base name, shortened
};

// Stable across runs and platforms (FNV-1a), unlike std::hash.
[[nodiscard]] std::uint64_t pathHash(std::string_view path);
[[nodiscard]] PlaceholderLook placeholderLook(std::string_view path);
// A new RGBA32 surface the caller owns.
[[nodiscard]] SDL_Surface* makePlaceholderSurface(std::string_view path);

}  // namespace engine
