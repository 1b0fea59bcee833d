// The battle's d20 (plain, and tinted for a good and a bad roll), the bonus-stars ribbon of a
// natural 20, and the twelve terrain pictures of the arena cards.

#include "tools/picgen/PicGen.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

// An icosahedron seen face on: a hexagon outline, a central triangle and its fan of facets.
void drawD20(Painter& p, Rgba face) {
    // The radius of 118 leaves a 10-pixel margin on the 256-pixel canvas for the outline. These
    // numbers are fixed, so the canvas size in makeBattleDicePictures must change with them.
    const double cx = 128, cy = 128, r = 118;
    std::array<Pt, 6> hex{};
    for (int i = 0; i < 6; ++i) {
        // Corner 0 is the top, (128, 10). Subtracting the sine makes the corners run
        // counter-clockwise on the screen: 1 is upper left, 3 the bottom and 5 upper right. The
        // facets below rely on that numbering.
        const double a = M_PI / 2 + i * M_PI / 3;
        hex[static_cast<std::size_t>(i)] = {cx + r * std::cos(a), cy - r * std::sin(a)};
    }
    p.polygon(hex.data(), hex.size()).fill(face.shade(-0.35));
    const Pt top{cx, cy - r * 0.55}, left{cx - r * 0.62, cy + r * 0.38}, right{cx + r * 0.62, cy + r * 0.38};
    // Side facets between the hexagon and the central triangle.
    for (std::size_t i = 0; i < 6; ++i) {
        const Pt a = hex[i], b = hex[(i + 1) % 6];
        // Two neighbouring outline edges share one corner of the central triangle. For i = 5 the
        // modulo joins hex[5] back to hex[0], with `right` as the inner corner.
        const Pt inner = i < 2 ? top : i < 4 ? left : right;
        p.polygon({a, b, inner}).fill(face.shade(i % 2 == 0 ? -0.1 : -0.22));
    }
    // These three overlap facets painted in the loop, so they must come after it.
    p.polygon({top, hex[1], left}).fill(face.shade(-0.15));
    p.polygon({left, hex[3], right}).fill(face.shade(-0.25));
    p.polygon({right, hex[5], top}).fill(face.shade(-0.05));
    // The `true` keeps the triangle's path, which the stroke on the next line then outlines.
    p.polygon({top, left, right}).fill(face.shade(0.15), true);
    p.stroke(face.shade(-0.6), 3);
    p.polygon(hex.data(), hex.size()).stroke(face.shade(-0.7), 5);
}

void drawBonusStars(Painter& p) {
    p.roundRect(4, 8, 252, 44, 20).fillVertical(rgb(0x6a3a10), rgb(0x3a1e08), 8, 52, true);
    p.stroke(rgb(0xf0c040), 3);
    // The stars stand 24 pixels from either end of the 260-pixel canvas, leaving the ribbon's
    // middle free.
    for (double x : {24.0, 236.0}) p.star(x, 30, 14, 6, 5).fillOutlined(rgb(0xffd840), 2);
}

struct Terrain {
    const char* key;
    std::uint32_t ground, sky;
};

// The size must match the rows: a missing row would be filled with a null key, which std::string
// cannot be built from.
constexpr std::array<Terrain, 12> kTerrains = {{
    {"beach", 0xe8d49a, 0x7ac0e8}, {"urban", 0x8a8a90, 0xa0b0c0}, {"desert", 0xe0b060, 0xf0d8a0},
    {"underground", 0x4a3a30, 0x1a1410}, {"mountains", 0x7a7a80, 0x9ac0e0}, {"tundra", 0xeef2f8, 0xb8c8d8},
    {"marsh", 0x4a6a3a, 0x8aa090}, {"forest", 0x2e6a2e, 0x90c0a0}, {"plains", 0x9ac060, 0x9ad0f0},
    {"hills", 0x6a9a4a, 0xa0d0f0}, {"water_shallow", 0x4ab0c8, 0xa0d8f0}, {"water_deep", 0x1a4a8a, 0x6aa0d0},
}};

void drawTerrain(Painter& p, const Terrain& t) {
    p.roundRect(2, 2, 60, 60, 10).fillVertical(rgb(t.sky), rgb(t.sky).shade(-0.2), 2, 62);
    // As a std::string the key is compared by its text; comparing the char pointers would compare
    // addresses.
    const std::string key = t.key;
    const Rgba g = rgb(t.ground);
    if (key == "mountains" || key == "tundra") {
        p.polygon({{6, 56}, {24, 18}, {36, 36}, {44, 24}, {60, 56}}).fillOutlined(g, 2);
        p.polygon({{24, 18}, {19, 28}, {29, 28}}).fill(rgb(0xffffff));
    } else if (key == "hills" || key == "plains") {
        p.ellipse(20, 58, 26, 18).fillOutlined(g, 2);
        p.ellipse(46, 60, 24, 14).fillOutlined(g.shade(-0.1), 2);
    } else if (key == "forest" || key == "marsh") {
        for (double x : {16.0, 32.0, 48.0}) p.polygon({{x - 9, 50}, {x, 18}, {x + 9, 50}}).fillOutlined(g, 2);
        p.rect(4, 50, 56, 10).fill(g.shade(-0.3));
    } else if (key == "urban") {
        // Each pair is a left edge and a height. The top is 58 - h, so the 30-high block starts at
        // y = 28 and all three stand on y = 58.
        for (auto [x, h] : {std::pair{8.0, 30.0}, std::pair{24.0, 40.0}, std::pair{40.0, 24.0}})
            p.rect(x, 58 - h, 14, h).fillOutlined(g, 2);
    } else if (key.rfind("water", 0) == 0) {
        // The prefix test above takes both water_shallow and water_deep, which differ just in
        // their colours.
        p.rect(4, 30, 56, 30).fill(g);
        for (double y : {36.0, 46.0}) p.line({{8, y}, {20, y - 4}, {32, y}, {44, y - 4}, {56, y}}).stroke(rgb(0xffffff, 0.7), 2);
    } else if (key == "underground") {
        p.polygon({{4, 4}, {60, 4}, {60, 20}, {48, 30}, {40, 16}, {28, 34}, {18, 18}, {4, 26}}).fill(g);
        p.rect(4, 48, 56, 12).fill(g.shade(0.2));
    } else {
        // Beach and desert end here, as would a key without a branch of its own.
        p.ellipse(32, 64, 40, 20).fillOutlined(g, 2);
        if (key == "beach") p.ellipse(48, 16, 8, 8).fill(rgb(0xffe060));
        if (key == "desert") p.polygon({{30, 44}, {33, 24}, {36, 44}}).fill(rgb(0x3a7a3a));
    }
    // The ground shapes are not clipped to the tile, so the frame goes on last, over them.
    p.roundRect(2, 2, 60, 60, 10).stroke(rgb(0x201810), 3);
}

void makeBattleDicePictures(picgen::Context& ctx) {
    ctx.add("graphics/ui/dice/d20.png", 256, 256, [](Painter& p) { drawD20(p, rgb(0xe8e0d0)); });
    ctx.add("graphics/ui/dice/d20_good.png", 256, 256, [](Painter& p) { drawD20(p, rgb(0x9ae890)); });
    ctx.add("graphics/ui/dice/d20_bad.png", 256, 256, [](Painter& p) { drawD20(p, rgb(0xe89090)); });
    ctx.add("graphics/ui/dice/bonus_stars.png", 260, 60, drawBonusStars);
    for (const Terrain& t : kTerrains)
        ctx.add("graphics/ui/icons/weather/pic_terrain_" + std::string(t.key) + ".png", 64, 64,
                [t](Painter& p) { drawTerrain(p, t); });
}

}  // namespace

PICGEN_KIND("battle_dice", makeBattleDicePictures);
