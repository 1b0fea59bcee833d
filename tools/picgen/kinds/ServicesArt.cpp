// The emblems of the keepers' services, shown at the head of each service panel: alchemy's
// crucible turning a star into a coin, the talent reset's hourglass over a talent gem, and the
// code entry's keyed scroll, and the alterations' dye pots.

#include "tools/picgen/PicGen.h"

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

void makeServicePictures(picgen::Context& ctx) {
    ctx.add("graphics/ui/services/alchemy.png", 128, 128, alchemy);
    ctx.add("graphics/ui/services/talent_reset.png", 128, 128, talentReset);
    ctx.add("graphics/ui/services/code_entry.png", 128, 128, codeEntry);
    ctx.add("graphics/ui/services/alterations.png", 128, 128, alterations);
}

}  // namespace

PICGEN_KIND("services_art", makeServicePictures);
