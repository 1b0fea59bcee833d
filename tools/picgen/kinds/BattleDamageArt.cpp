// Pictures of the damage a fighter takes: the heart torn out of the chest.

#include "tools/picgen/PicGen.h"

namespace {

using picgen::Painter;
using picgen::rgb;

void heart(Painter& p) {
    // Light flesh so the blood tint reads; two lobes and a point, with a vessel stub on top.
    p.blob({{32, 58}, {10, 36}, {8, 20}, {18, 10}, {32, 18}, {46, 10}, {56, 20}, {54, 36}})
        .fillRadial(rgb(0xe06060), rgb(0x8a1c1c), 26, 24, 34);
    p.roundRect(28, 4, 10, 14, 4).fillOutlined(rgb(0xb03030));
    p.ellipse(22, 22, 6, 4).fill(rgb(0xffffff).alpha(0.35));
}

void makeBattleDamagePictures(picgen::Context& ctx) {
    for (const char* folder : {"graphics/gladiator/", "graphics/gladiator_classic/"})
        ctx.add(std::string(folder) + "misc_items/heart.png", 64, 64, heart);
}

}  // namespace

PICGEN_KIND("battle_damage", makeBattleDamagePictures);
