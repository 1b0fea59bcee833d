// The arenas' backdrops: for every arena and time of day a distant picture, a background
// panorama in two halves, a row of pillars and a foreground floor panorama in two halves, all
// drawn at half size (the arena shows them at twice the size). Also the arena portraits, the
// hazards (spikes, chasm), the shock-wave ring and the rules panel's inner picture.
//
// Half-size coordinates: the floor line lies at y 310 (arena y 620); each layer keeps only its
// band (see MG_TOP and the rest), which the backdrop places at twice its top. The floor panorama starts
// at arena x -1510, so its pixel p stands at arena x -1510 + 2p: the walkable edges (-1400 and
// 4000) fall on pixels 55 and 2755.

#include "tools/picgen/PicGen.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

// Two halves make 2880 pixels, and each pixel covers two arena units, so a whole panorama spans
// 5760 units, from arena x -1510 to 4250.
constexpr int W = 1440;          // one half of a panorama
constexpr int PANO = 2 * W;      // a whole panorama
constexpr int H = 360;
constexpr int PILLARS_W = 2000;
constexpr double FLOOR = 310;
constexpr double EDGE_L = 55;
constexpr double EDGE_R = 2755;
// Each layer's picture keeps only the band its drawing covers, so less is blended per frame:
// the background from y 100, the pillars from y 30, the floor from y 290 (half size).
constexpr int MG_TOP = 100, MG_H = 222;
// Both this band and the background's end at y 322 (30 + 292 and 100 + 222), while the floor paint
// starts at y 304. That overlap of 18 rows hides the feet of pillars and walls, so keep it when
// changing a top or a height.
constexpr int PILLARS_TOP = 30, PILLARS_H = 292;
constexpr int FG_TOP = 290, FG_H = H - FG_TOP;

// These values are only compared and switched on, never used as an index. The portrait numbers
// come from portraitScene, not from this order.
enum class Arena { ULTRATUS, CLIFFS, PIT, VERTIGO, CAVERNS, BONE_PIT, HALL };
enum class Time { DAY, SUNSET, EVENING };

// Drawing jobs copy a Scene and run later, which works because name points at a string literal
// that outlives them. The name is also the random seed and the output folder, so renaming a scene
// changes its shapes as well as its paths.
struct Scene {
    const char* name;
    Arena arena;
    Time time;
};

// Rows are addressed by position further down: portraitScene picks one row per arena, and the
// full-crowd skies use rows 0 to 2. A row inserted in the middle shifts those numbers. Pit of
// Malice has no sunset row, and the two underground arenas have a single row each.
constexpr std::array<Scene, 16> kScenes = {{
    {"ArenaUltratusDay", Arena::ULTRATUS, Time::DAY},
    {"ArenaUltratusSunset", Arena::ULTRATUS, Time::SUNSET},
    {"ArenaUltratusEvening", Arena::ULTRATUS, Time::EVENING},
    {"ArenaCliffsDay", Arena::CLIFFS, Time::DAY},
    {"ArenaCliffsSunset", Arena::CLIFFS, Time::SUNSET},
    {"ArenaCliffsEvening", Arena::CLIFFS, Time::EVENING},
    {"ArenaPitOfMaliceDay", Arena::PIT, Time::DAY},
    {"ArenaPitOfMaliceEvening", Arena::PIT, Time::EVENING},
    {"ArenaVertigoTowerDay", Arena::VERTIGO, Time::DAY},
    {"ArenaVertigoTowerSunset", Arena::VERTIGO, Time::SUNSET},
    {"ArenaVertigoTowerEvening", Arena::VERTIGO, Time::EVENING},
    {"ArenaInfernalCaverns", Arena::CAVERNS, Time::EVENING},
    {"ArenaBonePit", Arena::BONE_PIT, Time::EVENING},
    {"ArenaHallOfChampionsDay", Arena::HALL, Time::DAY},
    {"ArenaHallOfChampionsSunset", Arena::HALL, Time::SUNSET},
    {"ArenaHallOfChampionsEvening", Arena::HALL, Time::EVENING},
}};

// These arenas have no sky: lit gives them one fixed tint and drawDistant returns before it
// reaches the sun and stars.
bool underground(Arena a) { return a == Arena::CAVERNS || a == Arena::BONE_PIT; }

// The light of the hour laid over everything outdoors.
Rgba lit(Rgba c, Time t, Arena a) {
    // This comes before the switch so that the hour has no effect underground. Colours that never
    // pass through lit, such as neon strips, lava and flames, keep their full strength at every
    // hour.
    if (underground(a)) return c.mix(rgb(0x2a0e06), 0.25);
    switch (t) {
        case Time::DAY: return c;
        case Time::SUNSET: return c.mix(rgb(0xd0603a), 0.28).shade(-0.12);
        case Time::EVENING: return c.mix(rgb(0x1a2250), 0.5).shade(-0.35);
    }
    // Each Time value returns inside the switch, so this is reached only by a value outside the
    // enum.
    return c;
}

struct Sky {
    Rgba top, bottom;
};

// The colours already belong to their hour, so callers use them directly; passing them through lit
// would tint them twice. They serve both the open sky and the windows of the hall.
Sky skyOf(Time t) {
    switch (t) {
        case Time::DAY: return {rgb(0x4d8fd8), rgb(0xcfe6f4)};
        case Time::SUNSET: return {rgb(0x35306e), rgb(0xf59a4e)};
        case Time::EVENING: return {rgb(0x070b24), rgb(0x28305c)};
    }
    return {};
}

// A ridge line across the width: a filled silhouette from `base` up to heights around `top`.
void ridge(Painter& p, picgen::Rng& rng, double width, double top, double base, double jag, Rgba c, int steps = 40) {
    // The outline goes straight to Cairo and p.fill then fills that current path. One height is
    // taken per step whatever the width, so the portrait's 720 wide ridge has the same 41 heights
    // as the 1440 wide one, only closer together: 18 pixels apart instead of 36.
    cairo_t* cr = p.cr();
    // Without this, points left over from an earlier shape would become part of the ridge.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, base);
    for (int i = 0; i <= steps; ++i) {
        const double x = width * i / steps;
        cairo_line_to(cr, x, top + rng.real(-jag, jag));
    }
    cairo_line_to(cr, width, base);
    cairo_close_path(cr);
    p.fill(c);
}

void stars(Painter& p, picgen::Rng& rng, double width, double height, int count) {
    for (int i = 0; i < count; ++i) {
        // The radius is taken once and used for both axes, which keeps the star round.
        const double r = rng.real(0.4, 1.3);
        p.ellipse(rng.real(0, width), rng.real(0, height), r, r).fill(picgen::grey(1.0, rng.real(0.4, 0.95)));
    }
}

// Heads of a crowd on a band of stands: rows of small shapes in mixed colours.
void crowd(Painter& p, picgen::Rng& rng, double x0, double x1, double y0, double y1, Time t, Arena a) {
    // The upper bound in whole(0, 5) is the last index of this array, so the two must change
    // together.
    const std::array<Rgba, 6> cloth = {rgb(0x8a2c2c), rgb(0x2c4f8a), rgb(0x8a7a2c), rgb(0x3d7a3d), rgb(0x6a3d7a), rgb(0x7a5a3d)};
    // Rows are 9 apart and a head reaches 4.6 above its row's y, so it covers the lowest part of
    // the bodies in the row above. Going from top to bottom therefore puts nearer rows in front.
    // The last row may reach past y1: from 250 to 350 it starts at 349 and its bodies end at 357.
    for (double y = y0; y < y1; y += 9) {
        // Each row gets its own starting offset and each person a new gap, so heads do not line up
        // in columns. Bodies are 6 wide and at least 7 apart, so neighbours never touch.
        for (double x = x0 + rng.real(0, 6); x < x1; x += rng.real(7, 11)) {
            const Rgba body = lit(cloth[static_cast<std::size_t>(rng.whole(0, 5))], t, a);
            p.rect(x - 3, y, 6, 8).fill(body);
            p.ellipse(x, y - 2, 2.6, 2.6).fill(lit(rgb(0xc8a07a).shade(rng.real(-0.5, 0.1)), t, a));
        }
    }
}

// --- the distant picture ---

// `w` is the width to cover in the painter's own units (the thumbnail draws it scaled down).
void drawDistant(Painter& p, const Scene& s, double w) {
    // Each layer seeds its own generator from the scene name and a suffix, so extra random calls
    // in one layer leave the others unchanged, and jobs on different threads share no generator.
    picgen::Rng rng(std::string(s.name) + "/bg");
    if (underground(s.arena)) {
        const bool lava = s.arena == Arena::CAVERNS;
        p.rect(0, 0, w, H).fillVertical(lava ? rgb(0x1a0804) : rgb(0x0c0a0c), lava ? rgb(0x6a1e08) : rgb(0x2a2420), 0, H);
        // The far ridge goes first and the lower, nearer one over it; both are filled down to H so
        // no gap opens beneath them.
        ridge(p, rng, w, 120, H, 40, lava ? rgb(0x2c0e06) : rgb(0x1c1814));
        ridge(p, rng, w, 200, H, 30, lava ? rgb(0x3a140a) : rgb(0x241e1a));
        // The glow starts fully clear at y 280, so it has no visible upper edge against the rock.
        if (lava) p.rect(0, 280, w, 80).fillVertical(rgb(0xff6a1a, 0.0), rgb(0xff8a2a, 0.6), 280, H);
        return;
    }
    if (s.arena == Arena::HALL) {
        // The hall's far wall, with tall windows that show the hour.
        p.rect(0, 0, w, H).fill(lit(rgb(0x6a5a48), s.time, s.arena));
        const Sky sky = skyOf(s.time);
        // A width of 1440 gives nine windows. The portrait's 720 gives five, the last one starting
        // at x 680 and cut off by the picture's edge.
        for (double x = 40; x < w; x += 160) {
            p.roundRect(x, 40, 70, 200, 30).fillVertical(sky.top, sky.bottom, 40, 240);
            p.roundRect(x, 40, 70, 200, 30).stroke(lit(rgb(0x3a2e24), s.time, s.arena), 6);
        }
        p.rect(0, 250, w, 110).fill(lit(rgb(0x4a3e32), s.time, s.arena));
        return;
    }
    const Sky sky = skyOf(s.time);
    p.rect(0, 0, w, H).fillVertical(sky.top, sky.bottom, 0, H);
    if (s.time == Time::EVENING) {
        stars(p, rng, w, 220, 160);
        p.ellipse(w * 0.7, 70, 22, 22).fill(rgb(0xf2f0dc));
    } else {
        // The low sun's disc spans y 188 to 232. The land is drawn after it, so the Ultratus
        // ridge, with heights between 210 and 250, can hide its lower part.
        const double sunY = s.time == Time::DAY ? 60 : 210;
        // The halo fades to nothing at radius 60 and must come before the disc, or it would wash
        // over it.
        p.ellipse(w * 0.3, sunY, 60, 60).fillRadial(rgb(0xfff6c8, 0.8), rgb(0xfff6c8, 0.0), w * 0.3, sunY, 60);
        p.ellipse(w * 0.3, sunY, 22, 22).fill(s.time == Time::DAY ? rgb(0xfffbe6) : rgb(0xffc060));
    }
    switch (s.arena) {
        case Arena::ULTRATUS: {
            ridge(p, rng, w, 230, H, 20, lit(rgb(0x5a6478), s.time, s.arena));
            for (double x = 20; x < w; x += rng.real(40, 90)) {
                // The tower's height is th + 100 and its top is 260 - th, so its foot is always at
                // y 360: for th 60, the top is 200 and the height 160. The step to the next tower
                // is at least 40, the greatest width, so towers never overlap.
                const double tw = rng.real(18, 40), th = rng.real(60, 170);
                p.rect(x, 260 - th, tw, th + 100).fill(lit(rgb(0x3a4458).shade(rng.real(-0.2, 0.2)), s.time, s.arena));
                // Window rows start 10 below the roof and stop before y 250. A tower with th 60
                // gets three, at 210, 224 and 238. Their colour skips lit, so they stand out more
                // once the walls darken.
                for (double y = 270 - th; y < 250; y += 14)
                    p.rect(x + 4, y, tw - 8, 3).fill(rgb(0x7ae0ff, s.time == Time::DAY ? 0.25 : 0.8));
            }
            break;
        }
        case Arena::CLIFFS:
            p.rect(0, 230, w, 130).fillVertical(lit(rgb(0x2f6f9a), s.time, s.arena), lit(rgb(0x1d4a6a), s.time, s.arena), 230, H);
            // The base is 236 rather than H, so the ridge overlaps the top of the blue band by 6
            // pixels and leaves the rest of it in view.
            ridge(p, rng, w, 200, 236, 18, lit(rgb(0x5a6e7a), s.time, s.arena));
            break;
        case Arena::PIT:
            ridge(p, rng, w, 150, H, 50, lit(rgb(0x6a5a4a), s.time, s.arena));
            break;
        case Arena::VERTIGO:
            for (int i = 0; i < 18; ++i) {
                const double cx = rng.real(0, w), cy = rng.real(240, 330);
                p.ellipse(cx, cy, rng.real(80, 200), rng.real(20, 40)).fill(lit(rgb(0xf4f4f8), s.time, s.arena).alpha(0.85));
            }
            p.rect(0, 300, w, 60).fill(lit(rgb(0xe8eaf2), s.time, s.arena));
            break;
        // The caverns, the bone pit and the hall have already returned above.
        default: break;
    }
}

// --- the background panorama: walls, stands, cliffs behind the floor ---

void drawMiddle(Painter& p, const Scene& s) {
    // Shapes are placed in whole-panorama coordinates, x from 0 to PANO and y as in the full 360
    // high picture; the caller shifts the painter to the part it wants. Space above the shapes
    // stays unpainted so the distant picture shows through.
    picgen::Rng rng(std::string(s.name) + "/mg");
    const auto c = [&s](std::uint32_t hex) { return lit(rgb(hex), s.time, s.arena); };
    switch (s.arena) {
        case Arena::ULTRATUS:
            p.rect(0, 170, PANO, 150).fillVertical(c(0x4a5468), c(0x2a3040), 170, 320);
            crowd(p, rng, 0, PANO, 180, 260, s.time, s.arena);
            p.rect(0, 262, PANO, 8).fill(rgb(0x40e0ff, 0.9));
            p.rect(0, 270, PANO, 50).fill(c(0x232838));
            for (double x = 30; x < PANO; x += 120) p.rect(x, 280, 60, 6).fill(rgb(0xff4060, 0.8));
            break;
        case Arena::CLIFFS:
            ridge(p, rng, PANO, 200, 320, 40, c(0x7a6a58), 90);
            ridge(p, rng, PANO, 250, 320, 25, c(0x6a5a48), 120);
            break;
        case Arena::PIT:
            p.rect(0, 110, PANO, 210).fillVertical(c(0x7a6650), c(0x4a3a2c), 110, 320);
            crowd(p, rng, 0, PANO, 120, 200, s.time, s.arena);
            p.rect(0, 205, PANO, 115).fill(c(0x5a4634));
            for (double x = 0; x < PANO; x += 48) p.rect(x, 205, 46, 22).stroke(c(0x3a2c20), 2);
            break;
        case Arena::VERTIGO:
            p.rect(0, 240, PANO, 80).fill(c(0x8a8478));
            // The battlements end at y 244, 4 pixels inside the wall that starts at 240, so no
            // seam shows between them.
            for (double x = 0; x < PANO; x += 60) p.rect(x, 220, 36, 24).fill(c(0x9a948a));
            for (double x = 0; x < PANO; x += 30) p.rect(x, 250, 28, 14).stroke(c(0x6a645a), 1.5);
            break;
        case Arena::CAVERNS:
            ridge(p, rng, PANO, 190, 320, 45, c(0x3a1a10), 90);
            for (double x = 100; x < PANO; x += rng.real(300, 500))
                p.rect(x, 160, rng.real(12, 26), 160).fillVertical(rgb(0xffc040), rgb(0xff5010), 160, 320);
            break;
        case Arena::BONE_PIT:
            ridge(p, rng, PANO, 220, 320, 35, c(0x3a322a), 90);
            for (int i = 0; i < 90; ++i) {
                const double x = rng.real(0, PANO), y = rng.real(240, 300);
                // Each bone is drawn around its own centre. The restore at the end of the loop is
                // needed, or every shift and turn would add to the previous ones.
                p.save().translate(x, y).rotate(rng.real(-1, 1));
                p.roundRect(-14, -3, 28, 6, 3).fill(c(0xd8ccb0));
                p.ellipse(-14, 0, 4, 4).fill(c(0xd8ccb0));
                p.ellipse(14, 0, 4, 4).fill(c(0xd8ccb0));
                p.restore();
            }
            break;
        case Arena::HALL:
            p.rect(0, 200, PANO, 120).fill(c(0x5a4a3a));
            for (double x = 60; x < PANO; x += 240) {
                // Half of the mix is the unlit red, so the banners stay brighter than the wall at
                // sunset and in the evening.
                p.rect(x, 60, 50, 130).fill(rgb(0x8a1e1e).mix(c(0x8a1e1e), 0.5));
                p.polygon({{x, 190}, {x + 25, 175}, {x + 50, 190}}).fill(c(0x5a4a3a));
                p.star(x + 25, 100, 12, 5, 5).fill(rgb(0xe0b040));
            }
            break;
    }
}

// --- the pillars, in front of the background ---

void drawPillars(Painter& p, const Scene& s) {
    picgen::Rng rng(std::string(s.name) + "/pillars");
    const auto c = [&s](std::uint32_t hex) { return lit(rgb(hex), s.time, s.arena); };
    // Gaps of 380 to 560 across 2000 pixels give four or five pillars. Most shapes stand on y 320,
    // below the floor line, so that the floor covers their feet; the Vertigo flagpole ends at 250
    // instead, inside the wall that drawMiddle starts at 240.
    for (double x = 120; x < PILLARS_W; x += rng.real(380, 560)) {
        switch (s.arena) {
            case Arena::ULTRATUS:
                p.rect(x, 90, 10, 230).fill(c(0x50586a));
                p.ellipse(x + 5, 88, 9, 9).fill(rgb(0xff4060));
                break;
            case Arena::CLIFFS:
            case Arena::CAVERNS:
                // The two upper corners get separate heights, so each rock has a slanted top of
                // its own.
                p.polygon({{x - 30, 320}, {x - 8, rng.real(90, 160)}, {x + 10, rng.real(90, 160)}, {x + 34, 320}})
                    .fillOutlined(s.arena == Arena::CAVERNS ? c(0x2a120a) : c(0x5a4a3c), 2);
                break;
            case Arena::PIT:
                p.rect(x, 150, 14, 170).fill(c(0x4a3420));
                p.ellipse(x + 7, 140, 10, 14).fill(rgb(0xffa030, 0.9));
                break;
            case Arena::VERTIGO:
                p.rect(x, 130, 4, 120).fill(c(0x6a5a4a));
                p.polygon({{x + 4, 130}, {x + 50, 140}, {x + 4, 160}}).fill(rgb(0x8a2a2a).mix(c(0x8a2a2a), 0.4));
                break;
            case Arena::BONE_PIT:
                p.save().translate(x, 320);
                p.polygon({{-10, 0}, {0, -180}, {30, -200}, {12, -170}, {10, 0}}).fillOutlined(c(0xd0c4a4), 2);
                p.restore();
                break;
            case Arena::HALL:
                p.rect(x, 40, 46, 280).fillOutlined(c(0xd8d0c0), 2);
                p.rect(x - 8, 34, 62, 14).fill(c(0xc8c0b0));
                p.rect(x - 8, 306, 62, 14).fill(c(0xc8c0b0));
                break;
        }
    }
}

// --- the foreground floor ---

Rgba floorColour(Arena a) {
    switch (a) {
        case Arena::ULTRATUS: return rgb(0x5a6272);
        case Arena::CLIFFS: return rgb(0x6f8a4a);
        case Arena::PIT: return rgb(0x8a6a48);
        case Arena::VERTIGO: return rgb(0x9a9486);
        case Arena::CAVERNS: return rgb(0x3a2a24);
        case Arena::BONE_PIT: return rgb(0x5a4a3a);
        case Arena::HALL: return rgb(0xc8c0b0);
    }
    return rgb(0x808080);
}

void drawFloor(Painter& p, const Scene& s) {
    picgen::Rng rng(std::string(s.name) + "/fg");
    const auto c = [&s](Rgba col) { return lit(col, s.time, s.arena); };
    const Rgba base = floorColour(s.arena);
    // The slab starts 6 above the floor line and ends exactly at H: 304 + 56 = 360. Colours are
    // shaded first and lit afterwards, so highlights and shadows take on the hour's tint too.
    p.rect(0, FLOOR - 6, PANO, H - FLOOR + 6).fillVertical(c(base.shade(0.1)), c(base.shade(-0.45)), FLOOR - 6, H);
    p.rect(0, FLOOR - 6, PANO, 4).fill(c(base.shade(0.3)));
    for (int i = 0; i < 260; ++i) {
        const double x = rng.real(0, PANO), y = rng.real(FLOOR, H);
        p.ellipse(x, y, rng.real(2, 7), rng.real(1, 3)).fill(c(base.shade(rng.real(-0.4, 0.25))).alpha(0.7));
    }
    if (s.arena == Arena::ULTRATUS || s.arena == Arena::HALL || s.arena == Arena::VERTIGO)
        for (double x = 0; x < PANO; x += 64) p.line({{x, FLOOR}, {x - 20, H}}).stroke(c(base.shade(-0.3)), 1.5);
    if (s.arena == Arena::ULTRATUS) p.rect(0, FLOOR + 12, PANO, 2).fill(rgb(0x40e0ff, 0.8));
    if (s.arena == Arena::CAVERNS)
        for (int i = 0; i < 14; ++i) {
            // A crack that starts near the right end runs up to 70 pixels past it and is simply
            // cut off there.
            const double x = rng.real(0, PANO);
            p.line({{x, FLOOR + 8}, {x + 30, FLOOR + 22}, {x + 70, FLOOR + 40}}).stroke(rgb(0xff7a20, 0.9), 2.5);
        }
    // Kerbs mark the floor's two edges; classic art repeats one half, so it has none.
    if (std::string_view(s.name) == "classic") return;
    // The kerbs' inner sides lie on the walkable edges. The left one is 55 wide and the right one
    // 125, from 2755 to 2880.
    const Rgba kerb = c(base.shade(-0.35));
    p.rect(0, FLOOR - 8, EDGE_L, H - FLOOR + 8).fillOutlined(kerb, 3);
    p.rect(EDGE_R, FLOOR - 8, PANO - EDGE_R, H - FLOOR + 8).fillOutlined(kerb, 3);
}

void panorama(picgen::Context& ctx, const std::string& folder, const std::string& name, const Scene& s,
              void (*draw)(Painter&, const Scene&), int top, int height) {
    // Each half draws the entire panorama and lets the picture's border cut it. The halves meet at
    // the seam only because the drawing function seeds its own generator and so repeats the same
    // shapes. The shift by top brings the band to row 0: the floor line at 310 lands on row 20 of
    // the floor picture.
    for (int half = 0; half < 2; ++half) {
        ctx.add(folder + name + (half == 0 ? "_l.png" : "_r.png"), W, height, [s, draw, half, top](Painter& p) {
            p.translate(-W * half, -top);
            draw(p, s);
        });
    }
}

// --- small pictures of the arena screen ---

void drawSpike(Painter& p, bool bloodied) {
    // The p.stroke that follows adds no shape of its own; it outlines this same triangle, so
    // nothing may be drawn in between.
    p.polygon({{4, 80}, {20, 2}, {36, 80}}).fillVertical(rgb(0xd8dce4), rgb(0x5a606a), 0, 80, true);
    p.stroke(rgb(0x30343a), 2);
    if (bloodied) {
        // The stain shares the spike's tip. At y 38 the spike runs from about 12.6 to 27.4, so 12
        // to 28 covers its full width.
        p.polygon({{12, 38}, {20, 2}, {28, 38}, {22, 44}, {18, 40}}).fill(rgb(0xa00808, 0.9));
        p.ellipse(24, 50, 3, 6).fill(rgb(0x900606, 0.8));
    }
}

void drawChasm(Painter& p) {
    p.rect(0, 30, 380, 110).fillVertical(rgb(0x0a0808), rgb(0x000000), 30, 140);
    picgen::Rng rng("chasm");
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 40);
    // The ragged lip never rises above y 30, where the dark hole begins, so no empty strip can
    // appear between them.
    for (int i = 0; i <= 24; ++i) cairo_line_to(cr, 380.0 * i / 24, 30 + rng.real(0, 16));
    cairo_line_to(cr, 380, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    p.fill(rgb(0x3a2e26));
    p.rect(370, 0, 10, 140).fillVertical(rgb(0x4a3e34), rgb(0x1a1410), 0, 140);
}

void drawPortrait(Painter& p, const Scene& s) {
    // The backdrop's middle, shrunk: distant picture, background and floor.
    p.save().scale(256.0 / 720.0, 160.0 / 360.0);
    // The distant picture goes before the shift because it is made for a width of 720. The other
    // layers are drawn with no vertical offset, which lines them up on the full 360 high scene.
    drawDistant(p, s, 720);
    // The shift counts in scaled-down units, so the portrait shows panorama pixels 900 to 1620,
    // arena x 290 to 1730. The kerbs lie outside that range.
    p.translate(-900, 0);
    drawMiddle(p, s);
    drawFloor(p, s);
    // The frame is measured in the portrait's real pixels, so the scale has to be undone first.
    p.restore();
    p.rect(0, 0, 256, 160).stroke(rgb(0x2a2018), 6);
}

// The classic art the arena records name (shown with the classic-arenas setting): per arena
// its folders by time of day (empty: none) and its four picture names (empty: the scene's own).
struct ClassicArt {
    Arena arena;
    std::array<const char*, 3> folders;  // day, sunset, evening
    // Goes with folders slot by slot. A slot has no fixed hour: the pit's second one is an
    // evening. Under an empty folder the time is never read.
    std::array<Time, 3> times;
    // The field, not the file name, decides the drawing: "fg_retro.png" sits in mg and is drawn by
    // drawMiddle. bg and mg are used without a check for empty, so every row must fill them.
    const char *bg, *mg, *fg, *pillars;
};

constexpr std::array<ClassicArt, 7> kClassic = {{
    {Arena::ULTRATUS, {"ultratus_day/", "ultratus_sunset/", "ultratus_evening/"}, {Time::DAY, Time::SUNSET, Time::EVENING},
     "bg_empty_retro.jpg", "fg_retro.png", "", ""},
    {Arena::CLIFFS, {"cliffs_day/", "cliffs_sunset/", "cliffs_evening/"}, {Time::DAY, Time::SUNSET, Time::EVENING},
     "bg_retro.jpg", "fg_retro.png", "fg_walls_retro.png", ""},
    {Arena::PIT, {"underground_pit_day/", "underground_pit_evening/", ""}, {Time::DAY, Time::EVENING, Time::EVENING},
     "pit_bg_retro.jpg", "pit_fg_retro.png", "", ""},
    {Arena::VERTIGO, {"pillar_day/", "pillar_sunset/", "pillar_night/"}, {Time::DAY, Time::SUNSET, Time::EVENING},
     "pillar_bg_retro.jpg", "pillar_fg_retro.png", "", ""},
    {Arena::CAVERNS, {"lava_arena/", "", ""}, {Time::EVENING, Time::EVENING, Time::EVENING}, "bg_retro.jpg",
     "fg_retro.png", "mg_pillars_left_retro.png", "fg_pillars_retro.png"},
    {Arena::BONE_PIT, {"bone_pit/", "", ""}, {Time::EVENING, Time::EVENING, Time::EVENING}, "bone_pit_bg_retro.jpg",
     "bone_pit_fg_retro.png", "bone_pit_walls_retro.png", ""},
    {Arena::HALL, {"hall_of_champions_day/", "hall_of_champions_sunset/", "hall_of_champions_evening/"},
     {Time::DAY, Time::SUNSET, Time::EVENING}, "hall_of_champions_bg_retro.jpg", "hall_of_champions_fg_retro.png",
     "throne_room_pillars_retro.png", ""},
}};

// The classic look: the same scene in coarse scan lines.
void retro(Painter& p) {
    // One row in four is darkened, 90 lines on a 360 high picture. It works in picture pixels, so
    // callers undo their shift before calling it.
    for (int y = 0; y < p.height(); y += 4) p.rect(0, y, p.width(), 1).fill(picgen::grey(0, 0.12));
}

void makeClassicPictures(picgen::Context& ctx) {
    for (const ClassicArt& art : kClassic) {
        for (std::size_t t = 0; t < 3; ++t) {
            if (*art.folders[t] == '\0') continue;
            // The name "classic" makes drawFloor leave out the kerbs. It also gives all classic
            // scenes the same seeds, so an arena keeps its shapes from day to evening and only the
            // light changes.
            const Scene s{"classic", art.arena, art.times[t]};
            const std::string folder = "graphics/backgrounds/arenas/" + std::string(art.folders[t]);
            ctx.add(folder + art.bg, W, H, [s](Painter& p) {
                drawDistant(p, s, p.width());
                retro(p);
            });
            // The picture is W wide, so it holds just the left half of what drawMiddle draws.
            ctx.add(folder + art.mg, W, MG_H, [s](Painter& p) {
                p.save().translate(0, -MG_TOP);
                drawMiddle(p, s);
                p.restore();
                retro(p);
            });
            if (*art.fg != '\0')
                ctx.add(folder + art.fg, W, FG_H, [s](Painter& p) {
                    p.save().translate(0, -FG_TOP);
                    drawFloor(p, s);
                    p.restore();
                    retro(p);
                });
            if (*art.pillars != '\0')
                ctx.add(folder + art.pillars, PILLARS_W, PILLARS_H, [s](Painter& p) {
                    // No scan lines are laid over the pillars, so the shift need not be undone.
                    p.translate(0, -PILLARS_TOP);
                    drawPillars(p, s);
                });
        }
    }
}

// Nothing is drawn here; the lambdas run later, after the loop variables are gone, so they capture
// by value. Each of the 16 scenes adds six pictures.
void makeArenaPictures(picgen::Context& ctx) {
    makeClassicPictures(ctx);
    for (const Scene& s : kScenes) {
        const std::string folder = "graphics/backgrounds/arenas/scenes/" + std::string(s.name) + "/";
        ctx.add(folder + "bg.png", W, H, [s](Painter& p) { drawDistant(p, s, p.width()); });
        panorama(ctx, folder, "mg", s, drawMiddle, MG_TOP, MG_H);
        ctx.add(folder + "pillars.png", PILLARS_W, PILLARS_H, [s](Painter& p) {
            p.translate(0, -PILLARS_TOP);
            drawPillars(p, s);
        });
        panorama(ctx, folder, "fg", s, drawFloor, FG_TOP, FG_H);
    }
    // Portraits by arena number, in the arenas' table order, at midday.
    constexpr std::array<std::size_t, 7> portraitScene = {0, 3, 6, 8, 11, 12, 13};
    for (std::size_t i = 0; i < portraitScene.size(); ++i) {
        // For i = 3, portraitScene gives row 8, ArenaVertigoTowerDay, which becomes
        // arena_portrait4.
        const Scene s = kScenes[portraitScene[i]];
        const std::string n = std::to_string(i + 1);
        for (const char* folder : {"arena_portraits", "arena_portraits_retro"})
            ctx.add("graphics/backgrounds/" + std::string(folder) + "/arena_portrait" + n + ".jpg", 256, 160,
                    [s](Painter& p) { drawPortrait(p, s); });
    }
    // The automaton champion's full-crowd sky, by time of day.
    for (auto [folder, scene] : {std::pair{"ultratus_day", 0}, std::pair{"ultratus_sunset", 1}, std::pair{"ultratus_evening", 2}}) {
        // Relies on the first three rows of kScenes being Ultratus by day, sunset and evening. The
        // files go into the classic Ultratus folders, so their names must stay different from
        // those in kClassic.
        const Scene s = kScenes[static_cast<std::size_t>(scene)];
        for (const char* file : {"bg_full.jpg", "bg_full_retro.jpg"})
            ctx.add("graphics/backgrounds/arenas/" + std::string(folder) + "/" + file, W, H, [s](Painter& p) {
                drawDistant(p, s, p.width());
                // The seed does not depend on the hour, so the same crowd sits in all three skies
                // and only its light differs.
                picgen::Rng rng("ultratus full crowd");
                crowd(p, rng, 0, W, 250, 350, s.time, s.arena);
            });
    }
    for (const bool night : {false, true})
        ctx.add(night ? "graphics/fx/birds/night_bird.png" : "graphics/fx/birds/day_bird.png", 64, 16, [night](Painter& p) {
            // Two frames: wings up, wings down. Day birds are light, for their tint.
            const Rgba c = night ? rgb(0x1a1a24) : picgen::grey(0.95);
            for (int f = 0; f < 2; ++f) {
                // The frames are 32 wide with centres at x 16 and 48. Wings reach 12 to each side,
                // which leaves about 3 clear pixels at the frame's border, so one frame does not
                // bleed into the other.
                const double x = 32.0 * f + 16, wing = f == 0 ? 3 : 13;
                p.line({{x - 12, wing}, {x - 5, 8}, {x, 10}, {x + 5, 8}, {x + 12, wing}}).stroke(c, 2.2);
                p.ellipse(x, 10, 3, 2).fill(c);
            }
        });
    ctx.add("graphics/misc/hazards/spike_up.png", 40, 82, [](Painter& p) { drawSpike(p, false); });
    ctx.add("graphics/misc/hazards/spike_up_bloodied.png", 40, 82, [](Painter& p) { drawSpike(p, true); });
    ctx.add("graphics/misc/hazards/chasm.png", 380, 140, [](Painter& p) { drawChasm(p); });
    ctx.add("graphics/fx/shockwave_ring.png", 128, 128, [](Painter& p) {
        // With its stroke this ring covers radius 53 to 59, inside the 64 available, and the
        // fainter one covers 46 to 50, leaving a thin clear gap between them.
        p.ellipse(64, 64, 56, 56).stroke(rgb(0xffffff, 0.8), 6);
        p.ellipse(64, 64, 48, 48).stroke(rgb(0xd0e8ff, 0.4), 4);
    });
    ctx.add("graphics/ui/panels/rules_panel.png", 300, 48, [](Painter& p) {
        // Only outlines and stars are drawn, so the middle stays clear and shows whatever lies
        // beneath.
        p.roundRect(2, 2, 296, 44, 8).stroke(rgb(0xe0b060, 0.9), 2);
        p.roundRect(6, 6, 288, 36, 6).stroke(rgb(0xe0b060, 0.4), 1);
        for (double x : {10.0, 290.0}) p.star(x, 24, 5, 2, 4).fill(rgb(0xe0b060));
    });
}

}  // namespace

// The static object's constructor registers the kind at program start-up. Nothing else refers to
// this code by name, so it has to be linked in directly for the pictures to be listed.
PICGEN_KIND("arena_art", makeArenaPictures);
