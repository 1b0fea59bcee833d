// The versus screen: the head-to-head crest and its plates, boxes, tab icons and marker, the
// stat-row highlight, the name banner, the speech bubbles, the ready lamp, and the sprite sheets
// of the energy blast and of the champion's wall of fire.

#include "tools/picgen/PicGen.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

const Rgba GOLD = rgb(0xe8c060);
const Rgba BRONZE = rgb(0x8a5a28);
const Rgba DARK = rgb(0x1a1410);

// A heater shield with crossed swords behind it and a laurel arc: the crest's emblem.
void drawCrest(Painter& p) {
    // Moves the origin to the centre of the 256 by 256 canvas, so the left and right halves differ
    // only in sign. The restore at the end undoes it.
    p.save().translate(128, 128);
    for (double a : {-0.78, 0.78}) {
        // Each sword is turned inside its own save and restore. Without them the second turn of
        // 0.78 would add to the first of -0.78 and leave that sword upright.
        p.save().rotate(a);
        p.rect(-6, -118, 12, 190).fillOutlined(rgb(0xd8dce4), 2.5);
        p.rect(-22, 66, 44, 10).fillOutlined(BRONZE, 2);
        p.rect(-5, 76, 10, 30).fillOutlined(rgb(0x5a3a1a), 2);
        p.restore();
    }
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            // t runs from -0.3 to 1.68 radians, from just above the middle down to the bottom. At
            // 1.68 the cosine is about -0.11, so the last leaf lands some 10 pixels past the
            // centre line and the two branches cross below the shield.
            const double t = -0.3 + i * 0.33;
            const double x = side * 96 * std::cos(t), y = 96 * std::sin(t) + 10;
            p.save().translate(x, y).rotate(side * (t + 1.2));
            p.ellipse(0, 0, 7, 15).fillOutlined(rgb(0x6a9a3a), 1.5);
            p.restore();
        }
    }
    p.blob({{-64, -78}, {0, -90}, {64, -78}, {66, 0}, {0, 92}, {-66, 0}}).fillVertical(rgb(0xb02828), rgb(0x4a0c0c), -90, 92, true);
    p.stroke(GOLD, 6);
    p.blob({{-44, -58}, {0, -66}, {44, -58}, {46, 0}, {0, 66}, {-46, 0}}).stroke(GOLD.alpha(0.6), 2.5);
    p.text("VS", 0, 2, 54, rgb(0xffe8a8));
    p.restore();
}

void drawPlate(Painter& p) {
    // The coordinates are fixed for the 296 by 120 canvas. The 3 pixel margin leaves room for the
    // outer half of the 4 pixel border, which the canvas edge would otherwise cut.
    p.roundRect(3, 3, 290, 114, 18).fillVertical(rgb(0x3a2a1a, 0.92), rgb(0x140c06, 0.92), 3, 117, true);
    p.stroke(GOLD, 4);
    p.roundRect(12, 12, 272, 96, 12).stroke(GOLD.alpha(0.35), 2);
}

void drawBox(Painter& p) {
    p.roundRect(4, 4, 432, 292, 16).fillVertical(rgb(0x221a14, 0.88), rgb(0x0c0806, 0.9), 4, 296, true);
    p.stroke(BRONZE.shade(0.2), 4);
    for (double x : {20.0, 420.0})
        for (double y : {20.0, 280.0}) p.star(x, y, 8, 3, 4).fill(GOLD);
}

// Each tab shows what its page holds.
void drawTab(Painter& p, int which) {
    p.roundRect(2, 2, 92, 76, 14).fillVertical(rgb(0x4a3420), rgb(0x20140a), 2, 78, true);
    p.stroke(BRONZE.shade(0.3), 3);
    const Rgba ink = rgb(0xf0dca8);
    // The value is an index into the tabs table in makeVersusPictures, so the order of the cases
    // and of the names there must match.
    switch (which) {
    case 0:  // head to head: two bars facing each other
        p.rect(16, 22, 26, 12).fill(ink);
        p.rect(54, 22, 26, 12).fill(rgb(0xe07050));
        p.rect(16, 44, 18, 12).fill(ink);
        p.rect(62, 44, 18, 12).fill(rgb(0xe07050));
        break;
    case 1:  // conditions: sun behind a cloud
        p.star(40, 34, 18, 11, 10).fill(rgb(0xffc840));
        p.blob({{34, 56}, {46, 40}, {62, 44}, {74, 56}, {54, 62}}).fill(rgb(0xe8eef4));
        break;
    case 2:  // the opponent: a red helmet
    case 3:  // the player: a pale helmet
        // Both helmets share one shape and differ in fill alone. The two dark bars go on top and
        // form a T-shaped opening.
        p.blob({{26, 60}, {28, 28}, {48, 14}, {68, 28}, {70, 60}}).fillOutlined(which == 2 ? rgb(0xc04040) : ink, 2.5);
        p.rect(36, 34, 24, 6).fill(DARK);
        p.rect(45, 34, 6, 22).fill(DARK);
        break;
    default:  // equipment: a sword over a shield
        p.blob({{30, 18}, {66, 18}, {64, 46}, {48, 64}, {32, 46}}).fillOutlined(rgb(0x8aa0c0), 2.5);
        p.save().translate(48, 40).rotate(0.8);
        p.rect(-3, -30, 6, 48).fillOutlined(rgb(0xe0e4ea), 1.5);
        p.rect(-12, 14, 24, 5).fill(GOLD);
        p.restore();
        break;
    }
}

void drawSpeechBubble(Painter& p, double w, double h, bool tailLeft) {
    // The two versions mirror each other: at width 360 the tail is centred on 79.2 or 280.8, and
    // its tip leans 16 pixels towards the nearer side.
    const double tx = tailLeft ? w * 0.22 : w * 0.78;
    p.roundRect(4, 4, w - 8, h - 34, 26).fill(rgb(0xfaf4e4), true);
    p.stroke(rgb(0x3a2a1a), 4);
    // Order matters here. With height 140 the bubble ends at 110 and the tail starts at 106, so
    // the tail's fill hides the bubble's border there. The tail's own stroke then draws a line
    // across its top, which the patch from 100 to 108 removes.
    p.polygon({{tx - 22, h - 34}, {tx + 22, h - 34}, {tx + (tailLeft ? -16 : 16), h - 4}}).fill(rgb(0xfaf4e4), true);
    p.stroke(rgb(0x3a2a1a), 4);
    // Cover the seam between the tail and the bubble.
    p.rect(tx - 19, h - 40, 38, 8).fill(rgb(0xfaf4e4));
}

// Frame f of n: a white-hot core that flares and breaks up into arcs.
void drawBlastFrame(Painter& p, int f, int n, double cell) {
    // t goes from 0 on the first frame to 1 on the last and drives size, fading and line width. n
    // must be at least 2, since n - 1 is the divisor.
    const double t = static_cast<double>(f) / (n - 1);
    const double cx = f * cell + cell / 2, cy = cell / 2;
    const double r = cell * (0.12 + 0.36 * t);
    p.ellipse(cx, cy, r * 1.4, r * 1.4).fillRadial(rgb(0x9ad8ff, 0.9 * (1 - t)), rgb(0x3070ff, 0), cx, cy, r * 1.4);
    // r grows while the factor shrinks, so the core swells and then falls back: with a cell of 256
    // its radius is about 18 pixels on frame 0, 30 on frame 3 and 22 on frame 5.
    p.ellipse(cx, cy, r * 0.6 * (1 - t * 0.7), r * 0.6 * (1 - t * 0.7)).fill(rgb(0xffffff, 1 - t * 0.6));
    picgen::Rng rng("energy_blast" + std::to_string(f));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + rng.real(-0.3, 0.3);
        const double r0 = r * 0.4, r1 = r * (1.1 + rng.real(0, 0.4));
        p.line({{cx + r0 * std::cos(a), cy + r0 * std::sin(a)},
                {cx + (r0 + r1) / 2 * std::cos(a + 0.2), cy + (r0 + r1) / 2 * std::sin(a + 0.2)},
                {cx + r1 * std::cos(a - 0.1), cy + r1 * std::sin(a - 0.1)}})
            .stroke(rgb(0xd8f0ff, 1 - t * 0.8), 4 - 2 * t);
    }
}

// Frame f: a row of flame tongues whose heights shift from frame to frame.
void drawFireFrame(Painter& p, int f, double cellW, double h) {
    const double x0 = f * cellW;
    picgen::Rng rng("firewall" + std::to_string(f));
    p.rect(x0, h * 0.75, cellW, h * 0.25).fillVertical(rgb(0xff6010, 0.2), rgb(0xc02000, 0.9), h * 0.75, h);
    for (int i = 0; i < 18; ++i) {
        // With cells of 640 the tongues stand about 35.6 pixels apart and shift by up to 8. w is
        // half a tongue's width and at least 28, so neighbouring bases overlap and the fire has no
        // gaps along the bottom.
        const double cx = x0 + (i + 0.5) * cellW / 18 + rng.real(-8, 8);
        const double top = h * rng.real(0.1, 0.5);
        const double w = cellW / 18 * rng.real(0.8, 1.3);
        p.blob({{cx - w, h}, {cx - w * 0.6, (h + top) / 2}, {cx, top}, {cx + w * 0.6, (h + top) / 2}, {cx + w, h}})
            .fillVertical(rgb(0xffe070, 0.9), rgb(0xff3000, 0.6), top, h);
    }
}

void makeVersusPictures(picgen::Context& ctx) {
    ctx.add("graphics/ui/versus/crest.png", 256, 256, [](Painter& p) { drawCrest(p); });
    ctx.add("graphics/ui/versus/power_plate.png", 296, 120, [](Painter& p) { drawPlate(p); });
    ctx.add("graphics/ui/versus/crest_box.png", 440, 300, [](Painter& p) { drawBox(p); });
    ctx.add("graphics/ui/versus/stat_highlight.png", 96, 20, [](Painter& p) {
        p.roundRect(1, 1, 94, 18, 8).fill(rgb(0xffffff, 0.55));
    });
    // This is 8 pixels wider and higher than a tab picture, which leaves a rim of 4 on each side
    // when the two are centred on each other.
    ctx.add("graphics/ui/versus/tab_highlighter.png", 104, 88, [](Painter& p) {
        p.roundRect(3, 3, 98, 82, 16).fill(rgb(0xffe49b, 0.25), true);
        p.stroke(rgb(0xffe49b), 5);
    });
    ctx.add("graphics/ui/versus/no_cross.png", 104, 104, [](Painter& p) {
        p.ellipse(52, 52, 46, 46).fill(rgb(0x000000, 0.35), true);
        p.stroke(rgb(0xff2020), 8);
        p.line({{24, 24}, {80, 80}}).stroke(rgb(0xff2020), 12);
        p.line({{80, 24}, {24, 80}}).stroke(rgb(0xff2020), 12);
    });
    static constexpr std::array<const char*, 5> tabs = {"tab_head_to_head", "tab_weather", "tab_enemy_trivia",
                                                         "tab_hero_trivia", "tab_armour"};
    for (int i = 0; i < 5; ++i)
        ctx.add(std::string("graphics/ui/versus/") + tabs[static_cast<std::size_t>(i)] + ".png", 96, 80,
                [i](Painter& p) { drawTab(p, i); });
    ctx.add("graphics/ui/versus/header_banner.png", 640, 56, [](Painter& p) {
        p.rect(0, 0, 640, 50).fillVertical(rgb(0x000000, 0.85), rgb(0x1a0a06, 0.55), 0, 50);
        p.rect(0, 50, 640, 4).fill(GOLD.alpha(0.8));
        p.polygon({{300, 0}, {340, 0}, {330, 50}, {310, 50}}).fill(rgb(0xb02828, 0.8));
    });
    ctx.add("graphics/ui/versus/speech_bubble_left.png", 360, 140, [](Painter& p) { drawSpeechBubble(p, 360, 140, true); });
    ctx.add("graphics/ui/versus/speech_bubble_right.png", 360, 140, [](Painter& p) { drawSpeechBubble(p, 360, 140, false); });
    ctx.add("graphics/ui/versus/ready_icon.png", 48, 48, [](Painter& p) {
        p.ellipse(24, 24, 20, 20).fillOutlined(rgb(0xffffff), 3, -0.5);
        p.line({{14, 25}, {21, 32}, {34, 16}}).stroke(rgb(0x204020), 5);
    });
    ctx.add("graphics/ui/versus/ready_glow.png", 200, 48, [](Painter& p) {
        p.roundRect(2, 2, 196, 44, 20).fillVertical(rgb(0x40c040, 0.9), rgb(0x105010, 0.9), 2, 46, true);
        p.stroke(rgb(0xb0ffb0), 3);
    });
    // The sheet's width, the loop limit and the arguments must agree: six cells of 256 side by
    // side, one per frame. The fire sheet below follows the same rule with four cells of 640.
    ctx.add("graphics/ui/versus/energy_blast.png", 6 * 256, 256, [](Painter& p) {
        for (int f = 0; f < 6; ++f) drawBlastFrame(p, f, 6, 256);
    });
    ctx.add("graphics/ui/versus/firewall.png", 4 * 640, 180, [](Painter& p) {
        for (int f = 0; f < 4; ++f) drawFireFrame(p, f, 640, 180);
    });
}

}  // namespace

PICGEN_KIND("versus", makeVersusPictures);
