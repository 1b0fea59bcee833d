// Pictures of a battle's end: the guillotine of the time limit, the angel over the spare-or-slay
// choice, the rewards panel's organiser, its picture of each outcome and money marks, the
// toggle's tick and cross and the campfire mark of the level-up button.

#include "tools/picgen/Glyphs.h"
#include "tools/picgen/PicGen.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

using picgen::Painter;
using picgen::rgb;

// Measures are fractions of the canvas, so the picture stretches with the size given in
// makeBattleEndArt. At 140 by 420 the blade starts at y = 327.6, and its edge falls from 378 on
// the right to 411.6 on the left.
void guillotine(Painter& p) {
    const double w = p.width(), h = p.height();
    const auto wood = rgb(0x6a4424);
    p.rect(w * 0.08, 0, w * 0.12, h).fillOutlined(wood, 2);
    p.rect(w * 0.80, 0, w * 0.12, h).fillOutlined(wood, 2);
    p.rect(w * 0.02, 0, w * 0.96, h * 0.05).fillOutlined(wood.shade(0.1), 2);
    // The blade hangs at the bottom, its slanted edge down.
    const double top = h * 0.78;
    // The weight reaches slightly below `top`, and the blade painted next covers that overlap, so
    // no gap shows between them.
    p.rect(w * 0.22, top - h * 0.05, w * 0.56, h * 0.06).fillOutlined(rgb(0x3a3a40), 2);
    p.polygon({{w * 0.22, top}, {w * 0.78, top}, {w * 0.78, h * 0.90}, {w * 0.22, h * 0.98}})
        .fillVertical(rgb(0xd8dce4), rgb(0x8a909c), top, h);
    // The highlight repeats the two lower corners of the blade's polygon; move them together.
    p.line({{w * 0.22, h * 0.98}, {w * 0.78, h * 0.90}}).stroke(rgb(0xffffff), 2);
    // The rope runs from the underside of the crossbeam (5% of the height) to the upper side of
    // the weight.
    p.line({{w * 0.5, h * 0.05}, {w * 0.5, top - h * 0.05}}).stroke(rgb(0xa08060), 2);
}

// On its 150 by 24 canvas this gives a flat ellipse with half-axes of 72 and 10.8, at 35% opacity
// so the ground shows through.
void guillotineShadow(Painter& p) {
    const double w = p.width(), h = p.height();
    p.ellipse(w / 2, h / 2, w * 0.48, h * 0.45).fill(rgb(0x000000).alpha(0.35));
}

void bloodSplat(Painter& p) {
    const double w = p.width(), h = p.height();
    // The generator is seeded with a fixed name, not the time, so the drops do not depend on when
    // the tool runs. Adding or removing a draw changes the drops after it.
    picgen::Rng rng("guillotine_blood");
    // Grey-white so the record's blood colour tints it.
    const auto light = rgb(0xf4f4f4);
    p.blob({{w * 0.25, h * 0.35}, {w * 0.5, h * 0.15}, {w * 0.78, h * 0.3}, {w * 0.85, h * 0.6},
            {w * 0.55, h * 0.85}, {w * 0.2, h * 0.7}})
        .fill(light);
    // Nine drops are scattered around the blob, at 0.3 to 0.48 of the canvas size from its centre.
    // Width and height are scaled separately, so they follow an oval.
    for (int i = 0; i < 9; ++i) {
        const double a = rng.real(0, 6.283);
        const double r = rng.real(0.3, 0.48);
        p.ellipse(w / 2 + std::cos(a) * w * r, h / 2 + std::sin(a) * h * r, rng.real(3, 8), rng.real(3, 8))
            .fill(light);
    }
}

// Heights are measured by the width too, so the canvas has to be square. Painting goes from back
// to front: the robe covers the wing roots, and the head covers the robe's tip.
void angel(Painter& p) {
    const double w = p.width();
    const auto wing = rgb(0xf6f2e6);
    p.ellipse(w * 0.5, w * 0.16, w * 0.16, w * 0.05).stroke(rgb(0xffd860), 4);
    p.blob({{w * 0.46, w * 0.42}, {w * 0.22, w * 0.22}, {w * 0.04, w * 0.34}, {w * 0.12, w * 0.56}, {w * 0.36, w * 0.62}})
        .fillOutlined(wing, 2, -0.35);
    // This is the left wing mirrored about the middle: each x becomes 1 - x, such as 0.22 to 0.78.
    // A change to one wing has to be made to the other.
    p.blob({{w * 0.54, w * 0.42}, {w * 0.78, w * 0.22}, {w * 0.96, w * 0.34}, {w * 0.88, w * 0.56}, {w * 0.64, w * 0.62}})
        .fillOutlined(wing, 2, -0.35);
    p.polygon({{w * 0.5, w * 0.34}, {w * 0.68, w * 0.94}, {w * 0.32, w * 0.94}}).fillOutlined(rgb(0xe8e4ff), 2, -0.4);
    p.ellipse(w * 0.5, w * 0.3, w * 0.09, w * 0.09).fillOutlined(rgb(0xf2d2b0), 2);
}

// Both variants share one shape; `retro` changes just the metal and eye colours. The canvas must
// be square, as heights are taken from the width.
void organizer(Painter& p, bool retro) {
    const double w = p.width();
    const auto metal = retro ? rgb(0x8a7a5a) : rgb(0x7a8ca0);
    p.roundRect(w * 0.2, w * 0.18, w * 0.6, w * 0.48, w * 0.1).fillOutlined(metal, 3);
    // The antenna ends at 0.18 of the width, exactly where the head's box begins, and the red lamp
    // then covers its upper end.
    p.rect(w * 0.47, w * 0.04, w * 0.06, w * 0.14).fill(metal.shade(-0.3));
    p.ellipse(w * 0.5, w * 0.05, w * 0.06, w * 0.06).fill(rgb(0xff4030));
    p.ellipse(w * 0.37, w * 0.38, w * 0.08, w * 0.08).fill(retro ? rgb(0xffc040) : rgb(0x60e0ff));
    p.ellipse(w * 0.63, w * 0.38, w * 0.08, w * 0.08).fill(retro ? rgb(0xffc040) : rgb(0x60e0ff));
    p.rect(w * 0.36, w * 0.54, w * 0.28, w * 0.05).fill(metal.shade(-0.5));
    p.roundRect(w * 0.28, w * 0.68, w * 0.44, w * 0.28, w * 0.06).fillOutlined(metal.shade(-0.15), 3);
}

// A new value needs a disc colour and a case in outcome(), plus a row with its file name in
// makeBattleEndArt. Without the case it would show a bare medallion.
enum class Outcome { VICTORY, MERCY, DEFEAT, SPARED, STALEMATE, TRAINING };

// A sword broken in two: the hilt half upright, the point fallen beside it.
void brokenSword(Painter& p, double cx, double cy, double s) {
    const auto steel = rgb(0xd8dce4);
    // The hilt half is drawn around its own origin, leaning by 0.25 radians, about 14 degrees. The
    // restore below returns to the canvas frame, so the fallen point is placed from (cx, cy) and
    // not from the tilted hilt.
    p.save().translate(cx - s * 0.2, cy).rotate(-0.25);
    // The three upper points, at different heights, make the jagged break.
    p.polygon({{-s * 0.12, s * 0.3}, {-s * 0.12, -s * 0.45}, {0, -s * 0.3}, {s * 0.1, -s * 0.55}, {s * 0.12, s * 0.3}})
        .fillOutlined(steel, 2.5);
    p.rect(-s * 0.38, s * 0.3, s * 0.76, s * 0.13).fillOutlined(rgb(0xc8a040), 2);
    p.rect(-s * 0.08, s * 0.43, s * 0.16, s * 0.42).fillOutlined(rgb(0x6a4020), 2);
    p.restore();
    // A turn of 1.2 radians, about 69 degrees, lays the point nearly flat.
    p.save().translate(cx + s * 0.5, cy + s * 0.55).rotate(1.2);
    p.polygon({{-s * 0.12, s * 0.2}, {-s * 0.12, -s * 0.3}, {0, -s * 0.45}, {s * 0.12, -s * 0.3}, {s * 0.12, s * 0.1}})
        .fillOutlined(steel.shade(-0.1), 2.5);
    p.restore();
}

// The rewards panel's picture of how the fight ended, on a medallion of its own colour.
void outcome(Painter& p, Outcome o) {
    using picgen::Glyph;
    const double w = p.width(), c = w / 2;
    // TRAINING has no test of its own and takes the last colour, as a new value would.
    const picgen::Rgba disc = o == Outcome::VICTORY   ? rgb(0xd8a030)
                              : o == Outcome::MERCY    ? rgb(0x5a9ad0)
                              : o == Outcome::DEFEAT   ? rgb(0x7a1a1a)
                              : o == Outcome::SPARED   ? rgb(0x6a7a8a)
                              : o == Outcome::STALEMATE ? rgb(0x8a6a40)
                                                       : rgb(0xb89a5a);
    // The gradient's centre lies up and left of the disc's, at (64, 56) against (80, 80) on a
    // 160-pixel canvas, which makes the medallion look domed. The final `true` keeps the path for
    // the rim's stroke.
    p.ellipse(c, c, c - 4, c - 4).fillRadial(disc.shade(0.4), disc.shade(-0.4), c * 0.8, c * 0.7, c * 1.1, true);
    p.stroke(disc.shade(-0.7), 4);
    p.ellipse(c, c, c - 12, c - 12).stroke(disc.shade(0.55).alpha(0.6), 2);
    // Within each case the order is the layering: a later glyph lies over an earlier one, as the
    // crown does over the laurel.
    switch (o) {
        case Outcome::VICTORY:
            picgen::drawGlyph(p, Glyph::LAUREL, c, c + w * 0.04, w * 0.4, rgb(0x70b040));
            picgen::drawGlyph(p, Glyph::TWIN_BLADES, c, c, w * 0.26, rgb(0xeef0f4));
            picgen::drawGlyph(p, Glyph::CROWN, c, c - w * 0.3, w * 0.12, rgb(0xffd24a));
            break;
        case Outcome::MERCY:
            picgen::drawGlyph(p, Glyph::LAUREL, c, c + w * 0.04, w * 0.4, rgb(0x70b040));
            picgen::drawGlyph(p, Glyph::HAND, c, c, w * 0.24, rgb(0xf0d4b0));
            picgen::drawGlyph(p, Glyph::HEART, c + w * 0.17, c + w * 0.17, w * 0.1, rgb(0xf04050));
            break;
        case Outcome::DEFEAT:
            brokenSword(p, c, c - w * 0.04, w * 0.3);
            // The five drops are centred under the sword: with w = 160 they stand at x = 48, 64,
            // 80, 96 and 112.
            for (int i = 0; i < 5; ++i) p.ellipse(c - w * 0.2 + i * w * 0.1, c + w * 0.3, w * 0.025, w * 0.025).fill(rgb(0xc02020));
            break;
        case Outcome::SPARED:
            brokenSword(p, c - w * 0.08, c, w * 0.26);
            picgen::drawGlyph(p, Glyph::FLAG, c + w * 0.16, c - w * 0.12, w * 0.18, rgb(0xf8f8f0));
            break;
        case Outcome::STALEMATE:
            picgen::drawGlyph(p, Glyph::TWIN_BLADES, c, c, w * 0.28, rgb(0xd8dce4));
            picgen::drawGlyph(p, Glyph::HOURGLASS, c, c + w * 0.16, w * 0.14, rgb(0xe8d090));
            break;
        case Outcome::TRAINING:
            picgen::drawGlyph(p, Glyph::TARGET, c, c, w * 0.3, rgb(0xf05a4a));
            break;
    }
}

// The darker coin is painted first so the bright one overlaps it; the inner ring shares the bright
// coin's centre.
void gold(Painter& p) {
    const double w = p.width();
    const auto coin = rgb(0xf0c040);
    p.ellipse(w * 0.42, w * 0.58, w * 0.3, w * 0.3).fillOutlined(coin.shade(-0.15), 2);
    p.ellipse(w * 0.58, w * 0.44, w * 0.3, w * 0.3).fillOutlined(coin, 2);
    p.ellipse(w * 0.58, w * 0.44, w * 0.18, w * 0.18).stroke(coin.shade(-0.35), 2);
}

void tick(Painter& p) {
    const double w = p.width();
    // Starting at 1 and shrinking by 2 leaves room for the outline, which straddles the path. The
    // mark's stroke scales with the picture: 4.48 pixels at a size of 32.
    p.roundRect(1, 1, w - 2, w - 2, w * 0.18).fillOutlined(rgb(0x2a5a2a), 2);
    p.line({{w * 0.22, w * 0.52}, {w * 0.42, w * 0.72}, {w * 0.78, w * 0.28}}).stroke(rgb(0x80ff80), w * 0.14);
}

void cross(Painter& p) {
    const double w = p.width();
    p.roundRect(1, 1, w - 2, w - 2, w * 0.18).fillOutlined(rgb(0x5a2a2a), 2);
    // The diagonals are two separate calls because the points of one line are joined, which would
    // add a third stroke between them.
    p.line({{w * 0.26, w * 0.26}, {w * 0.74, w * 0.74}}).stroke(rgb(0xff8070), w * 0.14);
    p.line({{w * 0.74, w * 0.26}, {w * 0.26, w * 0.74}}).stroke(rgb(0xff8070), w * 0.14);
}

void campfire(Painter& p) {
    const double w = p.width();
    const auto log = rgb(0x6a4020);
    // The logs cross at the point (0.5, 0.8) of the width, turned by equal and opposite angles.
    // The restore between them matters: without it the second shift and turn would be added to the
    // first.
    p.save().translate(w / 2, w * 0.8).rotate(0.35);
    p.roundRect(-w * 0.36, -w * 0.06, w * 0.72, w * 0.12, w * 0.05).fillOutlined(log, 2);
    p.restore().save().translate(w / 2, w * 0.8).rotate(-0.35);
    p.roundRect(-w * 0.36, -w * 0.06, w * 0.72, w * 0.12, w * 0.05).fillOutlined(log.shade(0.1), 2);
    p.restore();
    // The flames follow the logs so that they hide the crossing, and the pale core goes over the
    // outer flame.
    p.blob({{w * 0.5, w * 0.08}, {w * 0.7, w * 0.42}, {w * 0.66, w * 0.7}, {w * 0.34, w * 0.7}, {w * 0.3, w * 0.42}})
        .fillVertical(rgb(0xffe060), rgb(0xe04010), w * 0.08, w * 0.7);
    p.blob({{w * 0.5, w * 0.34}, {w * 0.6, w * 0.55}, {w * 0.56, w * 0.68}, {w * 0.44, w * 0.68}, {w * 0.4, w * 0.55}})
        .fill(rgb(0xfff4c0));
}

void makeBattleEndArt(picgen::Context& ctx) {
    const std::string arena = "graphics/arena/guillotine/";
    ctx.add(arena + "guillotine.png", 140, 420, guillotine);
    ctx.add(arena + "guillotine_shadow.png", 150, 24, guillotineShadow);
    ctx.add(arena + "guillotine_blood.png", 180, 120, bloodSplat);
    ctx.add("graphics/ui/battle/spare_or_slay_angel.png", 160, 160, angel);
    ctx.add("graphics/shopkeepers/organizer_bot/mini_organizer_bot.png", 80, 80,
            [](Painter& p) { organizer(p, false); });
    ctx.add("graphics/shopkeepers/organizer_bot/mini_organizer_bot_retro.png", 80, 80,
            [](Painter& p) { organizer(p, true); });
    const std::pair<const char*, Outcome> outcomes[] = {{"victory", Outcome::VICTORY}, {"mercy", Outcome::MERCY},
                                                        {"defeat", Outcome::DEFEAT},   {"spared", Outcome::SPARED},
                                                        {"stalemate", Outcome::STALEMATE}, {"training", Outcome::TRAINING}};
    // The name goes into the path, while the callback carries its own copy of `o`.
    for (const auto& [name, o] : outcomes)
        ctx.add("graphics/ui/battle/outcome_" + std::string(name) + ".png", 160, 160, [o](Painter& p) { outcome(p, o); });
    ctx.add("graphics/ui/icons/icon_gold.png", 64, 64, gold);
    ctx.add("graphics/ui/icons/icon_campfire.png", 64, 64, campfire);
    ctx.add("graphics/ui/icons/inventoryTypeIcons/icon_tick.png", 32, 32, tick);
    ctx.add("graphics/ui/icons/inventoryTypeIcons/icon_cross.png", 32, 32, cross);
}

}  // namespace

PICGEN_KIND("battle_end", makeBattleEndArt);
