// The champions' tower pictures: a statue for each ladder position (drawn light grey, so the
// tower can show it as a black silhouette or in full colour), in a large and a classic small
// size, the chapter numerals I to XXV, and the tower's and the victory screen's classic
// backdrops.

#include "tools/picgen/PicGen.h"

#include <array>
#include <string>
#include <utility>

namespace {

using picgen::Painter;
using picgen::Pt;
using picgen::Rgba;
using picgen::rgb;

// Each value has its own case in drawWeapon(), which has no default: a new weapon without a case
// would leave the statue empty-handed.
enum class Weapon { SWORD, AXE, CLUB, POLEARM, GUN, SONIC };
// Decides the build in drawStatue(): BRUTE and BEAST are widened, THIN is narrowed, MACHINE gets
// square parts, and BLOB replaces legs, body, arms and head with a single lump.
enum class Shape { MAN, BRUTE, THIN, MACHINE, BEAST, BLOB };

// One statue per ladder position, shaped after the champion who stands there.
struct Statue {
    // The table below fills these members by position. The three flags share a type, so swapping
    // two of them would still compile and merely dress the statues wrongly.
    Shape shape;
    Weapon weapon;
    bool shield;
    bool horns;
    bool crown;
};

// Row n - 1 becomes picture boss n, so moving a row changes which champion a picture shows. With
// fewer than 24 rows the rest would be zeroed, which means a plain MAN with a SWORD; more than 24
// would not compile.
constexpr std::array<Statue, 24> kStatues = {{
    {Shape::THIN, Weapon::CLUB, false, false, false},     // the fearful prisoner
    {Shape::BRUTE, Weapon::AXE, false, false, false},     // the boarhide trader
    {Shape::THIN, Weapon::POLEARM, false, false, false},  // the haunted
    {Shape::MACHINE, Weapon::GUN, false, false, false},   // obliterator
    {Shape::MAN, Weapon::SONIC, false, false, true},      // the showman
    {Shape::BEAST, Weapon::CLUB, false, false, false},    // the yeti
    {Shape::MAN, Weapon::SWORD, true, false, false},      // the battlemaiden
    {Shape::THIN, Weapon::POLEARM, false, true, false},   // the sorcerer
    {Shape::MAN, Weapon::SWORD, true, false, false},      // the knight
    {Shape::BRUTE, Weapon::CLUB, false, false, false},    // the swamp brute
    {Shape::THIN, Weapon::GUN, false, false, false},      // the gunslinger
    {Shape::BRUTE, Weapon::AXE, false, true, false},      // the archfiend
    {Shape::MACHINE, Weapon::SWORD, false, false, false}, // six blades
    {Shape::THIN, Weapon::SWORD, false, false, false},    // the poisoner
    {Shape::MAN, Weapon::POLEARM, false, false, true},    // the golden guard
    {Shape::BLOB, Weapon::CLUB, false, false, false},     // bhaargle
    {Shape::MAN, Weapon::POLEARM, false, false, false},   // the philosopher
    {Shape::THIN, Weapon::SWORD, false, false, false},    // the ninja
    {Shape::MAN, Weapon::SONIC, false, false, true},      // the magnificent
    {Shape::MAN, Weapon::GUN, false, false, false},       // the gunsmith
    {Shape::MACHINE, Weapon::AXE, false, false, false},   // the broken automaton
    {Shape::BEAST, Weapon::CLUB, false, true, false},     // the great beast
    {Shape::MAN, Weapon::SWORD, true, false, true},       // the fallen emperor
    {Shape::BRUTE, Weapon::GUN, false, true, true},       // omega
}};

const Rgba kStone = picgen::grey(0.86);
const Rgba kStoneDark = picgen::grey(0.62);

// Drawn on a 100 x 200 grid, scaled to the picture.
void drawWeapon(Painter& p, Weapon w) {
    // The weapons keep fixed places near x 76, over the right arm of a normal build, which spans x
    // 73 to 84. They do not follow the width factor of broad or thin statues.
    switch (w) {
    case Weapon::SWORD:
        p.polygon({{74, 52}, {79, 52}, {79, 118}, {74, 118}}).fillOutlined(kStone, 1.5);
        p.rect(68, 116, 17, 4).fillOutlined(kStoneDark, 1.2);
        break;
    case Weapon::AXE:
        p.rect(75, 60, 4, 70).fillOutlined(kStoneDark, 1.2);
        p.polygon({{79, 62}, {94, 54}, {94, 82}, {79, 74}}).fillOutlined(kStone, 1.5);
        break;
    case Weapon::CLUB:
        p.polygon({{74, 128}, {78, 128}, {84, 66}, {70, 66}}).fillOutlined(kStone, 1.5);
        p.ellipse(77, 64, 9, 10).fillOutlined(kStone, 1.5);
        break;
    case Weapon::POLEARM:
        p.rect(76, 30, 3, 110).fillOutlined(kStoneDark, 1.2);
        p.polygon({{77.5, 18}, {84, 34}, {71, 34}}).fillOutlined(kStone, 1.5);
        break;
    case Weapon::GUN:
        p.roundRect(62, 92, 34, 9, 3).fillOutlined(kStone, 1.5);
        p.rect(66, 100, 6, 12).fillOutlined(kStoneDark, 1.2);
        break;
    case Weapon::SONIC:
        p.ellipse(76, 104, 10, 12).fillOutlined(kStone, 1.5);
        p.rect(74, 62, 4, 34).fillOutlined(kStoneDark, 1.2);
        break;
    }
}

void drawStatue(Painter& p, const Statue& s, int width, int height) {
    // Maps the grid to the picture: 200 x 400 gives a factor of 2 both ways, 100 x 200 a factor of
    // 1. Sizes that are not 1 to 2 would stretch the figure, and restore() at the end undoes the
    // scaling.
    p.save().scale(width / 100.0, height / 200.0);
    // Pedestal.
    p.rect(14, 168, 72, 24).fillVertical(kStone, kStoneDark, 168, 192);
    p.rect(8, 188, 84, 10).fillOutlined(kStoneDark, 1.5);
    // Widens or narrows the figure about cx and leaves heights alone. At 1.3 the arms reach 34 *
    // 1.3 = 44.2 from the middle, to x 5.8 and 94.2, so there is little room for a larger factor
    // on the 100 wide grid.
    const double w = s.shape == Shape::BRUTE || s.shape == Shape::BEAST ? 1.3 : s.shape == Shape::THIN ? 0.8 : 1.0;
    const double cx = 50;
    if (s.shape == Shape::BLOB) {
        p.blob({{20, 166}, {24, 110}, {50, 80}, {78, 104}, {82, 166}}).fillOutlined(kStone, 2);
        p.ellipse(40, 118, 6, 7).fill(kStoneDark);
        p.ellipse(60, 118, 6, 7).fill(kStoneDark);
    } else {
        // Legs, body, arms and head.
        p.rect(cx - 16 * w, 128, 12 * w, 40).fillOutlined(kStone, 1.5);
        // For a normal build the legs cover x 34 to 46 and 54 to 66. Both end at y 168, the top of
        // the pedestal, and the body painted next overlaps their upper ends.
        p.rect(cx + 4 * w, 128, 12 * w, 40).fillOutlined(kStone, 1.5);
        if (s.shape == Shape::MACHINE) p.roundRect(cx - 22 * w, 66, 44 * w, 66, 4).fillOutlined(kStone, 2);
        else p.blob({{cx - 22 * w, 130}, {cx - 24 * w, 70}, {cx, 62}, {cx + 24 * w, 70}, {cx + 22 * w, 130}}).fillOutlined(kStone, 2);
        p.rect(cx - 34 * w, 70, 11 * w, 44).fillOutlined(kStone, 1.5);
        p.rect(cx + 23 * w, 70, 11 * w, 44).fillOutlined(kStone, 1.5);
        if (s.shape == Shape::MACHINE) p.rect(cx - 14, 28, 28, 30).fillOutlined(kStone, 2);
        else if (s.shape == Shape::BEAST) p.ellipse(cx, 46, 20, 19).fillOutlined(kStone, 2);
        else p.ellipse(cx, 44, 14 * w, 16).fillOutlined(kStone, 2);
        if (s.shape == Shape::MACHINE) p.rect(cx - 9, 38, 18, 5).fill(kStoneDark);
    }
    // Horns and crown sit at fixed places around cx and are painted after the head so that their
    // lower ends lie over it.
    if (s.horns) {
        p.polygon({{cx - 12, 34}, {cx - 24, 10}, {cx - 6, 28}}).fillOutlined(kStone, 1.5);
        p.polygon({{cx + 12, 34}, {cx + 24, 10}, {cx + 6, 28}}).fillOutlined(kStone, 1.5);
    }
    if (s.crown) p.polygon({{cx - 13, 30}, {cx - 13, 18}, {cx - 6, 25}, {cx, 14}, {cx + 6, 25}, {cx + 13, 18}, {cx + 13, 30}}).fillOutlined(kStone, 1.5);
    drawWeapon(p, s.weapon);
    // Comes last to cover the left arm. Its place suits a normal build, and the rows with a shield
    // are all MAN.
    if (s.shield) p.ellipse(22, 96, 13, 18).fillOutlined(kStone, 2);
    p.restore();
}

void drawNumeral(Painter& p, const std::string& text) {
    const Rgba gold = rgb(0xf3c24a);
    // The dark copy goes first and 4 pixels lower, so the gold one leaves it showing as a shadow.
    // Texts of four letters or more, such as VIII or XXIII, take the smaller size to fit the
    // width; both calls must choose the same size.
    p.text(text, 128, 66, text.size() > 3 ? 64 : 80, picgen::grey(0.0, 0.55));
    p.text(text, 128, 62, text.size() > 3 ? 64 : 80, gold);
}

std::string roman(int n) {
    // Must run from large to small with the subtractive pairs in their places, because roman()
    // takes the largest part that still fits: 24 gives X, X, IV. Were IV missing, 4 would come out
    // as IIII. Zero or less gives an empty text.
    static const std::pair<int, const char*> parts[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                         {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto& [value, text] : parts)
        while (n >= value) {
            out += text;
            n -= value;
        }
    return out;
}

void drawTowerBackdrop(Painter& p, int width, int height) {
    p.rect(0, 0, width, height).fillVertical(rgb(0x1b1f3a), rgb(0x8a4b3c), 0, height);
    picgen::Rng rng(std::string("tower"));
    // The stars keep to the upper half, clear of the ground that begins at 0.78 of the height.
    for (int i = 0; i < 60; ++i) p.ellipse(rng.real(0, width), rng.real(0, height * 0.5), 1.5, 1.5).fill(picgen::grey(1, 0.7));
    p.rect(0, height * 0.78, width, height * 0.22).fillVertical(rgb(0x3a2a24), rgb(0x1a1210), height * 0.78, height);
}

void drawTowerRow(Painter& p, int width, int height) {
    for (int i = 0; i < 12; ++i) {
        // Twelve pillars have eleven gaps, hence the 11: at a width of 1280 they stand about 109
        // apart, the first centred on 40 and the last on 1240.
        const double x = 40 + i * (width - 80) / 11.0;
        p.rect(x - 18, height * 0.35, 36, height * 0.6).fillVertical(picgen::grey(0.5, 0.9), picgen::grey(0.2, 0.9),
                                                                     height * 0.35, height * 0.95);
    }
}

void makeChampionArt(picgen::Context& ctx) {
    // Both sizes come from the same statue, which each painter holds as its own copy because s
    // ends with the loop's turn. The size given to add() and the one passed to drawStatue() have
    // to agree.
    for (int n = 1; n <= 24; ++n) {
        const Statue s = kStatues[static_cast<std::size_t>(n - 1)];
        ctx.add("graphics/boss_pillars/boss" + std::to_string(n) + ".png", 200, 400,
                [s](Painter& p) { drawStatue(p, s, 200, 400); });
        ctx.add("graphics/boss_pillars_mini/boss" + std::to_string(n) + ".png", 100, 200,
                [s](Painter& p) { drawStatue(p, s, 100, 200); });
    }
    for (int n = 1; n <= 25; ++n) {
        const std::string text = roman(n);
        ctx.add("graphics/misc/romanNumerals/romanNumeral" + std::to_string(n) + ".png", 256, 128,
                [text](Painter& p) { drawNumeral(p, text); });
    }
    ctx.add("graphics/backgrounds/arena_champion_intro/pillars_bg_retro.png", 1280, 720,
            [](Painter& p) { drawTowerBackdrop(p, 1280, 720); });
    ctx.add("graphics/backgrounds/arena_champion_intro/pillars_mg_retro.png", 1280, 720,
            [](Painter& p) { drawTowerRow(p, 1280, 720); });
    ctx.add("graphics/backgrounds/grand_champion_defeated_BG_retro.png", 1280, 720, [](Painter& p) {
        // Glow and star share the centre 640, 300, so the rays spread from the brightest spot.
        p.rect(0, 0, 1280, 720).fillRadial(rgb(0xf6d36b), rgb(0x3a1d0c), 640, 300, 760);
        p.star(640, 300, 220, 90, 12).fill(picgen::grey(1, 0.25));
    });
}

}  // namespace

PICGEN_KIND("champion_art", makeChampionArt);
