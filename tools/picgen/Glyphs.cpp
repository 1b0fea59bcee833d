/*
 * Turns the names of skills, talents and statuses into small emblems and paints them with cairo.
 * emblemFor looks the words of a name up in fixed tables and settles a main sign, a badge, pips
 * and inks; an EmblemBook then alters an emblem whose key it has already handed out.
 * drawEmblemTile paints the frame and calls drawEmblem, which places the signs and leaves their
 * shapes to drawGlyph. Table order and the order of calls to a book both decide the result, so
 * moving a row or adding a skill can change the icons of others.
 */
#include "tools/picgen/Glyphs.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace picgen {

namespace {

constexpr double PI = std::numbers::pi;

// Material colours for parts that do not follow the ink passed to a glyph, such as grips, hafts
// and guards. STEEL is also the ink of signs that have none of their own.
const Rgba STEEL = rgb(0xdfe4ea);
const Rgba WOOD = rgb(0x8a5a2a);
const Rgba BRASS = rgb(0xd8a83a);

// Outline width for a glyph of half-size s: 9 percent of s, but at least 1.5 so that small badges
// keep a visible edge. s = 50 gives 4.5; s = 10 would give 0.9 and gets 1.5. The floor takes over
// below about s = 16.7.
double ow(double s) { return std::max(1.5, s * 0.09); }

// Finishes the path built just before the call, so the shape has to come directly before it. The
// outline width follows the s passed in, which need not be the glyph's own: a smaller s gives a
// thinner edge.
void fillO(Painter& p, Rgba c, double s) { p.fillOutlined(c, ow(s), -0.6); }

// A blade along the local y axis from the grip (y = s) to the tip (y = -s), rotated by `a`.
void blade(Painter& p, double cx, double cy, double s, double a, double width, Rgba c) {
    // From here to restore() the origin is (cx, cy) and the axes are turned, which is why the
    // points below carry no cx or cy. Without the matching restore, whatever is painted next would
    // be shifted and turned as well.
    p.save().translate(cx, cy).rotate(a);
    p.polygon({{-width, s * 0.35}, {-width, -s * 0.75}, {0, -s}, {width, -s * 0.75}, {width, s * 0.35}});
    fillO(p, c, s);
    // The parts meet end to end: the blade stops at 0.35 s, the guard covers 0.35 to 0.48 s and
    // the grip runs on to 0.88 s. Moving one edge means moving its neighbour too.
    p.rect(-s * 0.32, s * 0.35, s * 0.64, s * 0.13).fillOutlined(BRASS, ow(s) * 0.8, -0.6);
    p.rect(-s * 0.07, s * 0.48, s * 0.14, s * 0.4).fillOutlined(WOOD, ow(s) * 0.8, -0.6);
    p.restore();
}

// The shaft that AXE and HAMMER share, from 0.9 s above the centre to 1.0 s below it. It restores
// the painter's frame before returning, so the caller has to set the same position and angle again
// for the head.
void haft(Painter& p, double cx, double cy, double s, double a) {
    p.save().translate(cx, cy).rotate(a);
    p.rect(-s * 0.08, -s * 0.9, s * 0.16, s * 1.9).fillOutlined(WOOD, ow(s) * 0.8, -0.6);
    p.restore();
}

// Leaves an open path for the caller to stroke. The new path comes first because cairo_arc would
// otherwise draw a straight line from the current point to the start of the arc.
void arc(Painter& p, double cx, double cy, double r, double a0, double a1) {
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy, r, a0, a1);
}

}  // namespace

// The usual ink of a sign, used by emblemFor and by the book when it swaps a badge. Signs without
// a case, among them SWORD, AXE and ARROW, fall to STEEL, and so does NONE, whose ink is never
// painted. A new sign also turns out steel until it gets a case here.
Rgba glyphInk(Glyph g) {
    switch (g) {
        case Glyph::FLAME: return rgb(0xffa030);
        case Glyph::FROST: return rgb(0xc8ecff);
        case Glyph::BOLT: return rgb(0xfff060);
        case Glyph::DROP: return rgb(0xa8e050);
        case Glyph::HEART: return rgb(0xf04050);
        case Glyph::SKULL: case Glyph::BONE: return rgb(0xeee6d4);
        case Glyph::EYE: return rgb(0xf4f0e8);
        case Glyph::WING: case Glyph::FEATHER: return rgb(0xf4f4f8);
        case Glyph::NOTE: case Glyph::LUTE: return rgb(0xffe6a0);
        case Glyph::STAR: case Glyph::SUN: case Glyph::CROWN: case Glyph::COIN: case Glyph::LAUREL: return rgb(0xffd24a);
        case Glyph::MOON: return rgb(0xe8ecff);
        case Glyph::FIST: case Glyph::HAND: return rgb(0xe8b888);
        case Glyph::BOOT: return rgb(0xa8703a);
        case Glyph::POTION: return rgb(0x60d0a0);
        case Glyph::RUNE: return rgb(0x8af0ff);
        case Glyph::GEAR: case Glyph::CHIP: case Glyph::BATTERY: return rgb(0xb8c4cc);
        case Glyph::CLOUD: case Glyph::WIND: return rgb(0xe4ecf2);
        case Glyph::SPIRAL: case Glyph::BRAIN: return rgb(0xf0a8e0);
        case Glyph::PLUS: case Glyph::UP: return rgb(0x70f090);
        case Glyph::DOWN: return rgb(0xff7060);
        case Glyph::MASK: return rgb(0xf0e0c0);
        case Glyph::HOURGLASS: return rgb(0xe8d090);
        case Glyph::FLAG: return rgb(0xf8f8f0);
        case Glyph::LEAF: case Glyph::TREE: return rgb(0x70d060);
        case Glyph::WAVE: return rgb(0x60b0f0);
        case Glyph::FANG: return rgb(0xf8f4e8);
        case Glyph::BOMB: return rgb(0x3a3a40);
        case Glyph::SCROLL: return rgb(0xf0dca8);
        case Glyph::ROCK: case Glyph::MOUNTAIN: case Glyph::TOWER: return rgb(0xa89c90);
        case Glyph::TARGET: return rgb(0xf05a4a);
        case Glyph::CHAIN: return rgb(0xb8bcc4);
        case Glyph::HORN: return rgb(0xe8d4a8);
        case Glyph::BURST: case Glyph::SPARK: return rgb(0xffc850);
        case Glyph::ORB: return rgb(0x80a8ff);
        case Glyph::KEY: return BRASS;
        case Glyph::SHIELD: return rgb(0x9ab4d8);
        case Glyph::BOW: case Glyph::CLUB: return rgb(0xb07a40);
        case Glyph::GUN: return rgb(0x8a8a94);
        default: return STEEL;
    }
}

// Paints one sign around (cx, cy), reaching roughly s to each side. Inside a case the order of
// calls is the layering: later shapes cover earlier ones. The switch has no default, so a sign
// without a case paints nothing. Many cases also use fixed colours next to c, so a change of ink
// recolours just part of the picture.
void drawGlyph(Painter& p, Glyph g, double cx, double cy, double s, Rgba c) {
    const double o = ow(s);
    switch (g) {
        case Glyph::NONE:
        case Glyph::COUNT: return;
        case Glyph::SWORD: blade(p, cx, cy, s, 0.75, s * 0.13, c); return;
        // The sword's blade at 72 percent of the size, set 0.2 s lower. Its width is still taken
        // from the full s, which makes it stubbier: 0.12 / 0.72 is about 0.17 of its length,
        // against 0.13 for the sword.
        case Glyph::DAGGER: blade(p, cx, cy + s * 0.2, s * 0.72, 0.75, s * 0.12, c); return;
        case Glyph::TWIN_BLADES:
            // Opposite angles make the blades cross at the centre; the second call lies on top.
            blade(p, cx, cy, s, 0.75, s * 0.11, c);
            blade(p, cx, cy, s, -0.75, s * 0.11, c);
            return;
        case Glyph::AXE:
            // haft() has already undone its own turn, so the head repeats the centre and the 0.6
            // angle. Both numbers must change together or the head comes off its shaft.
            haft(p, cx, cy, s, 0.6);
            p.save().translate(cx, cy).rotate(0.6);
            p.blob({{s * 0.05, -s * 0.9}, {s * 0.7, -s * 1.0}, {s * 0.78, -s * 0.3}, {s * 0.05, -s * 0.45}});
            fillO(p, c, s);
            p.restore();
            return;
        case Glyph::CLUB:
            p.save().translate(cx, cy).rotate(0.7);
            p.blob({{-s * 0.1, s * 0.95}, {s * 0.1, s * 0.95}, {s * 0.32, -s * 0.6}, {0, -s * 1.0}, {-s * 0.32, -s * 0.6}});
            fillO(p, c, s);
            for (double y : {-0.6, -0.25}) p.ellipse(s * 0.28, s * y, s * 0.08, s * 0.08).fill(c.shade(-0.5));
            p.restore();
            return;
        case Glyph::HAMMER:
            // The shaft goes first so that the head, from -1.0 to -0.55 s, hides its upper end at
            // -0.9 s.
            haft(p, cx, cy, s, 0.6);
            p.save().translate(cx, cy).rotate(0.6);
            p.rect(-s * 0.5, -s * 1.0, s * 1.0, s * 0.45);
            fillO(p, c, s);
            p.restore();
            return;
        case Glyph::SPEAR:
            p.save().translate(cx, cy).rotate(0.75);
            p.rect(-s * 0.06, -s * 0.5, s * 0.12, s * 1.5).fillOutlined(WOOD, o * 0.8, -0.6);
            // The point reaches down to -0.42 s at its middle and so covers the end of the shaft,
            // which starts at -0.5 s.
            p.polygon({{0, -s * 1.05}, {s * 0.22, -s * 0.55}, {0, -s * 0.42}, {-s * 0.22, -s * 0.55}});
            fillO(p, c, s);
            p.restore();
            return;
        case Glyph::SHIELD:
            p.polygon({{cx - s * 0.8, cy - s * 0.85}, {cx + s * 0.8, cy - s * 0.85}, {cx + s * 0.75, cy + s * 0.15},
                       {cx, cy + s}, {cx - s * 0.75, cy + s * 0.15}});
            fillO(p, c, s);
            p.line({{cx, cy - s * 0.7}, {cx, cy + s * 0.8}}).stroke(c.shade(0.45), o);
            p.line({{cx - s * 0.65, cy - s * 0.2}, {cx + s * 0.65, cy - s * 0.2}}).stroke(c.shade(0.45), o);
            return;
        case Glyph::BOW:
            arc(p, cx - s * 0.35, cy, s * 0.95, -1.15, 1.15);
            p.stroke(c.shade(-0.6), s * 0.24).stroke(c, s * 0.14);
            // The string joins the tips of the bow. An arc of radius 0.95 s that ends at 1.15
            // radians has its tips 0.39 s right of and 0.87 s above and below its own centre; that
            // centre lies 0.35 s to the left, which puts the string near x = 0.05 s. A change of
            // radius or angle has to be carried over to this line.
            p.line({{cx + s * 0.05, cy - s * 0.87}, {cx + s * 0.05, cy + s * 0.87}}).stroke(rgb(0xf0ece0), o * 0.7);
            p.line({{cx - s * 0.7, cy}, {cx + s * 0.8, cy}}).stroke(STEEL.shade(-0.2), o);
            p.polygon({{cx - s * 0.95, cy}, {cx - s * 0.65, cy - s * 0.16}, {cx - s * 0.65, cy + s * 0.16}}).fill(STEEL);
            return;
        case Glyph::ARROW:
            // The arrow is laid out along the x axis, point to the right, and then turned as a
            // whole.
            p.save().translate(cx, cy).rotate(-0.75);
            p.line({{-s, 0}, {s * 0.6, 0}}).stroke(WOOD, s * 0.14);
            p.polygon({{s, 0}, {s * 0.5, -s * 0.26}, {s * 0.5, s * 0.26}});
            fillO(p, c, s);
            p.polygon({{-s, 0}, {-s * 0.7, -s * 0.25}, {-s * 0.5, -s * 0.25}, {-s * 0.75, 0}, {-s * 0.5, s * 0.25}, {-s * 0.7, s * 0.25}})
                .fill(rgb(0xe04040));
            p.restore();
            return;
        case Glyph::GUN:
            p.save().translate(cx, cy).rotate(-0.2);
            p.rect(-s * 0.9, -s * 0.32, s * 1.8, s * 0.3);
            fillO(p, c, s);
            p.polygon({{-s * 0.9, -s * 0.1}, {-s * 0.35, -s * 0.1}, {-s * 0.55, s * 0.7}, {-s * 0.95, s * 0.62}});
            p.fillOutlined(WOOD, o, -0.6);
            // Angles grow towards positive y, which is downwards in cairo's default axes, so 0 to
            // PI is the lower half of the circle: a trigger guard hanging below the barrel.
            arc(p, -s * 0.25, s * 0.05, s * 0.16, 0, PI);
            p.stroke(c.shade(-0.5), o);
            p.restore();
            return;
        case Glyph::FLAME:
            p.blob({{cx, cy - s}, {cx + s * 0.55, cy - s * 0.15}, {cx + s * 0.62, cy + s * 0.5}, {cx, cy + s * 0.9},
                    {cx - s * 0.62, cy + s * 0.5}, {cx - s * 0.42, cy - s * 0.1}, {cx - s * 0.2, cy - s * 0.45}});
            fillO(p, c, s);
            p.blob({{cx, cy - s * 0.15}, {cx + s * 0.3, cy + s * 0.4}, {cx, cy + s * 0.7}, {cx - s * 0.3, cy + s * 0.4}})
                .fill(rgb(0xfff0a0));
            return;
        case Glyph::FROST:
            // Three lines through the centre, 60 degrees apart, make six arms. The angles are 90,
            // 150 and 210 degrees, so the first line stands upright.
            for (int i = 0; i < 3; ++i) {
                const double a = PI / 3 * i + PI / 2;
                const double dx = std::cos(a) * s, dy = std::sin(a) * s;
                p.line({{cx - dx, cy - dy}, {cx + dx, cy + dy}}).stroke(c.shade(-0.6), s * 0.26).stroke(c, s * 0.16);
                // Both ends of a line get twigs: e picks the end, and the branching point lies 60
                // percent of the way out.
                for (double e : {-1.0, 1.0}) {
                    const double bx = cx + e * dx * 0.6, by = cy + e * dy * 0.6;
                    for (double side : {-0.6, 0.6}) {
                        // Adding PI at the far end makes the twigs point outwards there too; the
                        // 0.6 radians to either side, about 34 degrees, open the fork. Over the
                        // three lines this makes twelve twigs.
                        const double b = a + (e > 0 ? 0 : PI) + side;
                        p.line({{bx, by}, {bx + std::cos(b) * s * 0.32, by + std::sin(b) * s * 0.32}}).stroke(c, s * 0.1);
                    }
                }
            }
            return;
        case Glyph::BOLT:
            p.polygon({{cx + s * 0.25, cy - s}, {cx - s * 0.55, cy + s * 0.12}, {cx - s * 0.02, cy + s * 0.12},
                       {cx - s * 0.25, cy + s}, {cx + s * 0.58, cy - s * 0.18}, {cx + s * 0.05, cy - s * 0.18}});
            fillO(p, c, s);
            return;
        case Glyph::DROP:
            p.blob({{cx, cy - s}, {cx + s * 0.6, cy + s * 0.25}, {cx, cy + s * 0.85}, {cx - s * 0.6, cy + s * 0.25}});
            fillO(p, c, s);
            p.ellipse(cx - s * 0.2, cy + s * 0.2, s * 0.1, s * 0.18).fill(grey(1, 0.6));
            return;
        case Glyph::HEART:
            p.blob({{cx, cy - s * 0.45}, {cx + s * 0.5, cy - s * 0.9}, {cx + s * 0.95, cy - s * 0.35}, {cx, cy + s * 0.9},
                    {cx - s * 0.95, cy - s * 0.35}, {cx - s * 0.5, cy - s * 0.9}});
            fillO(p, c, s);
            p.ellipse(cx - s * 0.45, cy - s * 0.4, s * 0.15, s * 0.12).fill(grey(1, 0.55));
            return;
        case Glyph::SKULL:
            p.ellipse(cx, cy - s * 0.15, s * 0.75, s * 0.68);
            fillO(p, c, s);
            // The jaw starts at 0.3 s, above the lower edge of the cranium at 0.53 s, so the two
            // shapes overlap without a gap. The eyes, nose and teeth follow last to lie on top of
            // both.
            p.roundRect(cx - s * 0.4, cy + s * 0.3, s * 0.8, s * 0.5, s * 0.1);
            fillO(p, c, s);
            for (double dx : {-0.3, 0.3}) p.ellipse(cx + dx * s, cy - s * 0.12, s * 0.19, s * 0.22).fill(rgb(0x201018));
            p.polygon({{cx, cy + s * 0.12}, {cx + s * 0.1, cy + s * 0.3}, {cx - s * 0.1, cy + s * 0.3}}).fill(rgb(0x201018));
            for (double dx : {-0.2, 0.0, 0.2}) p.line({{cx + dx * s, cy + s * 0.5}, {cx + dx * s, cy + s * 0.8}}).stroke(rgb(0x201018), o * 0.7);
            return;
        case Glyph::EYE:
            p.blob({{cx - s, cy}, {cx, cy - s * 0.6}, {cx + s, cy}, {cx, cy + s * 0.6}});
            fillO(p, c, s);
            p.ellipse(cx, cy, s * 0.38, s * 0.38).fill(rgb(0x3a7ad0));
            p.ellipse(cx, cy, s * 0.18, s * 0.18).fill(rgb(0x100c0c));
            p.ellipse(cx - s * 0.12, cy - s * 0.12, s * 0.07, s * 0.07).fill(grey(1));
            return;
        case Glyph::WING:
            p.blob({{cx - s * 0.8, cy + s * 0.2}, {cx - s * 0.3, cy - s * 0.9}, {cx + s * 0.9, cy - s * 0.95}, {cx + s * 0.7, cy - s * 0.4},
                    {cx + s * 0.85, cy - s * 0.1}, {cx + s * 0.55, cy + s * 0.25}, {cx + s * 0.6, cy + s * 0.6}, {cx - s * 0.4, cy + s * 0.7}});
            fillO(p, c, s);
            // The feather lines fan out from one point. Their far ends move in and down as t
            // grows: from 0.7 s right and 0.7 s up at t = 0 to 0.49 s right and level with the
            // centre at t = 0.7.
            for (double t : {0.0, 0.35, 0.7})
                p.line({{cx - s * 0.5, cy + s * 0.3}, {cx + s * (0.7 - t * 0.3), cy - s * (0.7 - t * 1.0)}}).stroke(c.shade(-0.35), o * 0.7);
            return;
        case Glyph::FEATHER:
            p.save().translate(cx, cy).rotate(0.6);
            p.blob({{0, -s}, {s * 0.35, -s * 0.3}, {s * 0.2, s * 0.6}, {0, s * 0.7}, {-s * 0.2, s * 0.6}, {-s * 0.35, -s * 0.3}});
            fillO(p, c, s);
            p.line({{0, -s * 0.8}, {0, s}}).stroke(c.shade(-0.5), o);
            p.restore();
            return;
        case Glyph::NOTE:
            p.ellipse(cx - s * 0.45, cy + s * 0.55, s * 0.34, s * 0.26);
            fillO(p, c, s);
            p.ellipse(cx + s * 0.5, cy + s * 0.35, s * 0.34, s * 0.26);
            fillO(p, c, s);
            // Stems and beam are one outline, painted after the two heads so that it covers their
            // edges where they join.
            p.polygon({{cx - s * 0.16, cy + s * 0.55}, {cx - s * 0.16, cy - s * 0.75}, {cx + s * 0.82, cy - s * 0.95},
                       {cx + s * 0.82, cy + s * 0.35}, {cx + s * 0.68, cy + s * 0.35}, {cx + s * 0.68, cy - s * 0.55},
                       {cx - s * 0.02, cy - s * 0.4}, {cx - s * 0.02, cy + s * 0.55}});
            fillO(p, c, s);
            return;
        case Glyph::LUTE:
            p.save().translate(cx, cy).rotate(0.6);
            // The neck ends at the centre while the body begins at -0.25 s, so the body hides the
            // joint and has to be painted second.
            p.rect(-s * 0.1, -s * 1.0, s * 0.2, s * 1.0).fillOutlined(WOOD, o, -0.6);
            p.ellipse(0, s * 0.35, s * 0.5, s * 0.6);
            fillO(p, c, s);
            p.ellipse(0, s * 0.25, s * 0.14, s * 0.14).fill(c.shade(-0.6));
            p.restore();
            return;
        case Glyph::STAR:
            // Several signs are built from this star shape and differ in the number of points and
            // in how deep the notches go: 5 points at 0.42 here, 12 at 0.68 for the rays of SUN, 9
            // shallow ones at 0.78 for the teeth of GEAR.
            p.star(cx, cy, s, s * 0.42, 5);
            fillO(p, c, s);
            return;
        case Glyph::SPARK:
            p.star(cx, cy, s, s * 0.2, 4);
            fillO(p, c, s);
            p.star(cx + s * 0.6, cy - s * 0.6, s * 0.35, s * 0.08, 4).fill(c);
            return;
        case Glyph::MOON:
            cairo_new_path(p.cr());
            // The outer edge sweeps the long way round, from 0.6 radians to the same angle on the
            // other side, and leaves the right side open. The second arc runs backwards along the
            // left side of a smaller circle set to the right, which cuts the hollow of the
            // crescent. Cairo joins the arcs with straight lines, so the path is one closed shape.
            cairo_arc(p.cr(), cx, cy, s * 0.85, 0.6, 2 * PI - 0.6);
            cairo_arc_negative(p.cr(), cx + s * 0.45, cy - s * 0.1, s * 0.62, 2 * PI - 1.5, 1.3);
            cairo_close_path(p.cr());
            fillO(p, c, s);
            return;
        case Glyph::SUN:
            // The rays are a full star, and the paler disc over them hides its middle.
            p.star(cx, cy, s, s * 0.68, 12);
            fillO(p, c.shade(-0.1), s);
            p.ellipse(cx, cy, s * 0.5, s * 0.5);
            fillO(p, c.shade(0.3), s);
            return;
        case Glyph::FIST:
            p.roundRect(cx - s * 0.7, cy - s * 0.55, s * 1.3, s * 1.0, s * 0.3);
            fillO(p, c, s);
            // Three lines part four fingers, at -0.3, 0.05 and 0.4 s.
            for (int i = 0; i < 3; ++i) p.line({{cx - s * 0.3 + s * 0.35 * i, cy - s * 0.55}, {cx - s * 0.3 + s * 0.35 * i, cy - s * 0.1}}).stroke(c.shade(-0.55), o);
            p.roundRect(cx - s * 0.9, cy - s * 0.1, s * 0.55, s * 0.38, s * 0.15);
            fillO(p, c.shade(-0.1), s);
            p.rect(cx - s * 0.45, cy + s * 0.45, s * 0.9, s * 0.5).fillOutlined(rgb(0x8a4a2a), o, -0.6);
            return;
        case Glyph::HAND:
            p.blob({{cx - s * 0.55, cy + s * 0.9}, {cx - s * 0.65, cy - s * 0.1}, {cx - s * 0.4, cy - s * 0.9}, {cx, cy - s},
                    {cx + s * 0.4, cy - s * 0.9}, {cx + s * 0.7, cy - s * 0.3}, {cx + s * 0.55, cy + s * 0.9}});
            fillO(p, c, s);
            for (double dx : {-0.2, 0.1, 0.38}) p.line({{cx + dx * s, cy - s * 0.8}, {cx + dx * s, cy - s * 0.3}}).stroke(c.shade(-0.5), o * 0.7);
            return;
        case Glyph::BOOT:
            p.polygon({{cx - s * 0.5, cy - s}, {cx + s * 0.2, cy - s}, {cx + s * 0.2, cy + s * 0.2}, {cx + s * 0.95, cy + s * 0.45},
                       {cx + s * 0.95, cy + s * 0.85}, {cx - s * 0.55, cy + s * 0.85}});
            fillO(p, c, s);
            p.rect(cx - s * 0.55, cy + s * 0.65, s * 1.5, s * 0.2).fill(c.shade(-0.55));
            p.line({{cx - s * 0.5, cy - s * 0.7}, {cx + s * 0.2, cy - s * 0.7}}).stroke(c.shade(0.4), o);
            return;
        case Glyph::POTION:
            p.rect(cx - s * 0.18, cy - s, s * 0.36, s * 0.4).fillOutlined(WOOD, o, -0.6);
            p.ellipse(cx, cy + s * 0.25, s * 0.68, s * 0.68).fillOutlined(rgb(0xe0eef4, 0.95), o, -0.6);
            // The save and restore pair is there for the clip: cairo can only narrow a clip
            // region, and going back to the saved state lifts it. Without the pair, the glint, the
            // badge and the pips painted afterwards would be cut to the bottle's inside.
            p.save();
            p.ellipse(cx, cy + s * 0.25, s * 0.6, s * 0.6).clip();
            // The liquid is an oversized rectangle whose top edge, 0.1 s below the centre, becomes
            // its level; the clip gives it the round bottom. This is the part that takes the ink,
            // which emblemFor sets to the colour of the contents.
            p.rect(cx - s, cy + s * 0.1, s * 2, s * 2).fill(c);
            p.restore();
            p.ellipse(cx - s * 0.25, cy, s * 0.1, s * 0.16).fill(grey(1, 0.7));
            return;
        case Glyph::RUNE:
            p.blob({{cx, cy - s}, {cx + s * 0.8, cy - s * 0.4}, {cx + s * 0.7, cy + s * 0.8}, {cx - s * 0.6, cy + s * 0.85}, {cx - s * 0.85, cy - s * 0.3}});
            // The stone keeps its grey; the ink goes to the carved strokes alone.
            p.fillOutlined(rgb(0x5a5a68), o, -0.6);
            p.line({{cx - s * 0.1, cy - s * 0.6}, {cx - s * 0.1, cy + s * 0.55}}).stroke(c, o * 1.3);
            p.line({{cx - s * 0.1, cy - s * 0.2}, {cx + s * 0.35, cy - s * 0.55}}).stroke(c, o * 1.3);
            p.line({{cx - s * 0.1, cy + s * 0.1}, {cx + s * 0.35, cy - s * 0.2}}).stroke(c, o * 1.3);
            return;
        case Glyph::GEAR:
            p.star(cx, cy, s, s * 0.78, 9);
            fillO(p, c, s);
            p.ellipse(cx, cy, s * 0.32, s * 0.32).fill(c.shade(-0.6));
            return;
        case Glyph::CHIP:
            // Four pins on each of the four sides, at -0.45, -0.15, 0.15 and 0.45 s. They begin at
            // 0.55 s, just inside the body's edge at 0.6 s, so the body has to be painted after
            // them to hide their inner ends.
            for (int i = 0; i < 4; ++i)
                for (double side : {-1.0, 1.0}) {
                    const double t = -0.45 + 0.3 * i;
                    p.line({{cx + t * s, cy + side * s * 0.55}, {cx + t * s, cy + side * s * 0.95}}).stroke(c, o);
                    p.line({{cx + side * s * 0.55, cy + t * s}, {cx + side * s * 0.95, cy + t * s}}).stroke(c, o);
                }
            p.roundRect(cx - s * 0.6, cy - s * 0.6, s * 1.2, s * 1.2, s * 0.12);
            fillO(p, rgb(0x3a4a58), s);
            p.rect(cx - s * 0.25, cy - s * 0.25, s * 0.5, s * 0.5).fill(c);
            return;
        case Glyph::BATTERY:
            p.roundRect(cx - s * 0.5, cy - s * 0.8, s, s * 1.7, s * 0.12);
            fillO(p, c, s);
            p.rect(cx - s * 0.2, cy - s, s * 0.4, s * 0.2).fill(c.shade(-0.3));
            p.rect(cx - s * 0.36, cy - s * 0.1, s * 0.72, s * 0.75).fill(rgb(0x60e070));
            return;
        case Glyph::CLOUD:
            p.blob({{cx - s * 0.95, cy + s * 0.35}, {cx - s * 0.7, cy - s * 0.2}, {cx - s * 0.2, cy - s * 0.3}, {cx + s * 0.1, cy - s * 0.75},
                    {cx + s * 0.65, cy - s * 0.45}, {cx + s * 0.95, cy + s * 0.1}, {cx + s * 0.7, cy + s * 0.55}, {cx - s * 0.6, cy + s * 0.6}});
            fillO(p, c, s);
            return;
        case Glyph::WIND:
            for (int i = 0; i < 3; ++i) {
                const double y = cy - s * 0.55 + s * 0.55 * i, x0 = cx - s * (0.9 - 0.15 * i);
                cairo_new_path(p.cr());
                cairo_move_to(p.cr(), x0, y);
                cairo_curve_to(p.cr(), cx, y - s * 0.1, cx + s * 0.6, y + s * 0.05, cx + s * 0.5, y - s * 0.3);
                p.stroke(c.shade(-0.5), s * 0.22).stroke(c, s * 0.13);
                cairo_new_path(p.cr());
                cairo_move_to(p.cr(), x0, y);
                cairo_curve_to(p.cr(), cx, y - s * 0.1, cx + s * 0.6, y + s * 0.05, cx + s * 0.5, y - s * 0.3);
                p.stroke(c, s * 0.13);
            }
            return;
        // The braces are needed: without them the later case labels would jump past the
        // initialisation of cr, which C++ does not allow.
        case Glyph::SPIRAL: {
            cairo_t* cr = p.cr();
            cairo_new_path(cr);
            for (int i = 0; i <= 60; ++i) {
                // Angle and radius both grow evenly with t, so the turns keep the same distance: t
                // = 0.5 is one full turn at 0.475 s, t = 1 two turns at 0.95 s.
                const double t = i / 60.0, a = t * 4 * PI, r = s * 0.95 * t;
                if (i == 0) cairo_move_to(cr, cx, cy);
                else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
            p.stroke(c.shade(-0.6), s * 0.26);
            cairo_new_path(cr);
            // The same curve again for the narrow stroke in the ink, which leaves the wide dark
            // stroke showing as an edge on both sides. A change to one loop belongs in the other
            // as well.
            for (int i = 0; i <= 60; ++i) {
                const double t = i / 60.0, a = t * 4 * PI, r = s * 0.95 * t;
                if (i == 0) cairo_move_to(cr, cx, cy);
                else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            }
            p.stroke(c, s * 0.15);
            return;
        }
        case Glyph::PLUS:
            p.polygon({{cx - s * 0.28, cy - s * 0.9}, {cx + s * 0.28, cy - s * 0.9}, {cx + s * 0.28, cy - s * 0.28}, {cx + s * 0.9, cy - s * 0.28},
                       {cx + s * 0.9, cy + s * 0.28}, {cx + s * 0.28, cy + s * 0.28}, {cx + s * 0.28, cy + s * 0.9}, {cx - s * 0.28, cy + s * 0.9},
                       {cx - s * 0.28, cy + s * 0.28}, {cx - s * 0.9, cy + s * 0.28}, {cx - s * 0.9, cy - s * 0.28}, {cx - s * 0.28, cy - s * 0.28}});
            fillO(p, c, s);
            return;
        case Glyph::UP:
        case Glyph::DOWN: {
            // One outline serves both arrows. d flips it vertically: with y growing downwards, -1
            // puts the tip at cy - s for UP, and 1 puts it at cy + s for DOWN.
            const double d = g == Glyph::UP ? -1 : 1;
            p.polygon({{cx, cy + d * s}, {cx + s * 0.8, cy + d * s * 0.05}, {cx + s * 0.3, cy + d * s * 0.05}, {cx + s * 0.3, cy - d * s * 0.9},
                       {cx - s * 0.3, cy - d * s * 0.9}, {cx - s * 0.3, cy + d * s * 0.05}, {cx - s * 0.8, cy + d * s * 0.05}});
            fillO(p, c, s);
            return;
        }
        case Glyph::CROWN:
            p.polygon({{cx - s * 0.9, cy + s * 0.6}, {cx - s * 0.95, cy - s * 0.5}, {cx - s * 0.45, cy}, {cx, cy - s * 0.75},
                       {cx + s * 0.45, cy}, {cx + s * 0.95, cy - s * 0.5}, {cx + s * 0.9, cy + s * 0.6}});
            fillO(p, c, s);
            p.ellipse(cx, cy + s * 0.25, s * 0.14, s * 0.14).fill(rgb(0xd02030));
            return;
        case Glyph::LAUREL:
            for (int side : {-1, 1})
                for (int i = 0; i < 5; ++i) {
                    // Five leaves on each side, at angles from -0.9 to 0.9 radians on a circle of
                    // 0.75 s; side mirrors them from right to left.
                    const double t = -0.9 + i * 0.45;
                    const double x = cx + side * s * 0.75 * std::cos(t), y = cy - s * 0.75 * std::sin(t);
                    // The sum comes to -t on the right and t + PI on the left. A half turn does
                    // not change an ellipse, so both sides lean by the same amount in opposite
                    // directions and the leaves follow the circle; at t = 0 they stand upright.
                    p.save().translate(x, y).rotate(side * (PI / 2 - t) + (side > 0 ? 0 : PI) - PI / 2 * side);
                    p.ellipse(0, 0, s * 0.14, s * 0.28);
                    // The smaller size passed here thins the outline to suit the small leaves: for
                    // s = 40 it is 2.16 wide instead of 3.6.
                    fillO(p, rgb(0x70b040), s * 0.6);
                    p.restore();
                }
            return;
        case Glyph::MASK:
            p.blob({{cx - s * 0.85, cy - s * 0.6}, {cx, cy - s * 0.75}, {cx + s * 0.85, cy - s * 0.6}, {cx + s * 0.6, cy + s * 0.5},
                    {cx, cy + s * 0.95}, {cx - s * 0.6, cy + s * 0.5}});
            fillO(p, c, s);
            for (double dx : {-0.38, 0.38}) p.ellipse(cx + dx * s, cy - s * 0.2, s * 0.2, s * 0.13).fill(rgb(0x201018));
            // Leaving 0.4 radians off both ends of the lower half circle gives a smiling mouth.
            arc(p, cx, cy + s * 0.1, s * 0.4, 0.4, PI - 0.4);
            p.stroke(rgb(0x201018), o);
            return;
        case Glyph::HOURGLASS:
            p.rect(cx - s * 0.7, cy - s, s * 1.4, s * 0.2).fillOutlined(WOOD, o, -0.6);
            p.rect(cx - s * 0.7, cy + s * 0.8, s * 1.4, s * 0.2).fillOutlined(WOOD, o, -0.6);
            // The glass narrows to 0.08 s on both sides of the centre. It starts and ends at 0.8
            // s, where the wooden plates begin.
            p.polygon({{cx - s * 0.55, cy - s * 0.8}, {cx + s * 0.55, cy - s * 0.8}, {cx + s * 0.08, cy}, {cx + s * 0.55, cy + s * 0.8},
                       {cx - s * 0.55, cy + s * 0.8}, {cx - s * 0.08, cy}});
            fillO(p, rgb(0xe0eef4, 0.9), s);
            p.polygon({{cx - s * 0.4, cy + s * 0.78}, {cx + s * 0.4, cy + s * 0.78}, {cx, cy + s * 0.35}}).fill(c);
            return;
        case Glyph::FLAG:
            p.line({{cx - s * 0.6, cy + s}, {cx - s * 0.6, cy - s}}).stroke(WOOD, s * 0.16);
            p.polygon({{cx - s * 0.55, cy - s * 0.95}, {cx + s * 0.9, cy - s * 0.7}, {cx + s * 0.55, cy - s * 0.35},
                       {cx + s * 0.9, cy}, {cx - s * 0.55, cy - s * 0.1}});
            fillO(p, c, s);
            return;
        case Glyph::LEAF:
            p.save().translate(cx, cy).rotate(-0.7);
            p.blob({{0, -s}, {s * 0.55, -s * 0.2}, {s * 0.35, s * 0.6}, {0, s * 0.8}, {-s * 0.35, s * 0.6}, {-s * 0.55, -s * 0.2}});
            fillO(p, c, s);
            p.line({{0, -s * 0.7}, {0, s}}).stroke(c.shade(-0.5), o);
            p.restore();
            return;
        case Glyph::TREE:
            p.rect(cx - s * 0.14, cy + s * 0.2, s * 0.28, s * 0.8).fillOutlined(WOOD, o, -0.6);
            p.blob({{cx, cy - s}, {cx + s * 0.8, cy - s * 0.2}, {cx + s * 0.6, cy + s * 0.4}, {cx - s * 0.6, cy + s * 0.4}, {cx - s * 0.8, cy - s * 0.2}});
            fillO(p, c, s);
            return;
        case Glyph::WAVE:
            // Two wave lines, at -0.3 s and 0.4 s. Both are made of two curves that return to
            // their own y at the centre and at the right edge, so the pieces join without a step;
            // the wide dark stroke goes first and the narrower one in the ink lies on it.
            for (int i = 0; i < 2; ++i) {
                const double y = cy - s * 0.3 + s * 0.7 * i;
                cairo_new_path(p.cr());
                cairo_move_to(p.cr(), cx - s, y);
                cairo_curve_to(p.cr(), cx - s * 0.5, y - s * 0.5, cx - s * 0.2, y + s * 0.4, cx, y);
                cairo_curve_to(p.cr(), cx + s * 0.3, y - s * 0.5, cx + s * 0.6, y + s * 0.4, cx + s, y);
                p.stroke(c.shade(-0.55), s * 0.3);
                cairo_new_path(p.cr());
                cairo_move_to(p.cr(), cx - s, y);
                cairo_curve_to(p.cr(), cx - s * 0.5, y - s * 0.5, cx - s * 0.2, y + s * 0.4, cx, y);
                cairo_curve_to(p.cr(), cx + s * 0.3, y - s * 0.5, cx + s * 0.6, y + s * 0.4, cx + s, y);
                p.stroke(c, s * 0.18);
            }
            return;
        case Glyph::FANG:
            for (double dx : {-0.45, 0.45}) {
                p.blob({{cx + dx * s - s * 0.35, cy - s * 0.8}, {cx + dx * s + s * 0.35, cy - s * 0.8}, {cx + dx * s + s * 0.1, cy + s * 0.4},
                        {cx + dx * s, cy + s * 0.95}, {cx + dx * s - s * 0.1, cy + s * 0.4}});
                fillO(p, c, s);
            }
            return;
        case Glyph::BOMB:
            p.ellipse(cx - s * 0.1, cy + s * 0.15, s * 0.72, s * 0.72);
            fillO(p, c, s);
            p.line({{cx + s * 0.35, cy - s * 0.4}, {cx + s * 0.6, cy - s * 0.75}}).stroke(rgb(0xc8a060), s * 0.12);
            p.star(cx + s * 0.68, cy - s * 0.82, s * 0.32, s * 0.12, 6).fill(rgb(0xffd040));
            p.ellipse(cx - s * 0.35, cy - s * 0.1, s * 0.14, s * 0.14).fill(grey(1, 0.4));
            return;
        case Glyph::COIN:
            p.ellipse(cx, cy, s * 0.9, s * 0.9);
            fillO(p, c, s);
            p.ellipse(cx, cy, s * 0.65, s * 0.65).stroke(c.shade(-0.3), o);
            p.star(cx, cy, s * 0.4, s * 0.17, 5).fill(c.shade(-0.3));
            return;
        case Glyph::SCROLL:
            p.rect(cx - s * 0.6, cy - s * 0.75, s * 1.2, s * 1.5);
            fillO(p, c, s);
            // The rollers lie over the top and bottom edges of the sheet and stick out 0.2 s on
            // both sides, being 1.6 s wide against its 1.2 s.
            for (double y : {-0.75, 0.75}) p.roundRect(cx - s * 0.8, cy + y * s - s * 0.15, s * 1.6, s * 0.3, s * 0.15).fillOutlined(c.shade(-0.2), o, -0.6);
            for (double y : {-0.3, 0.0, 0.3}) p.line({{cx - s * 0.4, cy + y * s}, {cx + s * 0.4, cy + y * s}}).stroke(c.shade(-0.6), o * 0.7);
            return;
        case Glyph::BRAIN:
            p.blob({{cx - s * 0.9, cy}, {cx - s * 0.6, cy - s * 0.7}, {cx, cy - s * 0.8}, {cx + s * 0.6, cy - s * 0.7}, {cx + s * 0.9, cy},
                    {cx + s * 0.6, cy + s * 0.6}, {cx, cy + s * 0.55}, {cx - s * 0.6, cy + s * 0.6}});
            fillO(p, c, s);
            p.line({{cx, cy - s * 0.75}, {cx, cy + s * 0.5}}).stroke(c.shade(-0.5), o);
            for (double dx : {-0.5, 0.5}) {
                arc(p, cx + dx * s, cy - s * 0.1, s * 0.25, 0.3, PI + 0.3);
                p.stroke(c.shade(-0.5), o * 0.8);
            }
            return;
        case Glyph::ROCK:
            p.polygon({{cx - s * 0.95, cy + s * 0.7}, {cx - s * 0.7, cy - s * 0.3}, {cx - s * 0.1, cy - s * 0.8}, {cx + s * 0.6, cy - s * 0.5},
                       {cx + s * 0.95, cy + s * 0.7}});
            fillO(p, c, s);
            p.line({{cx - s * 0.1, cy - s * 0.8}, {cx, cy + s * 0.1}, {cx + s * 0.4, cy + s * 0.7}}).stroke(c.shade(-0.45), o);
            return;
        case Glyph::MOUNTAIN:
            p.polygon({{cx - s, cy + s * 0.75}, {cx - s * 0.25, cy - s * 0.8}, {cx + s * 0.15, cy - s * 0.1}, {cx + s * 0.45, cy - s * 0.45}, {cx + s, cy + s * 0.75}});
            fillO(p, c, s);
            // The snow shares the peak at (-0.25 s, -0.8 s) with the outline above, and its lower
            // corners lie just inside the slopes. Moving the peak means moving both shapes.
            p.polygon({{cx - s * 0.25, cy - s * 0.8}, {cx - s * 0.05, cy - s * 0.4}, {cx - s * 0.25, cy - s * 0.48}, {cx - s * 0.45, cy - s * 0.38}}).fill(grey(1));
            return;
        case Glyph::TOWER:
            p.rect(cx - s * 0.45, cy - s * 0.5, s * 0.9, s * 1.45);
            fillO(p, c, s);
            // The battlements start at -0.55, -0.15 and 0.25 s and are 0.3 s wide, which leaves
            // gaps of 0.1 s and lets the row overhang the wall by 0.1 s on both sides.
            for (int i = 0; i < 3; ++i) p.rect(cx - s * 0.55 + s * 0.4 * i, cy - s * 0.85, s * 0.3, s * 0.4).fillOutlined(c, o, -0.6);
            p.roundRect(cx - s * 0.14, cy + s * 0.4, s * 0.28, s * 0.55, s * 0.12).fill(rgb(0x201410));
            return;
        case Glyph::TARGET:
            // The rings have radii of 0.95, 0.65 and 0.35 s and run from the largest to the
            // smallest, because they are filled discs and a larger one painted later would hide
            // the rest. The middle one is white, the others take the ink.
            for (int i = 0; i < 3; ++i) p.ellipse(cx, cy, s * (0.95 - 0.3 * i), s * (0.95 - 0.3 * i)).fillOutlined(i % 2 == 0 ? c : grey(1), o, -0.6);
            p.line({{cx + s * 0.9, cy - s * 0.9}, {cx, cy}}).stroke(WOOD, s * 0.12);
            return;
        case Glyph::CHAIN:
            for (int i = 0; i < 3; ++i) {
                // The links lie along the diagonal, turned about 45 degrees to follow it. Their
                // centres are 0.85 s apart and two half-lengths add up to 0.84 s, so the ends just
                // meet and the thickness of the stroke makes them overlap.
                p.save().translate(cx - s * 0.6 + s * 0.6 * i, cy - s * 0.6 + s * 0.6 * i).rotate(0.78);
                p.ellipse(0, 0, s * 0.42, s * 0.24).stroke(c.shade(-0.6), s * 0.24).ellipse(0, 0, s * 0.42, s * 0.24).stroke(c, s * 0.14);
                p.restore();
            }
            return;
        case Glyph::HORN:
            p.blob({{cx - s * 0.9, cy - s * 0.2}, {cx - s * 0.2, cy + s * 0.1}, {cx + s * 0.6, cy - s * 0.7}, {cx + s * 0.95, cy - s * 0.2},
                    {cx + s * 0.5, cy + s * 0.6}, {cx - s * 0.3, cy + s * 0.45}, {cx - s * 0.95, cy + s * 0.1}});
            fillO(p, c, s);
            for (double r : {0.3, 0.55}) {
                arc(p, cx + s * 0.75, cy - s * 0.5, s * r, -0.4, 0.9);
                p.stroke(c.shade(0.4), o);
            }
            return;
        case Glyph::BURST:
            p.star(cx, cy, s, s * 0.5, 10);
            fillO(p, c, s);
            p.star(cx, cy, s * 0.5, s * 0.25, 10).fill(rgb(0xfff4c0));
            return;
        case Glyph::ORB:
            p.ellipse(cx, cy, s * 0.82, s * 0.82).fillRadial(c.shade(0.6), c.shade(-0.3), cx - s * 0.25, cy - s * 0.25, s * 1.1, true);
            p.stroke(c.shade(-0.6), o);
            p.ellipse(cx - s * 0.3, cy - s * 0.3, s * 0.18, s * 0.12).fill(grey(1, 0.7));
            return;
        case Glyph::KEY:
            p.ellipse(cx - s * 0.5, cy - s * 0.3, s * 0.38, s * 0.38).stroke(c.shade(-0.6), s * 0.26).ellipse(cx - s * 0.5, cy - s * 0.3, s * 0.38, s * 0.38).stroke(c, s * 0.16);
            p.line({{cx - s * 0.2, cy}, {cx + s * 0.9, cy + s * 0.7}}).stroke(c.shade(-0.6), s * 0.26).line({{cx - s * 0.2, cy}, {cx + s * 0.9, cy + s * 0.7}}).stroke(c, s * 0.16);
            p.line({{cx + s * 0.55, cy + s * 0.48}, {cx + s * 0.4, cy + s * 0.72}}).stroke(c, s * 0.16);
            return;
        case Glyph::BONE:
            p.save().translate(cx, cy).rotate(-0.75);
            p.rect(-s * 0.7, -s * 0.14, s * 1.4, s * 0.28);
            fillO(p, c, s);
            for (double x : {-0.75, 0.75})
                for (double y : {-0.2, 0.2}) p.ellipse(x * s, y * s, s * 0.22, s * 0.22).fillOutlined(c, o, -0.6);
            // Covers the knobs' outlines where they cross the shaft, so the bone looks like one
            // piece. At 0.2 s it is narrower than the 0.28 s shaft and leaves the shaft's own edge
            // showing.
            p.rect(-s * 0.7, -s * 0.1, s * 1.4, s * 0.2).fill(c);
            p.restore();
            return;
    }
}

// --- reading an emblem from a name ---

namespace {

// One row of the word table. The word has to be in lower case, because emblemFor lowers the name
// before it looks anything up.
struct Word {
    std::string_view word;
    Glyph glyph;
};

// Words of skill, talent and status names and the sign each calls for. A word matches a whole
// word of the name, or its start when the entry ends in '*'.
constexpr std::array WORDS = std::to_array<Word>({
    {"sword", Glyph::SWORD}, {"blade*", Glyph::SWORD}, {"strike", Glyph::SWORD}, {"warrior", Glyph::SWORD},
    {"axe", Glyph::AXE}, {"hack", Glyph::AXE}, {"sunder", Glyph::AXE}, {"limb", Glyph::AXE},
    {"club", Glyph::CLUB}, {"concussive", Glyph::BURST}, {"blackjack", Glyph::CLUB},
    {"smash", Glyph::HAMMER}, {"hammer", Glyph::HAMMER}, {"judgement", Glyph::HAMMER}, {"forged", Glyph::HAMMER}, {"craftsman", Glyph::HAMMER},
    {"polearm", Glyph::SPEAR}, {"charge", Glyph::SPEAR}, {"pierce", Glyph::SPEAR}, {"juggernaut", Glyph::SPEAR},
    {"dagger", Glyph::DAGGER}, {"shadow", Glyph::DAGGER}, {"cheap", Glyph::DAGGER}, {"trickster", Glyph::DAGGER}, {"shred", Glyph::DAGGER},
    {"dual", Glyph::TWIN_BLADES}, {"weapons", Glyph::TWIN_BLADES}, {"combatant", Glyph::TWIN_BLADES}, {"two", Glyph::TWIN_BLADES}, {"switch", Glyph::TWIN_BLADES},
    {"shield", Glyph::SHIELD}, {"phalanx", Glyph::SHIELD}, {"defensive", Glyph::CHAIN}, {"protection", Glyph::SHIELD}, {"armour", Glyph::SHIELD},
    {"block", Glyph::SHIELD}, {"unarmoured", Glyph::SHIELD}, {"plating", Glyph::SHIELD}, {"impervious", Glyph::SHIELD},
    {"bow", Glyph::BOW}, {"sniper", Glyph::BOW}, {"ranged", Glyph::BOW}, {"shot", Glyph::BOW},
    {"arrow", Glyph::ARROW}, {"talon", Glyph::ARROW}, {"suppressive", Glyph::ARROW}, {"hamstring", Glyph::ARROW}, {"throw", Glyph::ARROW},
    {"gun", Glyph::GUN}, {"reload", Glyph::GUN}, {"pneumatic", Glyph::WIND},
    {"fire", Glyph::FLAME}, {"flame", Glyph::FLAME}, {"molten", Glyph::FLAME}, {"meteor", Glyph::FLAME}, {"immolated", Glyph::FLAME},
    {"heat", Glyph::FLAME}, {"heating", Glyph::FLAME}, {"fusing", Glyph::FLAME}, {"fusion", Glyph::FLAME}, {"desert", Glyph::SUN},
    {"frost", Glyph::FROST}, {"frozen", Glyph::FROST}, {"cold", Glyph::FROST}, {"cooling", Glyph::FROST}, {"slowed", Glyph::FROST},
    {"lightning", Glyph::BOLT}, {"electrified", Glyph::BOLT}, {"galvanized", Glyph::BOLT}, {"storm*", Glyph::BOLT}, {"overload", Glyph::SPARK},
    {"energy", Glyph::BOLT}, {"battery", Glyph::BATTERY}, {"atomic", Glyph::BURST}, {"neutron", Glyph::BURST},
    {"poison", Glyph::DROP}, {"poisoned", Glyph::DROP}, {"parasitic", Glyph::FANG}, {"marsh", Glyph::DROP},
    {"blood", Glyph::HEART}, {"bleeding", Glyph::DROP}, {"bargain", Glyph::SKULL},
    {"heal", Glyph::HEART}, {"healing", Glyph::HEART}, {"cure", Glyph::HEART}, {"wounds", Glyph::HEART}, {"heart", Glyph::HEART},
    {"constitution", Glyph::HEART}, {"hardy", Glyph::ROCK}, {"vitality", Glyph::HEART}, {"respite", Glyph::HEART}, {"second", Glyph::HEART},
    {"death", Glyph::SKULL}, {"necro*", Glyph::SKULL}, {"necrotic", Glyph::SKULL}, {"undead", Glyph::SKULL}, {"grave", Glyph::SKULL},
    {"dead", Glyph::SKULL}, {"reapers", Glyph::SKULL}, {"detonate", Glyph::BOMB}, {"detonating", Glyph::BOMB},
    {"eye*", Glyph::EYE}, {"falcon", Glyph::EYE}, {"unseen", Glyph::EYE}, {"stargazer", Glyph::MOON}, {"prophet", Glyph::EYE},
    {"chameleon", Glyph::MASK}, {"true", Glyph::EYE},
    {"wing*", Glyph::WING}, {"gale", Glyph::WIND}, {"air", Glyph::WIND}, {"weather", Glyph::CLOUD}, {"fleet", Glyph::WING},
    {"swift", Glyph::WING}, {"hastened", Glyph::WING}, {"acrobatics", Glyph::WING}, {"athletic", Glyph::BOOT}, {"catlike", Glyph::WING},
    {"taunt*", Glyph::MASK}, {"boast", Glyph::CROWN}, {"provoke", Glyph::MASK}, {"intimidate", Glyph::FANG}, {"fartacus", Glyph::CLOUD},
    {"chord", Glyph::LUTE}, {"guitar", Glyph::LUTE}, {"solo", Glyph::LUTE}, {"balladeer", Glyph::LUTE}, {"virtuoso", Glyph::HAND},
    {"wail", Glyph::HORN}, {"warcry", Glyph::HORN}, {"sonic", Glyph::NOTE}, {"requiem", Glyph::NOTE}, {"aria", Glyph::NOTE},
    {"harmonies", Glyph::NOTE}, {"amplify", Glyph::HORN}, {"encore", Glyph::SPARK}, {"hit", Glyph::NOTE}, {"entertainer", Glyph::MASK},
    {"entertained", Glyph::LAUREL}, {"captivation", Glyph::EYE}, {"alluring", Glyph::HEART}, {"celebrity", Glyph::LAUREL}, {"peoples", Glyph::CROWN},
    {"forked", Glyph::FANG}, {"tongue", Glyph::FANG}, {"calm", Glyph::LEAF}, {"serenity", Glyph::WAVE}, {"presence", Glyph::CROWN},
    {"star*", Glyph::STAR}, {"celestial", Glyph::STAR}, {"astronomer", Glyph::STAR}, {"luck", Glyph::LEAF}, {"gods", Glyph::SUN},
    {"stunned", Glyph::STAR}, {"great", Glyph::STAR}, {"excelsior", Glyph::STAR},
    {"moon", Glyph::MOON}, {"lunar", Glyph::MOON}, {"night", Glyph::MOON}, {"rest", Glyph::MOON},
    {"sun", Glyph::SUN}, {"solar", Glyph::SUN}, {"day", Glyph::SUN}, {"holy", Glyph::SUN}, {"heavenly", Glyph::SUN},
    {"light", Glyph::SUN}, {"divine", Glyph::SUN}, {"photosynthesis", Glyph::LEAF}, {"higher", Glyph::SUN}, {"faith", Glyph::SUN},
    {"unholy", Glyph::SKULL}, {"malevolent", Glyph::SKULL}, {"dark", Glyph::SKULL}, {"hex", Glyph::SKULL},
    {"fist", Glyph::FIST}, {"shove", Glyph::HAND}, {"grapple", Glyph::FIST}, {"punch", Glyph::FIST}, {"salute", Glyph::HAND},
    {"chi", Glyph::FIST}, {"primal", Glyph::FIST}, {"rage*", Glyph::FIST}, {"enraged", Glyph::FIST}, {"ferocious", Glyph::FANG},
    {"boot", Glyph::BOOT}, {"walk", Glyph::BOOT}, {"foot", Glyph::BOOT}, {"jump", Glyph::BOOT}, {"leap", Glyph::BOOT},
    {"plunge", Glyph::BOOT}, {"immobile", Glyph::CHAIN}, {"beast", Glyph::BOOT}, {"rider", Glyph::BOOT},
    {"potion", Glyph::POTION}, {"drink", Glyph::POTION}, {"item", Glyph::POTION}, {"items", Glyph::POTION}, {"alchemy", Glyph::POTION},
    {"rune", Glyph::RUNE}, {"runes", Glyph::RUNE}, {"magi", Glyph::RUNE}, {"sorcery", Glyph::RUNE}, {"innate", Glyph::ORB},
    {"sorcerous", Glyph::RUNE}, {"magic", Glyph::RUNE}, {"magical", Glyph::RUNE}, {"wizards", Glyph::RUNE}, {"apprentice", Glyph::SCROLL},
    {"secrets", Glyph::KEY}, {"tendrils", Glyph::SPIRAL}, {"occult", Glyph::EYE}, {"elements", Glyph::ORB}, {"elemental", Glyph::ORB},
    {"gear", Glyph::GEAR}, {"robotic", Glyph::GEAR}, {"system", Glyph::GEAR}, {"industrialist", Glyph::GEAR}, {"cpu", Glyph::CHIP},
    {"memory", Glyph::BRAIN}, {"cores", Glyph::ORB}, {"core", Glyph::ORB}, {"protocol", Glyph::CHIP}, {"firewall", Glyph::CHIP},
    {"lockdown", Glyph::CHAIN}, {"cognitive", Glyph::BRAIN}, {"emotive", Glyph::MASK},
    {"cloud", Glyph::CLOUD}, {"fart", Glyph::CLOUD}, {"burp", Glyph::CLOUD}, {"bubble", Glyph::ORB},
    {"confused", Glyph::SPIRAL}, {"vortex", Glyph::SPIRAL}, {"altered", Glyph::SPIRAL}, {"reality", Glyph::SPIRAL}, {"wild", Glyph::SPIRAL},
    {"portal", Glyph::SPIRAL}, {"teleport", Glyph::SPIRAL}, {"gravity", Glyph::DOWN},
    {"mind", Glyph::BRAIN}, {"genius", Glyph::BRAIN}, {"supragenius", Glyph::BRAIN}, {"stupify", Glyph::BRAIN}, {"psyche", Glyph::BRAIN},
    {"wise", Glyph::BRAIN}, {"ignorance", Glyph::BRAIN}, {"big", Glyph::BRAIN}, {"head", Glyph::BRAIN}, {"intellect", Glyph::BRAIN},
    {"crown", Glyph::CROWN}, {"champion", Glyph::CROWN}, {"ultimate", Glyph::CROWN}, {"master", Glyph::CROWN}, {"colossus", Glyph::CROWN},
    {"command", Glyph::FLAG}, {"surrender", Glyph::FLAG}, {"zezarir", Glyph::FLAG}, {"order", Glyph::FLAG}, {"honoured", Glyph::LAUREL},
    {"resolve", Glyph::FLAG}, {"knightly", Glyph::SHIELD}, {"ready", Glyph::FLAG},
    {"mask", Glyph::MASK}, {"scared", Glyph::MASK}, {"anguished", Glyph::MASK}, {"despairing", Glyph::MASK}, {"hopeless", Glyph::MASK},
    {"demoralized", Glyph::MASK}, {"wretched", Glyph::MASK}, {"repugnus", Glyph::MASK}, {"fear", Glyph::MASK}, {"creative", Glyph::SCROLL},
    {"hourglass", Glyph::HOURGLASS}, {"cooldown", Glyph::HOURGLASS}, {"lethargy", Glyph::HOURGLASS}, {"sluggish", Glyph::HOURGLASS},
    {"ages", Glyph::HOURGLASS}, {"tranquility", Glyph::LEAF}, {"nullify", Glyph::CHAIN}, {"purify", Glyph::DROP}, {"purification", Glyph::DROP},
    {"leaf", Glyph::LEAF}, {"forest", Glyph::TREE}, {"plains", Glyph::LEAF}, {"hills", Glyph::MOUNTAIN}, {"mountains", Glyph::MOUNTAIN},
    {"mountain", Glyph::MOUNTAIN}, {"rock", Glyph::ROCK}, {"wooden", Glyph::TREE}, {"brittle", Glyph::BONE}, {"squishy", Glyph::DROP},
    {"massive", Glyph::ROCK}, {"burden", Glyph::ROCK}, {"underground", Glyph::ROCK}, {"dungeoneer", Glyph::KEY}, {"urban", Glyph::TOWER},
    {"beach", Glyph::WAVE}, {"sea", Glyph::WAVE}, {"call", Glyph::HORN}, {"mercantile", Glyph::COIN}, {"gold", Glyph::COIN},
    {"games", Glyph::TARGET}, {"critical", Glyph::TARGET}, {"intensify", Glyph::SUN}, {"blast", Glyph::BURST}, {"power", Glyph::BURST},
    {"storm", Glyph::BOLT}, {"spirit*", Glyph::FEATHER}, {"human", Glyph::FEATHER}, {"spiritual", Glyph::HAMMER}, {"ghost", Glyph::FEATHER},
    {"will", Glyph::FIST}, {"iron", Glyph::FIST}, {"unyielding", Glyph::FIST}, {"indomitable", Glyph::FIST}, {"unwavering", Glyph::FIST},
    {"unshakeable", Glyph::SUN}, {"conviction", Glyph::SUN}, {"valour", Glyph::HEART}, {"pact", Glyph::SKULL}, {"bane", Glyph::SKULL},
    {"boundless", Glyph::BOLT}, {"essence", Glyph::ORB}, {"aura", Glyph::SUN}, {"little", Glyph::CROWN}, {"kid", Glyph::CROWN},
    {"cornered", Glyph::FANG}, {"animal", Glyph::FANG}, {"bite", Glyph::FANG}, {"tooth", Glyph::FANG}, {"strength", Glyph::FIST},
    {"agility", Glyph::WING}, {"stamina", Glyph::BOOT}, {"charisma", Glyph::CROWN}, {"attack", Glyph::SWORD}, {"defence", Glyph::SHIELD},
    {"arms", Glyph::FIST}, {"legs", Glyph::BOOT}, {"torso", Glyph::TARGET}, {"quick", Glyph::DAGGER}, {"medium", Glyph::SWORD},
    {"use", Glyph::HAND}, {"skill", Glyph::STAR}, {"species", Glyph::FEATHER}, {"alignment", Glyph::SUN}, {"purpose", Glyph::SKULL},
    {"tech", Glyph::GEAR}, {"lore", Glyph::SCROLL}, {"health", Glyph::HEART},
});

// Sizes of a potion and the like, as pips.
int sizePips(std::string_view w) {
    // Zero means the word is not a size. emblemFor asks here before it looks for a sign, so a size
    // word never becomes one: "attack_medium" is a sword with two pips.
    if (w == "small") return 1;
    if (w == "medium") return 2;
    if (w == "large") return 3;
    if (w == "huge") return 4;
    if (w == "superior") return 2;
    return 0;
}

// Whole names whose words would read like a neighbour's: their main sign and badge.
struct Named {
    // The name is compared whole and as it was passed in, without lowering, so it must match the
    // file name exactly, underscores included.
    std::string_view name;
    Glyph main, badge;
};
constexpr std::array NAMED = std::to_array<Named>({
    {"weather_the_storm", Glyph::WIND, Glyph::BOLT},
    {"arcane_tendrils", Glyph::WAVE, Glyph::RUNE},
    {"two_handed_weapon_mastery", Glyph::SWORD, Glyph::HAND},
    {"two_handed_expert", Glyph::SWORD, Glyph::FIST},
    {"weapons_master", Glyph::CROWN, Glyph::TWIN_BLADES},
    {"dual_mastery", Glyph::TWIN_BLADES, Glyph::STAR},
});

// "storm*" fits "storm" and "storms", while "bow" without a star does not fit "bowl". The star is
// special at the end of an entry and nowhere else.
bool matches(std::string_view entry, std::string_view w) {
    if (entry.ends_with('*')) return w.starts_with(entry.substr(0, entry.size() - 1));
    return entry == w;
}

// The first row that matches wins, so the order of the table is part of its meaning. "stargazer"
// stands before "star*" and keeps its moon; placed after it, the word would turn into a plain
// star. NONE tells emblemFor to pass over the word.
Glyph signOf(std::string_view w) {
    for (const Word& e : WORDS)
        if (matches(e.word, w)) return e.glyph;
    return Glyph::NONE;
}

// An element without a sign here, the empty one included, gives NONE, and emblemFor then falls
// back on the talent tree.
Glyph signOfElement(std::string_view element) {
    if (element == "fire") return Glyph::FLAME;
    if (element == "frost") return Glyph::FROST;
    if (element == "lightning") return Glyph::BOLT;
    if (element == "poison") return Glyph::DROP;
    if (element == "necrotic") return Glyph::SKULL;
    if (element == "sonic") return Glyph::NOTE;
    if (element == "psychic") return Glyph::BRAIN;
    if (element == "essence") return Glyph::ORB;
    if (element == "healing") return Glyph::HEART;
    return Glyph::NONE;
}

// Unlike the lookups above, this one always finds a sign: an empty or unknown tree gives STAR. As
// the last fallback in emblemFor it makes sure that no emblem is left without a main sign.
Glyph signOfTree(std::string_view tree) {
    if (tree == "warfare") return Glyph::SWORD;
    if (tree == "arcane") return Glyph::RUNE;
    if (tree == "theatrics") return Glyph::MASK;
    if (tree == "survival") return Glyph::SHIELD;
    if (tree == "adventure") return Glyph::KEY;
    if (tree == "robotics") return Glyph::GEAR;
    if (tree == "use_items") return Glyph::POTION;
    return Glyph::STAR;
}

}  // namespace

// Reads a name from left to right, then lets the element, the tree and the modifier words fill
// what is still empty. "drink_large_health_potion" gives POTION from "drink", 3 pips from "large"
// and a HEART badge from "health"; "potion" repeats the main sign and adds nothing. At the end the
// bottle takes the heart's ink.
Emblem emblemFor(std::string_view name, const IconFacts& facts) {
    std::vector<std::string> words;
    std::string cur;
    for (char ch : name) {
        if (ch == '_' || ch == ' ') {
            // Doubled, leading or trailing separators leave cur empty and add no word, so the loop
            // below never sees an empty one.
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            // tolower needs a value in the range of unsigned char; a plain char may be negative
            // for letters outside ASCII.
            cur += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    if (!cur.empty()) words.push_back(cur);

    Emblem e;
    e.main = Glyph::NONE;
    for (const std::string& w : words) {
        // A word that starts with a digit is a rank and not a sign. atoi stops at the first other
        // character, so "3rd" counts as 3, and a later number or size word replaces an earlier
        // one.
        if (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0]))) {
            e.pips = std::atoi(w.c_str());
            continue;
        }
        if (const int size = sizePips(w); size > 0) {
            e.pips = size;
            continue;
        }
        // These words modify the emblem and must not take up the main sign or the badge. "penalty"
        // is recorded here, because the next line skips it; "mastery", "bonus" and "extra" are
        // searched for again once the signs are settled.
        if (w == "penalty") e.down = true;
        if (w == "penalty" || w == "bonus" || w == "extra" || w == "mastery" || w == "terrain") continue;
        const Glyph g = signOf(w);
        if (g == Glyph::NONE) continue;
        // The first sign found becomes the main one and the next different sign the badge; further
        // signs are dropped. In "flame_fire_storm" the second word repeats FLAME and is passed
        // over, so BOLT becomes the badge.
        if (e.main == Glyph::NONE) e.main = g;
        else if (e.badge == Glyph::NONE && g != e.main) e.badge = g;
    }
    // Replaces the two signs the words gave but leaves the pips and the penalty mark alone.
    // "weather_the_storm" would read as CLOUD with BOLT and becomes WIND with BOLT. It has to run
    // before the badge rules and the inks below, which build on the final signs.
    for (const Named& n : NAMED)
        if (n.name == name) {
            e.main = n.main;
            e.badge = n.badge;
        }
    // The element helps in one of two places: as the main sign when no word gave one, before the
    // tree is asked, or else as a badge when that is free and would not repeat the main sign.
    // "bite" with the poison element is a FANG with a DROP.
    const Glyph element = signOfElement(facts.element);
    if (e.main == Glyph::NONE) e.main = element != Glyph::NONE ? element : signOfTree(facts.tree);
    else if (e.badge == Glyph::NONE && element != Glyph::NONE && element != e.main) e.badge = element;
    // A mastery is the rank of a thing: its sign with a star, the same on every tree.
    if (std::find(words.begin(), words.end(), "mastery") != words.end() && e.badge == Glyph::NONE) e.badge = Glyph::STAR;
    // The badge rules run in order of precedence and take just an empty badge: a second word, the
    // element, the mastery star, then the arrow up and the arrow down.
    const bool up = std::find(words.begin(), words.end(), "bonus") != words.end() ||
                    std::find(words.begin(), words.end(), "extra") != words.end();
    if (up && e.badge == Glyph::NONE) e.badge = Glyph::UP;
    // The penalty mark stays set even when the badge is already taken. "penalty_fire_strength"
    // keeps FIST as its badge, and drawEmblem still shows the penalty by the red disc behind it.
    if (e.down && e.badge == Glyph::NONE) e.badge = Glyph::DOWN;
    // Inks come after the last change of signs; set earlier, they could belong to a sign that has
    // since been replaced.
    e.ink = glyphInk(e.main);
    e.badgeInk = glyphInk(e.badge);
    // A bottle shows what it holds: its liquid takes the colour of its badge.
    if (e.main == Glyph::POTION && e.badge != Glyph::NONE) e.ink = glyphInk(e.badge);
    return e;
}

// Works on its own copy and returns the emblem as claimed. A free key goes through unchanged; a
// taken one tries other badges until its key is new. The result therefore depends on what this
// book has already handed out, and callers have to ask in a fixed order to get the same icons
// again.
Emblem EmblemBook::unique(Emblem e) {
    // Signs that say little of their own come first, so a told-apart icon does not claim an
    // element it has nothing to do with.
    static constexpr std::array BADGES = {Glyph::SPARK, Glyph::PLUS, Glyph::LAUREL, Glyph::CROWN, Glyph::KEY, Glyph::FEATHER,
                                          Glyph::HOURGLASS, Glyph::LEAF, Glyph::EYE, Glyph::MOON, Glyph::SUN, Glyph::WING,
                                          Glyph::GEAR, Glyph::RUNE, Glyph::ORB, Glyph::SHIELD, Glyph::SWORD, Glyph::HEART,
                                          Glyph::NOTE, Glyph::SKULL, Glyph::FLAME, Glyph::FROST, Glyph::BOLT, Glyph::DROP};
    // The 24 badges are tried in three rounds, 72 steps at most: first with the emblem's own pips,
    // then with 1 pip, then with 2. The limit makes sure the search ends; after the last step the
    // emblem is taken as it stands.
    for (std::size_t i = 0; used_.contains(e.key()) && i < BADGES.size() * 3; ++i) {
        const Glyph b = BADGES[i % BADGES.size()];
        // A badge that repeats the main sign is passed over. The emblem does not change in that
        // step, so its key is still taken and the loop goes on.
        if (b == e.main) continue;
        // Main sign and main ink are left as they were, so a potion keeps the colour of its
        // contents even when its badge changes.
        e.badge = b;
        e.badgeInk = glyphInk(b);
        // From the second round on, the pips no longer show the rank but help to tell emblems
        // apart. Step 30 gives 30 / 24 = 1 pip with the badge at index 6, HOURGLASS.
        if (i >= BADGES.size()) e.pips = static_cast<int>(i / BADGES.size());
    }
    // The key is stored after the changes, so that the next emblem is compared with what was
    // really handed out.
    used_.insert(e.key());
    return e;
}

// Gives one emblem per picture file, all from one book, so skills and talents are told apart from
// each other too. Skills claim first: a talent that names the same file shares the skill's emblem.
// A new row with a low id takes its key before the later ones and can change their badges.
std::map<std::string, Emblem> skillAndTalentEmblems(const nlohmann::json& data) {
    std::map<std::string, Emblem> out;
    EmblemBook book;
    auto give = [&](const std::string& file, const IconFacts& facts) {
        // The check must come before the book is asked: a second row with the same file would
        // otherwise find its own emblem taken, claim a different one and overwrite the first.
        if (file.empty() || out.contains(file)) return;
        out[file] = book.unique(emblemFor(file, facts));
    };
    // Table rows are keyed by id; walk them in id order so the book sees the same order every run.
    auto rows = [&](const char* table) {
        // The pointers lead into data and are valid while it lives, which covers their use inside
        // this function.
        std::vector<std::pair<long, const nlohmann::json*>> v;
        // A missing table, or one that is not an object, gives no rows. The test is needed because
        // operator[] on a const json object must not be asked for an absent key.
        if (data.contains(table) && data[table].is_object())
            for (const auto& [id, row] : data[table].items()) v.emplace_back(row.value("ID", 0L), &row);
        // The order comes from the numeric ID field, not from the object's keys: as text, "10"
        // sorts before "2". A row without an ID counts as 0 and goes to the front.
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return v;
    };
    for (const auto& [id, row] : rows("SkillsTable")) {
        // A missing field reads as an empty string; give() drops a row whose file name is empty.
        const std::string file = row->value("fileName", "");
        const std::string element = row->value("element", ""), mechanic = row->value("skillMechanic", ""),
                          tree = row->value("talentTree", "");
        give(file, {element, mechanic, tree});
        // The basic attacks get a second picture for ranged use. For "attack_medium_ranged" the
        // extra word adds a BOW badge; for "attack_quick_ranged" the badge is already DAGGER, so
        // the emblem equals that of "attack_quick" and the book tells the two apart.
        if (file == "attack_quick" || file == "attack_medium" || file == "attack_power")
            give(file + "_ranged", {element, mechanic, tree});
    }
    for (const auto& [id, row] : rows("TalentsTable")) {
        // No element is passed for talents, so a name without a known word gets the sign of its
        // tree.
        const std::string tree = row->value("talentTree", "");
        give(row->value("fileName", ""), {"", "", tree});
    }
    return out;
}

// Layers the main sign, the badge on its disc and the pips, in that order, so the small marks stay
// readable where they overlap the picture.
void drawEmblem(Painter& p, const Emblem& e, double cx, double cy, double s) {
    const bool badge = e.badge != Glyph::NONE;
    // A badge needs room at the lower right, so the main sign shrinks to 82 percent and moves up
    // and to the left. With s = 100 it is drawn at 82, with its centre 10 to the left and 6 up.
    const double ms = badge ? s * 0.82 : s;
    const double mx = badge ? cx - s * 0.1 : cx, my = badge ? cy - s * 0.06 : cy;
    drawGlyph(p, e.main, mx, my, ms, e.ink);
    if (badge) {
        // With s = 100 the disc is centred 66 right and 62 down and has a radius of 42 * 1.3 =
        // 54.6. It reaches about 121 to the right, beyond s itself, so a caller has to leave that
        // margin.
        const double bs = s * 0.42, bx = cx + s * 0.66, by = cy + s * 0.62;
        // The disc separates the badge from the main sign behind it. Its colour follows the
        // penalty mark and not the badge, so a penalty shows red with whatever badge it wears.
        p.ellipse(bx, by, bs * 1.3, bs * 1.3).fill(e.down ? rgb(0x8a1a14, 0.95) : grey(0.08, 0.78));
        p.ellipse(bx, by, bs * 1.3, bs * 1.3).stroke(e.down ? rgb(0xff8a70) : grey(1, 0.5), std::max(1.0, s * 0.05));
        drawGlyph(p, e.badge, bx, by, bs, e.badgeInk);
    }
    // At most six pips are painted, so a rank of 10 looks like 6. They start at -0.9 s and step by
    // 0.26 s; the sixth sits at 0.4 s. Zero pips paint nothing.
    for (int i = 0; i < e.pips && i < 6; ++i) {
        const double px = cx - s * 0.9 + i * s * 0.26, py = cy - s * 0.92;
        p.ellipse(px, py, s * 0.1, s * 0.1).fillOutlined(rgb(0xffe070), std::max(1.0, s * 0.04), -0.6);
    }
}

// Paints a square tile of side w from the back to the front: plate, soft light, dark rim, thin
// bright inner line, then the emblem. The measures are shares of w, so the layout is the same at
// every size; just the two line widths have a floor, 2 and 1, to stay visible on small tiles.
void drawEmblemTile(Painter& p, const Emblem& e, double w, Rgba frame) {
    const double r = w * 0.15, pad = w * 0.03;
    p.roundRect(pad, pad, w - 2 * pad, w - 2 * pad, r).fillVertical(frame.shade(0.15), frame.shade(-0.55), pad, w - pad);
    // The light fades to full transparency at 0.4 w, slightly beyond the ellipse, and lies above
    // the middle of the tile at 0.44 w.
    p.ellipse(w / 2, w * 0.44, w * 0.36, w * 0.3).fillRadial(grey(1, 0.22), grey(1, 0), w / 2, w * 0.44, w * 0.4);
    p.roundRect(pad, pad, w - 2 * pad, w - 2 * pad, r).stroke(frame.shade(-0.75), std::max(2.0, w * 0.035));
    p.roundRect(w * 0.1, w * 0.1, w * 0.8, w * 0.8, r * 0.7).stroke(frame.shade(0.5).alpha(0.5), std::max(1.0, w * 0.02));
    // At a third of the width the badge disc still fits: its right edge lies 0.33 * 1.206, or
    // about 0.4 w, from the middle, which is just where the inner line runs at 0.9 w. A larger
    // emblem would push the badge over the frame.
    drawEmblem(p, e, w / 2, w / 2, w * 0.33);
}

}  // namespace picgen
