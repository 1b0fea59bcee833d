// The multiplayer lobby's row marks: the realm row's map and way-in arrow, the gladiator row's
// crossed blades (a challenge), and the player's platform (a computer or a phone).
#include "tools/picgen/PicGen.h"

#include <string>

namespace {

using picgen::Painter;
using picgen::rgb;

// Draws five small marks, each by a function that writes fixed coordinates for a 64 by 64 picture.
// makeLobbyArt registers them at that size, and another size would need new coordinates, since
// nothing here scales. Details are laid over their base shape, so the order of the calls matters.
void drawMap(Painter& p) {
    // A folded parchment map with a marked road.
    p.polygon({{6, 12}, {22, 6}, {42, 12}, {58, 6}, {58, 52}, {42, 58}, {22, 52}, {6, 58}}).fillOutlined(rgb(0xe8d49a), 2.5);
    // The folds run between the map's own corners at 22 and 42, so they must move along with the
    // polygon.
    p.line({{22, 6}, {22, 52}}).stroke(rgb(0x8a6a3a).alpha(0.7), 2);
    p.line({{42, 12}, {42, 58}}).stroke(rgb(0x8a6a3a).alpha(0.7), 2);
    p.line({{12, 44}, {24, 34}, {34, 40}, {48, 22}}).stroke(rgb(0xa03020), 3);
    p.line({{44, 16}, {52, 24}}).stroke(rgb(0xa03020), 3);
    p.line({{52, 16}, {44, 24}}).stroke(rgb(0xa03020), 3);
}

void drawArrow(Painter& p) {
    p.polygon({{8, 24}, {34, 24}, {34, 10}, {58, 32}, {34, 54}, {34, 40}, {8, 40}}).fillOutlined(rgb(0xe0c070), 3);
}

void drawBattle(Painter& p) {
    // Two crossed swords.
    for (double side : {-1.0, 1.0}) {
        // The side mirrors the sword about x = 32: -1 runs from 54 to 12, and 1 from 10 to 52.
        const double x0 = 32 - side * 22, x1 = 32 + side * 20;
        // A dark stroke of 9 under a light one of 5 leaves a rim of 2 on both sides.
        p.line({{x0, 54}, {x1, 10}}).stroke(rgb(0x2a2a30), 9);
        p.line({{x0, 54}, {x1, 10}}).stroke(rgb(0xd8dce4), 5);
        p.line({{32 - side * 14 - 6, 44}, {32 - side * 14 + 6, 50}}).stroke(rgb(0xb08a30), 5);
        p.ellipse(x0, 55, 4, 4).fillOutlined(rgb(0xb08a30), 2);
    }
}

void drawComputer(Painter& p) {
    p.roundRect(4, 6, 56, 38, 4).fillOutlined(rgb(0x3a4656), 2.5);
    // The gradient's limits repeat the screen's top and bottom, 11 and 11 + 28 = 39.
    p.rect(9, 11, 46, 28).fillVertical(rgb(0x6ab0e0), rgb(0x2a5a90), 11, 39);
    p.rect(26, 44, 12, 8).fill(rgb(0x3a4656));
    p.roundRect(14, 52, 36, 6, 2).fillOutlined(rgb(0x3a4656), 2);
}

void drawPhone(Painter& p) {
    p.roundRect(18, 4, 28, 56, 6).fillOutlined(rgb(0x3a4656), 2.5);
    p.rect(22, 11, 20, 40).fillVertical(rgb(0x6ab0e0), rgb(0x2a5a90), 11, 51);
    p.ellipse(32, 55, 2.5, 2.5).fill(rgb(0xd0d8e0));
}

void makeLobbyArt(picgen::Context& ctx) {
    const std::string kinds = "graphics/ui/icons/inventoryTypeIcons/";
    ctx.add(kinds + "map.png", 64, 64, [](Painter& p) { drawMap(p); });
    ctx.add(kinds + "arrow_directional.png", 64, 64, [](Painter& p) { drawArrow(p); });
    ctx.add(kinds + "battle.png", 64, 64, [](Painter& p) { drawBattle(p); });
    ctx.add("graphics/ui/icons/icon_pc.png", 64, 64, [](Painter& p) { drawComputer(p); });
    ctx.add("graphics/ui/icons/icon_mobile_phone.png", 64, 64, [](Painter& p) { drawPhone(p); });
}

}  // namespace

PICGEN_KIND("lobby", makeLobbyArt);
