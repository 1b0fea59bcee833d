// The campfire's pictures: the camp outside the town by day, at dusk and at night, the stars
// above it, the fire itself and the skull of the game-over summary.

#include "tools/picgen/PicGen.h"

#include <cmath>
#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// Picks the palette and the light in the sky for camp(). The sky's switch has no default, while
// the colour choices below it treat whatever is not DAY or DUSK as night, so a fourth value needs
// both extended.
enum class Time { DAY, DUSK, NIGHT };

// Paints back to front, so the order of the calls decides what hides what. Positions are fractions
// of the picture, but the sun, the moon and the hearth stones are sized in pixels and would not
// grow with a larger picture.
void camp(Painter& p, Time t) {
    const double w = p.width(), h = p.height();
    switch (t) {
        case Time::DAY: p.rect(0, 0, w, h).fillVertical(rgb(0x6aa6e0), rgb(0xf2e0b8), 0, h * 0.62); break;
        case Time::DUSK: p.rect(0, 0, w, h).fillVertical(rgb(0x2a2a5a), rgb(0xf09050), 0, h * 0.62); break;
        case Time::NIGHT: p.rect(0, 0, w, h).fillVertical(rgb(0x04061a), rgb(0x1e1a3a), 0, h * 0.62); break;
    }
    if (t == Time::DAY) p.ellipse(w * 0.82, h * 0.16, 36, 36).fill(rgb(0xfff4c8));
    if (t == Time::DUSK) p.ellipse(w * 0.7, h * 0.56, 52, 52).fill(rgb(0xffb060, 0.9));
    if (t == Time::NIGHT) {
        p.ellipse(w * 0.16, h * 0.14, 26, 26).fill(rgb(0xe8e4d0));
        // The crescent is what remains of the pale disc under a smaller one, shifted right and up,
        // in the top colour of the night gradient; change the two colours together.
        p.ellipse(w * 0.16 + 10, h * 0.14 - 5, 23, 23).fill(rgb(0x04061a, 0.9));
    }
    const Rgba far = t == Time::DAY ? rgb(0x7a8a9a) : t == Time::DUSK ? rgb(0x4a3a5a) : rgb(0x141a2a);
    const Rgba near = t == Time::DAY ? rgb(0x5a7a3a) : t == Time::DUSK ? rgb(0x3a3a2a) : rgb(0x0e1410);
    const Rgba ground = t == Time::DAY ? rgb(0x8a7048) : t == Time::DUSK ? rgb(0x4a3424) : rgb(0x1a1410);
    // Far mountains, the tree line of the camp's clearing, then the trodden ground.
    p.polygon({{0, h * 0.6}, {w * 0.12, h * 0.42}, {w * 0.24, h * 0.55}, {w * 0.4, h * 0.36}, {w * 0.58, h * 0.54},
               {w * 0.74, h * 0.4}, {w * 0.9, h * 0.52}, {w, h * 0.46}, {w, h * 0.64}, {0, h * 0.64}})
        .fill(far);
    // Neither the seed nor the number of draws depends on the time of day, so the trees stand
    // alike in the three pictures.
    picgen::Rng rng("campfire-trees");
    for (int i = 0; i < 26; ++i) {
        const double x = rng.real(-10, w + 10), th = rng.real(h * 0.12, h * 0.24), tw = th * 0.42;
        const double base = h * 0.66 + rng.real(-6, 6);
        p.polygon({{x - tw / 2, base}, {x, base - th}, {x + tw / 2, base}}).fill(near.shade(rng.real(-0.15, 0.1)));
    }
    // Has to follow the trees: their feet lie around h * 0.66, below this edge at h * 0.64, and
    // the ground covers them.
    p.rect(0, h * 0.64, w, h * 0.36).fillVertical(ground, ground.shade(-0.4), h * 0.64, h);
    // A bedroll by the fire and the stones round it.
    p.ellipse(w * 0.44, h * 0.86, w * 0.14, h * 0.035).fill(t == Time::DAY ? rgb(0x7a3a2a) : rgb(0x3a1a14));
    for (int i = 0; i < 9; ++i) {
        // Dividing by 9.0 keeps the fraction: stone 3 gets a third of the turn, about 2.09. Radii
        // of 60 across and 14 down lay the ring flat on the ground.
        const double a = i / 9.0 * 6.283;
        p.ellipse(w * 0.672 + 60 * std::cos(a), h * 0.9 + 14 * std::sin(a), 12, 7).fillOutlined(rgb(0x6a6460).shade(t == Time::DAY ? 0.1 : -0.5), 1.0);
    }
    if (t != Time::DAY)
        p.ellipse(w * 0.672, h * 0.86, w * 0.3, h * 0.16).fill(rgb(0xff9a40, t == Time::NIGHT ? 0.16 : 0.08));
}

void starfield(Painter& p) {
    const double w = p.width(), h = p.height();
    picgen::Rng rng("campfire-starfield");
    for (int i = 0; i < 320; ++i) {
        const double r = rng.real(0.5, 1.9);
        p.ellipse(rng.real(0, w), rng.real(0, h), r, r).fill(rgb(0xfdf6e0, rng.real(0.25, 0.95)));
    }
    // A faint band of the sky's river across the stars.
    for (int i = 0; i < 140; ++i) {
        // Drawn once because the height follows from it: at 640 x 180 the band starts near y 126
        // on the left and leaves through the top edge around x 360.
        const double x = rng.real(0, w);
        p.ellipse(x, h * 0.7 - x * 0.35 + rng.real(-30, 30), rng.real(6, 18), rng.real(3, 8)).fill(rgb(0xc8c8ff, 0.04));
    }
}

void fire(Painter& p) {
    const double s = p.width();
    p.ellipse(s / 2, s * 0.56, s * 0.46, s * 0.4).fill(rgb(0xff9a30, 0.12));
    p.save();
    // Puts the origin where the logs cross. The turns add up, so the second log lies at 0.35 - 0.7
    // = -0.35, and restore() must come before the flames, which use plain picture coordinates.
    p.translate(s / 2, s * 0.86);
    p.rotate(0.35);
    p.roundRect(-s * 0.36, -10, s * 0.72, 20, 8).fillOutlined(rgb(0x6a4020), 2.0);
    p.rotate(-0.7);
    p.roundRect(-s * 0.36, -10, s * 0.72, 20, 8).fillOutlined(rgb(0x5a3418), 2.0);
    p.restore();
    p.blob({{s * 0.3, s * 0.82}, {s * 0.36, s * 0.5}, {s * 0.46, s * 0.3}, {s * 0.5, s * 0.08}, {s * 0.56, s * 0.32},
            {s * 0.68, s * 0.46}, {s * 0.7, s * 0.82}})
        .fillVertical(rgb(0xffd040), rgb(0xff5a10), s * 0.1, s * 0.82);
    p.blob({{s * 0.4, s * 0.82}, {s * 0.44, s * 0.58}, {s * 0.5, s * 0.4}, {s * 0.56, s * 0.6}, {s * 0.6, s * 0.82}})
        .fillVertical(rgb(0xfff8c0), rgb(0xffb040), s * 0.4, s * 0.82);
}

void skull(Painter& p) {
    const double s = p.width();
    p.ellipse(s / 2, s * 0.42, s * 0.34, s * 0.32).fillOutlined(rgb(0xe8e0c8), 3.0);
    p.roundRect(s * 0.32, s * 0.6, s * 0.36, s * 0.24, 6).fillOutlined(rgb(0xe8e0c8), 3.0);
    p.ellipse(s * 0.38, s * 0.44, s * 0.09, s * 0.1).fill(rgb(0x1a1010));
    p.ellipse(s * 0.62, s * 0.44, s * 0.09, s * 0.1).fill(rgb(0x1a1010));
    p.polygon({{s * 0.5, s * 0.54}, {s * 0.45, s * 0.64}, {s * 0.55, s * 0.64}}).fill(rgb(0x1a1010));
    for (int i = 0; i < 4; ++i) p.rect(s * 0.37 + i * s * 0.075, s * 0.72, s * 0.04, s * 0.1).fill(rgb(0x3a3028));
}

// Registers each picture with its path, size and painter. fire() and skull() measure by width
// alone, so their pictures need to stay square.
void makeCampfirePictures(picgen::Context& ctx) {
    const std::string bg = "graphics/backgrounds/corvalon3/";
    ctx.add(bg + "campfire_day.png", 640, 360, [](Painter& p) { camp(p, Time::DAY); });
    ctx.add(bg + "campfire_dusk.png", 640, 360, [](Painter& p) { camp(p, Time::DUSK); });
    ctx.add(bg + "campfire_night.png", 640, 360, [](Painter& p) { camp(p, Time::NIGHT); });
    ctx.add(bg + "campfire_starfield.png", 640, 180, starfield);
    ctx.add(bg + "campfire_fire.png", 200, 200, fire);
    ctx.add("graphics/ui/misc/you_must_rest_skull.png", 100, 100, skull);
}

}  // namespace

PICGEN_KIND("campfire_art", makeCampfirePictures);
