#include "engine/render/SoftwareBlend.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Beyond this a coordinate is no place on a surface (and would not fit an int).
constexpr float FARTHEST = 1.0e7f;

// Each byte of a pixel becomes byte x keep / 255 + add: SDL's DRAW_MUL rounding (down), with
// keep = 255 - alpha and add = the premultiplied colour (the alpha itself for the alpha byte).
// Written per byte of a 4-byte pixel so the compiler can widen it to whole vectors.
void blendRow(std::uint8_t* p, int count, const std::uint8_t keep[4], const std::uint8_t add[4]) {
    const std::uint16_t k0 = keep[0], k1 = keep[1], k2 = keep[2], k3 = keep[3];
    const std::uint8_t a0 = add[0], a1 = add[1], a2 = add[2], a3 = add[3];
    for (int i = 0; i < count; ++i, p += 4) {
        p[0] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[0] * k0) / 255 + a0);
        p[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[1] * k1) / 255 + a1);
        p[2] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[2] * k2) / 255 + a2);
        p[3] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[3] * k3) / 255 + a3);
    }
}

std::uint8_t times(unsigned a, unsigned b) { return static_cast<std::uint8_t>(a * b / 255); }

// Which byte of a little-endian 32-bit pixel holds a channel of this mask (-1 when none).
int byteOf(Uint32 mask) {
    for (int i = 0; i < 4; ++i)
        if (mask == 0xFFu << (8 * i)) return i;
    return -1;
}

}  // namespace

std::optional<PixelRect> softwareFillArea(float x, float y, float w, float h) {
    // The negated comparisons also refuse NaN.
    if (!(w > 0 && h > 0 && std::fabs(x) < FARTHEST && std::fabs(y) < FARTHEST && w < FARTHEST && h < FARTHEST))
        return std::nullopt;
    return PixelRect{static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1),
                     std::max(static_cast<int>(h), 1)};
}

std::optional<UniformRect> fillOfTriangles(const std::vector<Vertex>& v, const std::vector<int>& indices) {
    if (v.size() != 4 || indices != std::vector<int>{0, 1, 2, 0, 2, 3}) return std::nullopt;
    const float x0 = v[0].x, y0 = v[0].y, x1 = v[2].x, y1 = v[2].y;
    const bool corners = v[1].x == x1 && v[1].y == y0 && v[3].x == x0 && v[3].y == y1;
    if (!corners || x0 == x1 || y0 == y1 || (x1 > x0) != (y1 > y0)) return std::nullopt;
    auto colour = [](const Vertex& p) {
        return std::uint32_t{p.r} << 24 | std::uint32_t{p.g} << 16 | std::uint32_t{p.b} << 8 | p.a;
    };
    const std::uint32_t rgba = colour(v[0]);
    for (const Vertex& p : v)
        if (colour(p) != rgba) return std::nullopt;
    return UniformRect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0), rgba};
}

bool blendsInto(const SDL_Surface* s) {
    if (s == nullptr || s->pixels == nullptr || SDL_MUSTLOCK(s) || s->format == nullptr) return false;
    switch (s->format->format) {
        // The formats whose blended fill was compared with SDL's, byte for byte, on every value.
        case SDL_PIXELFORMAT_ABGR8888:  // RGBA32 on a little-endian machine: the headless stage
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888: break;
        default: return false;
    }
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && s->pitch >= s->w * 4;
}

bool blendFill(SDL_Surface* s, const PixelRect& area, std::uint32_t rgba) {
    if (!blendsInto(s)) return false;
    const int x0 = std::max(area[0], 0), y0 = std::max(area[1], 0);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(area[0]) + area[2], s->w));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(area[1]) + area[3], s->h));
    if (x1 <= x0 || y1 <= y0) return true;
    const unsigned r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    const SDL_PixelFormat& f = *s->format;
    std::uint8_t keep[4] = {0, 0, 0, 0}, add[4] = {0, 0, 0, 0};  // an unused byte ends up 0
    const auto inva = static_cast<std::uint8_t>(255 - a);
    const int at[4] = {byteOf(f.Rmask), byteOf(f.Gmask), byteOf(f.Bmask), byteOf(f.Amask)};
    const std::uint8_t colour[4] = {times(r, a), times(g, a), times(b, a), static_cast<std::uint8_t>(a)};
    for (int c = 0; c < 4; ++c) {
        if (at[c] < 0) continue;
        keep[at[c]] = inva;
        add[at[c]] = colour[c];
    }
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y0) * s->pitch + x0 * 4;
    for (int y = y0; y < y1; ++y, row += s->pitch) blendRow(row, x1 - x0, keep, add);
    return true;
}

}  // namespace engine
