// The battle's splats and status pictures: the damage splats 1 to 14 (one per damage level),
// the healing and essence splats, a status splat and a status icon for every status-effect
// kind, the three spirit splats, the icons' cooldown ring and sheen, and
// the parchment of the fighter panel's statistics pop-up and the essence-shield orb.

#include "tools/picgen/Glyphs.h"
#include "tools/picgen/PicGen.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

constexpr double PI = std::numbers::pi;
// The shapes below use the literal centre (110, 90), half of these sizes. Changing the constants
// resizes the canvas without moving the drawings.
constexpr int SPLAT_W = 220;
constexpr int SPLAT_H = 180;

// Every status-effect kind of the game, in table order.
constexpr std::array<std::string_view, 56> KINDS{
    "normal",          "frozen",          "immolated",      "poisoned",        "necrotized",
    "scared",          "enraged",         "stunned",        "electrified",     "immobile",
    "slowed",          "hastened",        "confused",       "galvanized",      "battle_rage",
    "indomitable",     "unyielding",      "ferocious",      "anguished",       "wretched",
    "demoralized",     "despairing",      "hopeless",       "shield_block",    "rest",
    "essence_shield",  "phalanx",         "boundless_energy", "extra_strength", "extra_vitality",
    "extra_agility",   "extra_charisma",  "extra_attack",   "extra_defence",   "extra_intellect",
    "extra_stamina",   "penalty_strength", "penalty_vitality", "penalty_agility", "penalty_charisma",
    "penalty_attack",  "penalty_defence", "penalty_intellect", "penalty_stamina", "colossus",
    "little_fat_kid",  "hex",             "iron_will",      "second_wind",     "fusing",
    "fleet_foot",      "rock_of_ages",    "impervious",     "bleeding",        "healing",
    "detonating"};

// A ragged splash around a centre: `spikes` points, radii between inner and outer.
void splash(Painter& p, double cx, double cy, double rx, double ry, int spikes, double jag, std::string_view seed) {
    // The seed fixes the outline: the same seed and arguments give the same splash, which the
    // two-coloured splat in damageSplat relies on.
    picgen::Rng rng(seed);
    std::vector<Pt> pts;
    const int n = spikes * 2;
    for (int i = 0; i < n; ++i) {
        // The angle varies by at most 0.08 radians either way. Steps wider than 0.16 keep the
        // points in order around the centre; 12 spikes give 24 points about 0.26 apart.
        const double a = 2 * PI * i / n + rng.real(-0.08, 0.08);
        // Even points are tips and odd ones are notches. With a jag of 0.3 the tips lie at 0.88 to
        // 1.06 of the radius and the notches at about 0.62 to 0.74.
        const double r = (i % 2 == 0 ? 1.0 : 1.0 - jag) * rng.real(0.88, 1.06);
        pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
    }
    // This just sets the path; the caller has to fill it before starting another shape.
    p.blob(pts.data(), pts.size());
}

// The added "drops" gives the droplets a different seed from the splash, so their positions do not
// follow its outline.
void droplets(Painter& p, Rgba c, std::string_view seed) {
    picgen::Rng rng(std::string(seed) + "drops");
    for (int i = 0; i < 6; ++i) {
        const double a = rng.real(0, 2 * PI);
        const double r = rng.real(86, 100);
        const double s = rng.real(4, 8);
        // Heights are flattened by 0.78 to suit the wide canvas. Even the farthest and largest
        // drop stays inside: 110 + 100 + 8 = 218 across and 90 + 78 + 8 = 176 down.
        p.ellipse(110 + std::cos(a) * r, 90 + std::sin(a) * r * 0.78, s, s).fill(c);
    }
}

// The splat body every damage splat shares: drops, a ragged splash and a lighter heart.
void splatBody(Painter& p, Rgba c, int spikes, double jag, std::string_view seed) {
    // The droplets go down first, so the body covers those that reach under it. Each splash is
    // filled before the next replaces its path, and the paler inner one has softer spikes and its
    // own seed.
    droplets(p, c.shade(-0.1), seed);
    splash(p, 110, 90, 96, 78, spikes, jag, seed);
    p.fillOutlined(c, 4, -0.6);
    splash(p, 110, 88, 62, 46, spikes, jag * 0.6, std::string(seed) + "in");
    p.fill(c.shade(0.22).alpha(0.75));
}

// Sets a shield path around (cx, cy), with s as half its width, and leaves the filling to the
// caller. For s = 70 and cy = 86 it runs from y = 23 down to 163.
void shieldShape(Painter& p, double cx, double cy, double s) {
    p.polygon({{cx - s, cy - s * 0.9}, {cx + s, cy - s * 0.9}, {cx + s * 0.9, cy + s * 0.2}, {cx, cy + s * 1.1},
               {cx - s * 0.9, cy + s * 0.2}});
}

// Draws the splat for one damage level. Numbers 1 to 13 have their own case; 14, and any other
// number, takes the default.
void damageSplat(Painter& p, int n) {
    const std::string seed = "damageSplat" + std::to_string(n);
    switch (n) {
    case 1: splatBody(p, rgb(0xc86a3a), 9, 0.22, seed); break;                     // trivial
    case 2: splatBody(p, rgb(0xc01818), 10, 0.3, seed); break;                     // regular
    case 3:                                                                          // critical
        // The star is painted before the body, so its points show as a burst behind the splash.
        // The next two levels are built the same way with darker colours.
        p.star(110, 90, 104, 56, 12).fillOutlined(rgb(0xffb020), 4, -0.6);
        splatBody(p, rgb(0xe02a10), 11, 0.34, seed);
        break;
    case 4:                                                                          // grievous
        p.star(110, 90, 106, 60, 14).fillOutlined(rgb(0x801018), 4, -0.5);
        splatBody(p, rgb(0x9a0818), 12, 0.4, seed);
        break;
    case 5:                                                                          // fatal
        p.star(110, 90, 108, 50, 16).fillOutlined(rgb(0x2a0808), 4, -0.5);
        splatBody(p, rgb(0x5a0410), 12, 0.42, seed);
        p.ellipse(110, 60, 18, 16).fill(rgb(0xf0e8e0, 0.35));
        break;
    case 6: splatBody(p, rgb(0x8a9098), 8, 0.18, seed); break;                     // armour
    case 7:                                                                          // blocked
        shieldShape(p, 110, 86, 70);
        p.fillOutlined(rgb(0x4a6a9a), 5, -0.6);
        // The smaller, paler shield lies inside the first and leaves a broad border.
        shieldShape(p, 110, 86, 52);
        p.fill(rgb(0x6a8aba, 0.8));
        break;
    case 8:                                                                          // parried
        p.ellipse(110, 90, 96, 74).fillOutlined(rgb(0xa87838), 5, -0.6);
        // The two passes turn a sword by 0.75 radians, about 43 degrees, one way and then the
        // other, so they cross. The restore in each pass keeps the second turn from adding to the
        // first.
        for (double dir : {-1.0, 1.0}) {
            p.save().translate(110, 90).rotate(dir * 0.75);
            p.rect(-6, -70, 12, 120).fillOutlined(rgb(0xd8dce0), 2);
            p.rect(-22, 42, 44, 8).fillOutlined(rgb(0xc89a3a), 2);
            p.restore();
        }
        break;
    case 9:                                                                          // resisted
        p.ellipse(110, 90, 96, 76).fillOutlined(rgb(0x6a3aa8), 5, -0.6);
        p.ellipse(110, 90, 70, 54).stroke(rgb(0xc8a8f8, 0.8), 6);
        p.ellipse(110, 90, 44, 32).stroke(rgb(0xc8a8f8, 0.6), 4);
        break;
    case 10:                                                                         // ignored
        p.ellipse(110, 90, 96, 74).fillOutlined(rgb(0x707478, 0.85), 5, -0.5);
        p.line({{60, 130}, {160, 50}}).stroke(rgb(0xd0d4d8, 0.7), 8);
        break;
    case 11:                                                                         // dodged
        // The three streaks lie 30 pixels apart and fade downwards: opacities 0.9, 0.7 and 0.5,
        // widths 14, 11 and 8.
        for (int i = 0; i < 3; ++i) {
            p.save().translate(110, 90 + (i - 1) * 30);
            p.line({{-90, 10}, {-30, -8}, {40, -8}, {92, 6}}).stroke(rgb(0xf0f4f8, 0.9 - 0.2 * i), 14 - 3 * i);
            p.restore();
        }
        p.ellipse(110, 90, 92, 72).stroke(rgb(0x8ab8e0), 4);
        break;
    case 12:                                                                         // armour and regular
        // The left half is armour grey and the right half blood red. Both calls use the same seed,
        // spikes and jag, so the outlines meet at x = 110. The restore between them is needed
        // because clips intersect: two halves without it would leave nothing to paint on.
        p.save();
        p.rect(0, 0, 110, SPLAT_H).clip();
        splatBody(p, rgb(0x8a9098), 9, 0.22, seed);
        p.restore();
        p.save();
        p.rect(110, 0, 110, SPLAT_H).clip();
        splatBody(p, rgb(0xc01818), 9, 0.22, seed);
        p.restore();
        break;
    case 13:                                                                         // yield
        p.ellipse(110, 90, 96, 74).fillOutlined(rgb(0xd8d0b8), 5, -0.6);
        p.rect(76, 36, 6, 110).fillOutlined(rgb(0x6a4a2a), 2);
        p.polygon({{82, 38}, {150, 44}, {138, 68}, {152, 92}, {82, 86}}).fillOutlined(rgb(0xffffff), 3);
        break;
    default:                                                                         // immune
        p.star(110, 90, 100, 70, 20).fillOutlined(rgb(0xd8a820), 4, -0.55);
        shieldShape(p, 110, 88, 54);
        p.fillOutlined(rgb(0xf8d860), 4, -0.5);
        break;
    }
}

// The colour that says what kind of effect it is.
Rgba kindColour(std::string_view k) {
    // Full names are tested first and the two prefixes near the end. "extra_attack" becomes green
    // through its prefix, while a kind without a rule, such as "phalanx", gets the brown at the
    // bottom.
    if (k == "immolated" || k == "fusing") return rgb(0xf06a10);
    if (k == "frozen" || k == "slowed") return rgb(0x48b8f0);
    if (k == "poisoned") return rgb(0x58b020);
    if (k == "necrotized" || k == "hex") return rgb(0x5a2a78);
    if (k == "electrified" || k == "galvanized") return rgb(0xf0d020);
    if (k == "scared" || k == "anguished" || k == "despairing" || k == "hopeless") return rgb(0x8870a8);
    if (k == "enraged" || k == "battle_rage" || k == "ferocious") return rgb(0xd02818);
    if (k == "stunned" || k == "confused") return rgb(0xe89a20);
    if (k == "bleeding") return rgb(0xa00818);
    if (k == "healing" || k == "second_wind") return rgb(0x30b860);
    if (k == "essence_shield" || k == "boundless_energy") return rgb(0x3a6ae0);
    if (k == "detonating") return rgb(0x383030);
    if (k == "rest") return rgb(0x4a5a98);
    if (k.starts_with("extra_")) return rgb(0x2a9a5a);
    if (k.starts_with("penalty_") || k == "wretched" || k == "demoralized" || k == "little_fat_kid") return rgb(0x9a3a3a);
    return rgb(0x8a7050);
}

// Kinds whose sign is not in their name, or that share one: the main sign and the badge.
struct StatusSign {
    // The kind must be spelled as in KINDS, since a row that matches no kind has no effect.
    // Glyph::NONE as the badge means a sign without one.
    std::string_view kind;
    picgen::Glyph main, badge;
};
using G = picgen::Glyph;
// Kinds not listed here, such as "poisoned", keep the sign that emblemFor gives them.
constexpr std::array<StatusSign, 27> STATUS_SIGNS{{
    {"anguished", G::MASK, G::DROP},        {"despairing", G::MASK, G::CLOUD},
    {"wretched", G::MASK, G::DOWN},         {"hopeless", G::HOURGLASS, G::DOWN},
    {"demoralized", G::FLAG, G::DOWN},
    {"immolated", G::FLAME, G::NONE},       {"fusing", G::FLAME, G::ORB},
    {"frozen", G::FROST, G::NONE},          {"slowed", G::FROST, G::HOURGLASS},
    {"electrified", G::BOLT, G::NONE},      {"galvanized", G::BOLT, G::SHIELD},
    {"healing", G::PLUS, G::NONE},          {"second_wind", G::HEART, G::WIND},
    {"shield_block", G::SHIELD, G::NONE},   {"essence_shield", G::SHIELD, G::ORB},
    {"phalanx", G::SHIELD, G::TOWER},       {"impervious", G::SHIELD, G::STAR},
    {"iron_will", G::FIST, G::SHIELD},      {"enraged", G::FIST, G::FLAME},
    {"battle_rage", G::SWORD, G::FLAME},    {"ferocious", G::FANG, G::NONE},
    {"stunned", G::STAR, G::SPIRAL},        {"scared", G::EYE, G::DROP},
    {"boundless_energy", G::BOLT, G::ORB},  {"normal", G::LEAF, G::NONE},
    {"bleeding", G::DROP, G::SWORD},        {"hastened", G::WING, G::NONE},
}};

// Every kind's emblem, kept apart from the others'.
const picgen::Emblem& statusEmblem(std::string_view k) {
    // The map is built on the first call and reused afterwards; C++ runs this initialisation once
    // even if several threads arrive together. std::less<> lets find() take a string_view without
    // making a std::string.
    static const std::map<std::string, picgen::Emblem, std::less<>> emblems = [] {
        std::map<std::string, picgen::Emblem, std::less<>> m;
        // One book is used for the whole loop, so unique() can compare a kind with those handled
        // before it.
        picgen::EmblemBook book;
        for (std::string_view kind : KINDS) {
            picgen::Emblem e = picgen::emblemFor(kind, {});
            for (const StatusSign& sign : STATUS_SIGNS)
                if (sign.kind == kind) {
                    e.main = sign.main;
                    e.badge = sign.badge;
                    // The inks are taken again from the new glyphs, since the old ones belonged to
                    // the signs just replaced.
                    e.ink = picgen::glyphInk(sign.main);
                    e.badgeInk = picgen::glyphInk(sign.badge);
                }
            // This has to follow the sign loop, which sets the ink for "bleeding" too, and come
            // before unique() so that the final colour is what gets compared.
            if (kind == "bleeding") e.ink = rgb(0xe02020);
            m[std::string(kind)] = book.unique(e);
        }
        return m;
    }();
    // The result is not checked, so `k` has to be one of KINDS. The reference stays valid because
    // the static map does not change after it is built.
    return emblems.find(k)->second;
}

// The sign of a kind, centred on (cx, cy) at size s.
void kindGlyph(Painter& p, std::string_view k, double cx, double cy, double s) { picgen::drawEmblem(p, statusEmblem(k), cx, cy, s); }

void statusIcon(Painter& p, std::string_view k) {
    const Rgba c = kindColour(k);
    // The `true` keeps the plate's path for the dark border stroked next; the emblem goes on last.
    p.roundRect(3, 3, 58, 58, 10).fillVertical(c.shade(0.25), c.shade(-0.35), 3, 61, true);
    p.stroke(c.shade(-0.65), 3);
    p.roundRect(7, 7, 50, 50, 7).stroke(rgb(0xffffff, 0.25), 2);
    kindGlyph(p, k, 32, 32, 20);
}

// The star, the shared splat body and the emblem are stacked in that order. The seed contains the
// kind, so the outlines differ between kinds as well as the colours.
void statusSplat(Painter& p, std::string_view k) {
    const Rgba c = kindColour(k);
    const std::string seed = "splat_" + std::string(k);
    p.star(110, 90, 104, 64, 16).fillOutlined(c.shade(-0.25).alpha(0.9), 3, -0.5);
    splatBody(p, c, 9, 0.26, seed);
    p.save();
    // The shift moves the emblem from the splat's centre at y = 90 up to y = 48, which leaves the
    // middle free. The restore ends it for later drawing.
    p.translate(0, -42);
    kindGlyph(p, k, 110, 90, 24);
    p.restore();
}

// `kind` is the index into `spirits` in makeSplatPictures, so the order there has to match: 0
// inspired, 1 calm, otherwise stressed.
void spiritSplat(Painter& p, int kind) {
    if (kind == 0) {  // inspired: a golden sunburst
        for (int i = 0; i < 16; ++i) {
            // Sixteen thin rays stand 22.5 degrees apart. Their bases lie about 30 pixels from the
            // centre, and the disc painted afterwards covers them, so just the tips stick out.
            const double a = 2 * PI * i / 16;
            p.polygon({{110 + std::cos(a - 0.09) * 30, 90 + std::sin(a - 0.09) * 26}, {110 + std::cos(a) * 104, 90 + std::sin(a) * 86},
                       {110 + std::cos(a + 0.09) * 30, 90 + std::sin(a + 0.09) * 26}})
                .fill(rgb(0xffe060, 0.85));
        }
        p.ellipse(110, 90, 70, 56).fillRadial(rgb(0xfff8c0), rgb(0xe8a820), 110, 90, 70, true);
        p.stroke(rgb(0x8a5a08), 4);
    } else if (kind == 1) {  // calm: a soft pale disc
        p.ellipse(110, 90, 96, 76).fillRadial(rgb(0xffffff, 0.9), rgb(0x9ab8d0, 0.5), 110, 90, 96, true);
        p.stroke(rgb(0x6a8aa8), 3);
        p.ellipse(110, 90, 60, 46).stroke(rgb(0xffffff, 0.6), 3);
    } else {  // stressed: a jagged violet shock
        p.star(110, 90, 106, 58, 13).fillOutlined(rgb(0x6a10b0), 4, -0.5);
        splash(p, 110, 90, 66, 52, 11, 0.35, "spiritStressed");
        p.fill(rgb(0xb060f0, 0.8));
    }
}

// The light band is 6 wide at radius 35 and reaches from 32 to 38; the thin dark line lies on its
// outer edge and still fits the 80-pixel canvas.
void ring(Painter& p) {
    p.ellipse(40, 40, 35, 35).stroke(rgb(0xf8e8a0, 0.95), 6);
    p.ellipse(40, 40, 38, 38).stroke(rgb(0x302010, 0.6), 1.5);
}

// Draws an animation strip: the frames stand side by side, and a slanted white band moves one step
// further right in each.
void sheen(Painter& p, int frames, int size) {
    for (int f = 0; f < frames; ++f) {
        const double x0 = size * f;
        p.save();
        // The clip holds the band inside its own frame, as it would otherwise spill into the
        // neighbours. It is undone after each frame so the next can set its own.
        p.roundRect(x0 + 2, 2, size - 4, size - 4, 6).clip();
        // Runs from 0 in the first frame to 1 in the last, so at least two frames are needed: one
        // would divide zero by zero. The cast prevents integer division.
        const double t = static_cast<double>(f) / (frames - 1);
        // For a 40-pixel frame the band's lower left corner goes from 24 left of the frame to 64
        // right of its start, so it enters at one side and has left by the last frame.
        const double bx = x0 - size * 0.6 + t * size * 2.2;
        const double h = size;
        p.polygon({{bx, h}, {bx + h * 0.22, h}, {bx + h * 0.72, 0}, {bx + h * 0.5, 0}}).fill(rgb(0xffffff, 0.7));
        p.restore();
    }
}

void parchment(Painter& p) {
    p.roundRect(4, 4, 120, 120, 14).fillVertical(rgb(0xf2e2b8), rgb(0xdcc28a), 4, 124, true);
    p.stroke(rgb(0x7a5a2a), 4);
    p.roundRect(11, 11, 106, 106, 9).stroke(rgb(0xa8844a, 0.7), 2);
}

void makeSplatPictures(picgen::Context& ctx) {
    const std::string splats = "graphics/ui/misc/damageSplats/";
    // The numbers start at 1 and include 14, which damageSplat draws through its default case.
    for (int n = 1; n <= 14; ++n)
        ctx.add(splats + "damageSplat" + std::to_string(n) + ".png", SPLAT_W, SPLAT_H, [n](Painter& p) { damageSplat(p, n); });
    ctx.add(splats + "healingSplat.png", SPLAT_W, SPLAT_H, [](Painter& p) {
        splatBody(p, rgb(0x28a848), 9, 0.2, "healingSplat");
        kindGlyph(p, "healing", 110, 40, 18);
    });
    ctx.add(splats + "essenceSplat.png", SPLAT_W, SPLAT_H, [](Painter& p) {
        splatBody(p, rgb(0x2a58d0), 9, 0.2, "essenceSplat");
        p.polygon({{110, 22}, {124, 40}, {110, 58}, {96, 40}}).fillOutlined(rgb(0xa8d0ff), 2);
    });
    for (std::string_view k : KINDS) {
        // The callbacks capture this string by value, and the drawing functions receive a view of
        // that copy for the length of the call.
        const std::string kind(k);
        ctx.add(splats + "splat_" + kind + ".png", SPLAT_W, SPLAT_H, [kind](Painter& p) { statusSplat(p, kind); });
        ctx.add("graphics/ui/icons/status_effects/icon_" + kind + ".png", 64, 64, [kind](Painter& p) { statusIcon(p, kind); });
    }
    const std::array<const char*, 3> spirits{"spiritInspired", "spiritCalm", "spiritStressed"};
    for (int i = 0; i < 3; ++i)
        ctx.add(splats + spirits[i] + ".png", SPLAT_W, SPLAT_H, [i](Painter& p) { spiritSplat(p, i); });
    ctx.add("graphics/ui/icons/status_effects/cooldown_ring.png", 80, 80, ring);
    // The canvas width has to equal frames times size, the same 8 and 40 that are passed to
    // sheen().
    ctx.add("graphics/ui/icons/status_effects/sheen.png", 8 * 40, 40, [](Painter& p) { sheen(p, 8, 40); });
    ctx.add("graphics/ui/misc/mini_stats_parchment.png", 128, 128, parchment);
    ctx.add("graphics/ui/misc/essence_orb.png", 200, 260, [](Painter& p) {
        // The orb is nearly clear in the middle and denser towards the rim, so what lies behind it
        // stays visible.
        p.ellipse(100, 130, 92, 122).fillRadial(rgb(0x9ac8ff, 0.08), rgb(0x5a8aff, 0.45), 100, 130, 120, true);
        p.stroke(rgb(0xb8d8ff, 0.85), 4);
        p.ellipse(70, 70, 22, 30).fill(rgb(0xffffff, 0.3));
    });
    // The canvas is 40 pixels larger than the orb's both ways, so when centred on it the glow
    // reaches 20 pixels further on each side.
    ctx.add("graphics/ui/misc/essence_orb_glow.png", 240, 300, [](Painter& p) {
        p.ellipse(120, 150, 118, 148).fillRadial(rgb(0x6a9aff, 0.0), rgb(0x6a9aff, 0.35), 120, 150, 148);
    });
}

}  // namespace

PICGEN_KIND("battle_splats", makeSplatPictures);
