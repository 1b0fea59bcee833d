// The character sheet's pictures: its backdrop (a study wall with the gladiator's trophies), the
// tab buttons' icons and the small signs that stand before every figure of the vital statistics
// read-out. Every glyph is drawn on a 64-unit square and scaled into its picture.

#include "tools/picgen/PicGen.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::grey;
using picgen::rgb;

// Draws small glyphs on a 64-unit square and turns them into picture files of other sizes.
// makeSheet lists the names with their glyphs and passes each to add, which wraps the glyph in a
// painter that scales it to the picture's side; the backdrop alone is registered directly and
// drawn in its own pixels. Glyphs also call one another to build combined signs, so any that moves
// or turns the painter must restore it before returning. Glyphs that need a colour are bound to
// one by a lambda, because a Glyph takes only the painter.
constexpr double PI = std::numbers::pi;
const Rgba INK = rgb(0x2a1a0e);
const Rgba GOLD = rgb(0xe8b84a);
const Rgba STEEL = rgb(0xc8d0d8);
const Rgba PARCHMENT = rgb(0xf0e0b8);

using Glyph = std::function<void(Painter&)>;

// --- glyphs, 64 units a side ---

void heart(Painter& p, Rgba c) { p.blob({{32, 58}, {6, 28}, {16, 8}, {32, 18}, {48, 8}, {58, 28}}).fillOutlined(c, 2.5); }

// The colour is a parameter because one shape serves several signs: blue for essence, green for
// poison.
void drop(Painter& p, Rgba c) { p.blob({{32, 4}, {50, 34}, {44, 54}, {20, 54}, {14, 34}}).fillOutlined(c, 2.5); }

void flame(Painter& p) {
    p.blob({{32, 4}, {50, 30}, {48, 52}, {32, 60}, {16, 52}, {14, 30}, {24, 24}}).fillOutlined(rgb(0xf06a20), 2.5);
    p.blob({{32, 26}, {40, 42}, {36, 54}, {28, 54}, {24, 42}}).fill(rgb(0xffd23a));
}

void snowflake(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        // Three lines through the centre, 60 degrees apart, give six arms. For i = 1 the line runs
        // from about (19, 9.5) to (45, 54.5).
        const double a = i * PI / 3;
        p.line({{32 - 26 * std::cos(a), 32 - 26 * std::sin(a)}, {32 + 26 * std::cos(a), 32 + 26 * std::sin(a)}})
            .stroke(rgb(0x9ad8ff), 5);
    }
    // Drawn last to cover the point where the arms cross.
    p.ellipse(32, 32, 6, 6).fillOutlined(rgb(0xe0f4ff), 2);
}

void bolt(Painter& p) { p.polygon({{38, 2}, {12, 36}, {30, 36}, {22, 62}, {52, 24}, {34, 24}}).fillOutlined(rgb(0xffe04a), 2.5); }

void skull(Painter& p, Rgba c) {
    p.blob({{32, 6}, {54, 20}, {52, 40}, {44, 46}, {44, 56}, {20, 56}, {20, 46}, {12, 40}, {10, 20}}).fillOutlined(c, 2.5);
    p.ellipse(23, 30, 6, 7).fill(INK);
    p.ellipse(41, 30, 6, 7).fill(INK);
    p.polygon({{32, 38}, {28, 46}, {36, 46}}).fill(INK);
}

void waves(Painter& p, Rgba c) {
    p.ellipse(14, 32, 6, 6).fillOutlined(c, 2);
    for (int i = 1; i <= 3; ++i) {
        cairo_t* cr = p.cr();
        // cairo_arc draws a straight line from the current point to its start if there is one, so
        // each arc begins with an empty path. Without this the arcs could be joined by stray
        // lines.
        cairo_new_path(cr);
        // The radii are 21, 32 and 43 around the source at x 14, so the widest arc ends at x 57,
        // inside the square. Each spans about 51 degrees either side of straight right.
        cairo_arc(cr, 14, 32, 10.0 + i * 11, -PI / 3.5, PI / 3.5);
        p.stroke(c, 4.5);
    }
}

void fist(Painter& p) {
    p.roundRect(12, 20, 40, 32, 10).fillOutlined(rgb(0xe0a070), 2.5);
    // Lines at x 24, 34 and 44 part the hand into four fingers.
    for (int i = 0; i < 3; ++i) p.line({{24.0 + i * 10, 20}, {24.0 + i * 10, 32}}).stroke(rgb(0x7a4020), 2);
    p.roundRect(6, 30, 14, 14, 5).fillOutlined(rgb(0xe0a070), 2);
}

void shield(Painter& p, Rgba c) {
    p.polygon({{32, 4}, {56, 12}, {52, 40}, {32, 60}, {12, 40}, {8, 12}}).fillOutlined(c, 2.5);
    p.polygon({{32, 12}, {46, 17}, {43, 38}, {32, 50}}).fill(c.alpha(0.55));
}

void sword(Painter& p, double angle) {
    // Moves the origin to the middle, turns, and moves it back, so the sword spins about (32, 32)
    // and not about the corner. At angle 0 the blade points up; with y running down, a positive
    // angle turns it clockwise.
    p.save().translate(32, 32).rotate(angle).translate(-32, -32);
    p.polygon({{30, 4}, {34, 4}, {35, 42}, {29, 42}}).fillOutlined(STEEL, 2);
    p.rect(20, 42, 24, 5).fillOutlined(GOLD, 2);
    p.rect(29.5, 47, 5, 11).fillOutlined(rgb(0x6a3a1a), 2);
    // Without this the second sword of a crossed pair would be turned on top of the first one's
    // angle.
    p.restore();
}

// Each blade leans 40 degrees from upright, and the second lies over the first.
void crossedSwords(Painter& p) {
    sword(p, -PI / 4.5);
    sword(p, PI / 4.5);
}

void target(Painter& p) {
    // The discs go from largest to smallest, as each one covers the middle of the one before.
    p.ellipse(32, 32, 26, 26).fillOutlined(grey(0.95), 2.5);
    p.ellipse(32, 32, 18, 18).fill(rgb(0xd02a3a));
    p.ellipse(32, 32, 10, 10).fill(grey(0.95));
    p.ellipse(32, 32, 4, 4).fill(rgb(0xd02a3a));
}

void burst(Painter& p, Rgba c) { p.star(32, 32, 28, 12, 8).fillOutlined(c, 2.5); }

void gear(Painter& p, Rgba c) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // Sixteen arcs of 22.5 degrees alternate between radius 27 and 20, which makes eight teeth.
    // The path is not restarted between arcs, so cairo joins the end of one to the start of the
    // next with a straight line, and those lines are the sides of the teeth.
    for (int i = 0; i < 16; ++i) cairo_arc(cr, 32, 32, i % 2 == 0 ? 27 : 20, i * PI / 8, (i + 1) * PI / 8);
    cairo_close_path(cr);
    p.fillOutlined(c, 2.5);
    // The hub is painted in ink, not cut out, so the background does not show through it.
    p.ellipse(32, 32, 8, 8).fillOutlined(INK, 2);
}

void coin(Painter& p, Rgba c) {
    p.ellipse(32, 32, 24, 24).fillOutlined(c, 2.5);
    p.ellipse(32, 32, 16, 16).stroke(c.alpha(0.6), 2);
}

void crown(Painter& p) {
    p.polygon({{8, 48}, {10, 18}, {22, 32}, {32, 12}, {42, 32}, {54, 18}, {56, 48}}).fillOutlined(GOLD, 2.5);
    p.ellipse(32, 40, 4, 4).fillOutlined(rgb(0xd02a3a), 1.5);
}

void sun(Painter& p) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        // Rays start 18 from the centre while the disc has radius 14, which leaves a gap between
        // them.
        p.line({{32 + 18 * std::cos(a), 32 + 18 * std::sin(a)}, {32 + 28 * std::cos(a), 32 + 28 * std::sin(a)}})
            .stroke(rgb(0xffc23a), 4);
    }
    p.ellipse(32, 32, 14, 14).fillOutlined(rgb(0xffd23a), 2.5);
}

void hourglass(Painter& p) {
    // The two bulbs are one outline that narrows to 4 units, x 30 to 34, at the middle.
    p.polygon({{14, 6}, {50, 6}, {34, 32}, {50, 58}, {14, 58}, {30, 32}}).fillOutlined(PARCHMENT, 2.5);
    p.polygon({{22, 52}, {42, 52}, {32, 40}}).fill(rgb(0xd8a040));
    p.rect(10, 4, 44, 4).fillOutlined(rgb(0x8a5a2a), 1.5);
    p.rect(10, 56, 44, 4).fillOutlined(rgb(0x8a5a2a), 1.5);
}

void tag(Painter& p) {
    p.polygon({{6, 32}, {24, 12}, {58, 12}, {58, 52}, {24, 52}}).fillOutlined(rgb(0xe8c070), 2.5);
    p.ellipse(22, 32, 4, 4).fill(INK);
    p.text("%", 42, 33, 20, INK);
}

void laurel(Painter& p) {
    // The side is used as a sign, so the second branch mirrors the first about x 32.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
            const double y = 50 - i * 9.0;
            // The sine bows the branch outward and back: the leaves stand 16 from the middle at
            // the bottom, about 22 at the fourth and 20 at the top.
            const double x = 32 + side * (16 + std::sin(i * 0.6) * 6);
            p.ellipse(x, y, 5, 8).fillOutlined(rgb(0x5aa040), 1.5);
        }
    }
    p.star(32, 30, 10, 4, 5).fillOutlined(GOLD, 1.5);
}

void boot(Painter& p) {
    p.polygon({{18, 6}, {36, 6}, {36, 38}, {56, 46}, {56, 58}, {14, 58}}).fillOutlined(rgb(0x8a5a2a), 2.5);
    p.line({{18, 20}, {36, 20}}).stroke(rgb(0x5a3412), 2);
}

void push(Painter& p) {
    p.polygon({{6, 24}, {36, 24}, {36, 12}, {58, 32}, {36, 52}, {36, 40}, {6, 40}}).fillOutlined(rgb(0x7ab0e8), 2.5);
}

void elements(Painter& p) {
    // Each glyph gets its own save and restore, so the snowflake's shift and scale start from the
    // full square. The flame's middle lands near x 16 and the snowflake's near x 43, which sets
    // them side by side on a diagonal.
    p.save().translate(-6, -4).scale(0.7, 0.7);
    flame(p);
    p.restore();
    p.save().translate(24, 22).scale(0.6, 0.6);
    snowflake(p);
    p.restore();
}

void runeCircle(Painter& p) {
    p.ellipse(32, 32, 26, 26).fillOutlined(rgb(0x6a4ac0), 2.5);
    p.star(32, 32, 18, 7, 5).fill(rgb(0xd8c8ff));
}

void dodge(Painter& p) {
    for (int i = 0; i < 3; ++i) p.line({{8, 18.0 + i * 12}, {30, 18.0 + i * 12}}).stroke(rgb(0x9ad8ff, 0.8), 3.5);
    p.ellipse(44, 30, 12, 22).fillOutlined(rgb(0xe8f0ff), 2.5);
}

void yinYang(Painter& p) {
    p.ellipse(32, 32, 26, 26).fillOutlined(grey(0.95), 2.5);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // The dark half is one closed path whose arcs meet end to end: down the right of the disc to
    // (32, 58), back to the centre (32, 32), then up to (32, 6).
    cairo_arc(cr, 32, 32, 26, -PI / 2, PI / 2);
    // Must be the negative form, which runs back through angle 0 and bulges right. Plain cairo_arc
    // would add a full turn to the end angle and bulge left, and the light half would lose its
    // round head.
    cairo_arc_negative(cr, 32, 45, 13, PI / 2, -PI / 2);
    cairo_arc(cr, 32, 19, 13, PI / 2, 3 * PI / 2);
    cairo_close_path(cr);
    p.fill(grey(0.12));
    p.ellipse(32, 19, 4, 4).fill(grey(0.95));
    p.ellipse(32, 45, 4, 4).fill(grey(0.12));
}

void ruler(Painter& p) {
    p.rect(24, 4, 16, 56).fillOutlined(rgb(0xe8c070), 2.5);
    // Seven marks from y 10 to 55, every second one shorter: even ones end at x 34, odd ones at
    // 30.
    for (int i = 0; i < 7; ++i) p.line({{24, 10.0 + i * 7.5}, {i % 2 == 0 ? 34.0 : 30.0, 10.0 + i * 7.5}}).stroke(INK, 1.8);
}

void balance(Painter& p) {
    p.line({{32, 8}, {32, 54}}).stroke(rgb(0x8a5a2a), 4);
    p.line({{10, 16}, {54, 16}}).stroke(rgb(0x8a5a2a), 4);
    p.polygon({{4, 36}, {22, 36}, {13, 18}}).stroke(grey(0.4), 1.5);
    p.ellipse(13, 38, 10, 4).fillOutlined(GOLD, 2);
    p.ellipse(51, 38, 10, 4).fillOutlined(GOLD, 2);
    p.rect(20, 54, 24, 5).fillOutlined(rgb(0x8a5a2a), 1.5);
}

void head(Painter& p) {
    p.ellipse(32, 26, 16, 18).fillOutlined(rgb(0xe0b090), 2.5);
    p.blob({{10, 62}, {14, 46}, {32, 42}, {50, 46}, {54, 62}}).fillOutlined(rgb(0x5a7ab0), 2.5);
}

void house(Painter& p) {
    p.polygon({{6, 30}, {32, 8}, {58, 30}}).fillOutlined(rgb(0xc04a3a), 2.5);
    p.rect(12, 30, 40, 26).fillOutlined(PARCHMENT, 2.5);
    p.rect(27, 40, 10, 16).fill(rgb(0x6a3a1a));
}

void scroll(Painter& p) {
    p.rect(14, 10, 36, 44).fillOutlined(PARCHMENT, 2.5);
    p.ellipse(14, 32, 5, 22).fillOutlined(rgb(0xd8c090), 2);
    p.ellipse(50, 32, 5, 22).fillOutlined(rgb(0xd8c090), 2);
    for (int i = 0; i < 4; ++i) p.line({{22, 20.0 + i * 8}, {42, 20.0 + i * 8}}).stroke(grey(0.35), 2);
}

void star(Painter& p) { p.star(32, 32, 27, 11, 5).fillOutlined(rgb(0xffd23a), 2.5); }

void powerScore(Painter& p) {
    // The gradient's centre is up and left of the disc's, which makes the disc look lit from that
    // side.
    p.ellipse(32, 32, 28, 28).fillRadial(rgb(0xffe8a0), rgb(0xc0802a), 28, 24, 34);
    p.ellipse(32, 32, 28, 28).stroke(rgb(0x6a3a10), 2.5);
    p.polygon({{36, 8}, {18, 36}, {31, 36}, {26, 56}, {46, 26}, {33, 26}}).fillOutlined(rgb(0xfff4d0), 2);
}

// --- tab icons ---

void backpack(Painter& p) {
    p.roundRect(12, 14, 40, 44, 10).fillOutlined(rgb(0x9a6a3a), 2.5);
    p.roundRect(18, 32, 28, 18, 5).fillOutlined(rgb(0x7a4a22), 2);
    p.line({{24, 14}, {26, 6}, {38, 6}, {40, 14}}).stroke(rgb(0x5a3412), 3);
    p.rect(29, 38, 6, 5).fill(GOLD);
}

void pulseHeart(Painter& p) {
    heart(p, rgb(0xd02a3a));
    p.line({{6, 32}, {20, 32}, {26, 20}, {34, 44}, {40, 30}, {58, 30}}).stroke(grey(0.98), 3.5);
}

void talentTree(Painter& p) {
    p.polygon({{28, 36}, {36, 36}, {38, 60}, {26, 60}}).fillOutlined(rgb(0x7a4a22), 2);
    // Painted after the trunk so that the crown, reaching down to y 42, hides the trunk's top at
    // 36.
    p.ellipse(32, 24, 22, 18).fillOutlined(rgb(0x4aa040), 2.5);
    for (Pt at : {Pt{22, 20}, Pt{40, 16}, Pt{34, 30}}) p.star(at.x, at.y, 5, 2, 5).fill(rgb(0xffe070));
}

void ring(Painter& p) {
    p.ellipse(32, 32, 24, 24).stroke(rgb(0xe8b84a, 0.8), 3);
    for (int i = 0; i < 12; ++i) {
        // Subtracting a quarter turn puts the first dot at the top, (32, 8), and the rest follow
        // clockwise every 30 degrees. That first dot is the grey one.
        const double a = i * PI / 6 - PI / 2;
        p.ellipse(32 + 24 * std::cos(a), 32 + 24 * std::sin(a), 4.5, 4.5).fillOutlined(i == 0 ? grey(0.5) : rgb(0x7ab0e8), 1.5);
    }
    sword(p, PI / 4);
}

void console(Painter& p) {
    p.roundRect(6, 10, 52, 44, 6).fillOutlined(grey(0.15), 2.5);
    p.line({{14, 24}, {22, 30}, {14, 36}}).stroke(rgb(0x5aff7a), 3);
    p.line({{26, 38}, {40, 38}}).stroke(rgb(0x5aff7a), 3);
}

void exitDoor(Painter& p) {
    p.rect(10, 6, 28, 52).fillOutlined(rgb(0x8a5a2a), 2.5);
    p.ellipse(32, 34, 2.5, 2.5).fill(GOLD);
    p.polygon({{34, 26}, {48, 26}, {48, 18}, {60, 32}, {48, 46}, {48, 38}, {34, 38}}).fillOutlined(rgb(0x7ad07a), 2);
}

// --- the backdrop ---

void backdrop(Painter& p) {
    // The layers go on from back to front: wall, trophies, header band, and last the vignette,
    // which darkens everything under it.
    const double w = p.width(), h = p.height();
    p.rect(0, 0, w, h).fillVertical(rgb(0x2e2016), rgb(0x140c08), 0, h);
    // Panelled wooden wall: planks with their grain.
    picgen::Rng rng("character-sheet-wall");
    // Each plank is 78 wide on a step of 80, and the dark seam covers the gap. A width of 1280
    // gives 16 planks.
    for (double x = 0; x < w; x += 80) {
        p.rect(x, 0, 78, h).fill(rgb(0x3a2818, rng.real(0.25, 0.55)));
        p.line({{x + 78, 0}, {x + 78, h}}).stroke(rgb(0x100804, 0.8), 2);
        for (int i = 0; i < 5; ++i) {
            // The grain keeps 8 from each side of the plank, so a slant of up to 6 still ends
            // between 2 and 76 and never crosses a seam.
            const double gx = x + rng.real(8, 70);
            p.line({{gx, 0}, {gx + rng.real(-6, 6), h}}).stroke(rgb(0x4a3420, 0.25), 1);
        }
    }
    // Trophies on the wall between the columns: two crossed swords and a shield.
    p.save().translate(w - 150, 300).scale(3.2, 3.2).translate(-32, -32);
    // The last shift above puts the glyph's middle, not its corner, at the chosen spot, 150 from
    // the right edge. At scale 3.2 the square is about 205 wide.
    crossedSwords(p);
    p.restore();
    p.save().translate(w - 150, 300).scale(1.6, 1.6).translate(-32, -32);
    // Same centre at half the swords' scale, so the blades and hilts stand out around the shield.
    shield(p, rgb(0x7a2a2a));
    p.restore();
    // The header band where the fighter panel and the tabs stand.
    p.rect(0, 0, w, 118).fillVertical(rgb(0x1a100a, 0.92), rgb(0x0c0806, 0.85), 0, 118);
    p.line({{0, 118}, {w, 118}}).stroke(GOLD.alpha(0.7), 3);
    p.line({{0, 123}, {w, 123}}).stroke(GOLD.alpha(0.3), 1.5);
    // A soft vignette.
    p.rect(0, 0, w, h).fillRadial(rgb(0, 0.0), rgb(0, 0.55), w / 2, h / 2, w * 0.75);
}

// Scales a 64-unit glyph to a square picture, with the margin left free on the right and split
// evenly above and below. Side 20 with margin 4 gives a scale of 0.25, and the glyph fills x 0 to
// 16 and y 2 to 18.
void add(picgen::Context& ctx, const std::string& path, int side, Glyph glyph, double margin = 0) {
    // Everything is captured by value, since the glyph parameter and the lists in makeSheet end
    // with their functions.
    ctx.add(path, side, side, [glyph, side, margin](Painter& p) {
        const double inner = side - margin;
        // The shift comes before the scale so that it counts in picture pixels; the other way
        // round, 2 pixels would shrink to half a pixel.
        p.save().translate(0, margin / 2).scale(inner / 64.0, inner / 64.0);
        glyph(p);
        p.restore();
    });
}

void makeSheet(picgen::Context& ctx) {
    ctx.add("graphics/backgrounds/character_sheet.png", 1280, 720, backdrop);

    const std::vector<std::pair<const char*, Glyph>> tabs = {
        {"tab_inventory", backpack},   {"tab_vital_stats", pulseHeart}, {"tab_talents", talentTree},
        {"tab_skills", ring},          {"tab_settings", [](Painter& p) { gear(p, grey(0.75)); }},
        {"tab_cheat_console", console}, {"tab_exit", exitDoor},
    };
    // With no margin and a side of 64 the scale is 1, so tab icons are drawn at the glyphs' own
    // size.
    for (const auto& [name, glyph] : tabs) add(ctx, "graphics/ui/icons/sheet/" + std::string(name) + ".png", 64, glyph);

    add(ctx, "graphics/ui/icons/stats/power_score.png", 64, powerScore);
    // The read-out's signs stand in the text before their figures: a 16-unit glyph with room
    // on its right, so no blank is needed after it.
    const std::vector<std::pair<const char*, Glyph>> signs = {
        {"misc", scroll},
        {"difficulty", [](Painter& p) { skull(p, grey(0.9)); }},
        {"day", sun},
        {"gold", [](Painter& p) { coin(p, GOLD); }},
        {"stars", star},
        {"champions", crown},
        {"power_score", powerScore},
        {"xp", [](Painter& p) {
             // The star sits lower and smaller than the plain one to leave room for the arrowhead
             // above it.
             p.star(32, 34, 22, 9, 5).fillOutlined(rgb(0x7ad0ff), 2.5);
             p.polygon({{32, 2}, {42, 14}, {22, 14}}).fillOutlined(rgb(0x3ad14a), 2);
         }},
        {"discount", tag},
        {"time_played", hourglass},
        {"battle", crossedSwords},
        {"fight_record", laurel},
        {"health", [](Painter& p) { heart(p, rgb(0xd02a3a)); }},
        {"health_regained", [](Painter& p) {
             heart(p, rgb(0xd02a3a));
             p.text("+", 32, 32, 30, grey(0.98));
         }},
        {"essence", [](Painter& p) { drop(p, rgb(0x3a8ae0)); }},
        {"essence_regained", [](Painter& p) {
             drop(p, rgb(0x3a8ae0));
             // The plus stands lower than on the heart, because the drop is narrow at the top and
             // widest further down.
             p.text("+", 32, 36, 30, grey(0.98));
         }},
        {"movement", boot},
        {"push_power", push},
        {"elemental_damage", elements},
        {"hit_chance", target},
        {"critical", [](Painter& p) { burst(p, rgb(0xffa020)); }},
        {"critical_resist", [](Painter& p) {
             burst(p, rgb(0xffa020));
             // Slightly see-through, so the burst beneath still shows.
             shield(p, rgb(0x5a7ab0, 0.85));
         }},
        {"parry", crossedSwords},
        {"dodge", dodge},
        {"magic_resist", runeCircle},
        {"sonic_ignore", [](Painter& p) { waves(p, rgb(0xc07ae8)); }},
        {"shield_block", [](Painter& p) { shield(p, rgb(0x5a7ab0)); }},
        {"protections", [](Painter& p) { shield(p, rgb(0x7a9a5a)); }},
        {"physical", fist},
        {"fire", flame},
        {"frost", snowflake},
        {"lightning", bolt},
        {"poison", [](Painter& p) { drop(p, rgb(0x5ac03a)); }},
        {"sonic", [](Painter& p) { waves(p, rgb(0xc07ae8)); }},
        {"necrotic", [](Painter& p) { skull(p, rgb(0xb0c0a0)); }},
        {"appearance", head},
        {"alignment", yinYang},
        {"height", ruler},
        {"weight", balance},
        {"species", head},
        {"homeland", house},
    };
    // The sheet_ prefix keeps these apart from the large power_score.png in the same folder, which
    // uses the same glyph.
    for (const auto& [name, glyph] : signs)
        add(ctx, "graphics/ui/icons/stats/sheet_" + std::string(name) + ".png", 20, glyph, 4);
}

}  // namespace

PICGEN_KIND("sheet", makeSheet);
