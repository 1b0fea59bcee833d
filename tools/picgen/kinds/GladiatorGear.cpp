// Equipment pictures for every item row of the game-data file, in every folder the rig
// dresses from it (one pants row dresses pants, tabard and both thigh guards), plus the blank
// "_0" pictures of empty slots. Armour sets differ by material colour and shape variant;
// rarity shows as a coloured trim and gem. Weapons hold their grip at the picture's centre.

#include "tools/picgen/kinds/GladiatorArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace picgen::gladiator {

namespace {

// One item row cut down to what the painters need. The paint lambdas copy it whole, so a picture
// handed to the context doesn't depend on the vector the row came from.
struct Row {
    // Names the picture and also picks its look: the weapon painters search this text for words
    // such as "flail" or "steel".
    std::string file;
    // The text "---" means none, here and for weapon; it is also the default when the key is
    // missing.
    std::string armour;  // itemArmourType
    std::string weapon;  // itemWeaponType
    std::string rarity;
    std::string name;    // itemName, for shapes
    bool twoHands = false;
};

// Reads the digits after the last underscore: "pants_12" gives 12, while "pants", "pants_" and
// "pants_1a" all give 0. The number must fit an int, because std::stoi throws beyond that.
int setNumber(const std::string& file) {
    const auto us = file.rfind('_');
    if (us == std::string::npos) return 0;
    const std::string tail = file.substr(us + 1);
    // The empty test has to come first: all_of is true for an empty range, and std::stoi would
    // then throw on the empty text. Taking unsigned char keeps isdigit away from negative values,
    // for which it is undefined.
    if (tail.empty() || !std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    return std::stoi(tail);
}

// The search resumes after the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, since an empty one matches at every
// position and the loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// The rarity mark shared by the armour pieces. A colour with zero alpha means no mark, so callers
// pass the rarity colour on without testing it. The second, paler dot is a highlight up and to the
// left, scaled with the gem.
void gem(RigPainter& r, double x, double y, Rgba c, double size = 3.5) {
    if (c.a <= 0) return;
    r.ellipse(x, y, size, size, c, 1.2);
    r.ellipse(x - size * 0.3, y + size * 0.3, size * 0.3, size * 0.3, grey(1.0, 0.8), 0);
}

// --- armour pieces, each in its sprite's bone space ---

void helmet(Painter& p, const Material& m, Rgba rar) {
    // Passing the sprite's own centre lets the points below be written in bone coordinates. The
    // picture's width and height are looked up under the same sprite name in makeGladiatorGear, so
    // the two names have to agree.
    RigPainter r(p, spriteCentre("helmet").x, spriteCentre("helmet").y);
    const double w = 2.4;
    // Cloth gets a single hood outline whatever the shape, and no trim band.
    if (m.cloth) {
        r.blob({{30, 44}, {10, 70}, {-20, 64}, {-32, 40}, {-24, 30}, {0, 46}}, m.base, w);
    } else {
        // Shapes 0 to 2 have their own outline; 3 and anything else fall to the closed helmet with
        // a visor. The trim band after the switch is drawn last so that it lies over whichever
        // outline was chosen.
        switch (m.shape) {
            case 0: r.blob({{32, 40}, {20, 66}, {-6, 74}, {-30, 58}, {-34, 30}, {-26, 22}, {0, 42}, {24, 36}}, m.base, w); break;
            case 1:
                r.blob({{32, 42}, {16, 70}, {-10, 74}, {-32, 54}, {-34, 20}, {-24, 10}, {-20, 30}, {10, 44}}, m.base, w);
                r.poly({{26, 42}, {32, 42}, {32, 22}, {27, 24}}, m.trim, w * 0.8);  // nose guard
                break;
            case 2:
                r.blob({{32, 40}, {18, 68}, {-8, 72}, {-30, 56}, {-34, 30}, {-22, 28}, {4, 42}}, m.base, w);
                r.blob({{14, 70}, {-4, 86}, {-30, 82}, {-20, 70}}, m.trim, w * 0.8);  // crest
                break;
            default:
                r.blob({{34, 46}, {20, 70}, {-8, 74}, {-32, 56}, {-34, 16}, {-20, 6}, {34, 20}}, m.base, w);
                r.poly({{16, 40}, {34, 40}, {34, 34}, {16, 34}}, grey(0.1), 0);  // the visor slit
                r.poly({{-10, 68}, {-22, 84}, {-14, 70}}, grey(0.95), w * 0.7);  // a horn
                break;
        }
        r.line({{-30, 40}, {30, 44}}, m.trim, 3.0);
    }
    gem(r, 14, 54, rar);
}

void breastplate(Painter& p, const Material& m, Rgba rar) {
    RigPainter r(p, spriteCentre("breastplate").x, spriteCentre("breastplate").y);
    const double w = 2.4;
    // Widens the hem and the chest by 2 units a side per shape step, leaving the waist and
    // shoulders alone. Shape 3 gives 6, which moves the bottom corners from -22 and 20 to -28 and
    // 26.
    const double flare = m.shape * 2.0;
    r.blob({{-22 - flare, 2}, {20 + flare, 2}, {22, 30}, {28 + flare, 62}, {26, 86}, {8, 96}, {-8, 96}, {-28, 86},
            {-26 - flare, 54}, {-22, 24}},
           m.base, w);
    if (m.cloth) {
        r.line({{0, 90}, {0, 10}}, m.base.shade(-0.3), 1.5);
    } else {
        r.line({{-24, 60}, {26, 64}}, m.trim, 3.0);
        r.line({{-20, 30}, {20, 32}}, m.trim, 2.0);
        // Only shape 3 has this spike, which rises from one shoulder.
        if (m.shape == 3) r.poly({{-30, 86}, {-36, 96}, {-20, 94}}, m.trim, w);
    }
    gem(r, 8, 70, rar, 4.5);
}

// Shape and cloth are not looked at here, so pants differ by colour and gem alone.
void pants(Painter& p, const Material& m, Rgba rar) {
    RigPainter r(p, spriteCentre("pants_1").x, spriteCentre("pants_1").y);
    r.blob({{-28, 16}, {28, 16}, {30, -6}, {10, -24}, {-10, -24}, {-30, -6}}, m.base, 2.4);
    r.line({{-28, 12}, {28, 12}}, m.trim, 4.0);  // the belt
    gem(r, 14, 12, rar);
}

void tabard(Painter& p, const Material& m, Rgba rar) {
    RigPainter r(p, spriteCentre("tabard").x, spriteCentre("tabard").y);
    // Even shapes hang to -60 and odd ones to -52. The hem corners sit 4 units above the tip, at
    // -56 or -48, which gives the pointed end.
    const double tip = m.shape % 2 == 0 ? -60 : -52;
    r.poly({{-10, -2}, {22, -2}, {20, tip + 4}, {6, tip}, {-8, tip + 4}}, m.base.shade(-0.1), 2.2);
    r.line({{-8, -8}, {20, -8}}, m.trim, 2.0);
    gem(r, 6, -24, rar);
}

// Draws either side: the outline is symmetrical about x = 0, and the sprite name only moves the
// centre. The extra parameter is why callers wrap this in a lambda, as the shared helper calls
// painters with three arguments.
void thighguard(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    r.blob({{-16, 0}, {16, 0}, {15, -40}, {12, -60}, {-12, -60}, {-15, -40}}, m.base, 2.2);
    if (!m.cloth) r.line({{-15, -30}, {15, -30}}, m.trim, 2.0);
    gem(r, 4, -14, rar, 2.5);
}

void shoulderguard(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    // Pushes just the two lower corners outwards: shape 3 gives 4.5, so they land at -21.5 and
    // 21.5. The trim line keeps its ends at -16 and 16.
    const double lip = m.shape * 1.5;
    r.blob({{-17 - lip, -18}, {-14, 4}, {0, 10}, {14, 4}, {17 + lip, -18}, {0, -12}}, m.base, 2.2);
    r.line({{-16, -16}, {0, -10}, {16, -16}}, m.trim, 2.0);
    gem(r, 0, 0, rar, 2.5);
}

void armguard(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    r.blob({{-12, -4}, {12, -4}, {11, -40}, {-11, -40}}, m.base, 2.2);
    r.line({{-11, -8}, {11, -8}}, m.trim, 2.0);
    r.line({{-11, -36}, {11, -36}}, m.trim, 2.0);
    gem(r, 0, -22, rar, 2.5);
}

void gauntlet(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    r.blob({{-11, 4}, {11, 4}, {12, -12}, {4, -18}, {-8, -16}, {-12, -6}}, m.base, 2.2);
    r.line({{-10, 0}, {10, 0}}, m.trim, 2.0);
    gem(r, 0, -6, rar, 2);
}

// Both legs use the same outline, not a mirrored one, with the knee cop towards positive x. That
// matches the boots, whose toes point the same way.
void shinguard(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    r.blob({{-12, -6}, {14, -6}, {13, -56}, {-10, -58}, {-13, -30}}, m.base, 2.2);
    if (!m.cloth) r.poly({{8, -8}, {16, -14}, {8, -20}}, m.trim, 1.6);  // knee cop
    gem(r, 4, -30, rar, 2.5);
}

// The toe reaches x = 31 and the heel -12 for the left and the right foot alike, so both pictures
// face positive x.
void boot(Painter& p, const Material& m, Rgba rar, const char* sprite) {
    RigPainter r(p, spriteCentre(sprite).x, spriteCentre(sprite).y);
    r.blob({{-11, 10}, {9, 10}, {12, -2}, {30, -6}, {31, -14}, {-12, -14}}, m.base.shade(-0.15), 2.2);
    r.line({{-12, -12}, {31, -12}}, m.trim.shade(-0.3), 2.5);  // the sole
    gem(r, 0, 4, rar, 2);
}

void cape(Painter& p, const Material& m, Rgba rar) {
    // The centre is written out here, while the picture's size still comes from the "cape" sprite.
    // If that sprite's centre moves, these numbers have to be changed by hand.
    RigPainter r(p, -6, -52);
    // Each shape step lengthens the cape by 2 units. Shape 3 gives -132, and the lowest hem point
    // lies 4 below that, at -136.
    const double hem = -126 - m.shape * 2.0;
    r.poly({{-4, 4}, {8, 4}, {14, -40}, {20, hem}, {0, hem - 4}, {-26, hem + 4}, {-20, -40}}, m.base.shade(-0.1), 2.2);
    r.line({{-24, hem + 8}, {18, hem + 4}}, m.trim, 3.0);
    gem(r, 2, 0, rar, 3);
}

void shield(Painter& p, const Material& m, Rgba rar) {
    RigPainter r(p, 0, 0);
    const double w = 2.6;
    // Only the outline depends on the shape. The cross bars and the boss are drawn afterwards at
    // fixed places, so every outline has to enclose them.
    switch (m.shape) {
        case 0:  // round
            r.ellipse(0, 0, 40, 40, m.base, w);
            r.ellipse(0, 0, 34, 34, m.base.shade(0.1), 0);
            break;
        case 1:  // kite
            r.blob({{0, 52}, {30, 40}, {34, 0}, {0, -56}, {-34, 0}, {-30, 40}}, m.base, w);
            break;
        case 2:  // tower
            r.poly({{-32, 54}, {32, 54}, {34, -40}, {0, -56}, {-34, -40}}, m.base, w);
            break;
        default:  // heater
            r.blob({{-34, 44}, {34, 44}, {32, -6}, {0, -52}, {-32, -6}}, m.base, w);
            break;
    }
    r.line({{0, 44}, {0, -44}}, m.trim, 3.5);
    r.line({{-30, 6}, {30, 6}}, m.trim, 3.5);
    r.ellipse(0, 6, 9, 9, m.trim, 1.8);  // the boss
    if (rar.a > 0) {
        // Smaller than the boss, radius 5 against 9, so a ring of trim stays visible around the
        // rarity colour.
        r.ellipse(0, 6, 5, 5, rar, 1.0);
        p.rect(1, 1, p.width() - 2, p.height() - 2);
    }
}

// --- weapons: the grip sits at (0, 0) of these drawings ---

double bladeLength(const Row& w) {
    // Lengths are measured from the grip and chosen by words in the file name. The order matters
    // because the first match wins: a two-handed dagger is still 60, but a two-handed sickle is
    // 165, as the twoHands test comes before the short one-handed names. makeWeapon uses the same
    // result to size the picture.
    const std::string& n = w.file;
    auto has = [&](const char* s) { return n.find(s) != std::string::npos; };
    if (has("dagger") || has("knife") || has("shank") || has("dirk")) return 60;
    if (has("claymore") || has("greatsword") || has("odachi") || has("massive") || has("great_axe") ||
        has("great_mace") || has("maul") || has("warhammer") || has("war_mallet"))
        return 175;
    if (w.twoHands) return 165;
    if (has("hatchet") || has("hand_axe") || has("blackjack") || has("small_hammer") || has("sickle")) return 85;
    return 125;
}

Rgba metalOf(const Row& w) {
    // Colour words count only for unique items and are tried in this order, so a name holding both
    // "red" and "blue" comes out red. A unique item without a colour word gets the pale violet.
    if (w.file.find("unique") != std::string::npos) {
        if (w.file.find("red") != std::string::npos) return rgb(0xff5050);
        if (w.file.find("blue") != std::string::npos) return rgb(0x50a0ff);
        if (w.file.find("green") != std::string::npos) return rgb(0x50ff80);
        if (w.file.find("yellow") != std::string::npos) return rgb(0xfff050);
        return rgb(0xe0d0ff);
    }
    // Seeding from the file name ties the shade to the item and not to its place in the table. The
    // first draw sets the brightness, 0.72 to 0.90, and the second the brownish tint, up to a
    // quarter. Another draw placed before them would change the metal of every ordinary weapon.
    Rng rng(w.file);
    return grey(0.72 + rng.real(0, 0.18)).mix(rgb(0xb0a080), rng.real(0, 0.25));
}

// Draws along positive x from the grip at the origin, with the pommel or shaft end at negative x.
// Whatever is drawn here must stay within the reach that makeWeapon allows, which is the blade
// length plus 16, and 110 more for a polearm.
void melee(Painter& p, const Row& w, Rgba rar) {
    RigPainter r(p, 0, 0);
    const double len = bladeLength(w);
    const Rgba metal = metalOf(w);
    const Rgba wood = rgb(0x7a4a22);
    const double lw = 2.0;
    const std::string& t = w.weapon;
    if (t == "sword") {
        const double wide = w.twoHands ? 6 : 5;
        // The blade keeps its full width until 14 units before the tip: a length of 125 tapers
        // from x = 111 to the point at 125.
        r.poly({{10, wide}, {len - 14, wide}, {len, 0}, {len - 14, -wide}, {10, -wide}}, metal, lw);
        r.line({{12, 0}, {len - 16, 0}}, metal.shade(0.4), 1.2);
        r.poly({{6, 14}, {10, 14}, {10, -14}, {6, -14}}, metal.shade(-0.2), lw);  // cross guard
        r.capsule({-12, 0}, {6, 0}, 3.5, 3.5, wood, lw);
        r.ellipse(-14, 0, 4.5, 4.5, metal.shade(-0.2), lw);
    } else if (t == "axe") {
        r.capsule({-16, 0}, {len, 0}, 3.5, 3.5, wood, lw);
        const double hx = len - 20;
        r.blob({{hx - 6, 4}, {hx + 12, 4}, {hx + 18, 24}, {hx + 4, 28}, {hx - 10, 22}}, metal, lw);
        // Two-handed axes get a second, slightly smaller head on the other side of the shaft.
        if (w.twoHands) r.blob({{hx - 6, -4}, {hx + 12, -4}, {hx + 16, -22}, {hx - 8, -20}}, metal, lw);
    } else if (t == "club") {
        r.capsule({-14, 0}, {len - 18, 0}, 3.5, 4.5, wood, lw);
        // The head is chosen by name and the first match wins, so "flail" beats "hammer" when both
        // occur. A club with none of these words gets the spiked ball.
        if (w.file.find("flail") != std::string::npos || w.file.find("morning") != std::string::npos) {
            r.line({{len - 22, 0}, {len - 10, -10}}, grey(0.4), 2.0);
            r.ellipse(len - 6, -14, 10, 10, metal, lw);
        } else if (w.file.find("hammer") != std::string::npos || w.file.find("mallet") != std::string::npos ||
                   w.file.find("maul") != std::string::npos) {
            r.poly({{len - 24, 16}, {len - 4, 16}, {len - 4, -16}, {len - 24, -16}}, metal, lw);
        } else {
            r.ellipse(len - 12, 0, 13, 11, metal, lw);
            // Five spikes, 72 degrees apart. Each has its base on the ball and its tip 7 units
            // further out, and the second base corner is 0.4 radians on, so the spikes lean. The
            // first tip lies at len + 6, inside the 16 units of spare reach.
            for (int i = 0; i < 5; ++i) {
                const double a = i * M_PI * 2 / 5;
                r.poly({{len - 12 + 11 * std::cos(a), 10 * std::sin(a)}, {len - 12 + 18 * std::cos(a), 17 * std::sin(a)},
                        {len - 12 + 11 * std::cos(a + 0.4), 10 * std::sin(a + 0.4)}},
                       metal.shade(-0.2), 1.0);
            }
        }
    } else {  // polearm
        // The 110 must equal the amount makeWeapon adds for polearms, or the head runs off the
        // picture. With a length of 125, full is 235 and a plain spear point ends at 241, within
        // the reach of 251.
        const double full = len + 110;
        r.capsule({-40, 0}, {full - 20, 0}, 3.2, 3.2, wood, lw);
        const double hx = full - 22;
        if (w.file.find("scythe") != std::string::npos || w.file.find("sickle") != std::string::npos) {
            r.blob({{hx, 2}, {hx - 10, 26}, {hx - 46, 30}, {hx - 18, 18}}, metal, lw);
        } else if (w.file.find("halberd") != std::string::npos || w.file.find("bardiche") != std::string::npos ||
                   w.file.find("glaive") != std::string::npos) {
            r.blob({{hx - 20, 2}, {hx + 6, 2}, {hx + 8, 22}, {hx - 24, 18}}, metal, lw);
            r.poly({{hx, 3}, {hx + 24, 0}, {hx, -3}}, metal, lw);
        } else if (w.file.find("trident") != std::string::npos) {
            r.poly({{hx, 12}, {hx + 4, 12}, {hx + 4, -12}, {hx, -12}}, metal, lw);
            // Three prongs of 22 units, each starting on the crossbar just drawn.
            for (double y : {10.0, 0.0, -10.0}) r.poly({{hx + 4, y + 2}, {hx + 26, y}, {hx + 4, y - 2}}, metal, lw);
        } else if (w.file.find("staff") != std::string::npos || w.file.find("broom") != std::string::npos) {
            // The knob itself carries the rarity colour, and falls back to metal when there is
            // none.
            r.ellipse(full - 18, 0, 9, 9, rar.a > 0 ? rar : metal, lw);
        } else {
            r.poly({{hx, 6}, {hx + 28, 0}, {hx, -6}}, metal, lw);
        }
    }
    // This mark lies on the grip, whose position doesn't depend on the length, so it is in the
    // same place on all melee weapons.
    if (rar.a > 0) r.line({{-6, 4}, {2, 4}}, rar, 3.0);
}

void bow(Painter& p, const Row& w, Rgba rar) {
    RigPainter r(p, 10, -40);  // the ranged hold shifts the picture; the grip stays in the hand
    const Rgba wood = w.file.find("steel") != std::string::npos || w.file.find("titanium") != std::string::npos
                          ? grey(0.7)
                          : rgb(0x8a5a2a);
    // Crossbows lie along x with their arms across it; plain bows stand along y, with the string
    // drawn back to x = -14 behind the grip.
    if (w.file.find("crossbow") != std::string::npos || w.file.find("ballista") != std::string::npos) {
        r.capsule({-20, 0}, {50, 0}, 4, 4, wood, 2.0);
        r.blob({{40, 2}, {46, 36}, {50, 36}, {46, 0}, {50, -36}, {46, -36}, {40, -2}}, wood.shade(-0.1), 2.0);
        r.line({{46, 36}, {30, 0}, {46, -36}}, grey(0.9), 1.2);
    } else {
        r.blob({{0, 4}, {14, 50}, {6, 78}, {2, 76}, {8, 50}, {-4, 0}, {8, -50}, {2, -76}, {6, -78}, {14, -50}, {0, -4}},
               wood, 2.0);
        r.line({{4, 76}, {-14, 0}, {4, -76}}, grey(0.92), 1.2);
    }
    if (rar.a > 0) r.ellipse(2, 0, 4, 4, rar, 1.0);
}

void gun(Painter& p, const Row& w, Rgba rar) {
    RigPainter r(p, 10, -40);
    const Rgba body = w.file.find("unique") != std::string::npos ? rgb(0xa0c0ff) : grey(0.45);
    // Either two hands or one of these words makes a gun big, which lengthens the barrel from 80
    // to 150 and adds the rounded part on top.
    const bool big = w.twoHands || w.file.find("cannon") != std::string::npos || w.file.find("rocket") != std::string::npos ||
                     w.file.find("chain") != std::string::npos || w.file.find("heavy") != std::string::npos ||
                     w.file.find("flame") != std::string::npos;
    const double len = big ? 150 : 80;
    r.poly({{-8, 4}, {4, 4}, {8, -18}, {-4, -18}}, grey(0.3), 2.0);  // the grip
    r.poly({{-24, 14}, {len, 14}, {len, 2}, {-24, 0}}, body, 2.0);
    r.poly({{len - 4, 11}, {len + 16, 11}, {len + 16, 5}, {len - 4, 5}}, body.shade(-0.3), 1.6);
    if (big) r.ellipse(40, 20, 14, 8, body.shade(0.2), 1.6);
    // The muzzle light shows the rarity colour, or cyan when the item has none.
    r.ellipse(len + 17, 8, 2.5, 2.5, rar.a > 0 ? rar : rgb(0x40e0ff), 0);
}

void sonic(Painter& p, const Row& w, Rgba rar) {
    RigPainter r(p, 6, -50);
    Rng rng(w.file);
    // The first draw picks red or blue and the second mixes in up to 60 percent of a golden tone.
    // The seed is the file name, so the body colour goes with the item.
    const Rgba body = rgb(rng.next() % 2 ? 0xc03030 : 0x3060c0).mix(rgb(0xd8a040), rng.real(0, 0.6));
    // Body low and behind the hand, neck running forwards and up.
    r.blob({{-40, -20}, {-6, -30}, {10, -44}, {-4, -64}, {-34, -70}, {-56, -50}}, body, 2.2);
    r.ellipse(-24, -44, 6, 6, grey(0.15), 0);
    r.capsule({-10, -38}, {90, 10}, 4, 3, rgb(0x5a3a1a), 2.0);
    r.poly({{86, 16}, {102, 18}, {100, 6}, {88, 6}}, rgb(0x2a1a0a), 1.6);
    r.line({{-40, -44}, {92, 12}}, grey(0.9), 0.8);
    if (rar.a > 0) r.ellipse(-42, -52, 3, 3, rar, 1.0);
}

// Chooses the picture size and the painter by weapon type; whatever is not a bow, gun or sonic
// goes to melee. The lambdas capture the row and colour by value, because the row passed in is a
// reference into the caller's vector.
void makeWeapon(Context& ctx, const std::string& path, const Row& w) {
    const Rgba rar = rarityColour(w.rarity);
    if (w.weapon == "bow") {
        ctx.add(path, 120, 240, [w, rar](Painter& p) { bow(p, w, rar); });
    } else if (w.weapon == "gun") {
        const int width = w.twoHands ? 400 : 240;
        ctx.add(path, width, 160, [w, rar](Painter& p) { gun(p, w, rar); });
    } else if (w.weapon == "sonic") {
        ctx.add(path, 240, 240, [w, rar](Painter& p) { sonic(p, w, rar); });
    } else {
        double reachLength = bladeLength(w) + 16;
        if (w.weapon == "polearm") reachLength += 110;
        // The grip sits in the middle, so the width is twice the reach although little is drawn
        // behind the hand. A plain sword needs 2 * (125 + 16) = 282, an ordinary two-handed
        // polearm 2 * (165 + 16 + 110) = 582.
        const int width = static_cast<int>(2 * reachLength);
        ctx.add(path, width, game::rig::WEAPON_HEIGHT, [w, rar](Painter& p) { melee(p, w, rar); });
    }
}

// Works in two passes, first collecting the usable rows and then adding pictures, and finishes
// with the blanks.
void makeGladiatorGear(Context& ctx) {
    const std::string base = "graphics/gladiator/";
    std::vector<Row> rows;
    // Without an ItemTable this is an empty object, so no item pictures are added but the blank
    // ones still are.
    const auto& items = ctx.gameData().value("ItemTable", nlohmann::json::object());
    for (const auto& [key, row] : items.items()) {
        // value() throws on anything but an object, so other entries have to be skipped before the
        // reads below.
        if (!row.is_object()) continue;
        Row r;
        // The defaults cover missing keys only; a key that is present with the wrong type, such as
        // a number here, makes value() throw.
        r.file = row.value("fileName", "");
        r.armour = row.value("itemArmourType", "---");
        r.weapon = row.value("itemWeaponType", "---");
        r.rarity = row.value("itemRarity", "common");
        r.name = row.value("itemName", "");
        r.twoHands = row.value("twoHands", false);
        // File names come from our own table, but a path is still only made of safe letters.
        if (r.file.empty() || !std::all_of(r.file.begin(), r.file.end(), [](unsigned char c) {
                // One slash, dot or space drops the whole row. The only dot in a finished path is
                // the one in ".png", added later.
                return std::isalnum(c) || c == '_' || c == '-';
            }))
            continue;
        rows.push_back(r);
    }
    // Several rows can share a picture; draw each file once.
    std::set<std::string> made;
    // True only the first time a path is seen. When rows share a file name, the first one in the
    // table therefore decides the picture's rarity colour and, for weapons, its type.
    auto once = [&](const std::string& path) { return made.insert(path).second; };
    for (const auto& r : rows) {
        const Material m = setMaterial(setNumber(r.file), r.file);
        const Rgba rar = rarityColour(r.rarity);
        const std::string& f = r.file;
        // A row with a weapon type is finished here, so its armour type is never looked at.
        if (r.weapon != "---") {
            if (once(base + "weapon/" + f + ".png")) makeWeapon(ctx, base + "weapon/" + f + ".png", r);
            continue;
        }
        // Adds one armour picture unless its path was already taken. The sprite name given here
        // sets only the width and height; the painter has to use the same name for its centre.
        // Material, colour and painter are copied into the stored lambda because they belong to
        // this pass of the loop.
        auto sized = [&](const std::string& folder, const std::string& file, const char* sprite, auto fn) {
            const std::string path = base + folder + file + ".png";
            if (once(path)) ctx.add(path, spriteW(sprite), spriteH(sprite), [m, rar, fn](Painter& p) { fn(p, m, rar); });
        };
        // At most one of these tests matches a row, and an armour type not listed adds nothing.
        if (r.armour == "helmet") sized("helmet/", f, "helmet", helmet);
        if (r.armour == "breastplate") sized("breastplate/", f, "breastplate", breastplate);
        if (r.armour == "pants") {
            sized("pants/", f, "pants_1", pants);
            // "pants_7" becomes "tabard_7" here and "thighguard_7" below. A file name without
            // "pants" in it is used unchanged in all four folders.
            sized("tabard/", replaceAll(f, "pants", "tabard"), "tabard", tabard);
            sized("thighguardL/", replaceAll(f, "pants", "thighguard"), "thighguard_left",
                  [](Painter& p, const Material& mm, Rgba rr) { thighguard(p, mm, rr, "thighguard_left"); });
            // The right side's sprite is called "thighguard_1", unlike the "_right" names of the
            // other pairs. Both sides share one file name and differ by folder.
            sized("thighguardR/", replaceAll(f, "pants", "thighguard"), "thighguard_1",
                  [](Painter& p, const Material& mm, Rgba rr) { thighguard(p, mm, rr, "thighguard_1"); });
        }
        if (r.armour == "shoulderguard") {
            sized("shoulderguardL/", f, "shoulderguard_left",
                  [](Painter& p, const Material& mm, Rgba rr) { shoulderguard(p, mm, rr, "shoulderguard_left"); });
            sized("shoulderguardR/", f, "shoulderguard_right",
                  [](Painter& p, const Material& mm, Rgba rr) { shoulderguard(p, mm, rr, "shoulderguard_right"); });
        }
        if (r.armour == "armguard") {
            sized("armguardL/", f, "armguard_left",
                  [](Painter& p, const Material& mm, Rgba rr) { armguard(p, mm, rr, "armguard_left"); });
            sized("armguardR/", f, "armguard_right",
                  [](Painter& p, const Material& mm, Rgba rr) { armguard(p, mm, rr, "armguard_right"); });
            // Gauntlets have no branch of their own: an armguard row brings them along, as a boot
            // row does the shinguards.
            sized("gauntletL/", replaceAll(f, "armguard", "gauntlet"), "gauntlet_left",
                  [](Painter& p, const Material& mm, Rgba rr) { gauntlet(p, mm, rr, "gauntlet_left"); });
            sized("gauntletR/", replaceAll(f, "armguard", "gauntlet"), "gauntlet_right",
                  [](Painter& p, const Material& mm, Rgba rr) { gauntlet(p, mm, rr, "gauntlet_right"); });
        }
        if (r.armour == "boot") {
            sized("bootL/", f, "boot_left", [](Painter& p, const Material& mm, Rgba rr) { boot(p, mm, rr, "boot_left"); });
            sized("bootR/", f, "boot_right", [](Painter& p, const Material& mm, Rgba rr) { boot(p, mm, rr, "boot_right"); });
            sized("shinguardL/", replaceAll(f, "boot", "shinguard"), "shinguard_left",
                  [](Painter& p, const Material& mm, Rgba rr) { shinguard(p, mm, rr, "shinguard_left"); });
            sized("shinguardR/", replaceAll(f, "boot", "shinguard"), "shinguard_right",
                  [](Painter& p, const Material& mm, Rgba rr) { shinguard(p, mm, rr, "shinguard_right"); });
        }
        if (r.armour == "cape") sized("capes/", f, "cape", cape);
        // The sprite name is spelled with a capital here, unlike the armour type and the folder.
        if (r.armour == "shield") sized("shield/", f, "Shield", shield);
    }
    // Empty slots draw nothing: a tiny clear picture each.
    for (const char* blank : {"shield/shield_0", "weapon/weapon_0", "helmet/helmet_0", "breastplate/breastplate_0",
                              "pants/pants_0", "tabard/tabard_0", "thighguardL/thighguard_0", "thighguardR/thighguard_0",
                              "shoulderguardL/shoulderguard_0", "shoulderguardR/shoulderguard_0", "armguardL/armguard_0",
                              "armguardR/armguard_0", "gauntletL/gauntlet_0", "gauntletR/gauntlet_0",
                              "shinguardL/shinguard_0", "shinguardR/shinguard_0", "bootL/boot_0", "bootR/boot_0",
                              "capes/cape_0"}) {
        const std::string path = base + blank + ".png";
        // Coming after the rows, a blank gives way to an item that already claimed the same path,
        // for example a row whose file is "helmet_0".
        if (once(path)) ctx.add(path, 4, 4, [](Painter&) {});
    }
}

}  // namespace

}  // namespace picgen::gladiator

// The function lives in an unnamed namespace and can be named only within this file, so its
// registration has to stand here too.
PICGEN_KIND("gladiator_gear", picgen::gladiator::makeGladiatorGear);
