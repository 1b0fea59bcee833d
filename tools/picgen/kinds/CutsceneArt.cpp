// The battle's cut-scene pictures: the glow behind a fighter in an inspired, stressed or
// unwavering spirit state, and the night sky with the moon of the final champion's flight.

#include "tools/picgen/PicGen.h"

#include <cmath>
#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// A soft round glow with rays, in the state's colour.
void drawSpiritGlow(Painter& p, Rgba colour, int rays, double jag) {
    const double c = 256;
    // The glow reaches zero alpha at radius 250, just inside the 256-pixel half width, so the
    // square's edge never shows as a cut.
    p.rect(0, 0, 512, 512).fillRadial(colour.alpha(0.75), colour.alpha(0.0), c, c, 250);
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * M_PI / rays;
        // Half the ray's angle at its base, in radians. The remainder runs 0, 2, 4, 6, 1, 3, 5, so
        // a jag of 1.0 spreads the widths from 0.09 to about 0.176, while a jag of 0.0 makes all
        // rays equally wide.
        const double w = 0.09 + jag * ((i * 37) % 7) / 70.0;
        // Lengths cycle through 240, 186, 222, 168 and 204 whatever the jag; the longest still
        // ends inside the picture.
        const double r = 240 - ((i * 53) % 5) * 18.0;
        p.polygon({{c + 30 * std::cos(a - w), c + 30 * std::sin(a - w)},
                   {c + r * std::cos(a), c + r * std::sin(a)},
                   {c + 30 * std::cos(a + w), c + 30 * std::sin(a + w)}})
            .fill(colour.shade(0.4).alpha(0.35));
    }
    p.ellipse(c, c, 70, 70).fillRadial(rgb(0xffffff).alpha(0.6), colour.alpha(0.0), c, c, 70);
}

void drawMoonSky(Painter& p, const std::string& path) {
    // Drawn at half the stage's size, shown twice as large.
    p.rect(0, 0, 640, 360).fillVertical(rgb(0x05060f), rgb(0x1a2040), 0, 360);
    // Each star takes four draws in a fixed order: x, y, radius, alpha. An added or removed draw
    // shifts every later star.
    picgen::Rng rng(path);
    for (int i = 0; i < 140; ++i) {
        const double x = static_cast<double>(rng.next() % 640);
        const double y = static_cast<double>(rng.next() % 300);
        const double r = 0.5 + static_cast<double>(rng.next() % 3) * 0.5;
        p.ellipse(x, y, r, r).fill(rgb(0xf0f0ff).alpha(0.5 + static_cast<double>(rng.next() % 50) / 100.0));
    }
    p.ellipse(470, 95, 80, 80).fillRadial(rgb(0xfff8e0).alpha(0.35), rgb(0xfff8e0).alpha(0.0), 470, 95, 80);
    // The gradient's centre lies up and left of the disc's own, which puts the bright spot
    // off-centre and makes the moon look round.
    p.ellipse(470, 95, 52, 52).fillRadial(rgb(0xfffbe8), rgb(0xd8d0b0), 455, 80, 60);
    struct Crater {
        double x, y, r;
    };
    for (const Crater& k : {Crater{452, 82, 9}, Crater{486, 104, 12}, Crater{462, 118, 6}, Crater{490, 76, 5}})
        p.ellipse(k.x, k.y, k.r, k.r).fill(rgb(0xb8b090).alpha(0.6));
    // Far hills of the arena below.
    p.blob({{0, 360}, {0, 300}, {120, 280}, {260, 310}, {400, 285}, {520, 305}, {640, 290}, {640, 360}})
        .fill(rgb(0x0a0c18));
}

void makeCutscenePictures(picgen::Context& ctx) {
    struct Glow {
        const char* path;
        std::uint32_t colour;
        int rays;
        double jag;
    };
    for (const Glow& g : {Glow{"graphics/fx/cutscenes/spirit_inspired.png", 0xffd040, 16, 0.2},
                          Glow{"graphics/fx/cutscenes/spirit_unwavering.png", 0x60c8ff, 12, 0.0},
                          Glow{"graphics/fx/cutscenes/spirit_stress.png", 0xc02020, 22, 1.0}}) {
        // Copied to locals and captured by value, so the callback holds no reference to the loop's
        // g.
        const Rgba colour = rgb(g.colour);
        const int rays = g.rays;
        const double jag = g.jag;
        ctx.add(g.path, 512, 512, [colour, rays, jag](Painter& p) { drawSpiritGlow(p, colour, rays, jag); });
    }
    const std::string sky = "graphics/fx/cutscenes/moon_sky.png";
    ctx.add(sky, 640, 360, [sky](Painter& p) { drawMoonSky(p, sky); });
}

}  // namespace

PICGEN_KIND("cutscenes", makeCutscenePictures);
