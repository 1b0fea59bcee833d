// The start-up and title screens' large pictures: the game's logo in its sizes, the two
// publishers' marks, the loading screen's logo, the boss-rush backdrops, the tooltip's
// parchment and the house adverts.

#include "tools/picgen/PicGen.h"
#include "tools/picgen/kinds/TitleArt.h"

#include <cmath>
#include <string>

namespace {

using picgen::Painter;
using picgen::rgb;
using namespace titleart;

// Parchment: warm paper, darker towards the edges, a few fibres.
void parchment(Painter& p, const std::string& seed) {
    const double w = p.width(), h = p.height();
    // A fill whose outline is stroked straight afterwards passes true as its last argument; fills
    // with no stroke after them leave it out. Change the two together.
    p.roundRect(2, 2, w - 4, h - 4, 12).fillRadial(PARCHMENT.shade(0.2), PARCHMENT.shade(-0.25), w / 2, h / 2, std::max(w, h) * 0.7, true)
        .stroke(rgb(0x6b4a22), 3);
    picgen::Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.real(10, w - 10), y = rng.real(10, h - 10), l = rng.real(8, 30);
        p.line({{x, y}, {x + l, y + rng.real(-3, 3)}}).stroke(rgb(0x9a7a48, 0.18), 1);
    }
    p.roundRect(9, 9, w - 18, h - 18, 8).stroke(rgb(0x8a6632, 0.6), 1.5);
}

// Takes just the painter, so makeTitlePictures hands it over without a lambda. Points are
// fractions of the canvas: at 500 by 300 the book runs from x 150 to 350 and from y 90 to 186.
void publisherQuenley(Painter& p) {
    const double w = p.width(), h = p.height();
    // A quill crossing an open book.
    p.polygon({{w * 0.3, h * 0.55}, {w * 0.5, h * 0.62}, {w * 0.7, h * 0.55}, {w * 0.7, h * 0.3}, {w * 0.5, h * 0.37}, {w * 0.3, h * 0.3}})
        .fillOutlined(PARCHMENT, 3);
    p.line({{w * 0.5, h * 0.37}, {w * 0.5, h * 0.62}}).stroke(rgb(0x6b4a22), 2);
    p.blob({{w * 0.62, h * 0.1}, {w * 0.68, h * 0.12}, {w * 0.56, h * 0.42}, {w * 0.52, h * 0.45}}).fillOutlined(rgb(0xd8e4f0), 2);
    titleart::engraved(p, "QUENLEY", w / 2, h * 0.78, h * 0.16, rgb(0xe8eef6), rgb(0x8aa4c0));
}

void publisherHarrowind(Painter& p) {
    const double w = p.width(), h = p.height();
    // A harrow's teeth under a gust of wind.
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.3 + 0.1 * i);
        p.polygon({{x - 12, h * 0.42}, {x + 12, h * 0.42}, {x, h * 0.6}}).fillOutlined(rgb(0x9aa0a8), 2);
    }
    // The beam comes after the teeth to hide their flat tops: it reaches down to 0.43 of the
    // height, while they begin at 0.42.
    p.rect(w * 0.26, h * 0.36, w * 0.48, h * 0.07).fillOutlined(rgb(0x6a4424), 2);
    for (int i = 0; i < 3; ++i) {
        cairo_t* cr = p.cr();
        // cairo_arc first draws a line from the current point if there is one, so the path is
        // cleared; otherwise a gust could be joined to an earlier shape.
        cairo_new_path(cr);
        cairo_arc(cr, w * (0.4 + 0.1 * i), h * 0.2, h * 0.08, 3.4, 6.0);
        p.stroke(rgb(0xbfe0f0), 5);
    }
    titleart::engraved(p, "HARROWIND", w / 2, h * 0.78, h * 0.15, rgb(0xd8f0d0), rgb(0x6a9a58));
}

// The arena under a night sky, seen from the stands; `open` lights it for the unlocked mode.
void bossRush(Painter& p, bool open) {
    const double w = p.width(), h = p.height();
    p.rect(0, 0, w, h).fillVertical(open ? rgb(0x2a1838) : rgb(0x14141a), open ? rgb(0x6a2a1a) : rgb(0x26242a), 0, h);
    picgen::Rng rng(open ? "boss_rush_open" : "boss_rush_locked");
    for (int i = 0; i < 60; ++i) p.ellipse(rng.real(0, w), rng.real(0, h * 0.45), 1.2, 1.2).fill(rgb(0xfff4d0, rng.real(0.3, 0.9)));
    // Tiers of arches.
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.42, 0.54 and 0.66 of the height and are 0.12 high, so each meets the
        // next without a gap. Arches use 0.1 of the height, which leaves a strip of wall under
        // their feet.
        const double top = h * (0.42 + 0.12 * tier), ah = h * 0.1;
        p.rect(0, top, w, h * 0.12).fill(rgb(0x5a4838).shade(-0.15 * tier - (open ? 0 : 0.35)));
        // Arches are 40 wide and repeat every 70 pixels; the shift of 18 per tier staggers them so
        // that they do not line up in columns.
        for (double x = 20 + tier * 18; x < w; x += 70) {
            cairo_t* cr = p.cr();
            cairo_new_path(cr);
            cairo_move_to(cr, x, top + ah);
            cairo_line_to(cr, x, top + ah * 0.45);
            // Cairo raises the end angle by full turns until it passes the start, so pi to 0 runs
            // over the top, from the left wall to the right one.
            cairo_arc(cr, x + 20, top + ah * 0.45, 20, 3.14159, 0);
            cairo_line_to(cr, x + 40, top + ah);
            cairo_close_path(cr);
            p.fill(open ? rgb(0xf0a040, 0.8) : rgb(0x0c0c10));
        }
    }
    p.ellipse(w / 2, h * 0.95, w * 0.48, h * 0.12).fillRadial(rgb(0xd8b070), rgb(0x8a6a3a), w / 2, h * 0.95, w * 0.48);
    if (!open) {
        // A lock and chains across the gate.
        p.line({{0, h * 0.2}, {w, h * 0.8}}).stroke(rgb(0x6a6e74), 10);
        p.line({{w, h * 0.2}, {0, h * 0.8}}).stroke(rgb(0x6a6e74), 10);
        p.roundRect(w / 2 - 50, h / 2 - 20, 100, 90, 12).fillOutlined(rgb(0x8a8e94), 4);
        cairo_t* cr = p.cr();
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2 - 20, 32, 3.14159, 0);
        p.stroke(rgb(0x8a8e94), 12);
        p.ellipse(w / 2, h / 2 + 18, 10, 10).fill(rgb(0x202228));
    }
    // Painted last so that the darkening towards the edges falls on the lock and chains as well.
    p.rect(0, 0, w, h).fillRadial(rgb(0x000000, 0.0), rgb(0x000000, 0.55), w / 2, h / 2, w * 0.65);
}

// n counts from 1 and must stay within 1 to 5: it indexes both tables as n - 1 with no check. The
// tables run in parallel, so a new advert needs an entry in each and a higher loop limit in
// makeTitlePictures.
void houseAd(Painter& p, int n) {
    const double w = p.width(), h = p.height();
    static const std::uint32_t colours[] = {0x6a1a12, 0x2a3a6a, 0x3a5a2a, 0x3a6a7a, 0x5a2a6a};
    static const char* titles[] = {"CORVALON", "CORVALON II", "DUNGEON TILES", "YETI RUNNER", "BLOB ARENA"};
    const picgen::Rgba c = rgb(colours[n - 1]);
    p.roundRect(2, 2, w - 4, h - 4, 18).fillVertical(c.shade(0.2), c.shade(-0.5), 0, h, true).stroke(GOLD, 4);
    titleart::engraved(p, titles[n - 1], w / 2, h * 0.42, h * 0.16);
    // The corner radius is half the height, which rounds the ends fully. The button spans 0.66 to
    // 0.82 of the canvas height, so its middle is at 0.74, where the word goes.
    p.roundRect(w * 0.32, h * 0.66, w * 0.36, h * 0.16, h * 0.08).fillOutlined(rgb(0x3aa040), 3);
    p.text("PLAY", w / 2, h * 0.74, h * 0.08, rgb(0xffffff));
}

// logo takes its size as arguments, so the numbers given to ctx.add and to logo have to change
// together. The other painters here read the size from the painter.
void makeTitlePictures(picgen::Context& ctx) {
    ctx.add("graphics/ui/misc/corvalon_iii_logo.png", 640, 300, [](Painter& p) { logo(p, 640, 300, true); });
    ctx.add("graphics/ui/misc/corvalon_iii_logo_small.png", 480, 180, [](Painter& p) { logo(p, 480, 180, false); });
    // The same mark for the Chinese menus; the lettering stays Roman, as on the coins of the game.
    ctx.add("graphics/ui/misc/corvalon_iii_logo_small_chinese.png", 480, 180, [](Painter& p) {
        logo(p, 480, 180, false);
        p.roundRect(420, 8, 52, 52, 8).fillOutlined(BLOOD, 3);
    });
    ctx.add("graphics/backgrounds/loadingScreens/loading_screen_logo.png", 400, 225, [](Painter& p) { logo(p, 400, 225, true); });
    ctx.add("graphics/backgrounds/loadingScreens/loading_screen_logo_chinese.png", 400, 225, [](Painter& p) {
        logo(p, 400, 225, true);
        p.roundRect(340, 10, 50, 50, 8).fillOutlined(BLOOD, 3);
    });
    ctx.add("graphics/ui/misc/quenley_logo.png", 500, 300, publisherQuenley);
    ctx.add("graphics/ui/misc/harrowind_logo.png", 500, 300, publisherHarrowind);
    ctx.add("graphics/backgrounds/boss_rush_unlocked.png", 932, 652, [](Painter& p) { bossRush(p, true); });
    ctx.add("graphics/backgrounds/boss_rush_locked.png", 932, 652, [](Painter& p) { bossRush(p, false); });
    ctx.add("graphics/ui/panels/parchment_panel.png", 400, 240, [](Painter& p) { parchment(p, "parchment_panel"); });
    // n is captured by value, so each lambda keeps its own advert number after the loop moves on.
    for (int n = 1; n <= 5; ++n)
        ctx.add("graphics/ui/ads/house_ad_" + std::to_string(n) + ".png", 600, 320, [n](Painter& p) { houseAd(p, n); });
}

}  // namespace

PICGEN_KIND("title_pictures", makeTitlePictures);
