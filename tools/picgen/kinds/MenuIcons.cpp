// The small pictures of the start-up and title screens: button icons (settings, save, back,
// merch, dice, arrows, tick and cross), the difficulty marks, the load list's portrait of a
// fallen gladiator and alignment badges, and the four mouse cursors in both sizes.

#include "tools/picgen/PicGen.h"
#include "tools/picgen/kinds/TitleArt.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::rgb;

// Draws the menu's icons and cursors, mostly at fixed coordinates for the size that makeMenuIcons
// registers. The stars and alignment badges are measured from the picture's width and expect a
// square, and the cursors scale a 32 unit grid up to their size. Most shapes go through Painter,
// but the gear and the back arrow build their path directly on the cairo context and then let
// Painter fill or stroke it. Shared colours and the engraved lettering come from titleart.
constexpr double PI = std::numbers::pi;

const picgen::Rgba ICON = rgb(0xf0e2c0);  // light on the dark buttons

void gear(Painter& p) {
    cairo_t* cr = p.cr();
    // Clears any earlier path, since cairo would otherwise join its last point to the first arc.
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * PI / teeth, a1 = (i + 1) * PI / teeth;
        // Sixteen arcs of 22.5 degrees alternate between radius 27 and 20. cairo_arc draws a line
        // from the current point to the start of the arc, and these lines form the sides of the
        // teeth.
        const double r = i % 2 == 0 ? 27 : 20;
        cairo_arc(cr, 32, 32, r, a0, a1);
    }
    // Adds the one tooth side that no following arc would draw.
    cairo_close_path(cr);
    p.fillOutlined(ICON, 3);
    p.ellipse(32, 32, 9, 9).fillOutlined(rgb(0x3a2a1a), 2);
}

void scroll(Painter& p) {
    p.roundRect(12, 10, 40, 44, 4).fillOutlined(titleart::PARCHMENT, 3);
    p.ellipse(12, 12, 6, 4).fillOutlined(titleart::PARCHMENT.shade(-0.2), 2);
    p.ellipse(52, 52, 6, 4).fillOutlined(titleart::PARCHMENT.shade(-0.2), 2);
    for (int i = 0; i < 4; ++i) p.line({{20, 20.0 + 7 * i}, {44, 20.0 + 7 * i}}).stroke(rgb(0x7a5a30), 2);
    // The seal comes after the writing and covers the end of the last line, which lies at y = 41.
    p.ellipse(40, 46, 7, 7).fillOutlined(titleart::BLOOD, 2);
}

void back(Painter& p) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // Angles grow clockwise on the screen, so the arc runs from the left over the top and down to
    // the bottom. Its start, near (19, 31), is hidden by the arrowhead drawn next.
    cairo_arc(cr, 34, 36, 16, -PI * 0.9, PI * 0.5);
    p.stroke(ICON, 7);
    p.polygon({{6, 26}, {22, 12}, {26, 32}}).fillOutlined(ICON, 2);
}

void merch(Painter& p) {
    p.polygon({{20, 10}, {26, 14}, {38, 14}, {44, 10}, {58, 20}, {52, 30}, {46, 27}, {46, 56}, {18, 56}, {18, 27}, {12, 30}, {6, 20}})
        .fillOutlined(titleart::BLOOD.shade(0.2), 3);
    titleart::engraved(p, "III", 32, 38, 14);
}

void tick(Painter& p) {
    // The wider dark stroke leaves a rim of 2.5 around the bright one.
    p.line({{12, 34}, {26, 48}, {52, 16}}).stroke(rgb(0x1f4a10), 12);
    p.line({{12, 34}, {26, 48}, {52, 16}}).stroke(rgb(0x6ad040), 7);
}

void cross(Painter& p) {
    for (auto [a, b] : {std::pair<Pt, Pt>{{14, 14}, {50, 50}}, {{50, 14}, {14, 50}}}) {
        // Rim and colour are drawn bar by bar, so the second bar lies over the first with its rim
        // showing.
        p.line({a, b}).stroke(rgb(0x4a0a08), 12);
        p.line({a, b}).stroke(rgb(0xe04030), 7);
    }
}

void dice(Painter& p) {
    p.roundRect(10, 10, 44, 44, 9).fillOutlined(ICON, 3);
    for (Pt d : {Pt{21, 21}, Pt{43, 21}, Pt{32, 32}, Pt{21, 43}, Pt{43, 43}}) p.ellipse(d.x, d.y, 4.5, 4.5).fill(rgb(0x3a1a10));
}

void arrows(Painter& p) {
    p.polygon({{4, 32}, {20, 16}, {20, 26}, {44, 26}, {44, 16}, {60, 32}, {44, 48}, {44, 38}, {20, 38}, {20, 48}}).fillOutlined(ICON, 3);
}

void stars(Painter& p) {
    const double w = p.width();
    p.star(w / 2, w / 2, w * 0.45, w * 0.2, 5).fillRadial(rgb(0xfff2a0), rgb(0xe0a020), w / 2, w * 0.42, w * 0.45, true)
        .stroke(rgb(0x7a4a10), w * 0.04);
}

// Difficulty 1 to 8: the numeral on a band from green to red, with skulls for the hard ones.
void difficulty(Painter& p, int n) {
    static const char* numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    // Dividing by 7.0 keeps the fraction: 1 gives 0, 4 gives about 0.43 and 8 gives 1. With a
    // whole 7, every level below 8 would come out as 0.
    const double t = (n - 1) / 7.0;
    const picgen::Rgba c = rgb(0x3a8a2a).mix(rgb(0xb01a10), t);
    p.roundRect(3, 3, 78, 50, 10).fillVertical(c.shade(0.25), c.shade(-0.35), 3, 53, true).stroke(rgb(0x1a0e08), 3);
    // n must be from 1 to 8, as it indexes the eight numerals. The long VII and VIII get smaller
    // letters to fit the band.
    titleart::engraved(p, numerals[n - 1], 42, 28, n > 6 ? 20 : 24);
    // Whole-number division sets the count: none for 1 and 2, one for 3 to 5, two for 6 to 8.
    for (int i = 0; i < n / 3; ++i) p.ellipse(12.0 + 10 * i, 46, 3.5, 3).fill(rgb(0xf0f0e0));
}

void fallen(Painter& p) {
    p.rect(0, 0, 88, 88).fillRadial(rgb(0x4a2018), rgb(0x140806), 44, 44, 60);
    p.blob({{44, 14}, {66, 24}, {68, 48}, {58, 60}, {30, 60}, {20, 48}, {22, 24}}).fillOutlined(rgb(0xe8e2d0), 3);
    // The jaw starts at 58, above the skull's lower edge at 60, so the two join.
    p.rect(34, 58, 20, 14).fillOutlined(rgb(0xe8e2d0), 2);
    p.ellipse(35, 40, 7, 8).fill(rgb(0x1a0e0a));
    p.ellipse(53, 40, 7, 8).fill(rgb(0x1a0e0a));
    p.polygon({{44, 48}, {40, 55}, {48, 55}}).fill(rgb(0x1a0e0a));
    for (int i = 0; i < 3; ++i) p.line({{38.0 + 6 * i, 60}, {38.0 + 6 * i, 70}}).stroke(rgb(0x6a625a), 1.5);
}

void alignment(Painter& p, bool good) {
    const double w = p.width();
    if (good) {
        p.star(w / 2, w / 2, w * 0.48, w * 0.3, 12).fill(rgb(0xffe080));
        p.ellipse(w / 2, w / 2, w * 0.28, w * 0.28).fillOutlined(rgb(0xfff4c0), 2);
    } else {
        p.polygon({{w * 0.2, w * 0.05}, {w * 0.36, w * 0.4}, {w * 0.2, w * 0.42}}).fillOutlined(rgb(0x6a0a0a), 2);
        p.polygon({{w * 0.8, w * 0.05}, {w * 0.64, w * 0.4}, {w * 0.8, w * 0.42}}).fillOutlined(rgb(0x6a0a0a), 2);
        // The head is drawn after the horns and covers their inner corners.
        p.ellipse(w / 2, w * 0.6, w * 0.32, w * 0.32).fillOutlined(rgb(0xc02018), 2);
    }
}

// Cursors: dark shapes with a light rim, the hot spot at the top left; the bright set is for
// players who asked for high visibility.
void cursor(Painter& p, int which, bool hiVis) {
    // The shapes are laid out on a 32 unit grid: a 32 pixel cursor gets a scale of 1, a 48 pixel
    // one 1.5.
    const double s = p.width() / 32.0;
    p.save().scale(s, s);
    const picgen::Rgba body = hiVis ? rgb(0xffe600) : rgb(0xf0e2c0);
    const picgen::Rgba rim = hiVis ? rgb(0x000000) : rgb(0x2a1a10);
    // The numbers follow the order of the cursors array in makeMenuIcons, so the two must change
    // together. Cases leave by break so that the restore at the end is reached.
    switch (which) {
        case 0:  // pointer
            p.polygon({{1, 1}, {1, 24}, {7, 18}, {11, 28}, {15, 26}, {11, 17}, {19, 17}}).fill(body, true).stroke(rim, 2);
            break;
        case 1:  // hand
            p.roundRect(8, 1, 6, 18, 3).fill(body, true).stroke(rim, 1.6);
            // The palm covers the lower end of the finger, which reaches down to 19 while the palm
            // starts at 12.
            p.roundRect(6, 12, 20, 17, 6).fill(body, true).stroke(rim, 1.6);
            for (int i = 0; i < 3; ++i) p.line({{15.0 + 4 * i, 13}, {15.0 + 4 * i, 18}}).stroke(rim, 1.2);
            break;
        case 2:  // hourglass
            p.rect(6, 2, 20, 3).fill(rim);
            p.rect(6, 27, 20, 3).fill(rim);
            p.polygon({{8, 5}, {24, 5}, {17, 16}, {24, 27}, {8, 27}, {15, 16}}).fill(body, true).stroke(rim, 1.6);
            p.polygon({{11, 25}, {21, 25}, {16, 19}}).fill(titleart::BRONZE);
            break;
        default:  // denied
            // The body colour isn't used here, so between the two sets this cursor differs in rim
            // colour and size.
            p.ellipse(16, 16, 13, 13).stroke(rim, 6);
            p.ellipse(16, 16, 13, 13).stroke(rgb(0xe03020), 3.5);
            p.line({{7, 25}, {25, 7}}).stroke(rgb(0xe03020), 3.5);
            break;
    }
    p.restore();
}

void makeMenuIcons(picgen::Context& ctx) {
    const std::string icons = "graphics/ui/icons/";
    ctx.add(icons + "icon_settings.png", 64, 64, gear);
    ctx.add(icons + "icon_savegame.png", 64, 64, scroll);
    ctx.add(icons + "icon_back.png", 64, 64, back);
    ctx.add(icons + "icon_merch.png", 64, 64, merch);
    ctx.add(icons + "icon_tick.png", 64, 64, tick);
    ctx.add(icons + "icon_cross.png", 64, 64, cross);
    ctx.add(icons + "icon_dice.png", 64, 64, dice);
    ctx.add(icons + "icon_arrow_left_right.png", 64, 64, arrows);
    ctx.add(icons + "icon_stars.png", 120, 120, stars);
    // n is captured by value, so each picture keeps its own level after the loop has moved on.
    for (int n = 1; n <= 8; ++n)
        ctx.add(icons + "icon_difficulty_" + std::to_string(n) + ".png", 84, 56, [n](Painter& p) { difficulty(p, n); });
    const std::string misc = "graphics/ui/misc/";
    ctx.add(misc + "character_died.png", 88, 88, fallen);
    ctx.add(misc + "alignmentGoodIcon.png", 44, 44, [](Painter& p) { alignment(p, true); });
    ctx.add(misc + "alignmentEvilIcon.png", 44, 44, [](Painter& p) { alignment(p, false); });
    const char* cursors[] = {"MouseCursor", "MouseCursorHand", "MouseHourglassCursor", "MouseCursorDenied"};
    for (int i = 0; i < 4; ++i) {
        ctx.add(misc + cursors[i] + ".png", 32, 32, [i](Painter& p) { cursor(p, i, false); });
        // The high-visibility set is also half as large again, which cursor works out from the
        // width.
        ctx.add(misc + cursors[i] + "HiVis.png", 48, 48, [i](Painter& p) { cursor(p, i, true); });
    }
}

}  // namespace

PICGEN_KIND("menu_icons", makeMenuIcons);
