// The level-up night's pictures: the sky the view rises to from the camp (also in the classic
// colours), the lightning bolt of the strike and the rare egg's classic portrait.

#include "tools/picgen/PicGen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

const Rgba INK = rgb(0x3a2412);

// The sky's foot has the colour of the camp's night sky at its top, so the rise joins them.
void sky(Painter& p, bool retro) {
    const double w = p.width(), h = p.height();
    const Rgba top = retro ? rgb(0x16283a) : rgb(0x080b26);
    const Rgba foot = retro ? rgb(0x0c1620) : rgb(0x04061a);
    p.rect(0, 0, w, h).fillVertical(top, foot, 0, h);
    // A faint glow of the sky's river running across, brighter at its heart.
    p.rect(0, 0, w, h).fillRadial((retro ? rgb(0x4a8a8a) : rgb(0x5a3a8a)).alpha(0.22), rgb(0, 0.0), w * 0.42, h * 0.42,
                                  w * 0.45);
    picgen::Rng rng(retro ? "levelup-sky-retro" : "levelup-sky");
    for (int i = 0; i < 220; ++i) {
        const double x = rng.real(0, w);
        const double y = h * 0.78 - x * 0.45 + rng.real(-90, 90);
        p.ellipse(x, y, rng.real(8, 26), rng.real(4, 12)).fill(rgb(0xc8c8ff, 0.035));
    }
    for (int i = 0; i < 520; ++i) {
        const double r = rng.real(0.5, 1.7);
        p.ellipse(rng.real(0, w), rng.real(0, h), r, r).fill(rgb(0xfdf6e0, rng.real(0.2, 0.9)));
    }
    // A few bright stars with their glints.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.real(20, w - 20), y = rng.real(20, h - 40), s = rng.real(5, 10);
        p.ellipse(x, y, s * 1.6, s * 1.6).fill(rgb(0xfff6d0, 0.12));
        p.line({{x - s, y}, {x + s, y}}).stroke(rgb(0xfff6d0, 0.7), 1.2);
        p.line({{x, y - s}, {x, y + s}}).stroke(rgb(0xfff6d0, 0.7), 1.2);
        p.ellipse(x, y, 1.8, 1.8).fill(rgb(0xffffff));
    }
    // The full moon with its halo and a few darker seas.
    const double mx = w * 0.86, my = h * 0.17, mr = 46;
    p.ellipse(mx, my, mr * 2.4, mr * 2.4).fillRadial(rgb(0xe8e4d0, 0.18), rgb(0xe8e4d0, 0.0), mx, my, mr * 2.4);
    p.ellipse(mx, my, mr, mr).fill(retro ? rgb(0xd8ecd8) : rgb(0xeee8d2));
    p.ellipse(mx - 14, my - 10, 12, 9).fill(rgb(0xb8b09a, 0.5));
    p.ellipse(mx + 16, my + 8, 9, 11).fill(rgb(0xb8b09a, 0.45));
    p.ellipse(mx - 4, my + 20, 7, 5).fill(rgb(0xb8b09a, 0.4));
}

// A jagged path from the top of the picture to its foot, with branches that die out.
std::vector<Pt> jag(picgen::Rng& rng, Pt from, double toY, double spread, double step) {
    std::vector<Pt> points{from};
    Pt at = from;
    while (at.y < toY) {
        at = {at.x + rng.real(-spread, spread), std::min(toY, at.y + rng.real(step * 0.6, step * 1.3))};
        points.push_back(at);
    }
    return points;
}

void bolt(Painter& p) {
    const double w = p.width(), h = p.height();
    picgen::Rng rng("levelup-bolt");
    const std::vector<Pt> main = jag(rng, {w * 0.55, 0}, h, 26, 44);
    const Rgba glow = rgb(0xa8c8ff);
    auto path = [&](const std::vector<Pt>& pts) -> Painter& {
        cairo_t* cr = p.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, pts.front().x, pts.front().y);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
        return p;
    };
    auto strokeBolt = [&](const std::vector<Pt>& pts, double width) {
        path(pts).stroke(glow.alpha(0.22), width * 7);
        path(pts).stroke(glow.alpha(0.6), width * 3);
        path(pts).stroke(rgb(0xffffff), width * 1.4);
    };
    for (int i = 0; i < 4; ++i) {
        const Pt from = main[std::min(main.size() - 1, 2 + static_cast<std::size_t>(i) * (main.size() / 5))];
        std::vector<Pt> branch = jag(rng, from, from.y + rng.real(90, 200), 30, 30);
        for (Pt& pt : branch) pt.x += (pt.y - from.y) * (i % 2 == 0 ? 0.35 : -0.35);
        strokeBolt(branch, 1.6);
    }
    strokeBolt(main, 4.0);
}

// Mr Muji in the classic look (the ordinary egg is his shop portrait).
void retroEgg(Painter& p) {
    const double w = p.width(), h = p.height();
    const Rgba coat = rgb(0x6a5a9a);
    p.ellipse(w / 2, h * 0.25, w * 0.22, w * 0.24).fillOutlined(rgb(0xe8c8a0), 3);
    p.ellipse(w * 0.42, h * 0.23, 6, 6).fill(INK);
    p.ellipse(w * 0.58, h * 0.23, 6, 6).fill(INK);
    p.line({{w * 0.42, h * 0.31}, {w * 0.58, h * 0.31}}).stroke(INK, 3);
    p.roundRect(w * 0.2, h * 0.44, w * 0.6, h * 0.52, 30).fillOutlined(coat, 3);
    p.roundRect(w * 0.3, h * 0.06, w * 0.4, h * 0.08, 10).fillOutlined(rgb(0x2a1a10), 2);
}

void makeLevelUpPictures(picgen::Context& ctx) {
    ctx.add("graphics/backgrounds/level_up.png", 1280, 720, [](Painter& p) { sky(p, false); });
    ctx.add("graphics/backgrounds/level_up_retro.png", 1280, 720, [](Painter& p) { sky(p, true); });
    ctx.add("graphics/backgrounds/muji_retro.png", 260, 400, retroEgg);
    ctx.add("graphics/effects/level_up_lightning.png", 240, 720, bolt);
}

}  // namespace

PICGEN_KIND("level_up_art", makeLevelUpPictures);
