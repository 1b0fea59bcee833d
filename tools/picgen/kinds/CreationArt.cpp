// The pictures of character creation: the backdrop's alignment layers, the wizard's background, species and class icons,
// class badges and sketches, talent-tree sketches, the talent icons, swatch cells
// and the navigation icons.

#include "tools/picgen/Glyphs.h"
#include "tools/picgen/PicGen.h"
#include "tools/picgen/kinds/GladiatorArt.h"
#include "tools/picgen/kinds/TitleArt.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

constexpr double PI = std::numbers::pi;
// ICON is the light colour for signs on dark tiles; INK is the dark one for details and sketch
// lines.
const Rgba ICON = rgb(0xf0e2c0);
const Rgba INK = rgb(0x3a2412);

// --- backdrops ---

void alignmentBackdrop(Painter& p, bool holy) {
    const double w = p.width(), h = p.height();
    const Rgba c = holy ? rgb(0xfff0b0) : rgb(0x8a0a14);
    // Both ends use the same colour and only alpha changes, so the glow fades without shifting its
    // hue. On a 420 by 440 canvas the radius is 352, and the bottom corners, about 373 away, stay
    // clear.
    p.rect(0, 0, w, h).fillRadial(c.alpha(0.55), c.alpha(0), w / 2, h * 0.3, std::max(w, h) * 0.8);
}

// Nine wedges fan out from a point below the canvas, at 1.1 of its height, with the middle one (i
// = 4) straight up. Each is 0.1 radians wide at steps of 0.18, so 0.08 stays open between
// neighbours.
void rays(Painter& p, bool holy) {
    const double w = p.width(), h = p.height();
    const Rgba c = holy ? rgb(0xfff6c8) : rgb(0xb01020);
    for (int i = 0; i < 9; ++i) {
        const double a = -PI / 2 + (i - 4) * 0.18;
        // y1 and y2 are still short by one height, which the polygon adds. That puts the far ends
        // 1.4 heights from the apex: the middle ray ends at about -0.3 of the height, beyond the
        // top edge.
        const double x1 = w / 2 + std::cos(a - 0.05) * h * 1.4, y1 = std::sin(a - 0.05) * h * 1.4 + h * 0.1;
        const double x2 = w / 2 + std::cos(a + 0.05) * h * 1.4, y2 = std::sin(a + 0.05) * h * 1.4 + h * 0.1;
        p.polygon({{w / 2, h * 1.1}, {x1, y1 + h}, {x2, y2 + h}}).fill(c.alpha(0.18));
    }
}

void creationBackground(Painter& p) {
    const double w = p.width(), h = p.height();
    p.rect(0, 0, w, h).fillVertical(rgb(0x2a2018), rgb(0x0e0a08), 0, h);
    for (int i = 0; i < 14; ++i) {
        // Fourteen bands with 13 steps put the first and last centres exactly on the canvas edges,
        // so those two show only half of their 32 pixels.
        const double x = i * w / 13;
        p.rect(x - 16, 0, 32, h).fillVertical(rgb(0x3a2e22, 0.5), rgb(0x1a140e, 0.2), 0, h);
    }
    // A faint warm light from the left goes over the bands and fades to alpha 0 at half the canvas
    // width from its centre.
    p.rect(0, 0, w, h).fillRadial(rgb(0xffb060, 0.08), rgb(0, 0.0), w * 0.2, h * 0.5, w * 0.5);
}

// --- small interface pictures ---

void divider(Painter& p) {
    const double w = p.width(), h = p.height();
    p.line({{4, h / 2}, {w - 4, h / 2}}).stroke(titleart::BRONZE, 2);
    // The diamond follows the line so that it covers its middle, and takes the full height of the
    // canvas.
    p.polygon({{w / 2 - 8, h / 2}, {w / 2, 0}, {w / 2 + 8, h / 2}, {w / 2, h}}).fill(titleart::GOLD);
}

void swatchColour(Painter& p) {
    const double w = p.width();
    p.roundRect(2, 2, w - 4, w - 4, 10).fill(picgen::grey(1.0));
    p.roundRect(2, 2, w - 4, (w - 4) * 0.35, 10).fill(picgen::grey(1.0, 0.35));
}

void swatchSkull(Painter& p) {
    const double w = p.width();
    p.blob({{w * 0.5, w * 0.08}, {w * 0.86, w * 0.3}, {w * 0.84, w * 0.7}, {w * 0.5, w * 0.94}, {w * 0.16, w * 0.7},
            {w * 0.14, w * 0.3}})
        .fill(picgen::grey(0.92));
}

void padlock(Painter& p) {
    cairo_t* cr = p.cr();
    // The arc is added through cairo itself, which joins it by a line to any current point, so the
    // old path has to be cleared first.
    cairo_new_path(cr);
    // With y pointing down, the sweep from PI to 2 * PI passes over the top. The ends, at x = 18
    // and 46, are then covered by the body, which is 40 wide and drawn next.
    cairo_arc(cr, 32, 28, 14, PI, 2 * PI);
    p.stroke(rgb(0xc8c8c8), 6);
    p.roundRect(12, 28, 40, 30, 6).fillOutlined(titleart::GOLD, 3);
    p.ellipse(32, 41, 5, 5).fill(INK);
}

void arrow(Painter& p, bool right) {
    p.save();
    if (!right) {
        // Mirrors the right arrow: x becomes 64 - x, so the tip moves from 56 to 8. The
        // translation must come before the scale, or the arrow would land off the canvas. save and
        // restore keep the flip from later drawing.
        p.translate(64, 0);
        p.scale(-1, 1);
    }
    p.polygon({{10, 26}, {34, 26}, {34, 12}, {56, 32}, {34, 52}, {34, 38}, {10, 38}}).fillOutlined(ICON, 3);
    p.restore();
}

void exitIcon(Painter& p) {
    p.roundRect(10, 8, 28, 48, 3).fillOutlined(rgb(0x6a4a2a), 3);
    // The arrow starts inside the door, at x = 30, and is drawn after it, so it appears to lead
    // out.
    p.polygon({{30, 28}, {46, 28}, {46, 18}, {60, 32}, {46, 46}, {46, 36}, {30, 36}}).fillOutlined(ICON, 2);
}

void swords(Painter& p) {
    titleart::sword(p, {12, 54}, {54, 10}, 6);
    titleart::sword(p, {52, 54}, {10, 10}, 6);
}

void swatchButton(Painter& p) {
    p.ellipse(32, 32, 26, 26).fill(picgen::grey(1.0));
    p.ellipse(24, 22, 8, 6).fill(picgen::grey(1.0, 0.5));
}

// --- species, classes, trees and talents ---

Rgba treeColour(const std::string& tree) {
    if (tree == "arcane") return rgb(0x4a3aa8);
    if (tree == "warfare") return rgb(0xa8321e);
    if (tree == "survival") return rgb(0x2e7a3a);
    if (tree == "theatrics") return rgb(0xb0801e);
    if (tree == "robotics") return rgb(0x4a6a7a);
    if (tree == "adventure") return rgb(0x7a5a2a);
    return rgb(0x6a4a6a);
}

// Each species' head as the rig draws it, in the species' own colours.
void speciesIcon(Painter& p, int n, bool classic) {
    const double w = p.width();
    p.roundRect(2, 2, w - 4, w - 4, 10).fillVertical(rgb(0x3a2e22), rgb(0x140e0a), 2, w - 2);
    // n counts from 0, as in the species list below, while speciesHead is given numbers from 1.
    picgen::gladiator::SpeciesHead h = picgen::gladiator::speciesHead(n + 1);
    h.classic = classic;
    p.save();
    // The clip keeps a head that is larger than the tile inside its rounded corners. It is lifted
    // by restore before the frame is drawn; otherwise the outer half of the frame's line would be
    // cut away.
    p.roundRect(2, 2, w - 4, w - 4, 10).clip();
    // The head's scale follows the tile's width: 64 / 96 gives about 0.67.
    picgen::gladiator::drawSpeciesHead(p, h, w * 0.46, w * 0.58, w / 96.0);
    p.restore();
    p.roundRect(2, 2, w - 4, w - 4, 10).stroke(rgb(0x8a6a3a), 2);
}

void classBadge(Painter& p, int n) {
    const double w = p.width();
    // The six classes are spread from red to blue: n = 0 stays red, n = 2 is 0.4 of the way and n
    // = 5 is fully blue.
    const Rgba c = rgb(0x7a1a12).mix(rgb(0x1a3a7a), n / 5.0);
    p.polygon({{w * 0.1, w * 0.08}, {w * 0.9, w * 0.08}, {w * 0.9, w * 0.55}, {w * 0.5, w * 0.95}, {w * 0.1, w * 0.55}})
        .fillOutlined(c, 4);
    p.polygon({{w * 0.2, w * 0.16}, {w * 0.8, w * 0.16}, {w * 0.8, w * 0.52}, {w * 0.5, w * 0.84}, {w * 0.2, w * 0.52}})
        .stroke(titleart::GOLD, 3);
}

// Draws around (cx, cy) with s as roughly half the sign's size, so badge, icon and sketch can
// share it. n follows the order of the classes list in makeCreationPictures. The warrior's blades
// take no colour from c.
void classSymbol(Painter& p, int n, double cx, double cy, double s, Rgba c) {
    switch (n) {
        case 0:  // knight: a shield
            p.polygon({{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy}, {cx, cy + s * 1.2}, {cx - s, cy}}).fillOutlined(c, 3);
            break;
        case 1:  // warrior: crossed blades
            titleart::sword(p, {cx - s, cy + s}, {cx + s, cy - s}, s * 0.18);
            titleart::sword(p, {cx + s, cy + s}, {cx - s, cy - s}, s * 0.18);
            break;
        case 2:  // wizard: a staff and a star
            p.line({{cx - s * 0.5, cy + s}, {cx + s * 0.3, cy - s * 0.6}}).stroke(c.shade(-0.4), s * 0.14);
            p.star(cx + s * 0.4, cy - s * 0.7, s * 0.45, s * 0.2, 5).fillOutlined(c, 2);
            break;
        case 3:  // rogue: a dagger and a hood
            p.blob({{cx, cy - s}, {cx + s * 0.8, cy}, {cx + s * 0.5, cy + s}, {cx - s * 0.5, cy + s}, {cx - s * 0.8, cy}})
                .fillOutlined(c.shade(-0.3), 3);
            // The blade goes on after the hood so that it lies on top of it.
            titleart::sword(p, {cx, cy + s * 0.8}, {cx, cy - s * 0.4}, s * 0.12);
            break;
        case 4:  // bard: a lute
            p.ellipse(cx, cy + s * 0.35, s * 0.6, s * 0.55).fillOutlined(c, 3);
            p.line({{cx, cy}, {cx + s * 0.3, cy - s * 1.1}}).stroke(c.shade(-0.4), s * 0.16);
            break;
        default:  // priest: a sun
            p.star(cx, cy, s, s * 0.6, 12).fillOutlined(c, 2);
            p.ellipse(cx, cy, s * 0.45, s * 0.45).fillOutlined(c.shade(0.3), 2);
            break;
    }
}

void classSketch(Painter& p, int n) {
    const double w = p.width();
    p.ellipse(w / 2, w / 2, w * 0.44, w * 0.44).stroke(INK.alpha(0.6), 3);
    // At 270 wide, s is 75.6 and the ring's radius 118.8. The shield's upper corners lie about 107
    // from the centre, so it still fits inside.
    classSymbol(p, n, w / 2, w / 2, w * 0.28, rgb(0x8a6a44));
}

// A tree's picture: its branches, and the tree's own sign at the crown, so each tree reads apart.
void treeSketch(Painter& p, const std::string& tree) {
    using picgen::Glyph;
    const double w = p.width();
    const Rgba c = treeColour(tree).shade(0.2);
    p.ellipse(w / 2, w / 2, w * 0.46, w * 0.46).fillRadial(c.alpha(0.5), c.alpha(0), w / 2, w / 2, w * 0.46);
    // Three pairs of branches leave the trunk at 0.6, 0.7 and 0.8 of the width and slope down,
    // each pair 0.03 wider on either side than the one above.
    for (int i = 0; i < 3; ++i) {
        const double y = w * (0.6 + 0.1 * i);
        p.line({{w * 0.5, y}, {w * (0.3 - 0.03 * i), y + w * 0.1}}).stroke(ICON.alpha(0.6), 3);
        p.line({{w * 0.5, y}, {w * (0.7 + 0.03 * i), y + w * 0.1}}).stroke(ICON.alpha(0.6), 3);
    }
    p.line({{w * 0.5, w * 0.57}, {w * 0.5, w * 0.92}}).stroke(ICON.alpha(0.7), 6);
    // A tree without a sign of its own gets the star, even if treeColour knows its name.
    const Glyph sign = tree == "arcane"      ? Glyph::RUNE
                       : tree == "warfare"   ? Glyph::TWIN_BLADES
                       : tree == "survival"  ? Glyph::SHIELD
                       : tree == "theatrics" ? Glyph::MASK
                       : tree == "robotics"  ? Glyph::GEAR
                                             : Glyph::STAR;
    // The crown's lower edge, 0.3 + 0.27, meets the top of the trunk at 0.57. It is filled before
    // the glyph so that the sign has an even ground.
    p.ellipse(w / 2, w * 0.3, w * 0.27, w * 0.27).fillOutlined(c.shade(-0.2), 5, -0.6);
    picgen::drawGlyph(p, sign, w / 2, w * 0.3, w * 0.19, picgen::glyphInk(sign));
}

void makeCreationPictures(picgen::Context& ctx) {
    ctx.add("graphics/backgrounds/background_holy.png", 420, 440, [](Painter& p) { alignmentBackdrop(p, true); });
    ctx.add("graphics/backgrounds/background_unholy.png", 420, 440, [](Painter& p) { alignmentBackdrop(p, false); });
    ctx.add("graphics/backgrounds/holy_rays.png", 420, 440, [](Painter& p) { rays(p, true); });
    ctx.add("graphics/backgrounds/unholy_rays.png", 420, 440, [](Painter& p) { rays(p, false); });
    ctx.add("graphics/backgrounds/create_character_bg.png", 1280, 720, creationBackground);
    ctx.add("graphics/ui/misc/line_straight.png", 380, 12, divider);
    ctx.add("graphics/ui/misc/swatch_colour.png", 64, 64, swatchColour);
    ctx.add("graphics/ui/misc/swatch_skull.png", 56, 56, swatchSkull);
    const std::string icons = "graphics/ui/icons/";
    ctx.add(icons + "icon_padlock.png", 64, 64, padlock);
    ctx.add(icons + "icon_right.png", 64, 64, [](Painter& p) { arrow(p, true); });
    ctx.add(icons + "icon_left.png", 64, 64, [](Painter& p) { arrow(p, false); });
    ctx.add(icons + "icon_exit.png", 64, 64, exitIcon);
    ctx.add(icons + "icon_swords.png", 64, 64, swords);
    ctx.add(icons + "icon_swatch.png", 64, 64, swatchButton);

    // The index is what speciesIcon receives, so the names must stay in the order of the numbers
    // that speciesHead understands. A new species also needs the loop's count of 16 raised.
    const char* species[] = {"human", "gunterian", "eldor_hathian", "cycladian", "fae", "craggite", "klergish",
                             "hallian", "glamourzon", "undead", "yeren", "golem", "floralisk", "sagan_blob",
                             "haxxapod", "automaton"};
    for (int i = 0; i < 16; ++i)
        ctx.add(icons + "character_species/icon_" + species[i] + ".png", 64, 64, [i](Painter& p) { speciesIcon(p, i, false); });
    const char* classes[] = {"knight", "warrior", "wizard", "rogue", "bard", "priest"};
    for (int i = 0; i < 6; ++i) {
        ctx.add(icons + "character_classes/badge_" + classes[i] + ".png", 100, 100, [i](Painter& p) {
            classBadge(p, i);
            // The sign sits at y = 44, above the middle of the badge, because the shield narrows
            // towards its lower point.
            classSymbol(p, i, 50, 44, 20, titleart::GOLD);
        });
        ctx.add(icons + "character_classes/icon_" + classes[i] + ".png", 64, 64, [i](Painter& p) {
            p.roundRect(2, 2, 60, 60, 10).fillVertical(rgb(0x5a3a22), rgb(0x1a100a), 2, 62);
            classSymbol(p, i, 32, 30, 16, ICON);
        });
        ctx.add("graphics/ui/sketches/classes/sketch_" + std::string(classes[i]) + ".png", 270, 270,
                [i](Painter& p) { classSketch(p, i); });
    }
    for (const char* tree : {"arcane", "warfare", "survival", "theatrics", "robotics"})
        ctx.add("graphics/ui/sketches/talent_trees/sketch_" + std::string(tree) + "_tree.png", 380, 380,
                [t = std::string(tree)](Painter& p) { treeSketch(p, t); });

    // Talent and skill icons share one folder; the skills' are drawn with the battle bar's
    // pictures, so a talent whose file a skill already names is left to them.
    std::set<std::string> made;
    // Each table is checked with contains before it is read, so game data without one simply adds
    // no names or icons from it.
    const auto& data = ctx.gameData();
    if (data.contains("SkillsTable"))
        for (const auto& [id, row] : data["SkillsTable"].items()) {
            const std::string file = row.value("fileName", "");
            made.insert(file);
            // The name with "_ranged" is reserved too, for each skill, so no talent can claim that
            // file either. This loop must run before the talents are added.
            made.insert(file + "_ranged");
        }
    const auto emblems = picgen::skillAndTalentEmblems(data);
    auto addIcon = [&](const std::string& file, const std::string& tree) {
        // insert reports whether the name was new, so one test rejects both files reserved by
        // skills and files an earlier talent already used. When talents share a file, the first
        // one's tree sets the tile's colour.
        if (file.empty() || !made.insert(file).second) return;
        const Rgba base = treeColour(tree);
        // The lookup expects an entry for each file that gets this far. The emblem is copied, and
        // the lambda keeps that copy, so it does not depend on the local emblems.
        const picgen::Emblem emblem = emblems.at(file);
        ctx.add(icons + "talents/" + file + ".png", 64, 64,
                [emblem, base](Painter& p) { picgen::drawEmblemTile(p, emblem, p.width(), base); });
    };
    if (data.contains("TalentsTable"))
        for (const auto& [id, row] : data["TalentsTable"].items()) addIcon(row.value("fileName", ""), row.value("talentTree", ""));
}

}  // namespace

// Hands the creation pictures over under the name "creation_art".
PICGEN_KIND("creation_art", makeCreationPictures);
