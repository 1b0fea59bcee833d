// Pictures of what flies in a fight: arrows, spell bolts, gun shots, the broken bottle, and the
// blood: the drop and the 21 splashes. Blood is drawn near white so the fighter's blood colour
// tints it.

#include "tools/picgen/PicGen.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::rgb;

// Each function paints one picture, and makeProjectilePictures, registered on the last line, pairs
// it with a path and a canvas size. Shots that differ only in colour and size share bolt and slug,
// with lambdas filling in the arguments; these two place themselves by the painter's size, while
// arrow, hammer and rocket use fixed coordinates that fit only the canvas they are registered
// with. The random pictures build their own generator from a fixed string, so what was painted
// before them does not matter.
void arrow(Painter& p) {
    // Pointing right, the way a shot flies before it is turned.
    p.rect(6, 14, 40, 4).fillOutlined(rgb(0x9a6a3a), 1.5);
    p.polygon({{46, 8}, {62, 16}, {46, 24}}).fillOutlined(rgb(0xb8c0c8), 1.5);
    p.polygon({{2, 10}, {14, 16}, {2, 22}, {8, 16}}).fill(rgb(0xe8e0d0));
}

// Takes its centre and radii from the width alone, so it needs a square canvas. At 64 wide c is
// 32: the glow has radius 30, the star reaches 25.6 and the white heart about 9.
void bolt(Painter& p, picgen::Rgba core, picgen::Rgba rim, int spikes) {
    const double c = p.width() / 2.0;
    // The rim colour is used at zero opacity, so the glow thins out to nothing instead of ending
    // in a hard edge.
    p.ellipse(c, c, c - 2, c - 2).fillRadial(core, rim.alpha(0.0), c, c, c - 2);
    // Zero spikes leaves the star out, as for the death bolt, which is only glow and white heart.
    if (spikes > 0) p.star(c, c, c * 0.8, c * 0.35, spikes).fill(core.alpha(0.85));
    p.ellipse(c, c, c * 0.28, c * 0.28).fill(rgb(0xffffff).alpha(0.9));
}

void poisonCloud(Painter& p) {
    picgen::Rng rng("poison_cloud");
    for (int i = 0; i < 7; ++i) {
        // The ranges keep every puff on the 64-unit canvas: at the extremes 18 - 16 = 2 and 46 +
        // 16 = 62.
        const double x = rng.real(18, 46), y = rng.real(18, 46), r = rng.real(9, 16);
        p.ellipse(x, y, r, r).fillRadial(rgb(0xb8f060).alpha(0.9), rgb(0x4a8a20).alpha(0.0), x, y, r);
    }
}

void hammer(Painter& p) {
    p.rect(29, 26, 6, 34).fillOutlined(rgb(0xfff0b0), 1.5);
    p.roundRect(12, 6, 40, 22, 5).fillOutlined(rgb(0xfff8d8), 2);
    p.ellipse(32, 17, 6, 6).fill(rgb(0xffffff).alpha(0.8));
}

// Centres a bar on the canvas, over a faint halo if glow is set. The phaser, 34 long and 6 thick
// on 48 by 16, runs from x 7 to 41 and y 5 to 11, and its halo reaches 6 further at each end.
void slug(Painter& p, picgen::Rgba colour, double length, double thickness, bool glow) {
    const double cy = p.height() / 2.0;
    if (glow) p.ellipse(p.width() / 2.0, cy, length / 2 + 6, thickness + 4).fill(colour.alpha(0.3));
    // A corner radius of half the thickness makes the ends full half circles.
    p.roundRect(p.width() / 2.0 - length / 2, cy - thickness / 2, length, thickness, thickness / 2)
        .fillOutlined(colour, 1.0, -0.3);
}

void rocket(Painter& p) {
    p.roundRect(10, 12, 38, 10, 4).fillOutlined(rgb(0x8a9098), 1.5);
    p.polygon({{48, 12}, {60, 17}, {48, 22}}).fillOutlined(rgb(0xd04030), 1.5);
    p.polygon({{10, 12}, {4, 6}, {16, 12}}).fill(rgb(0x606870));
    p.polygon({{10, 22}, {4, 28}, {16, 22}}).fill(rgb(0x606870));
}

void brokenBottle(Painter& p) {
    // The empty bottle's glass in shards on the floor.
    picgen::Rng rng("potion_broke");
    for (int i = 0; i < 6; ++i) {
        // The three draws happen in this order for each shard, so an extra draw here would change
        // all the shards after it. The ranges keep the points inside 64: at most 54 + 9 = 63
        // across and 56 + 5.4 = 61.4 down.
        const double x = rng.real(10, 54), y = rng.real(36, 56), s = rng.real(4, 9);
        p.polygon({{x, y - s}, {x + s, y + s * 0.4}, {x - s * 0.6, y + s * 0.6}}).fillOutlined(rgb(0xc8d8e0).alpha(0.85), 1.0);
    }
    p.roundRect(24, 30, 16, 12, 4).fillOutlined(rgb(0xb8ccd8).alpha(0.9), 1.0);
}

void bloodDrop(Painter& p) {
    p.blob({{8, 1}, {13, 9}, {12, 14}, {8, 15}, {4, 14}, {3, 9}}).fill(rgb(0xffffff));
}

void bloodSplash(Painter& p, int n) {
    // The number is part of the seed, which gives each splash its own shape.
    picgen::Rng rng("bloodsplat" + std::to_string(n));
    const double c = p.width() / 2.0;
    // A ragged core, spatter around it and a few streaks, all white with soft edges.
    std::vector<Pt> core;
    const int lobes = rng.whole(7, 12);
    for (int i = 0; i < lobes; ++i) {
        // Angles go round in even steps and only the radius is random, so the outline stays in
        // order around the centre. On a 128 canvas the radius lies between 16 and 32.
        const double a = 2 * M_PI * i / lobes, r = rng.real(c * 0.25, c * 0.5);
        core.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
    }
    p.blob(core.data(), core.size()).fill(rgb(0xffffff).alpha(0.95));
    const int drops = rng.whole(8, 18);
    for (int i = 0; i < drops; ++i) {
        const double a = rng.real(0, 2 * M_PI), d = rng.real(c * 0.45, c * 0.92), r = rng.real(2, 7);
        p.ellipse(c + std::cos(a) * d, c + std::sin(a) * d, r, r).fill(rgb(0xffffff).alpha(0.9));
    }
    const int streaks = rng.whole(1, 4);
    for (int i = 0; i < streaks; ++i) {
        const double a = rng.real(0, 2 * M_PI), d = rng.real(c * 0.5, c * 0.9);
        // Streaks start 19.2 from the centre on a 128 canvas, near the core's edge, and end 32 to
        // 57.6 out, so they seem to spring from the core.
        p.line({{c + std::cos(a) * c * 0.3, c + std::sin(a) * c * 0.3}, {c + std::cos(a) * d, c + std::sin(a) * d}})
            .stroke(rgb(0xffffff).alpha(0.85), rng.real(2, 5));
    }
}

void makeProjectilePictures(picgen::Context& ctx) {
    // Both folders get the same set of names and the same painters.
    for (const char* folder : {"graphics/gladiator/", "graphics/gladiator_classic/"}) {
        const std::string items = std::string(folder) + "misc_items/";
        ctx.add(items + "arrow.png", 64, 32, arrow);
        ctx.add(items + "fireball.png", 64, 64, [](Painter& p) { bolt(p, rgb(0xffd060), rgb(0xe04010), 8); });
        ctx.add(items + "frost_bolt.png", 64, 64, [](Painter& p) { bolt(p, rgb(0xe0f8ff), rgb(0x4090ff), 6); });
        ctx.add(items + "death_bolt.png", 64, 64, [](Painter& p) { bolt(p, rgb(0x90ff90), rgb(0x103010), 0); });
        ctx.add(items + "arcane_blast.png", 64, 64, [](Painter& p) { bolt(p, rgb(0xe0b0ff), rgb(0x6020d0), 5); });
        ctx.add(items + "poison_cloud.png", 64, 64, poisonCloud);
        ctx.add(items + "spiritual_hammer.png", 64, 64, hammer);
        ctx.add(items + "potion_broke.png", 64, 64, brokenBottle);
        ctx.add(items + "phaser.png", 48, 16, [](Painter& p) { slug(p, rgb(0xc070ff), 34, 6, true); });
        ctx.add(items + "laser.png", 64, 12, [](Painter& p) { slug(p, rgb(0xff4040), 56, 4, true); });
        ctx.add(items + "bolter.png", 32, 16, [](Painter& p) { slug(p, rgb(0xd0a050), 22, 9, false); });
        ctx.add(items + "heavybolter.png", 40, 20, [](Painter& p) { slug(p, rgb(0xc09040), 28, 12, false); });
        ctx.add(items + "chaingun.png", 24, 12, [](Painter& p) { slug(p, rgb(0xe0c070), 14, 5, false); });
        ctx.add(items + "flamethrower.png", 32, 32, [](Painter& p) { bolt(p, rgb(0xffe080), rgb(0xff5000), 6); });
        ctx.add(items + "autocannon.png", 40, 20, [](Painter& p) { slug(p, rgb(0xfff0c0), 30, 12, true); });
        ctx.add(items + "rocketlauncher.png", 64, 34, rocket);
        ctx.add(items + "xenon_blaster.png", 48, 20, [](Painter& p) { slug(p, rgb(0x60fff0), 36, 10, true); });
        // Uses bolt, not slug, and so needs a square canvas unlike most of the other guns.
        ctx.add(items + "railgun.png", 64, 64, [](Painter& p) { bolt(p, rgb(0xffffff), rgb(0x60a0ff), 10); });
    }
    ctx.add("graphics/misc/bloodsplats/blood_drop.png", 16, 16, bloodDrop);
    // The painter below captures n by value, so each keeps its own number after the loop has moved
    // on.
    for (int n = 1; n <= 21; ++n)
        ctx.add("graphics/misc/bloodsplats/bloodsplat" + std::to_string(n) + ".png", 128, 128,
                [n](Painter& p) { bloodSplash(p, n); });
}

}  // namespace

PICGEN_KIND("projectile_art", makeProjectilePictures);
