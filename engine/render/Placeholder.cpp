#include "engine/render/Placeholder.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Fonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The first rule whose word occurs anywhere in the path wins, folders included, so order matters:
// "button_frame.png" is sized as a button, not a frame. Words must be lower case, since they are
// sought in a lowered path.
struct SizeRule {
    const char* word;
    int w;
    int h;
    bool box;  // stretched art (frames, backgrounds) stays a box so it stretches cleanly
};

// Sizes guessed from the path so layouts look roughly right before the art is made.
constexpr SizeRule SIZE_RULES[] = {
    {"background", 1280, 720, true}, {"backdrop", 1280, 720, true}, {"/bg", 1280, 720, true},
    {"portrait", 128, 128, false},   {"icon", 64, 64, false},       {"arrow", 24, 24, false},
    {"button", 192, 64, true},       {"btn", 192, 64, true},        {"panel", 320, 240, true},
    {"parchment", 320, 240, true},   {"frame", 320, 240, true},     {"bar", 256, 24, true},
    {"cursor", 32, 32, false},       {"particle", 16, 16, false},
};

std::string baseName(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = name.find_last_of('.');
    // A dot in first place is kept as part of the name, so ".hidden" does not become an empty
    // label.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    std::string out(name);
    constexpr std::size_t MAX_LABEL = 16;
    // A name of 20 bytes becomes its first 14 and two dots, 16 in all.
    if (out.size() > MAX_LABEL) out = out.substr(0, MAX_LABEL - 2) + "..";
    return out;
}

// Takes h in degrees from 0 up to 360, s and v from 0 to 1. Example: h 120, s 0.5, v 1 gives c
// 0.5, x 0 and m 0.5, so green is 255 and the others 127, as fractions are cut off.
void hsvToRgb(double h, double s, double v, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    double c = v * s;
    double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    double m = v - c;
    double rr = 0, gg = 0, bb = 0;
    if (h < 60) { rr = c; gg = x; }
    else if (h < 120) { rr = x; gg = c; }
    else if (h < 180) { gg = c; bb = x; }
    else if (h < 240) { gg = x; bb = c; }
    else if (h < 300) { rr = x; bb = c; }
    else { rr = c; bb = x; }
    r = static_cast<std::uint8_t>((rr + m) * 255);
    g = static_cast<std::uint8_t>((gg + m) * 255);
    b = static_cast<std::uint8_t>((bb + m) * 255);
}

// Shape test in coordinates centred on the picture, -1..1 on each axis.
bool inside(int shape, double x, double y) {
    switch (shape) {
        case 1: {
            // Only the part beyond 0.75 on each axis counts, measured against a corner radius of
            // 0.25 (0.0625 squared). (0.9, 0.9) gives 0.045 and is inside; (0.95, 0.95) gives 0.08
            // and is outside.
            double ax = std::max(std::fabs(x) - 0.75, 0.0), ay = std::max(std::fabs(y) - 0.75, 0.0);
            return ax * ax + ay * ay <= 0.0625 && std::fabs(x) <= 1 && std::fabs(y) <= 1;
        }
        case 2: return x * x + y * y <= 1.0;
        case 3: return std::fabs(x) + std::fabs(y) <= 1.0;
        // Flat at top and bottom, pointed at left and right: the half-width shrinks from 1 at the
        // middle to about 0.5 at y = 0.87.
        case 4: return std::fabs(y) <= 0.87 && std::fabs(x) + 0.575 * std::fabs(y) <= 1.0;
        default: return std::fabs(x) <= 1.0 && std::fabs(y) <= 1.0;
    }
}

}  // namespace

std::uint64_t pathHash(std::string_view path) {
    std::uint64_t h = 1469598103934665603ull;
    // The unsigned loop variable gives bytes from 0x80 up the same value whether or not plain char
    // is signed. The multiplication is meant to wrap at 64 bits.
    for (unsigned char c : path) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

PlaceholderLook placeholderLook(std::string_view path) {
    PlaceholderLook look;
    std::string low = utf8::asciiLower(path);
    bool box = false;
    for (const auto& rule : SIZE_RULES) {
        if (low.find(rule.word) != std::string::npos) {
            look.width = rule.w;
            look.height = rule.h;
            box = rule.box;
            break;
        }
    }
    // The path is hashed as given, not lowered: two spellings that differ only in case share a
    // size but can differ in shape and colour.
    std::uint64_t h = pathHash(path);
    // Art that gets stretched is limited to box and rounded box. If h >> 8 is 7, a box rule gives
    // shape 1 and anything else gives 7 % 5 = 2, an ellipse.
    look.shape = box ? static_cast<int>((h >> 8) % 2) : static_cast<int>((h >> 8) % 5);
    double hue = static_cast<double>(h % 360);
    // Saturation stays within 0.55 to 0.84 and value within 0.60 to 0.84, so no hash gives a grey,
    // black or white picture.
    double sat = 0.55 + static_cast<double>((h >> 16) % 30) / 100.0;
    double val = 0.60 + static_cast<double>((h >> 24) % 25) / 100.0;
    hsvToRgb(hue, sat, val, look.r, look.g, look.b);
    look.label = baseName(path);
    return look;
}

SDL_Surface* makePlaceholderSurface(std::string_view path) {
    PlaceholderLook look = placeholderLook(path);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    // Starts fully transparent; pixels outside the shape are never filled below and stay so.
    SDL_FillRect(s, nullptr, 0);
    const double border = 3.0;
    const double sx = 2.0 / look.width, sy = 2.0 / look.height;
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    std::vector<bool> mask(static_cast<std::size_t>(look.width) * static_cast<std::size_t>(look.height), false);
    for (int y = 0; y < look.height; ++y) {
        for (int x = 0; x < look.width; ++x) {
            // Sampling at pixel centres keeps the shape symmetric: at width 96 the first and last
            // columns lie at about -0.99 and 0.99.
            double nx = (x + 0.5) * sx - 1.0, ny = (y + 0.5) * sy - 1.0;
            if (!inside(look.shape, nx, ny)) continue;
            mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(look.width) + static_cast<std::size_t>(x)] = true;
            // A pixel belongs to the rim if a step of three pixels left, right, up or down leaves
            // the shape. On a plain box that is the outer three rows and columns.
            bool edge = !inside(look.shape, nx + border * sx, ny) || !inside(look.shape, nx - border * sx, ny) ||
                        !inside(look.shape, nx, ny + border * sy) || !inside(look.shape, nx, ny - border * sy);
            // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 means red,
            // green, blue, alpha in memory order on every platform.
            std::uint8_t* p = base + y * s->pitch + x * 4;
            // A darker rim and faint diagonal stripes tell a placeholder from real art.
            double k = edge ? 0.45 : (((x + y) / 8) % 2 == 0 ? 1.0 : 0.9);
            p[0] = static_cast<std::uint8_t>(look.r * k);
            p[1] = static_cast<std::uint8_t>(look.g * k);
            p[2] = static_cast<std::uint8_t>(look.b * k);
            p[3] = 255;
        }
    }
    if (look.width >= 24 && look.height >= 14 && !look.label.empty()) {
        // A height of 96 gives 24, clamped to 22; a height of 24 gives 6, raised to 8. The loop
        // below then shrinks the text until it fits with 4 pixels to spare, but not below 7.
        FontStyle style{std::clamp(look.height / 4, 8, 22), true, 1};
        auto& fonts = Fonts::get();
        while (style.size > 7 && fonts.measure(look.label, style).w > look.width - 4) --style.size;
        TexturePtr ring = fonts.renderLine(look.label, style, true);
        TexturePtr fill = fonts.renderLine(look.label, style, false);
        if (ring && fill) {
            SDL_Rect dst{(look.width - fill->width()) / 2, (look.height - fill->height()) / 2, fill->width(),
                         fill->height()};
            // The ring is tinted black and laid down first, so the fill drawn over it stays
            // readable on any colour.
            SDL_SetSurfaceColorMod(ring->surface(), 0, 0, 0);
            SDL_SetSurfaceBlendMode(ring->surface(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(ring->surface(), nullptr, s, &dst);
            // The tint belongs to the surface and outlasts the blit, so it is set back to neutral
            // for any other holder of the texture.
            SDL_SetSurfaceColorMod(ring->surface(), 255, 255, 255);
            SDL_SetSurfaceBlendMode(fill->surface(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fill->surface(), nullptr, s, &dst);
            // Blending the label rounds the alpha down; the shape stays fully opaque.
            for (int y = 0; y < look.height; ++y)
                for (int x = 0; x < look.width; ++x)
                    if (mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(look.width) + static_cast<std::size_t>(x)])
                        base[y * s->pitch + x * 4 + 3] = 255;
        }
    }
    return s;
}

}  // namespace engine
