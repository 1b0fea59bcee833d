// The emblems of the keepers' services, shown at the head of each service panel: alchemy's
// crucible turning a star into a coin, the talent reset's hourglass over a talent gem, and the
// code entry's keyed scroll, the alterations' dye pots, the enchanter's rune over a blade and the
// forge's hammer on an anvil, the simulacrum's holographic champion; and the two large pictures behind the enchanting panel's viewers,
// the magic shop's cauldron and the armourer's forge.

#include "tools/picgen/PicGen.h"

#include <tuple>
#include <utility>

namespace {

using picgen::Painter;
using picgen::rgb;

constexpr unsigned INK = 0x2a2016;

void medallion(Painter& p, unsigned inner, unsigned outer) {
    p.ellipse(64, 64, 60, 60).fillRadial(rgb(inner), rgb(outer), 64, 54, 64, true);
    p.stroke(rgb(INK), 4);
    p.ellipse(64, 64, 52, 52).stroke(rgb(0xe8c070), 2);
}

void alchemy(Painter& p) {
    medallion(p, 0x6a3d8a, 0x24143a);
    // A star above, falling into the crucible, and the gold coin it becomes.
    p.star(44, 36, 16, 7, 5).fillOutlined(rgb(0xfff07a), 2.5);
    p.line({{52, 46}, {60, 60}}).stroke(rgb(0xd8b0ff), 3);
    p.polygon({{36, 64}, {92, 64}, {84, 100}, {44, 100}}).fillOutlined(rgb(0x8a8f98), 3.0);
    p.ellipse(64, 64, 28, 7).fill(rgb(0x78e0a0));
    p.ellipse(88, 40, 15, 15).fillOutlined(rgb(0xf2c230), 2.5);
    p.text("G", 88, 41, 16, rgb(0x7a5210));
}

void talentReset(Painter& p) {
    medallion(p, 0x2f5f8a, 0x10243a);
    // An hourglass whose sand is the talent points running back.
    p.polygon({{40, 26}, {88, 26}, {66, 64}, {88, 102}, {40, 102}, {62, 64}}).fillOutlined(rgb(0xcfe6f2), 3.0);
    p.polygon({{46, 32}, {82, 32}, {64, 58}}).fill(rgb(0xf0b040));
    p.polygon({{50, 96}, {78, 96}, {64, 80}}).fill(rgb(0xf0b040));
    p.rect(34, 20, 60, 8).fillOutlined(rgb(0x8a5a2a), 2.0);
    p.rect(34, 100, 60, 8).fillOutlined(rgb(0x8a5a2a), 2.0);
    p.star(94, 86, 12, 5, 4).fillOutlined(rgb(0x9ef0ff), 2.0);
}

void codeEntry(Painter& p) {
    medallion(p, 0x3a6a3a, 0x142a14);
    // A scroll with rows of glyphs, and a key across it.
    p.roundRect(30, 34, 68, 58, 6).fillOutlined(rgb(0xf0e2b8), 3.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) p.rect(38.0 + j * 11, 42.0 + i * 11, 7, 6).fill(rgb(0x5a4020));
    p.ellipse(44, 96, 10, 10).fillOutlined(rgb(0xf2c230), 2.5);
    p.rect(52, 93, 44, 6).fillOutlined(rgb(0xf2c230), 2.0);
    p.rect(84, 99, 5, 9).fill(rgb(0xc89a20));
    p.rect(92, 99, 5, 7).fill(rgb(0xc89a20));
}

void alterations(Painter& p) {
    medallion(p, 0x8a3a5a, 0x3a1424);
    // Three dye pots and a brush across them.
    const unsigned dyes[] = {0xe04040, 0x40b0e0, 0xf0d040};
    for (int i = 0; i < 3; ++i) {
        p.roundRect(26.0 + i * 26, 70, 22, 30, 5).fillOutlined(rgb(0x8a8f98), 2.5);
        p.ellipse(37.0 + i * 26, 71, 10, 4).fill(rgb(dyes[i]));
    }
    p.line({{40, 60}, {92, 28}}).stroke(rgb(0x8a5a2a), 6);
    p.ellipse(38, 62, 7, 5).fillOutlined(rgb(0xe04040), 2.0);
}


void runeStone(Painter& p, double cx, double cy, double r) {
    p.polygon({{cx, cy - r}, {cx + r * 0.8, cy - r * 0.3}, {cx + r * 0.6, cy + r * 0.8}, {cx - r * 0.6, cy + r * 0.8},
               {cx - r * 0.8, cy - r * 0.3}})
        .fillOutlined(rgb(0x5a6a8a), 2.5);
    p.line({{cx - r * 0.3, cy - r * 0.5}, {cx + r * 0.2, cy}, {cx - r * 0.25, cy + r * 0.5}}).stroke(rgb(0x8ef0ff), 3);
    p.line({{cx + r * 0.3, cy - r * 0.4}, {cx + r * 0.3, cy + r * 0.4}}).stroke(rgb(0x8ef0ff), 2.5);
}

void enchanting(Painter& p) {
    medallion(p, 0x2a6a7a, 0x0e2830);
    // A blade slanting up, and the glowing rune set into it.
    p.polygon({{30, 100}, {86, 36}, {96, 30}, {92, 42}, {38, 106}}).fillOutlined(rgb(0xd8dde6), 2.5);
    p.rect(24, 96, 22, 8).fillOutlined(rgb(0x8a5a2a), 2.0);
    p.ellipse(72, 72, 22, 22).fillRadial(rgb(0x9ef0ff), rgb(0x2a6a7a), 72, 72, 22);
    runeStone(p, 72, 72, 15);
}

void forging(Painter& p) {
    medallion(p, 0x8a4a1a, 0x301408);
    // An anvil, a hammer coming down, and sparks.
    p.polygon({{28, 74}, {100, 74}, {92, 86}, {78, 86}, {82, 104}, {46, 104}, {50, 86}, {36, 86}})
        .fillOutlined(rgb(0x5a5f68), 2.5);
    p.save().translate(70, 44).rotate(-0.6);
    p.rect(-4, -6, 8, 44).fillOutlined(rgb(0x8a5a2a), 2.0);
    p.rect(-16, -16, 32, 14).fillOutlined(rgb(0x9aa0aa), 2.0);
    p.restore();
    for (auto [x, y] : {std::pair{44.0, 62.0}, std::pair{36.0, 54.0}, std::pair{54.0, 56.0}})
        p.star(x, y, 6, 2, 4).fill(rgb(0xffd060));
}

void cauldron(Painter& p) {
    // Smoke and sparks over a bubbling cauldron on a fire.
    for (int i = 0; i < 3; ++i)
        p.ellipse(150.0 + i * 52, 40.0 + (i % 2) * 14, 42, 26).fill(rgb(0x7a8a9a, 0.35));
    p.polygon({{120, 186}, {148, 150}, {170, 186}, {200, 146}, {226, 186}, {254, 152}, {280, 186}})
        .fillOutlined(rgb(0xf08a2a), 2.5);
    p.ellipse(200, 120, 96, 66).fillVertical(rgb(0x3a3f48), rgb(0x1a1d22), 54, 186, true);
    p.stroke(rgb(INK), 4);
    p.ellipse(200, 70, 96, 18).fillOutlined(rgb(0x4a505a), 3.0);
    p.ellipse(200, 70, 84, 12).fill(rgb(0x58e08a));
    for (auto [x, y, r] : {std::tuple{170.0, 64.0, 8.0}, std::tuple{214.0, 60.0, 11.0}, std::tuple{244.0, 68.0, 6.0}})
        p.ellipse(x, y, r, r).fillOutlined(rgb(0x8ef0b0), 1.5);
    runeStone(p, 320, 60, 20);
    p.star(84, 60, 12, 5, 4).fill(rgb(0x9ef0ff));
}

void forge(Painter& p) {
    // The hearth's glow behind an anvil, a hammer and tongs resting on it.
    p.roundRect(40, 20, 170, 150, 18).fillOutlined(rgb(0x5a3a2a), 3.0);
    p.roundRect(62, 56, 126, 90, 12).fillRadial(rgb(0xffd060), rgb(0xa0300a), 125, 110, 80);
    p.polygon({{212, 110}, {372, 110}, {352, 132}, {320, 132}, {328, 182}, {252, 182}, {262, 132}, {232, 132}})
        .fillOutlined(rgb(0x5a5f68), 3.0);
    p.save().translate(300, 84).rotate(0.35);
    p.rect(-5, -10, 10, 64).fillOutlined(rgb(0x8a5a2a), 2.0);
    p.rect(-22, -24, 44, 18).fillOutlined(rgb(0x9aa0aa), 2.0);
    p.restore();
    p.polygon({{236, 104}, {284, 96}, {286, 102}, {238, 110}}).fillOutlined(rgb(0xf0602a), 2.0);
    for (auto [x, y] : {std::pair{100.0, 40.0}, std::pair{140.0, 30.0}, std::pair{168.0, 46.0}})
        p.star(x, y, 7, 2.5, 4).fill(rgb(0xffd060));
}

void simulacrum(Painter& p) {
    medallion(p, 0x2a4a8a, 0x0c1430);
    // A champion's head and shoulders in the holographic glow, with scan lines across it.
    p.ellipse(64, 74, 40, 40).fillRadial(rgb(0x7af0ff, 0.7), rgb(0x7af0ff, 0.0), 64, 74, 40);
    p.blob({{34, 104}, {40, 84}, {54, 78}, {74, 78}, {88, 84}, {94, 104}}).fillOutlined(rgb(0x6ad8f0, 0.85), 2.0, -0.4);
    p.ellipse(64, 56, 17, 20).fillOutlined(rgb(0x9af4ff, 0.9), 2.0, -0.4);
    p.polygon({{46, 44}, {64, 28}, {82, 44}, {76, 40}, {64, 34}, {52, 40}}).fill(rgb(0xe8c070));
    for (int y = 34; y < 106; y += 7) p.rect(30, y, 68, 1.6).fill(rgb(0xffffff, 0.28));
}

void makeServicePictures(picgen::Context& ctx) {
    ctx.add("graphics/ui/services/alchemy.png", 128, 128, alchemy);
    ctx.add("graphics/ui/services/talent_reset.png", 128, 128, talentReset);
    ctx.add("graphics/ui/services/code_entry.png", 128, 128, codeEntry);
    ctx.add("graphics/ui/services/alterations.png", 128, 128, alterations);
    ctx.add("graphics/ui/services/enchanting.png", 128, 128, enchanting);
    ctx.add("graphics/ui/services/forging.png", 128, 128, forging);
    ctx.add("graphics/ui/services/simulacrum.png", 128, 128, simulacrum);
    ctx.add("graphics/misc/cauldron.png", 400, 200, cauldron);
    ctx.add("graphics/misc/forge.png", 400, 200, forge);
}

}  // namespace

PICGEN_KIND("services_art", makeServicePictures);
