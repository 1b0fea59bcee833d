// The arena entrance: the holding hall behind the five opponents, the arena keeper's small
// portrait and his speech bubble.
#include "tools/picgen/PicGen.h"

#include <string>

namespace {

using picgen::Painter;
using picgen::rgb;

// A torch-lit stone hall: a back wall of blocks, a gate to the sand in the middle, a floor.
void drawHall(Painter& p, bool classic) {
    const auto wall = classic ? rgb(0x5a4a38) : rgb(0x3c3530);
    p.rect(0, 0, 1280, 720).fillVertical(wall.shade(-0.45), wall, 0, 460);
    picgen::Rng rng(classic ? "fight selector hall retro" : "fight selector hall");
    for (int row = 0; row < 10; ++row) {
        const double y = row * 46.0;
        const double offset = (row % 2) * 40.0;
        for (double x = -offset; x < 1280; x += 80) {
            const double t = rng.real(-0.12, 0.1);
            p.roundRect(x + 2, y + 2, 76, 42, 4).fill(wall.shade(t - 0.1 + row * 0.02));
        }
    }
    // The gate to the arena sand, light spilling in.
    p.roundRect(520, 60, 240, 400, 110).fill(rgb(0x1a1410));
    p.roundRect(540, 84, 200, 376, 96).fillVertical(rgb(0xf2d9a0), rgb(0xc79a58), 84, 460);
    for (double x = 548; x < 740; x += 24) p.rect(x, 84, 6, 376).fill(rgb(0x2a2420).alpha(0.85));
    // Torches either side.
    for (double x : {300.0, 980.0}) {
        p.rect(x - 6, 200, 12, 60).fill(rgb(0x4a3420));
        p.ellipse(x, 190, 70, 70).fillRadial(rgb(0xffb040).alpha(0.35), rgb(0xffb040).alpha(0.0), x, 190, 70);
        p.blob({{x - 14, 200}, {x, 150}, {x + 14, 200}, {x, 210}}).fill(rgb(0xffa030));
        p.blob({{x - 7, 200}, {x, 170}, {x + 7, 200}}).fill(rgb(0xfff0a0));
    }
    // The floor of packed sand and flagstones.
    const auto floor = classic ? rgb(0x9c7c52) : rgb(0x6e5a44);
    p.rect(0, 460, 1280, 260).fillVertical(floor.shade(-0.2), floor.shade(-0.5), 460, 720);
    for (int i = 0; i < 14; ++i) {
        const double y = 470 + i * 18.0;
        p.line({{0, y}, {1280, y}}).stroke(floor.shade(-0.6).alpha(0.25), 1.5);
    }
    p.rect(0, 452, 1280, 10).fill(wall.shade(-0.6));
}

// The keeper: a scarred, bald orc-like armourer with a tusk and a leather collar.
void drawKeeper(Painter& p, bool classic) {
    const auto bg = classic ? rgb(0x6a5038) : rgb(0x2c2a34);
    p.roundRect(0, 0, 128, 128, 14).fillVertical(bg.shade(0.2), bg.shade(-0.3), 0, 128);
    const auto skin = classic ? rgb(0x8aa060) : rgb(0x7f9a62);
    p.blob({{18, 128}, {26, 100}, {64, 92}, {102, 100}, {110, 128}}).fillOutlined(rgb(0x5c3a22), 3);
    p.ellipse(64, 60, 34, 38).fillOutlined(skin, 3);
    p.ellipse(30, 58, 7, 11).fillOutlined(skin, 2);
    p.ellipse(98, 58, 7, 11).fillOutlined(skin, 2);
    p.line({{42, 46}, {58, 52}}).stroke(rgb(0x2a2018), 4);
    p.line({{86, 46}, {70, 52}}).stroke(rgb(0x2a2018), 4);
    p.ellipse(51, 58, 5, 4).fill(rgb(0xf0e0a0));
    p.ellipse(77, 58, 5, 4).fill(rgb(0xf0e0a0));
    p.ellipse(51, 58, 2, 2).fill(rgb(0x201010));
    p.ellipse(77, 58, 2, 2).fill(rgb(0x201010));
    p.line({{48, 80}, {64, 84}, {80, 80}}).stroke(rgb(0x3a2018), 3);
    p.polygon({{54, 82}, {57, 72}, {60, 82}}).fill(rgb(0xf4ecd8));
    p.line({{76, 34}, {86, 50}}).stroke(skin.shade(-0.4), 2);
}

void drawBubble(Painter& p) {
    p.roundRect(4, 4, 820, 100, 22).fillOutlined(rgb(0xf4ead2), 4, -0.6);
    p.polygon({{800, 30}, {826, 50}, {800, 64}}).fill(rgb(0xf4ead2));
}

void makeFightSelectorPictures(picgen::Context& ctx) {
    ctx.add("graphics/backgrounds/fight_selector_bg.png", 1280, 720, [](Painter& p) { drawHall(p, false); });
    ctx.add("graphics/backgrounds/fight_selector_bg_retro.png", 1280, 720, [](Painter& p) { drawHall(p, true); });
    ctx.add("graphics/shopkeepers/corvalon3/mini_graag.png", 128, 128, [](Painter& p) { drawKeeper(p, false); });
    ctx.add("graphics/shopkeepers/corvalon3_retro/mini_graag.png", 128, 128, [](Painter& p) { drawKeeper(p, true); });
    ctx.add("graphics/ui/misc/mini_speech_bubble_fight_selector.png", 830, 108, [](Painter& p) { drawBubble(p); });
}

}  // namespace

PICGEN_KIND("fight_selector", makeFightSelectorPictures);
