// The hub clock's pictures: the seven weather icons of the sky by day and night, the clock
// panel's dial backdrop, the shops' hourglass and the days-remaining countdown plate.

#include "tools/picgen/PicGen.h"

#include <cmath>
#include <string>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

// The final true keeps the outline after filling, and the stroke on the next line uses it again.
// Another shape between the two would get the border instead.
void sky(Painter& p, Rgba top, Rgba bottom) {
    p.roundRect(4, 4, 120, 120, 18).fillVertical(top, bottom, 4, 124, true);
    p.stroke(rgb(0x2a2016), 4);
}

// Twelve rays, 30 degrees apart, run from 1.25 to 1.6 times the radius. For r = 24 that is 30 to
// 38.4, which leaves a ring of sky around the disc.
void sun(Painter& p, double cx, double cy, double r) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.line({{cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25},
                {cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6}})
            .stroke(rgb(0xffd040), 4);
    }
    p.ellipse(cx, cy, r, r).fillRadial(rgb(0xfff2a0), rgb(0xffb020), cx, cy, r, true);
    p.stroke(rgb(0xc07010), 2);
}

// s scales the offsets around (cx, cy): at 1 the points span 82 by 44, at 0.8 about 66 by 35. The
// outline keeps its width of 2.
void cloud(Painter& p, double cx, double cy, double s, Rgba c) {
    p.blob({{cx - 40 * s, cy + 14 * s}, {cx - 34 * s, cy - 6 * s}, {cx - 16 * s, cy - 12 * s},
            {cx - 4 * s, cy - 28 * s}, {cx + 18 * s, cy - 24 * s}, {cx + 28 * s, cy - 8 * s},
            {cx + 42 * s, cy + 2 * s}, {cx + 38 * s, cy + 16 * s}})
        .fillOutlined(c, 2, -0.35);
}

// Spreads the drops evenly from x = 26 to 102, so 4 drops stand about 25.3 apart and 7 about 12.7.
// count must be at least 2, because count - 1 is the divisor.
void drops(Painter& p, int count, double len) {
    for (int i = 0; i < count; ++i) {
        const double x = 26 + i * (76.0 / (count - 1));
        const double y = 78 + (i % 2) * 10;
        // Each drop leans left by 0.35 of its length; one of length 24 ends 8.4 to the left of its
        // start.
        p.line({{x, y}, {x - len * 0.35, y + len}}).stroke(rgb(0x70b8ff), 3);
    }
}

// Each kind paints its sky first and then the shapes over it, so a later cloud covers part of the
// sun. A name not listed here leaves the canvas untouched.
void drawWeather(Painter& p, const std::string& kind) {
    if (kind == "sunny") {
        sky(p, rgb(0x4aa0e8), rgb(0xa8dcff));
        sun(p, 64, 62, 24);
    } else if (kind == "mostly_fine") {
        sky(p, rgb(0x4aa0e8), rgb(0xa8dcff));
        sun(p, 48, 50, 20);
        cloud(p, 76, 82, 0.8, rgb(0xf4f6fa));
    } else if (kind == "night_clear") {
        sky(p, rgb(0x0a1030), rgb(0x283a70));
        for (Pt s : {Pt{28, 30}, Pt{96, 26}, Pt{104, 88}, Pt{36, 98}, Pt{70, 20}})
            p.star(s.x, s.y, 5, 2, 5).fill(rgb(0xfff8d0));
        p.ellipse(64, 64, 26, 26).fill(rgb(0xf0eac0));
        // This second disc, close to the sky's colour at that height, covers the upper right of
        // the first and leaves a crescent. If the night sky's colours change, this one must follow
        // or the disc will show.
        p.ellipse(76, 56, 24, 24).fill(rgb(0x1a2650));
    } else if (kind == "light_rain") {
        sky(p, rgb(0x6a88a8), rgb(0xb0c4d8));
        cloud(p, 64, 56, 1.0, rgb(0xd8dee6));
        drops(p, 4, 14);
    } else if (kind == "heavy_rain") {
        sky(p, rgb(0x3a4a5e), rgb(0x7a8a9c));
        cloud(p, 64, 54, 1.05, rgb(0x9aa4b0));
        drops(p, 7, 24);
    } else if (kind == "stormy") {
        sky(p, rgb(0x1e2230), rgb(0x4a5060));
        cloud(p, 64, 50, 1.1, rgb(0x6a7080));
        // The bolt starts at y = 62, above the cloud's lower edge at about 67.6, and is drawn
        // after it, so it seems to come out of the cloud.
        p.polygon({{66, 62}, {50, 92}, {62, 92}, {54, 116}, {80, 82}, {68, 82}, {78, 62}})
            .fillOutlined(rgb(0xffe040), 2);
    } else if (kind == "snowy") {
        sky(p, rgb(0x8aa0b8), rgb(0xe0e8f0));
        cloud(p, 64, 52, 1.0, rgb(0xf0f4f8));
        for (Pt f : {Pt{30, 86}, Pt{56, 100}, Pt{82, 88}, Pt{104, 104}, Pt{44, 112}, Pt{92, 116}})
            p.star(f.x, f.y, 6, 2.5, 6).fillOutlined(rgb(0xffffff), 1, -0.3);
    }
}

// A brass clock dial behind the chapter and champion counts.
void drawDial(Painter& p) {
    p.roundRect(2, 2, 316, 196, 16).fillVertical(rgb(0x3a2a1c), rgb(0x1a120c), 2, 198, true);
    p.stroke(rgb(0xc89a48), 4);
    p.ellipse(86, 100, 74, 74).fillRadial(rgb(0x5a4430), rgb(0x2a1e14), 86, 100, 74, true);
    p.stroke(rgb(0xe0b860), 4);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Every third mark is a quarter mark, 14 long and 4 wide; the others are 8 long and 2
        // wide. All end at radius 70, just inside the rim at 74.
        const double r0 = i % 3 == 0 ? 56 : 62;
        p.line({{86 + std::cos(a) * r0, 100 + std::sin(a) * r0}, {86 + std::cos(a) * 70, 100 + std::sin(a) * 70}})
            .stroke(rgb(0xe0b860), i % 3 == 0 ? 4 : 2);
    }
    // A red pointer on the rim stands a breath before midnight; the face stays clear for the count.
    const double a = -M_PI / 2 - 0.12;
    // The pointer's tip is its inner end, at radius 44, and its wide end sits at 66. The 0.12
    // radians put it about 7 degrees before twelve.
    p.polygon({{86 + std::cos(a) * 44, 100 + std::sin(a) * 44}, {86 + std::cos(a - 0.1) * 66, 100 + std::sin(a - 0.1) * 66},
               {86 + std::cos(a + 0.1) * 66, 100 + std::sin(a + 0.1) * 66}})
        .fillOutlined(rgb(0xc02818), 1.5);
}

void drawHourglass(Painter& p) {
    p.rect(14, 6, 36, 6).fillOutlined(rgb(0x9a6a30), 1.5);
    p.rect(14, 52, 36, 6).fillOutlined(rgb(0x9a6a30), 1.5);
    // The two middle points, at x = 30 and 34, make a waist 4 wide. The path is kept for the
    // outline that follows.
    p.polygon({{18, 12}, {46, 12}, {34, 32}, {46, 52}, {18, 52}, {30, 32}}).fill(rgb(0xd8eef8).alpha(0.6), true);
    p.stroke(rgb(0x6a7a88), 2);
    // The sand goes over the glass, in two triangles that stay within its walls and leave the
    // waist empty.
    p.polygon({{22, 16}, {42, 16}, {32, 28}}).fill(rgb(0xe8c070));
    p.polygon({{32, 38}, {44, 51}, {20, 51}}).fill(rgb(0xe8c070));
}

void drawCountdownPlate(Painter& p) {
    p.roundRect(4, 4, 552, 212, 22).fillVertical(rgb(0x4a1410), rgb(0x1c0806), 4, 216, true);
    p.stroke(rgb(0xe0b860), 5);
    p.roundRect(16, 16, 528, 188, 16).stroke(rgb(0x8a5a28), 2);
    // The stars sit 40 from either side of the 560 wide plate, which leaves the middle free.
    for (double x : {40.0, 520.0}) p.star(x, 110, 12, 5, 5).fillOutlined(rgb(0xe0b860), 1.5);
}

void makeClockPictures(picgen::Context& ctx) {
    for (const char* k : {"sunny", "mostly_fine", "night_clear", "light_rain", "heavy_rain", "stormy", "snowy"}) {
        // The same word names the file and selects the branch in drawWeather, so a new kind has to
        // be added in both places. The lambda holds its own copy of the string.
        const std::string kind(k);
        ctx.add("graphics/ui/icons/weather/pic_weather_" + kind + ".png", 128, 128,
                [kind](Painter& p) { drawWeather(p, kind); });
    }
    ctx.add("graphics/ui/hub/doomsday_clock_dial.png", 320, 200, [](Painter& p) { drawDial(p); });
    ctx.add("graphics/ui/hub/pic_restock_hourglass.png", 64, 64, [](Painter& p) { drawHourglass(p); });
    ctx.add("graphics/ui/hub/days_remaining_plate.png", 560, 220, [](Painter& p) { drawCountdownPlate(p); });
}

}  // namespace

// Hands the clock pictures over under the name "clock"; the functions above are local to this
// file.
PICGEN_KIND("clock", makeClockPictures);
