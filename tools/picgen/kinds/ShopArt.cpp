// The shop's pictures: an icon for every item kind, sub-kind and talent tree the backpack
// filters by (drawn as the thing itself), the grid and list toggles, the currencies, the
// statistics of reward cards, the viewer's starburst, the switch-shops button, and one picture
// per item row for cells and cards, drawn from its kind in its set's material with a rarity gem.

#include "tools/picgen/kinds/GladiatorArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

namespace picgen::shop {

namespace {

// Cairo takes its arc angles in radians, measured from the positive x axis. As y grows downwards
// here, rising angles turn clockwise on the picture.
constexpr double PI = std::numbers::pi;
const Rgba STEEL = rgb(0xc9ced6);
const Rgba WOOD = rgb(0x8a5a2e);
const Rgba LEATHER = rgb(0x7a4a26);
const Rgba GOLD = rgb(0xf2c230);
const Rgba INK = rgb(0x2a1c10);

// The two colours a glyph may take from its caller: base for the main body and trim for the
// fittings. An empty {} gives steel and gold, which is how the filter icons are drawn.
struct Look {
    Rgba base = STEEL;
    Rgba trim = GOLD;
};

// Like the other glyphs that take a look, this is laid out in a 64 by 64 space with (0, 0) at the
// top left. Later shapes cover earlier ones, so the guard hides the foot of the blade. Changing
// the outline also changes the "weapon" icon, the crossed swords of warfare() and the "attack"
// statistic.
void sword(Painter& p, const Look& l) {
    p.polygon({{46, 8}, {54, 10}, {56, 18}, {26, 44}, {20, 38}}).fillOutlined(l.base, 2.5);
    p.line({{50, 12}, {24, 40}}).stroke(l.base.shade(0.5), 1.5);
    p.polygon({{14, 34}, {18, 30}, {34, 46}, {30, 50}}).fillOutlined(l.trim, 2);
    p.polygon({{20, 44}, {24, 48}, {14, 58}, {10, 54}}).fillOutlined(LEATHER, 2);
    p.ellipse(9, 59, 4, 4).fillOutlined(l.trim, 1.5);
}

void axe(Painter& p, const Look& l) {
    p.polygon({{40, 10}, {45, 12}, {20, 60}, {15, 58}}).fillOutlined(WOOD, 2.5);
    // The head comes after the haft so that it covers the haft's upper end.
    p.blob({{34, 8}, {56, 6}, {60, 24}, {50, 36}, {40, 26}}).fillOutlined(l.base, 2.5);
    p.line({{54, 10}, {56, 26}}).stroke(l.base.shade(0.6), 2);
}

void polearm(Painter& p, const Look& l) {
    p.polygon({{48, 14}, {52, 16}, {14, 62}, {10, 60}}).fillOutlined(WOOD, 2);
    p.polygon({{50, 2}, {60, 14}, {52, 20}, {44, 12}}).fillOutlined(l.base, 2);
    p.polygon({{42, 20}, {48, 26}, {34, 36}, {32, 30}}).fillOutlined(l.base, 2);
    p.ellipse(46, 20, 3, 3).fillOutlined(l.trim, 1);
}

void club(Painter& p, const Look& l) {
    // The base is blended with wood, so a set's material only tints the club.
    p.polygon({{16, 54}, {22, 58}, {50, 18}, {40, 10}}).fillOutlined(l.base.mix(WOOD, 0.6), 2.5);
    p.ellipse(46, 14, 11, 11).fillOutlined(l.base.mix(WOOD, 0.4), 2.5);
    for (const Pt s : {Pt{40, 8}, Pt{54, 12}, Pt{48, 24}, Pt{38, 18}}) p.ellipse(s.x, s.y, 2.5, 2.5).fillOutlined(STEEL, 1);
    p.polygon({{12, 52}, {20, 58}, {16, 62}, {8, 56}}).fillOutlined(LEATHER, 2);
}

void bow(Painter& p, const Look& l) {
    cairo_t* cr = p.cr();
    // cairo_arc draws a straight line from the current point to the start of the arc if there is
    // one. Clearing the path first keeps such a stray line out of the bow.
    cairo_new_path(cr);
    cairo_arc(cr, 10, 32, 34, -PI * 0.36, PI * 0.36);
    p.stroke(INK, 7);
    // The same arc is traced again for a thinner stroke on top. The ink is 7 wide and the limb
    // 4.5, so 1.25 units of ink remain on either side as an outline.
    cairo_new_path(cr);
    cairo_arc(cr, 10, 32, 34, -PI * 0.36, PI * 0.36);
    p.stroke(l.base.mix(WOOD, 0.7), 4.5);
    p.line({{31, 10}, {31, 54}}).stroke(grey(0.9), 1.5);
    p.line({{6, 32}, {54, 32}}).stroke(WOOD, 2.5);
    p.polygon({{54, 27}, {62, 32}, {54, 37}}).fillOutlined(l.base, 1.5);
    p.polygon({{6, 28}, {12, 32}, {6, 36}, {2, 32}}).fillOutlined(l.trim, 1);
}

void gun(Painter& p, const Look& l) {
    p.roundRect(8, 18, 48, 12, 3).fillOutlined(l.base, 2.5);
    p.rect(52, 20, 8, 6).fillOutlined(INK, 1.5);
    p.polygon({{14, 28}, {28, 28}, {24, 52}, {10, 52}}).fillOutlined(WOOD, 2.5);
    p.line({{30, 30}, {34, 38}, {28, 38}}).stroke(INK, 2);
    p.ellipse(20, 22, 3, 3).fillOutlined(l.trim, 1);
}

void sonic(Painter& p, const Look& l) {
    p.ellipse(24, 42, 16, 14).fillOutlined(l.base.mix(WOOD, 0.5), 2.5);
    p.ellipse(24, 42, 5, 5).fillOutlined(INK, 1);
    p.polygon({{32, 32}, {52, 8}, {56, 12}, {36, 36}}).fillOutlined(WOOD, 2);
    p.rect(50, 4, 10, 8).fillOutlined(l.trim, 1.5);
    // The musical note is gold whatever the look, so it reads the same on every material.
    p.ellipse(50, 44, 4, 3).fill(GOLD);
    p.line({{53.5, 44}, {53.5, 30}, {58, 28}}).stroke(GOLD, 2);
}

// Only the trim of the look is used, for the star. A change of base colour leaves the wand as it
// is.
void wand(Painter& p, const Look& l) {
    p.polygon({{14, 56}, {18, 60}, {44, 24}, {40, 20}}).fillOutlined(WOOD, 2);
    p.star(46, 18, 13, 5, 5).fillOutlined(l.trim, 2);
    p.ellipse(24, 14, 2, 2).fill(grey(1));
    p.ellipse(56, 36, 2, 2).fill(grey(1));
}

void helmet(Painter& p, const Look& l) {
    p.blob({{12, 40}, {14, 18}, {32, 8}, {50, 18}, {52, 40}, {44, 52}, {20, 52}}).fillOutlined(l.base, 2.5);
    p.rect(20, 30, 24, 5).fill(INK);
    // This slot starts at y 34, one unit above the lower edge of the eye slit at 35, so the two
    // dark bars join into a T with no gap.
    p.rect(30, 34, 4, 14).fill(INK);
    p.line({{14, 24}, {50, 24}}).stroke(l.trim, 2.5);
}

void breastplate(Painter& p, const Look& l) {
    p.blob({{14, 10}, {26, 14}, {38, 14}, {50, 10}, {52, 30}, {46, 56}, {18, 56}, {12, 30}}).fillOutlined(l.base, 2.5);
    p.line({{32, 16}, {32, 52}}).stroke(l.base.shade(-0.35), 2);
    p.line({{18, 30}, {32, 36}, {46, 30}}).stroke(l.trim, 2.5);
}

void pants(Painter& p, const Look& l) {
    // The point (32, 26) is the notch between the legs; raising or lowering it changes how long
    // they look.
    p.polygon({{14, 8}, {50, 8}, {54, 58}, {38, 58}, {32, 26}, {26, 58}, {10, 58}}).fillOutlined(l.base, 2.5);
    p.rect(14, 8, 36, 7).fillOutlined(l.trim, 2);
}

void boot(Painter& p, const Look& l) {
    p.polygon({{18, 6}, {38, 6}, {38, 40}, {56, 46}, {56, 58}, {14, 58}, {18, 40}}).fillOutlined(l.base, 2.5);
    // The sole is drawn over the bottom 8 units of the boot and runs to x 58, two units past the
    // toe.
    p.rect(16, 50, 42, 8).fillOutlined(INK.shade(0.2), 2);
    p.line({{18, 14}, {38, 14}}).stroke(l.trim, 2.5);
}

void shield(Painter& p, const Look& l) {
    p.polygon({{10, 8}, {54, 8}, {54, 30}, {32, 58}, {10, 30}}).fillOutlined(l.base, 3);
    p.polygon({{18, 14}, {46, 14}, {46, 29}, {32, 48}, {18, 29}}).fillOutlined(l.base.shade(-0.2), 1.5);
    // The cross is cut to the inner panel: the upright runs from its top at y 14 to its point at
    // 48, the bar from side to side, x 18 to 46.
    p.line({{32, 14}, {32, 48}}).stroke(l.trim, 3);
    p.line({{18, 24}, {46, 24}}).stroke(l.trim, 3);
}

void shoulderguard(Painter& p, const Look& l) {
    // Counting down draws the lowest plate first, so each higher plate overlaps the one below it.
    // The values of y are 42, 31 and 20, and the lower plates are the darker ones.
    for (int i = 2; i >= 0; --i) {
        const double y = 20 + i * 11;
        p.blob({{8, y + 14}, {14, y}, {32, y - 8}, {50, y}, {56, y + 14}, {32, y + 8}}).fillOutlined(l.base.shade(-0.1 * i), 2.5);
    }
    p.ellipse(32, 14, 3.5, 3.5).fillOutlined(l.trim, 1.5);
}

void armguard(Painter& p, const Look& l) {
    p.polygon({{20, 6}, {44, 6}, {48, 50}, {16, 50}}).fillOutlined(l.base, 2.5);
    for (const double y : {14.0, 28.0, 42.0}) p.line({{18, y}, {46, y}}).stroke(l.trim, 2.5);
    p.blob({{16, 50}, {48, 50}, {50, 60}, {14, 60}}).fillOutlined(l.base.shade(-0.25), 2);
}

void cape(Painter& p, const Look& l) {
    p.polygon({{20, 6}, {44, 6}, {58, 58}, {46, 54}, {36, 60}, {28, 54}, {18, 60}, {6, 58}}).fillOutlined(l.base, 2.5);
    p.line({{20, 6}, {44, 6}}).stroke(l.trim, 4);
    p.ellipse(32, 8, 4, 4).fillOutlined(l.trim, 1.5);
}

// Takes a liquid colour in place of a look, since the bottle is always the same and only its
// content tells potions apart.
void potion(Painter& p, const Rgba& liquid) {
    p.rect(26, 6, 12, 8).fillOutlined(WOOD, 2);
    p.blob({{26, 14}, {38, 14}, {38, 24}, {52, 38}, {46, 56}, {18, 56}, {12, 38}, {26, 24}}).fillOutlined(grey(0.92, 0.9), 2.5);
    // The liquid is painted over the glass without an outline and ends at y 53, short of the
    // flask's bottom at 56, so a rim of glass stays visible.
    p.blob({{16, 40}, {48, 40}, {44, 53}, {20, 53}}).fill(liquid);
    p.ellipse(24, 34, 3, 5).fill(grey(1, 0.8));
}

// The look is accepted but not read: all blueprints share the same blue, whatever the set of the
// item.
void blueprint(Painter& p, const Look&) {
    p.roundRect(10, 12, 44, 40, 3).fillOutlined(rgb(0x2a5aa8), 2.5);
    p.ellipse(10, 32, 5, 20).fillOutlined(rgb(0x1a3a78), 2);
    p.ellipse(54, 32, 5, 20).fillOutlined(rgb(0x1a3a78), 2);
    p.line({{18, 22}, {46, 22}}).stroke(grey(0.95), 1.5);
    p.line({{18, 30}, {40, 30}}).stroke(grey(0.95), 1.5);
    p.ellipse(32, 42, 6, 5).stroke(grey(0.95), 1.5);
}

// The look is not read here either. The runes of RunesTable get their own larger drawing in
// makeShopArt, coloured by element.
void rune(Painter& p, const Look&) {
    p.blob({{14, 20}, {30, 8}, {50, 14}, {54, 40}, {36, 56}, {14, 48}}).fillOutlined(rgb(0x7a7a86), 2.5);
    p.line({{28, 18}, {36, 30}, {28, 42}}).stroke(rgb(0x5ae0ff), 3.5);
    p.line({{36, 30}, {44, 30}}).stroke(rgb(0x5ae0ff), 3.5);
}

// Uses the trim alone. This is also the fallback of kindGlyph, so it stands for any kind that has
// no drawing of its own.
void medallion(Painter& p, const Look& l) {
    p.line({{18, 4}, {32, 26}, {46, 4}}).stroke(l.trim.shade(-0.3), 2.5);
    // The disc has its top at y 23 and so covers the tip of the cord's V at y 26, which makes the
    // cord seem to pass behind it.
    p.ellipse(32, 40, 17, 17).fillOutlined(l.trim, 2.5);
    p.star(32, 40, 10, 4, 6).fill(l.trim.shade(-0.35));
}

void crystal(Painter& p) {
    p.polygon({{32, 4}, {50, 24}, {32, 60}, {14, 24}}).fillOutlined(rgb(0x6ae8ff), 2.5);
    // The pale facet shares the top and bottom points of the crystal and is partly transparent, so
    // the blue beneath still shows through.
    p.polygon({{32, 4}, {38, 24}, {32, 60}, {26, 24}}).fill(rgb(0xc8f8ff, 0.7));
}

void starCoin(Painter& p) {
    p.ellipse(32, 32, 26, 26).fillOutlined(rgb(0x3a4ab0), 3);
    p.star(32, 32, 20, 8, 5).fillOutlined(rgb(0xffe060), 2);
}

void powerOrb(Painter& p) {
    // The gradient is centred on (26, 24), up and left of the orb's middle, which places the light
    // there. The final true keeps the circle's path, which the stroke on the next line needs for
    // its outline.
    p.ellipse(32, 32, 25, 25).fillRadial(rgb(0xffd0ff), rgb(0x8a2ad0), 26, 24, 28, true);
    p.stroke(rgb(0x3a0a5a), 3);
    p.ellipse(24, 22, 6, 4).fill(grey(1, 0.7));
}

void backpack(Painter& p) {
    p.blob({{14, 20}, {32, 10}, {50, 20}, {54, 54}, {10, 54}}).fillOutlined(LEATHER, 2.5);
    p.roundRect(20, 30, 24, 16, 3).fillOutlined(LEATHER.shade(-0.2), 2);
    p.ellipse(32, 36, 3, 3).fillOutlined(GOLD, 1);
}

void allKinds(Painter& p) {
    const Rgba c[4] = {STEEL, rgb(0xc04030), rgb(0x3a8ff0), rgb(0x3ad14a)};
    // The remainder gives the column and the quotient the row: i = 2 is column 0, row 1, so its
    // tile starts at (8, 34). Tiles of 22 at steps of 26 leave gaps of 4.
    for (int i = 0; i < 4; ++i) p.roundRect(8 + (i % 2) * 26, 8 + (i / 2) * 26, 22, 22, 4).fillOutlined(c[i], 2);
}

void gridIcon(Painter& p) {
    for (int i = 0; i < 4; ++i) p.rect(10 + (i % 2) * 24, 10 + (i / 2) * 24, 20, 20).fillOutlined(grey(0.92), 2);
}

void wideIcon(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        p.rect(8, 10 + i * 16, 12, 12).fillOutlined(grey(0.92), 2);
        // The bar is 8 high beside a square of 12, so it starts 2 units lower to share its middle:
        // in the first row both are centred on y 16.
        p.rect(24, 12 + i * 16, 32, 8).fillOutlined(grey(0.92), 2);
    }
}

void warfare(Painter& p) {
    sword(p, {rgb(0xe04030), GOLD});
    // Moving by 64 and then flipping x maps each x to 64 - x, so the blade corner at (54, 10)
    // lands at (10, 10). The order of the two calls matters, and the restore below keeps the
    // mirroring from reaching later drawing.
    p.save().translate(64, 0).scale(-1, 1);
    sword(p, {rgb(0xe04030), GOLD});
    p.restore();
}

void arcane(Painter& p) {
    p.blob({{32, 4}, {44, 26}, {48, 44}, {32, 60}, {16, 44}, {20, 26}}).fillOutlined(rgb(0x9a4af0), 2.5);
    p.blob({{32, 22}, {38, 36}, {38, 48}, {32, 54}, {26, 48}, {26, 36}}).fill(rgb(0xe8c8ff));
}

void survival(Painter& p) {
    p.blob({{32, 58}, {8, 30}, {18, 10}, {32, 20}, {46, 10}, {56, 30}}).fillOutlined(rgb(0x3ab04a), 2.5);
    p.line({{32, 22}, {32, 52}}).stroke(rgb(0x1a5a20), 2.5);
}

void theatrics(Painter& p) {
    p.blob({{10, 12}, {54, 12}, {50, 40}, {32, 58}, {14, 40}}).fillOutlined(rgb(0xf0c030), 2.5);
    p.ellipse(23, 28, 5, 4).fill(INK);
    p.ellipse(41, 28, 5, 4).fill(INK);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // From 27 to 153 degrees the arc passes through the bottom of its circle, which makes the
    // mouth a smile. Its lowest point is y 48.
    cairo_arc(cr, 32, 38, 10, 0.15 * PI, 0.85 * PI);
    p.stroke(INK, 3);
}

void adventure(Painter& p) {
    p.ellipse(32, 32, 26, 26).fillOutlined(rgb(0xd8c090), 2.5);
    p.polygon({{32, 8}, {38, 32}, {32, 56}, {26, 32}}).fillOutlined(rgb(0xc03020), 1.5);
    // The pale half is laid over the lower half of the red needle, leaving red only above the
    // middle.
    p.polygon({{32, 32}, {38, 32}, {32, 56}, {26, 32}}).fill(grey(0.9));
}

void robotics(Painter& p) {
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    // Sixteen arcs of 22.5 degrees alternate between radius 27 and 20. Cairo joins each arc to the
    // end of the last with a straight line, and those lines are the flanks of the eight teeth. The
    // path must be empty beforehand, and closing it afterwards adds the last flank.
    for (int i = 0; i < 16; ++i) cairo_arc(cr, 32, 32, i % 2 == 0 ? 27 : 20, i * PI / 8, (i + 1) * PI / 8);
    cairo_close_path(cr);
    p.fillOutlined(rgb(0x9aa2aa), 2.5);
    p.ellipse(32, 32, 8, 8).fillOutlined(INK, 2);
}

// The names are compared exactly with those listed in makeShopArt. A name without a branch, such
// as "xp", ends at the rising star.
void statIcon(Painter& p, std::string_view stat) {
    if (stat == "strength") {
        p.blob({{14, 30}, {22, 14}, {44, 12}, {52, 26}, {48, 48}, {20, 50}}).fillOutlined(rgb(0xe0a070), 2.5);
        for (int i = 0; i < 3; ++i) p.line({{22.0 + i * 9, 14}, {22.0 + i * 9, 28}}).stroke(rgb(0x7a4020), 2);
    } else if (stat == "agility") {
        p.blob({{8, 40}, {20, 20}, {44, 8}, {58, 10}, {46, 26}, {54, 30}, {36, 42}, {40, 48}, {18, 52}}).fillOutlined(rgb(0xe8f0ff), 2.5);
    } else if (stat == "intellect") {
        p.blob({{6, 32}, {32, 14}, {58, 32}, {32, 50}}).fillOutlined(grey(0.97), 2.5);
        p.ellipse(32, 32, 10, 10).fillOutlined(rgb(0x3a7ad0), 2);
        p.ellipse(32, 32, 4, 4).fill(INK);
    } else if (stat == "vitality") {
        p.blob({{32, 58}, {6, 28}, {18, 8}, {32, 18}, {46, 8}, {58, 28}}).fillOutlined(rgb(0xd02a3a), 2.5);
    } else if (stat == "attack") {
        sword(p, {STEEL, GOLD});
    } else if (stat == "defence") {
        // The same blue shield is used for the "shield_defence" mark and inside the "armour" icon;
        // keep the three colours in step.
        shield(p, {rgb(0x5a7ab0), GOLD});
    } else if (stat == "stamina") {
        p.polygon({{38, 4}, {14, 36}, {30, 36}, {24, 60}, {50, 26}, {34, 26}}).fillOutlined(rgb(0xffd23a), 2.5);
    } else if (stat == "charisma") {
        p.polygon({{8, 48}, {10, 18}, {22, 32}, {32, 12}, {42, 32}, {54, 18}, {56, 48}}).fillOutlined(GOLD, 2.5);
        p.ellipse(32, 40, 4, 4).fillOutlined(rgb(0xd02a3a), 1.5);
    } else {  // experience: a rising star
        p.star(32, 34, 22, 9, 5).fillOutlined(rgb(0x7ad0ff), 2.5);
        p.polygon({{32, 2}, {42, 14}, {22, 14}}).fillOutlined(rgb(0x3ad14a), 2);
    }
}

// Draws a 64-unit glyph scaled into a square picture.
void scaled(Painter& p, double side, const std::function<void(Painter&)>& glyph) {
    // A side of 128 gives a factor of 2. The glyph runs before this function returns, so a caller
    // may pass a lambda that captures its locals by reference.
    p.save().scale(side / 64.0, side / 64.0);
    glyph(p);
    p.restore();
}

// Turns a kind name into its drawing, both for the filter icons and for the item rows. The match
// is exact and case-sensitive, and an unknown name is no error. A new kind needs a branch here,
// and an entry in the list of makeShopArt if it is also to have a filter icon.
void kindGlyph(Painter& p, std::string_view kind, const Look& l) {
    if (kind == "sword") sword(p, l);
    else if (kind == "axe") axe(p, l);
    else if (kind == "polearm") polearm(p, l);
    else if (kind == "club") club(p, l);
    else if (kind == "bow") bow(p, l);
    else if (kind == "gun") gun(p, l);
    else if (kind == "sonic") sonic(p, l);
    else if (kind == "wand") wand(p, l);
    else if (kind == "helmet") helmet(p, l);
    else if (kind == "breastplate") breastplate(p, l);
    else if (kind == "pants") pants(p, l);
    else if (kind == "boot") boot(p, l);
    else if (kind == "shield") shield(p, l);
    else if (kind == "shoulderguard") shoulderguard(p, l);
    else if (kind == "armguard") armguard(p, l);
    else if (kind == "cape") cape(p, l);
    else if (kind == "potion") potion(p, rgb(0xd02a3a));
    else if (kind == "blueprint") blueprint(p, l);
    else if (kind == "rune") rune(p, l);
    else if (kind == "weapon") {
        // The axe goes first so that the sword crosses over it.
        axe(p, l);
        sword(p, l);
    } else if (kind == "armour") {
        breastplate(p, l);
        // At 0.55 the shield's own span of x 10 to 54 becomes about 33 to 58 after the move, so it
        // sits in the lower right corner and leaves most of the breastplate in view.
        p.save().translate(28, 26).scale(0.55, 0.55);
        shield(p, {rgb(0x5a7ab0), GOLD});
        p.restore();
    } else if (kind == "magic") {
        potion(p, rgb(0x9a4af0));
        p.star(52, 12, 8, 3, 4).fill(GOLD);
    } else if (kind == "all") allKinds(p);
    else if (kind == "grid") gridIcon(p);
    else if (kind == "wide") wideIcon(p);
    else if (kind == "warfare") warfare(p);
    else if (kind == "arcane") arcane(p);
    else if (kind == "survival") survival(p);
    else if (kind == "theatrics") theatrics(p);
    else if (kind == "adventure") adventure(p);
    else if (kind == "robotics") robotics(p);
    else medallion(p, l);  // "misc" and anything unnamed
}

// Potions by what they restore or raise.
Rgba potionColour(const std::string& file) {
    // The search finds a word anywhere in the file name, and the first test that succeeds decides.
    // A name holding both "health" and "stamina" is therefore red, so the order of the tests below
    // matters.
    auto has = [&](const char* w) { return file.find(w) != std::string::npos; };
    if (has("health")) return rgb(0xd02a3a);
    if (has("essence")) return rgb(0x2a6ad0);
    if (has("cooldown")) return rgb(0x3ad0d0);
    if (has("purification")) return rgb(0xf0f0f0);
    if (has("tranquility")) return rgb(0x7ad07a);
    if (has("spirit")) return rgb(0xf0a0f0);
    if (has("strength")) return rgb(0xe07030);
    if (has("agility")) return rgb(0x70e070);
    if (has("stamina")) return rgb(0xffd23a);
    if (has("vitality")) return rgb(0xb01a5a);
    if (has("charisma")) return rgb(0xff80c0);
    if (has("intellect")) return rgb(0x8a6af0);
    if (has("attack")) return rgb(0xa02020);
    if (has("defence")) return rgb(0x6a8ab0);
    // Names with none of these words get the same purple as the "magic" icon.
    return rgb(0x9a4af0);
}

// The name becomes part of an output path, so only letters, digits, '_' and '-' pass: "sword_12"
// is accepted, "a/b" and "a.b" are not. The test for empty is needed because all_of is true for an
// empty range. The character is taken as unsigned because isalnum is undefined for negative
// values.
bool safeFile(const std::string& f) {
    return !f.empty() && std::all_of(f.begin(), f.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Hands the context one entry per picture: a path, a size in pixels and a function that paints it.
// The fixed icons come first, then the item rows and last the runes; those two share the set of
// names already used, so their order decides who gets a disputed file name.
void makeShopArt(Context& ctx) {
    const std::string kinds = "graphics/ui/icons/inventoryTypeIcons/";
    for (const char* kind : {"all", "weapon", "armour", "magic", "helmet", "pants", "boot", "breastplate", "shield",
                             "shoulderguard", "armguard", "cape", "sword", "axe", "polearm", "club", "bow", "gun", "sonic",
                             "wand", "potion", "blueprint", "rune", "misc", "grid", "wide", "warfare", "arcane", "survival",
                             "theatrics", "adventure", "robotics"}) {
        const std::string k = kind;
        // The lambda holds its own copy of the name, so it does not depend on the loop variable.
        // "misc" has no branch in kindGlyph and gets the medallion.
        ctx.add(kinds + k + ".png", 64, 64, [k](Painter& p) { kindGlyph(p, k, {}); });
    }
    // The marks of the item descriptions: armour, block, damage and hands.
    ctx.add(kinds + "armour_max.png", 64, 64, [](Painter& p) { breastplate(p, {STEEL, GOLD}); });
    ctx.add(kinds + "shield_defence.png", 64, 64, [](Painter& p) { shield(p, {rgb(0x5a7ab0), GOLD}); });
    ctx.add(kinds + "damage.png", 64, 64, [](Painter& p) {
        p.polygon({{32, 4}, {40, 24}, {60, 24}, {44, 36}, {52, 58}, {32, 44}, {12, 58}, {20, 36}, {4, 24}, {24, 24}})
            .fillOutlined(rgb(0xe04a2a), 2.5);
    });
    ctx.add(kinds + "hands.png", 64, 64, [](Painter& p) {
        p.blob({{14, 58}, {12, 30}, {18, 14}, {24, 28}, {26, 8}, {32, 26}, {36, 8}, {40, 28}, {46, 12}, {50, 34}, {48, 58}})
            .fillOutlined(rgb(0xe0b088), 2.5);
    });
    // The comparison arrows of the comparison card.
    ctx.add("graphics/ui/misc/green_up_arrow.png", 32, 32, [](Painter& p) {
        p.polygon({{16, 3}, {29, 17}, {21, 17}, {21, 29}, {11, 29}, {11, 17}, {3, 17}}).fillOutlined(rgb(0x3ad14a), 2);
    });
    // The green arrow turned upside down: every y is 32 minus the one above, so the tip moves from
    // 3 to 29.
    ctx.add("graphics/ui/misc/red_down_arrow.png", 32, 32, [](Painter& p) {
        p.polygon({{16, 29}, {29, 15}, {21, 15}, {21, 3}, {11, 3}, {11, 15}, {3, 15}}).fillOutlined(rgb(0xe03a2a), 2);
    });
    ctx.add("graphics/ui/misc/yellow_equals_arrow.png", 32, 32, [](Painter& p) {
        p.rect(4, 8, 24, 6).fillOutlined(rgb(0xf0d030), 1.5);
        p.rect(4, 18, 24, 6).fillOutlined(rgb(0xf0d030), 1.5);
    });
    ctx.add("graphics/ui/icons/icon_star_coin.png", 64, 64, starCoin);
    ctx.add("graphics/ui/icons/icon_power_orb.png", 64, 64, powerOrb);
    ctx.add("graphics/ui/icons/icon_stellar_crystal.png", 64, 64, crystal);
    ctx.add("graphics/ui/icons/icon_backpack.png", 64, 64, backpack);
    for (const char* stat : {"strength", "agility", "intellect", "vitality", "attack", "defence", "stamina", "charisma", "xp"}) {
        const std::string s = stat;
        ctx.add("graphics/ui/icons/stats/" + s + ".png", 64, 64, [s](Painter& p) { statIcon(p, s); });
    }
    ctx.add("graphics/ui/shop/starburst.png", 360, 360, [](Painter& p) {
        for (int i = 0; i < 16; ++i) {
            // The rays start 22.5 degrees apart and are 11.25 degrees wide, so rays and gaps are
            // equal. Their length of 180 reaches from the centre to the middle of each side.
            const double a0 = i * PI / 8, a1 = a0 + PI / 16;
            p.polygon({{180, 180}, {180 + 180 * std::cos(a0), 180 + 180 * std::sin(a0)}, {180 + 180 * std::cos(a1), 180 + 180 * std::sin(a1)}})
                .fill(grey(1, 0.55));
        }
        // The glow fades to nothing at 120, exactly the radius of the disc, so no edge shows over
        // the rays.
        p.ellipse(180, 180, 120, 120).fillRadial(grey(1, 0.8), grey(1, 0), 180, 180, 120);
    });
    for (const bool retro : {false, true}) {
        const Rgba tint = retro ? rgb(0xc8a070) : rgb(0xf0e2c0);
        ctx.add(retro ? "graphics/ui/icons/icon_switch_shops_retro.png" : "graphics/ui/icons/icon_switch_shops.png", 64, 64,
                [tint](Painter& p) {
                    p.polygon({{12, 38}, {32, 20}, {52, 38}}).fillOutlined(tint, 2.5);  // a tent
                    p.rect(16, 38, 32, 14).fillOutlined(tint.shade(-0.25), 2.5);
                    p.line({{6, 11}, {26, 11}}).stroke(tint, 4);
                    p.polygon({{24, 4}, {33, 11}, {24, 18}}).fill(tint);
                    // The lower arrow is the upper one given a half turn about (32, 33.5), so the
                    // pair suggests going there and back.
                    p.line({{58, 56}, {38, 56}}).stroke(tint, 4);
                    p.polygon({{40, 49}, {31, 56}, {40, 63}}).fill(tint);
                });
    }
    // Item pictures for cells and cards, one per file.
    std::set<std::string> made;
    // A missing table yields an empty object and the loop does nothing. value() returns a copy,
    // and binding it to a const reference keeps that copy alive for the whole loop.
    const auto& items = ctx.gameData().value("ItemTable", nlohmann::json::object());
    for (const auto& [key, row] : items.items()) {
        // Asking a JSON value that is not an object for a key with value() throws, so such rows
        // are passed over first.
        if (!row.is_object()) continue;
        const std::string file = row.value("fileName", "");
        // Several rows may name the same file. Only the first one is drawn, and its kind, material
        // and rarity decide the picture. Refused names never enter the set.
        if (!safeFile(file) || !made.insert(file).second) continue;
        const std::string armour = row.value("itemArmourType", "---");
        const std::string weapon = row.value("itemWeaponType", "---");
        const std::string misc = row.value("itemMiscType", "---");
        // "---" marks a column that does not apply, and the first column that does apply wins in
        // the order armour, weapon, misc. With all three unset the file name itself serves as the
        // kind, so a file named "stellar_crystal" still finds its drawing.
        const std::string kind = armour != "---" ? armour : weapon != "---" ? weapon : misc != "---" ? misc : file;
        const gladiator::Material m = gladiator::setMaterial(
            [&] {
                const auto us = file.rfind('_');
                const std::string tail = us == std::string::npos ? "" : file.substr(us + 1);
                // The digits after the last underscore are the number passed on: "helmet_12" gives
                // 12, while "helmet", "helmet_x" and "helmet_" give 0. The empty tail needs its
                // own test, since all_of would accept it and stoi would then throw.
                return !tail.empty() && std::all_of(tail.begin(), tail.end(), ::isdigit) ? std::stoi(tail) : 0;
            }(),
            file);
        Rgba gem = gladiator::rarityColour(row.value("itemRarity", "common"));
        // Weapons stay mostly metal, with steel blended with the material's colour; everything
        // else takes the material's base as it is.
        const Look look{weapon != "---" ? STEEL.mix(m.base, 0.35) : m.base, m.trim};
        // All four values are captured by copy because they are locals of this loop pass.
        ctx.add("graphics/inventoryIcons/" + file + ".png", 128, 128, [kind, look, gem, file](Painter& p) {
            p.roundRect(4, 4, 120, 120, 14).fillRadial(grey(0.98, 0.9), grey(0.80, 0.6), 64, 56, 90);
            scaled(p, 128, [&](Painter& q) {
                // Within the 64-unit space the glyph shrinks to 0.82 and moves in by 6, so it
                // covers 6 to about 58.5. On the picture that is 12 to 117 pixels, inside the
                // backing's 4 to 124.
                q.save().translate(6, 6).scale(0.82, 0.82);
                // These two kinds are caught before kindGlyph, which knows a single red potion and
                // has no branch for the crystal.
                if (kind == "potion") potion(q, potionColour(file));
                else if (kind == "stellar_crystal") crystal(q);
                else kindGlyph(q, kind, look);
                q.restore();
            });
            // A rarity colour with zero alpha means no gem. The scaling has been undone by now, so
            // these are picture pixels.
            if (gem.a > 0) p.ellipse(108, 108, 9, 9).fillOutlined(gem, 2);
        });
    }
    // A rune item carries its rune's picture: the stone with its glyph in the element's colour
    // and a notch for each tier.
    const auto& runes = ctx.gameData().value("RunesTable", nlohmann::json::array());
    for (const auto& row : runes) {
        if (!row.is_object()) continue;
        std::string name = row.value("itemName", "");
        // File names are lower case, so an itemName of "Ember" becomes "rune_ember". The name is
        // lowered before the check for duplicates, which makes names differing only in case count
        // as one.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string file = "rune_" + name;
        // The set still holds the files of the item rows, so a rune whose picture was already
        // added there is skipped.
        if (!safeFile(file) || !made.insert(file).second) continue;
        const std::string element = row.value("element", "physical");
        // The limit keeps the row of notches on the backing: nine of them at steps of 8.5 end at x
        // 103. A tier of 0 is drawn as 1 and a tier of 12 as 9.
        const int tier = std::clamp(row.value("itemTier", 1), 1, 9);
        // "physical", which is also the default, and any element not named here share the pale
        // grey.
        const Rgba glow = element == "fire"        ? rgb(0xff7a2a)
                          : element == "frost"     ? rgb(0x8ad8ff)
                          : element == "lightning" ? rgb(0xfff05a)
                          : element == "poison"    ? rgb(0x7ae04a)
                          : element == "sonic"     ? rgb(0xd07aff)
                                                   : rgb(0xe0e0e8);
        ctx.add("graphics/inventoryIcons/" + file + ".png", 128, 128, [glow, tier](Painter& p) {
            p.roundRect(4, 4, 120, 120, 14).fillRadial(grey(0.98, 0.9), grey(0.80, 0.6), 64, 56, 90);
            p.ellipse(64, 60, 44, 44).fillRadial(glow.shade(0.3), grey(1, 0), 64, 60, 48);
            p.blob({{30, 36}, {62, 18}, {98, 30}, {104, 76}, {70, 106}, {30, 92}}).fillOutlined(rgb(0x6a6a78), 3.0);
            p.line({{54, 36}, {72, 60}, {54, 84}}).stroke(glow, 7);
            p.line({{72, 60}, {88, 60}}).stroke(glow, 7);
            for (int i = 0; i < tier; ++i) p.rect(30.0 + i * 8.5, 112, 5, 8).fill(glow.shade(-0.3));
        });
    }
}

}  // namespace

}  // namespace picgen::shop

// The function sits in an unnamed namespace, so it can be named through picgen::shop only within
// this source file; the line has to stay here, after the definition.
PICGEN_KIND("shop", picgen::shop::makeShopArt);
