// The champion road's scenes: the tower's sky, colonnade and sun, the champion's entrance hall
// with its fire and diamonds, the victory sky and portal, the chapter card's tower, the opening
// story's landscape in both art sets, and the ending's three scenes, ship and summary.

#include "tools/picgen/PicGen.h"

#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// The generator starts afresh from the seed on each call, so a star field depends on its own
// arguments and not on what was drawn earlier. maxY keeps the centres in the upper part of the
// canvas, clear of the ground.
void stars(Painter& p, std::string_view seed, int count, double maxY, double alpha = 0.8) {
    picgen::Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double r = rng.real(0.8, 2.2);
        // The random factor only dims: with the default alpha of 0.8 a star ends up between 0.32
        // and 0.8.
        p.ellipse(rng.real(0, p.width()), rng.real(0, maxY), r, r).fill(picgen::grey(1, alpha * rng.real(0.4, 1.0)));
    }
}

// Rolling dunes as a band of soft hills between two heights.
void dunes(Painter& p, std::string_view seed, double top, Rgba light, Rgba dark, int hills) {
    picgen::Rng rng(seed);
    std::vector<picgen::Pt> pts;
    // The outline starts and ends 40 beyond the sides and 10 below the bottom edge, so only the
    // crest line shows and the ends of the band stay out of the picture.
    pts.push_back({-40, static_cast<double>(p.height()) + 10});
    // This gives hills + 1 crest points at even steps. With a width of 1280 and 5 hills the step
    // is 1360 / 5 = 272, so they fall at -40, 232, 504, 776, 1048 and 1320. hills is the divisor
    // and must be at least 1.
    for (int i = 0; i <= hills; ++i)
        pts.push_back({-40 + i * (p.width() + 80.0) / hills, top + rng.real(-30, 30)});
    pts.push_back({static_cast<double>(p.width()) + 40, static_cast<double>(p.height()) + 10});
    // The gradient starts at top - 30, the highest a crest point can be placed, so the light
    // colour belongs to the tallest hills.
    p.blob(pts.data(), pts.size()).fillVertical(light, dark, top - 30, p.height());
}

// x is the column's centre line and w the width of its shaft. The capital and base stick out 8 on
// each side and reach past top and bottom, by 14 and 12, so callers must leave room for them.
void column(Painter& p, double x, double top, double bottom, double w, Rgba light, Rgba dark) {
    p.rect(x - w / 2, top, w, bottom - top).fillVertical(light, dark, top, bottom);
    p.rect(x - w / 2 - 8, top - 14, w + 16, 16).fillOutlined(light, 1.5);
    p.rect(x - w / 2 - 8, bottom - 4, w + 16, 16).fillOutlined(dark, 1.5);
    // Three grooves split the shaft into quarters: for w = 40 they lie 10, 20 and 30 from its left
    // edge. They run from top + 4 to bottom - 4, which keeps them off the capital and the base.
    for (int f = 1; f < 4; ++f) p.rect(x - w / 2 + f * w / 4 - 1, top + 4, 2, bottom - top - 8).fill(dark.alpha(0.5));
}

// Painted from back to front, as each step covers the one before. Sizes follow the canvas, apart
// from the sun's radius and the dunes' spread of 30 either way.
void towerSky(Painter& p) {
    p.rect(0, 0, p.width(), p.height()).fillVertical(rgb(0x101634), rgb(0xe0814a), 0, p.height() * 0.8);
    stars(p, "tower sky", 90, p.height() * 0.45);
    // The outer colour has alpha 0, so the sun melts into the sky without a rim. At 720 high it
    // reaches down to about 523, while the far dunes may crest at about 503, so a hill can cut
    // into its lower edge.
    p.ellipse(p.width() * 0.72, p.height() * 0.56, 120, 120).fillRadial(rgb(0xffe9a8), rgb(0xf08a3a, 0), p.width() * 0.72,
                                                                         p.height() * 0.56, 120);
    dunes(p, "tower dunes far", p.height() * 0.74, rgb(0x9a5a3a), rgb(0x5a2e22), 7);
    dunes(p, "tower dunes near", p.height() * 0.86, rgb(0x6a3a28), rgb(0x26140e), 5);
}

// It paints no background of its own, only grey shapes at alpha 0.35. The column centres run from
// 70 to 1210, which is symmetrical only on a canvas 1280 wide.
void colonnade(Painter& p) {
    // A faint colonnade far behind the statues, so the row reads as one long hall.
    for (int i = 0; i < 9; ++i) column(p, 70 + i * 142.5, p.height() * 0.3, p.height() * 0.78, 40, picgen::grey(0.55, 0.35), picgen::grey(0.25, 0.35));
    // The beam overlaps the capitals: at 720 high it covers about 187 to 213, and the capitals
    // begin at 202, so no gap opens between them.
    p.rect(0, p.height() * 0.26, p.width(), 26).fill(picgen::grey(0.45, 0.35));
}

// Half the width serves as centre and radius in both directions, so the canvas has to be square.
// The glow reaches alpha 0 just where it touches the edges and is not cut off there.
void lensFlare(Painter& p) {
    const double c = p.width() / 2.0;
    p.ellipse(c, c, c, c).fillRadial(rgb(0xfff6d0, 0.9), rgb(0xffb050, 0), c, c, c);
    p.star(c, c, c * 0.95, c * 0.08, 8).fill(rgb(0xfff0c0, 0.35));
}

// Laid out in pixels for 1280 by 720, with the six columns centred on x = 640; another canvas size
// needs new numbers.
void entranceHall(Painter& p) {
    p.rect(0, 0, p.width(), p.height()).fillVertical(rgb(0x140808), rgb(0x4a1a10), 0, p.height());
    for (int i = 0; i < 6; ++i) column(p, 110 + i * 212, 80, 600, 70, rgb(0x6a4a3a), rgb(0x2a1a14));
    // The floor comes after the columns because their bases reach down to 612. It covers the part
    // below 600, so the columns seem to stand on its back edge.
    p.rect(0, 600, p.width(), 120).fillVertical(rgb(0x5a3a28), rgb(0x1a0e08), 600, 720);
    p.ellipse(640, 640, 420, 50).fillRadial(rgb(0xffa040, 0.45), rgb(0xff6020, 0), 640, 640, 420);
    // The champion's balcony, from which it jumps down.
    p.rect(480, 150, 320, 30).fillOutlined(rgb(0x7a5a44), 2);
}

// All points are fractions of the canvas, so the flame stretches to whatever size is asked for.
// The pale core goes on second and starts lower, at 0.3 of the height, which leaves the outer
// flame visible around it.
void fireBurst(Painter& p) {
    const double w = p.width(), h = p.height();
    p.blob({{w * 0.2, h}, {w * 0.1, h * 0.55}, {w * 0.35, h * 0.3}, {w * 0.5, h * 0.02}, {w * 0.65, h * 0.3}, {w * 0.9, h * 0.55}, {w * 0.8, h}})
        .fillVertical(rgb(0xfff2a0), rgb(0xff3a00, 0.9), 0, h);
    p.blob({{w * 0.35, h}, {w * 0.3, h * 0.6}, {w * 0.5, h * 0.3}, {w * 0.7, h * 0.6}, {w * 0.65, h}}).fill(rgb(0xffffe0, 0.8));
}

// front switches the seed, count, size and colour together: fewer, larger and stronger diamonds in
// front, more and fainter ones behind. Different seeds keep the two layers from lining up.
void diamonds(Painter& p, bool front) {
    picgen::Rng rng(front ? "diamonds front" : "diamonds back");
    for (int i = 0; i < (front ? 14 : 28); ++i) {
        // The three values are drawn in this order for each diamond, so swapping them changes the
        // whole picture. s is half the height: s = 50 gives a diamond 100 tall and 60 wide. Those
        // centred near an edge are cropped.
        const double x = rng.real(0, p.width()), y = rng.real(0, p.height()), s = rng.real(front ? 30 : 12, front ? 70 : 30);
        p.polygon({{x, y - s}, {x + s * 0.6, y}, {x, y + s}, {x - s * 0.6, y}})
            .fill(front ? rgb(0xffc040, 0.35) : rgb(0xff6a20, 0.25));
    }
}

void victorySky(Painter& p) {
    // The radius of 820 exceeds the distance to the farthest corners, about 788, so the colour
    // keeps changing right across the canvas with no flat area.
    p.rect(0, 0, p.width(), p.height()).fillRadial(rgb(0xfff0b0), rgb(0x7a2a10), 640, 260, 820);
    p.star(640, 260, 640, 60, 16).fill(picgen::grey(1, 0.18));
    // With 24 hills across 1360 the points are only about 57 apart, which turns the dunes into a
    // bumpy row of heads.
    dunes(p, "victory crowd", 560, rgb(0x3a1a10), rgb(0x120604), 24);
}

// Meant for a square canvas, since half the width is used as the centre on both axes.
void portal(Painter& p) {
    const double c = p.width() / 2.0;
    p.ellipse(c, c, c * 0.95, c * 0.95).fillRadial(rgb(0xc0f0ff), rgb(0x3a20a0, 0.1), c, c, c * 0.95);
    // On a 400 canvas the rings have radii 44, 88, 132 and 176, inside the disc's 190, and their
    // alpha falls from 0.4 to 0.1. A fifth ring would have alpha 0 and pass the disc's edge.
    for (int r = 1; r <= 4; ++r) p.ellipse(c, c, c * 0.22 * r, c * 0.22 * r).stroke(rgb(0xffffff, 0.5 - 0.1 * r), 4);
}

// classic selects another palette, fewer stars and other seeds, so the two cards differ in their
// star and hill patterns too. The tower's shape is the same in both.
void chapterTower(Painter& p, bool classic) {
    const Rgba top = classic ? rgb(0x2a2050) : rgb(0x0c1030), bottom = classic ? rgb(0xc0603a) : rgb(0x7a3050);
    p.rect(0, 0, p.width(), p.height()).fillVertical(top, bottom, 0, p.height());
    stars(p, classic ? "card retro" : "card", classic ? 40 : 110, p.height() * 0.6);
    dunes(p, classic ? "card dunes retro" : "card dunes", p.height() * 0.82, rgb(0x3a2030), rgb(0x0a0608), 6);
    // The tower: a tapering stack of drums with a flame at the top.
    const double cx = p.width() * 0.5;
    for (int level = 0; level < 6; ++level) {
        // Each drum is 30 narrower than the one below, from 260 down to 110. They sit 90 apart but
        // are 92 high, and the overlap of 2 hides the seams.
        const double w = 260 - level * 30, y = p.height() * 0.86 - (level + 1) * 90;
        p.rect(cx - w / 2, y, w, 92).fillVertical(classic ? rgb(0x8a7a6a) : rgb(0x5a5a70), classic ? rgb(0x4a3a30) : rgb(0x24243a), y, y + 92);
        // Five windows are spread so that the first and last centres lie 14 from the drum's sides.
        // On the top drum, 110 wide, the step is 82 / 4 = 20.5, which still leaves 8.5 between
        // windows 12 wide.
        for (int a = 0; a < 5; ++a) p.rect(cx - w / 2 + 14 + a * (w - 28) / 4.0 - 6, y + 30, 12, 34).fill(rgb(0xffd070, 0.7));
    }
}

// The chapter card uses the same flame as the entrance hall, so a change to fireBurst alters both
// pictures.
void chapterFlames(Painter& p) { fireBurst(p); }

// Layer 0 fills the whole canvas; the others draw only their own shapes, so what lies behind them
// can show. Their ground lines sink from 0.55 of the height to 0.88 as the layers come nearer.
void parallax(Painter& p, int layer, bool classic) {
    const double h = p.height();
    switch (layer) {
    case 0:  // the sky and far mountains
        p.rect(0, 0, p.width(), h).fillVertical(classic ? rgb(0x4a70c0) : rgb(0x1a3a7a), classic ? rgb(0xf0c080) : rgb(0xf0a070), 0, h * 0.8);
        dunes(p, classic ? "far retro" : "far", h * 0.55, rgb(0x8a6a8a, 0.9), rgb(0x5a4a6a), 9);
        break;
    case 1:
        dunes(p, classic ? "mid retro" : "mid", h * 0.68, classic ? rgb(0xd0a060) : rgb(0xc08a50), rgb(0x8a5a30), 7);
        break;
    // The braces are needed: without them the jump to default would pass the initialisation of
    // rng, which C++ does not allow.
    case 2: {
        picgen::Rng rng(classic ? "rocks retro" : "rocks");
        for (int i = 0; i < 7; ++i) {
            const double x = rng.real(0, p.width()), s = rng.real(30, 70);
            // All rocks share a flat foot at 0.82 of the height and differ in size: s = 50 gives
            // one 100 wide and 60 high.
            p.blob({{x - s, h * 0.82}, {x - s * 0.5, h * 0.82 - s}, {x + s * 0.3, h * 0.82 - s * 1.2}, {x + s, h * 0.82}})
                .fillOutlined(rgb(0x7a5a40), 2);
        }
        break;
    }
    default:
        dunes(p, classic ? "near retro" : "near", h * 0.88, classic ? rgb(0xb07a40) : rgb(0x9a6030), rgb(0x4a2a14), 5);
        break;
    }
}

// The sky's gradient ends at 0.7 of the height, about where the lowest dune crests can fall, so
// the horizon gets its full warm colour.
void desertSands(Painter& p, bool classic) {
    p.rect(0, 0, p.width(), p.height()).fillVertical(classic ? rgb(0x5a90d0) : rgb(0x203a70), rgb(0xf0b070), 0, p.height() * 0.7);
    dunes(p, classic ? "sands retro" : "sands", p.height() * 0.66, rgb(0xe0b070), rgb(0xa06a30), 8);
}

void distantTown(Painter& p, bool classic) {
    picgen::Rng rng(classic ? "town retro" : "town");
    const Rgba wall = classic ? rgb(0x8a6a4a) : rgb(0x5a4a4a);
    for (int i = 0; i < 14; ++i) {
        // Houses are 42 wide at steps of 48, and the shift of up to 8 either way lets neighbours
        // overlap or stand apart. The least height of 30 leaves room for the window, which ends 22
        // below the roof.
        const double x = 300 + i * 48 + rng.real(-8, 8), hgt = rng.real(30, 90);
        p.rect(x, p.height() * 0.66 - hgt, 42, hgt).fillOutlined(wall, 1.5);
        p.rect(x + 14, p.height() * 0.66 - hgt + 10, 10, 12).fill(rgb(0xffd070, 0.8));
    }
    // The battle caravan's arena, a ring of sand among the tents.
    p.ellipse(980, p.height() * 0.68, 90, 18).fillOutlined(rgb(0xd0a060), 2);
}

// Points at x = -20 push the left side off the canvas, so the cliff seems to go on beyond the
// picture. The pixel values assume a height of 720.
void cliff(Painter& p) {
    p.blob({{-20, 720}, {-20, 470}, {180, 440}, {420, 470}, {560, 560}, {600, 720}}).fillVertical(rgb(0x6a4a36), rgb(0x24160e), 440, 720);
}

// 1 and 2 pick their own scenes and any other number gets the third.
void endingScene(Painter& p, int n) {
    if (n == 1) {
        // The hall at night, the crowd's torches all around.
        p.rect(0, 0, p.width(), p.height()).fillVertical(rgb(0x0a0a24), rgb(0x5a2a40), 0, p.height());
        stars(p, "ending 1", 80, 300);
        dunes(p, "ending crowd", 520, rgb(0x2a1420), rgb(0x0a0408), 30);
        picgen::Rng rng("torches");
        for (int i = 0; i < 40; ++i) p.ellipse(rng.real(0, 1280), rng.real(500, 600), 4, 6).fill(rgb(0xffc060, 0.9));
        // The sand is painted last, from 600 down, so it hides the foot of the crowd and the lower
        // part of torches that fall close to that line.
        p.rect(0, 600, 1280, 120).fillVertical(rgb(0x8a6a40), rgb(0x3a2a14), 600, 720);
    } else if (n == 2) {
        p.rect(0, 0, p.width(), p.height()).fillVertical(rgb(0x06081a), rgb(0x2a3a6a), 0, p.height());
        stars(p, "ending 2", 160, 500);
        dunes(p, "ending dunes", 600, rgb(0x3a3040), rgb(0x100c14), 6);
    } else {
        p.rect(0, 0, p.width(), p.height()).fill(rgb(0x02030a));
        stars(p, "ending 3", 300, 720, 1.0);
        // The gradient's centre is 30 up and left of the disc's, which lights it from that side.
        // Discs come after the stars so that no star shines through them.
        p.ellipse(1040, 180, 110, 110).fillRadial(rgb(0xe8e8f0), rgb(0x7a7a90), 1010, 150, 130);
        // The centre lies 180 below a canvas 720 high, so only the top of this ellipse shows, as a
        // curved horizon that peaks at y = 500.
        p.ellipse(200, 900, 520, 400).fillRadial(rgb(0x3a7ad0), rgb(0x0a1a40), 200, 760, 560);
    }
}

void starship(Painter& p) {
    const double w = p.width(), h = p.height();
    p.blob({{w * 0.05, h * 0.6}, {w * 0.3, h * 0.3}, {w * 0.75, h * 0.25}, {w * 0.97, h * 0.5}, {w * 0.75, h * 0.75}, {w * 0.3, h * 0.72}})
        .fillOutlined(rgb(0x9aa4b8), 3);
    p.roundRect(w * 0.55, h * 0.32, w * 0.2, h * 0.14, 10).fillOutlined(rgb(0x60d0ff), 2);
    // The three engine glows go on after the hull so that they cover its tail on the left; the
    // nose points right.
    for (int i = 0; i < 3; ++i) p.ellipse(w * 0.08, h * (0.45 + i * 0.1), w * 0.05, h * 0.04).fill(rgb(0xffa040, 0.9));
}

void summary(Painter& p) {
    p.rect(0, 0, p.width(), p.height()).fillRadial(rgb(0x3a2a5a), rgb(0x06040c), 640, 300, 900);
    stars(p, "summary", 140, 720);
    for (int i = 0; i < 24; ++i) {
        // The bars start at 40 and the last ends at about 1271, with gaps of 22.2 between them.
        const double x = 40 + i * 52.2;
        p.rect(x, 560, 30, 130).fillVertical(rgb(0xf0d080, 0.8), rgb(0x6a4a20, 0.8), 560, 690);
    }
}

// Each entry pairs a path and a size with a drawing function. Many of those functions use fixed
// pixel positions, so a size here cannot change without changing the function too.
void makeChampionRoadArt(picgen::Context& ctx) {
    const std::string tower = "graphics/backgrounds/arena_champion_intro/";
    ctx.add(tower + "pillars_bg.png", 1280, 720, towerSky);
    ctx.add(tower + "pillars_mg.png", 1280, 720, colonnade);
    ctx.add(tower + "lens_flare.png", 256, 256, lensFlare);
    ctx.add("graphics/backgrounds/champion_intro/champion_intro_bg.png", 1280, 720, entranceHall);
    ctx.add("graphics/fx/champion_intro/fire_burst.png", 128, 256, fireBurst);
    ctx.add("graphics/fx/champion_intro/diamonds_bg.png", 1280, 720, [](Painter& p) { diamonds(p, false); });
    ctx.add("graphics/fx/champion_intro/diamonds_fg.png", 1280, 720, [](Painter& p) { diamonds(p, true); });
    ctx.add("graphics/backgrounds/grand_champion_defeated_BG.png", 1280, 720, victorySky);
    ctx.add("graphics/backgrounds/champion_defeated_portal.png", 400, 400, portal);
    ctx.add("graphics/backgrounds/chapter_intro_tower.png", 1280, 720, [](Painter& p) { chapterTower(p, false); });
    ctx.add("graphics/backgrounds/chapter_intro_tower_retro.png", 1280, 720, [](Painter& p) { chapterTower(p, true); });
    ctx.add("graphics/backgrounds/chapter_intro_flames.png", 128, 256, chapterFlames);
    const std::string intro = "graphics/backgrounds/intro/";
    const char* layers[] = {"parallax_BG", "parallax_MG", "parallax_MG_B", "parallax_FG"};
    // The position in layers is the layer number that parallax switches on, so the order of the
    // names matters. i is captured by value, which lets each picture keep its own number.
    for (int i = 0; i < 4; ++i) {
        ctx.add(intro + layers[i] + ".png", 1280, 720, [i](Painter& p) { parallax(p, i, false); });
        ctx.add(intro + layers[i] + "_retro.png", 1280, 720, [i](Painter& p) { parallax(p, i, true); });
    }
    ctx.add(intro + "desert_sands.png", 1280, 720, [](Painter& p) { desertSands(p, false); });
    ctx.add(intro + "desert_sands_retro.png", 1280, 720, [](Painter& p) { desertSands(p, true); });
    ctx.add(intro + "distant_town.png", 1280, 720, [](Painter& p) { distantTown(p, false); });
    ctx.add(intro + "distant_town_retro.png", 1280, 720, [](Painter& p) { distantTown(p, true); });
    ctx.add(intro + "foreground_cliff.png", 1280, 720, cliff);
    for (int n = 1; n <= 3; ++n)
        ctx.add("graphics/backgrounds/endgame/ending" + std::to_string(n) + ".png", 1280, 720,
                [n](Painter& p) { endingScene(p, n); });
    ctx.add("graphics/backgrounds/endgame/starship.png", 512, 256, starship);
    ctx.add("graphics/backgrounds/endgame/summary_bg.png", 1280, 720, summary);
}

}  // namespace

// The drawing functions have internal linkage, so this line is what makes them reachable, under
// the name "champion_road".
PICGEN_KIND("champion_road", makeChampionRoadArt);
