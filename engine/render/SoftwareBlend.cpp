#include "engine/render/SoftwareBlend.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Beyond this a coordinate is no place on a surface (and would not fit an int).
constexpr float FARTHEST = 1.0e7f;
// Pixels of a picture looked at together for being wholly transparent or opaque.
constexpr int CHUNK = 32;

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

// SDL's blit by the picture's own alpha a (its MMX one): each colour byte becomes
// s x a >> 8 + d x (255 - a) >> 8, the alpha byte s x 255 >> 8 + d x (255 - a) >> 8; a pixel of
// alpha 0 is left, one of alpha 255 copied. Selected by masks, not branches, so it vectorises.
void pictureRow(std::uint8_t* d, const std::uint8_t* s, int count) {
    for (int i = 0; i < count * 4; i += 4) {
        const std::uint8_t a = s[i + 3];
        const auto keep = static_cast<std::uint16_t>(255 - a);
        const auto left = static_cast<std::uint8_t>(0 - (a == 0)), copied = static_cast<std::uint8_t>(0 - (a == 255));
        const auto blended = static_cast<std::uint8_t>(~(left | copied));
        auto mix = [&](int c, std::uint16_t strength) {
            const auto v = static_cast<std::uint8_t>((static_cast<std::uint16_t>(s[i + c] * strength) >> 8) +
                                                     (static_cast<std::uint16_t>(d[i + c] * keep) >> 8));
            d[i + c] = static_cast<std::uint8_t>((v & blended) | (d[i + c] & left) | (s[i + c] & copied));
        };
        mix(0, a);
        mix(1, a);
        mix(2, a);
        mix(3, 255);
    }
}

// SDL's modulating blit: each channel x its modulation / 255, the colour then x alpha / 255,
// added to the pixel x (255 - alpha) / 255 (the alpha byte: alpha + its pixel x (255 - alpha) / 255).
void tintedRow(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const std::uint16_t m0 = modulate[0], m1 = modulate[1], m2 = modulate[2], m3 = modulate[3];
    for (int i = 0; i < count * 4; i += 4) {
        const auto a = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + 3] * m3) / 255);
        const auto keep = static_cast<std::uint16_t>(255 - a);
        auto mix = [&](int c, std::uint16_t m) {
            const auto tinted = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + c] * m) / 255);
            const auto own = static_cast<std::uint16_t>(static_cast<std::uint16_t>(tinted * a) / 255);
            d[i + c] = static_cast<std::uint8_t>(own + static_cast<std::uint16_t>(d[i + c] * keep) / 255);
        };
        mix(0, m0);
        mix(1, m1);
        mix(2, m2);
        d[i + 3] = static_cast<std::uint8_t>(a + static_cast<std::uint16_t>(d[i + 3] * keep) / 255);
    }
}

// The same two blits onto a window's XRGB surface (bytes B, G, R, unused), swizzling the
// picture's R and B. Plain, SDL blends each colour as d + ((s - d) x a >> 8), rounding down
// (the same as (s x a + d x (256 - a)) >> 8, which stays within 16 bits), and the unused byte as
// a + (x x (255 - a) >> 8); alpha 0 is left, alpha 255 copied (the unused byte then 255).
void pictureRowXrgb(std::uint8_t* d, const std::uint8_t* s, int count) {
    for (int i = 0; i < count * 4; i += 4) {
        const std::uint8_t a = s[i + 3];
        const auto keep = static_cast<std::uint16_t>(256 - a);
        const auto left = static_cast<std::uint8_t>(0 - (a == 0)), copied = static_cast<std::uint8_t>(0 - (a == 255));
        const auto blended = static_cast<std::uint8_t>(~(left | copied));
        auto put = [&](int at, std::uint8_t v, std::uint8_t whole) {
            d[i + at] = static_cast<std::uint8_t>((v & blended) | (d[i + at] & left) | (whole & copied));
        };
        auto mix = [&](int at, int from) {
            const auto v = static_cast<std::uint8_t>(
                static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + from] * a) + static_cast<std::uint16_t>(d[i + at] * keep)) >> 8);
            put(at, v, s[i + from]);
        };
        mix(0, 2);
        mix(1, 1);
        mix(2, 0);
        put(3, static_cast<std::uint8_t>(a + (static_cast<std::uint16_t>(d[i + 3] * (255 - a)) >> 8)), 255);
    }
}

// Tinted onto XRGB: the modulating blit as above, the unused byte written 0.
void tintedRowXrgb(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const std::uint16_t m0 = modulate[0], m1 = modulate[1], m2 = modulate[2], m3 = modulate[3];
    for (int i = 0; i < count * 4; i += 4) {
        const auto a = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + 3] * m3) / 255);
        const auto keep = static_cast<std::uint16_t>(255 - a);
        auto mix = [&](int at, int from, std::uint16_t m) {
            const auto tinted = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + from] * m) / 255);
            const auto own = static_cast<std::uint16_t>(static_cast<std::uint16_t>(tinted * a) / 255);
            d[i + at] = static_cast<std::uint8_t>(own + static_cast<std::uint16_t>(d[i + at] * keep) / 255);
        };
        mix(0, 2, m2);
        mix(1, 1, m1);
        mix(2, 0, m0);
        d[i + 3] = 0;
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

bool blendsPicture(const SDL_Surface* target, const SDL_Surface* picture) {
    auto reachable = [](const SDL_Surface* s) {
        return s != nullptr && s->pixels != nullptr && !SDL_MUSTLOCK(s) && s->format != nullptr && s->pitch >= s->w * 4;
    };
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && reachable(target) && reachable(picture) &&
           picture->format->format == SDL_PIXELFORMAT_RGBA32 &&
           (target->format->format == SDL_PIXELFORMAT_RGBA32 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

bool blendPicture(SDL_Surface* target, int x, int y, const SDL_Surface* picture, const PixelRect& from,
                  const PixelRect& clip, std::uint32_t modulate) {
    if (!blendsPicture(target, picture)) return false;
    // Where the part lands, cut to the clip and the target; what of it lies off the picture is
    // not drawn (the caller hands over parts within it).
    const long long fx0 = std::max(from[0], 0), fy0 = std::max(from[1], 0);
    const long long fx1 = std::min<long long>(static_cast<long long>(from[0]) + from[2], picture->w);
    const long long fy1 = std::min<long long>(static_cast<long long>(from[1]) + from[3], picture->h);
    const long long ox = static_cast<long long>(x) - from[0], oy = static_cast<long long>(y) - from[1];
    const long long x0 = std::max({fx0 + ox, static_cast<long long>(clip[0]), 0LL});
    const long long y0 = std::max({fy0 + oy, static_cast<long long>(clip[1]), 0LL});
    const long long x1 = std::min({fx1 + ox, static_cast<long long>(clip[0]) + clip[2], static_cast<long long>(target->w)});
    const long long y1 = std::min({fy1 + oy, static_cast<long long>(clip[1]) + clip[3], static_cast<long long>(target->h)});
    if (x1 <= x0 || y1 <= y0) return true;
    const std::uint8_t tint[4] = {static_cast<std::uint8_t>(modulate >> 24), static_cast<std::uint8_t>(modulate >> 16),
                                  static_cast<std::uint8_t>(modulate >> 8), static_cast<std::uint8_t>(modulate)};
    const bool plain = modulate == 0xFFFFFFFFu;
    const bool xrgb = target->format->format == SDL_PIXELFORMAT_RGB888;
    const int count = static_cast<int>(x1 - x0);
    for (long long row = y0; row < y1; ++row) {
        auto* d = static_cast<std::uint8_t*>(target->pixels) + row * target->pitch + x0 * 4;
        const auto* s = static_cast<const std::uint8_t*>(picture->pixels) + (row - oy) * picture->pitch + (x0 - ox) * 4;
        if (!plain) {
            xrgb ? tintedRowXrgb(d, s, count, tint) : tintedRow(d, s, count, tint);
            continue;
        }
        // Plain, a wholly transparent pixel is left and an opaque one copied: pictures hold
        // long runs of both (the haze, text, a portrait's frame), taken a chunk at a time.
        int mixed = 0;  // where the chunks to blend began
        auto blend = [&](int from, int to) {
            if (to <= from) return;
            xrgb ? pictureRowXrgb(d + from * 4, s + from * 4, to - from) : pictureRow(d + from * 4, s + from * 4, to - from);
        };
        for (int at = 0; at < count; at += CHUNK) {
            const int n = std::min(CHUNK, count - at);
            std::uint8_t any = 0, all = 255;
            for (int i = 0; i < n; ++i) {
                any |= s[(at + i) * 4 + 3];
                all &= s[(at + i) * 4 + 3];
            }
            if (any != 0 && (all != 255 || xrgb)) continue;  // blended with its neighbours
            blend(mixed, at);
            mixed = at + n;
            if (any != 0) std::memcpy(d + at * 4, s + at * 4, static_cast<std::size_t>(n) * 4);
        }
        blend(mixed, count);
    }
    return true;
}

}  // namespace engine
