// The town hub's pictures: the sky and the town ground by day and by night (and their classic
// versions), the shopkeepers' round icons and the portal and campfire icons.

#include "tools/picgen/PicGen.h"
#include "tools/picgen/kinds/KeeperArt.h"

#include <array>
#include <string>

namespace {

using picgen::Painter;
using picgen::Rgba;
using picgen::rgb;

// Draws the hub's pictures from plain shapes on a Painter, with flags to choose the variant, so
// day, night and classic versions share their code. Sky and town are separate pictures, and town
// leaves the area above its hill and buildings unpainted. Keeper icons are looked up by word
// through drawRoundIcon; roundIcon is the fallback for an unknown word and also the base of the
// colosseum and campfire icons. Later shapes cover earlier ones, so the order of calls is the
// depth order.
void sky(Painter& p, bool day, bool starry) {
    const double w = p.width(), h = p.height();
    if (day) {
        p.rect(0, 0, w, h).fillVertical(rgb(0x5a9ad8), rgb(0xf0d8a8), 0, h);
        p.ellipse(w * 0.78, h * 0.18, 46, 46).fill(rgb(0xfff4c8));
        picgen::Rng rng("hub-clouds");
        for (int i = 0; i < 7; ++i) {
            // x is drawn before y, and swapping them would move the clouds. The puffs step 34 to
            // the right with a half-width of 48, so they overlap and their see-through white
            // builds up.
            const double x = rng.real(0, w), y = rng.real(h * 0.05, h * 0.4);
            for (int j = 0; j < 4; ++j)
                p.ellipse(x + j * 34, y + (j % 2) * 8, 48, 22).fill(rgb(0xffffff, 0.55));
        }
        return;
    }
    p.rect(0, 0, w, h).fillVertical(rgb(0x070b22), rgb(0x3a2a4a), 0, h);
    picgen::Rng rng(starry ? "hub-stars" : "hub-night");
    const int count = starry ? 260 : 60;
    for (int i = 0; i < count; ++i) {
        const double r = rng.real(0.6, starry ? 2.2 : 1.2);
        p.ellipse(rng.real(0, w), rng.real(0, h * 0.65), r, r).fill(rgb(0xfdf6e0, rng.real(0.3, 0.9)));
    }
    p.ellipse(w * 0.2, h * 0.16, 34, 34).fill(rgb(0xe8e4d0));
    // A dark disc bites the moon into a crescent. The starry sky gives it an alpha of 0, so there
    // the moon stays full.
    p.ellipse(w * 0.2 + 12, h * 0.16 - 6, 30, 30).fill(rgb(0x0a0f28, starry ? 0.0 : 0.85));
}

void town(Painter& p, bool day, bool retro) {
    const double w = p.width(), h = p.height();
    const Rgba hill = day ? rgb(0x6a7a48) : rgb(0x1c2230);
    // The classic set has its own wall and roof colours by day; at night both sets share one
    // palette.
    const Rgba wall = day ? (retro ? rgb(0xc8a070) : rgb(0xb89a78)) : rgb(0x3a3448);
    const Rgba roof = day ? (retro ? rgb(0x8a2a1a) : rgb(0x9a3a2a)) : rgb(0x2a1e2a);
    const Rgba window = day ? rgb(0x3a2a1a) : rgb(0xffc860);
    p.polygon({{0, h * 0.62}, {w * 0.25, h * 0.52}, {w * 0.55, h * 0.6}, {w * 0.8, h * 0.5}, {w, h * 0.58}, {w, h},
               {0, h}})
        .fill(hill);
    // Houses and tents of the caravan town, right of the button column.
    picgen::Rng rng(retro ? "hub-town-retro" : "hub-town");
    for (int i = 0; i < 9; ++i) {
        // At width 640 the houses start about 51 apart but are 70 to 110 wide, so they usually
        // overlap and the later one is in front. Day and night make the same draws in the same
        // order; a draw made by day alone would shift the houses between the two.
        const double x = w * 0.3 + i * w * 0.08 + rng.real(-10, 10);
        const double bw = rng.real(70, 110), bh = rng.real(80, 150);
        const double base = h * 0.78 + rng.real(-10, 10);
        p.rect(x, base - bh, bw, bh).fillOutlined(wall, 2.0);
        p.polygon({{x - 10, base - bh}, {x + bw / 2, base - bh - bw * 0.55}, {x + bw + 10, base - bh}}).fillOutlined(roof, 2.0);
        p.rect(x + bw * 0.3, base - bh * 0.6, bw * 0.2, bh * 0.22).fill(window);
        p.rect(x + bw * 0.6, base - bh * 0.35, bw * 0.22, bh * 0.35).fill(day ? rgb(0x4a3020) : rgb(0x181018));
    }
    // The colosseum on the hill behind.
    p.rect(w * 0.86, h * 0.36, w * 0.12, h * 0.2).fillOutlined(day ? rgb(0xd8c8a8) : rgb(0x484058), 2.0);
    for (int i = 0; i < 5; ++i) p.rect(w * 0.865 + i * w * 0.023, h * 0.4, w * 0.012, h * 0.06).fill(rgb(0x000000, 0.4));
    // The ground hides house feet that reach below it: at height 360 it starts at 288, while the
    // bases lie between 270.8 and 290.8.
    p.rect(0, h * 0.8, w, h * 0.2).fillVertical(day ? rgb(0x9a7a50) : rgb(0x2a2228), day ? rgb(0x6a5030) : rgb(0x120e12),
                                                h * 0.8, h);
    if (!day)
        for (int i = 0; i < 6; ++i) p.ellipse(w * 0.35 + i * w * 0.11, h * 0.8, 60, 20).fill(rgb(0xffb040, 0.12));
}

// The word names the icon's file and must equal a stem in KeeperArt's table to get a face.
struct Keeper {
    const char* word;
    unsigned colour;  // behind the keeper's head
};

// The size must match the entries: a spare slot would hold a null word, which std::string can't be
// built from.
constexpr std::array<Keeper, 11> KEEPERS = {{
    {"bors", 0x8a5a2a},    {"brunhilda", 0xb04050}, {"cycladian", 0x4a6a9a}, {"father_painbringer", 0x5a2a5a},
    {"forest_brat", 0x3a7a3a}, {"hechaos", 0xa06a1a}, {"mr_muji", 0x2a7a8a}, {"lfk", 0x6a4a8a},
    {"gabs_deej", 0x2a2a3a}, {"sir_berran", 0x7a7a7a}, {"graag", 0x9a2a1a},
}};

void roundIcon(Painter& p, Rgba c, bool retro) {
    const double s = p.width();
    p.ellipse(s / 2, s / 2, s / 2 - 3, s / 2 - 3).fillRadial(c.shade(0.35), c.shade(-0.35), s * 0.4, s * 0.35, s * 0.6, true);
    p.stroke(retro ? rgb(0xc0c0c0) : rgb(0xe8c070), 4);
}

// The keeper's own face, as the shop shows it.
void keeperFace(Painter& p, const Keeper& k, bool retro) {
    // A false result comes before anything is drawn, so the fallback starts on an untouched
    // picture.
    if (!picgen::keepers::drawRoundIcon(p, k.word, retro, rgb(k.colour))) roundIcon(p, rgb(k.colour), retro);
}

void colosseum(Painter& p, bool retro) {
    const double s = p.width();
    roundIcon(p, retro ? rgb(0x5a5a6a) : rgb(0x6a3a2a), retro);
    p.rect(s * 0.2, s * 0.38, s * 0.6, s * 0.32).fillOutlined(rgb(0xe0d0b0), 2.0);
    for (int i = 0; i < 4; ++i) p.rect(s * 0.25 + i * s * 0.14, s * 0.46, s * 0.07, s * 0.16).fill(rgb(0x3a2a1a));
    // The cornice reaches from 0.32 to 0.39 and so covers the wall's top outline at 0.38.
    p.rect(s * 0.16, s * 0.32, s * 0.68, s * 0.07).fill(rgb(0xc8b898));
}

void campfireRetro(Painter& p) {
    const double s = p.width();
    roundIcon(p, rgb(0x3a3a4a), true);
    p.polygon({{s * 0.3, s * 0.72}, {s * 0.5, s * 0.25}, {s * 0.7, s * 0.72}}).fill(rgb(0xff9a30));
    p.polygon({{s * 0.4, s * 0.72}, {s * 0.5, s * 0.45}, {s * 0.6, s * 0.72}}).fill(rgb(0xffe080));
    p.rect(s * 0.25, s * 0.72, s * 0.5, s * 0.07).fill(rgb(0x6a4020));
}

void makeHubPictures(picgen::Context& ctx) {
    const std::string bg = "graphics/backgrounds/corvalon3/";
    ctx.add(bg + "main_town_sky_day.png", 640, 360, [](Painter& p) { sky(p, true, false); });
    ctx.add(bg + "main_town_sky_night.png", 640, 360, [](Painter& p) { sky(p, false, false); });
    ctx.add(bg + "main_town_sky_stars.png", 640, 360, [](Painter& p) { sky(p, false, true); });
    ctx.add(bg + "main_town_day.png", 640, 360, [](Painter& p) { town(p, true, false); });
    ctx.add(bg + "main_town_night.png", 640, 360, [](Painter& p) { town(p, false, false); });
    ctx.add(bg + "main_town_day_retro.png", 640, 360, [](Painter& p) { town(p, true, true); });
    ctx.add(bg + "main_town_night_retro.png", 640, 360, [](Painter& p) { town(p, false, true); });
    for (const Keeper& k : KEEPERS) {
        // The lambda holds its own copy of the entry; the word inside points to a literal, which
        // outlives it.
        ctx.add("graphics/shopkeepers/corvalon3/icon_" + std::string(k.word) + ".png", 96, 96,
                [k](Painter& p) { keeperFace(p, k, false); });
        // The skip stands after the first add, so the new set gets 11 icons and the classic set
        // 10.
        if (std::string(k.word) == "sir_berran") continue;  // the training arena keeps its own icon
        ctx.add("graphics/shopkeepers/corvalon3_retro/icon_" + std::string(k.word) + ".png", 96, 96,
                [k](Painter& p) { keeperFace(p, k, true); });
    }
    ctx.add("graphics/ui/icons/icon_colosseum.png", 64, 64, [](Painter& p) { colosseum(p, false); });
    ctx.add("graphics/ui/icons/icon_colosseum_retro.png", 64, 64, [](Painter& p) { colosseum(p, true); });
    ctx.add("graphics/ui/icons/icon_campfire_retro.png", 64, 64, campfireRetro);
}

}  // namespace

PICGEN_KIND("hub_art", makeHubPictures);
