#pragma once

// The icons' drawn vocabulary: small signs (blades by weapon kind, shield, flame, heart, skull…)
// that every icon family composes, so one meaning looks the same on every screen. An emblem is a
// main sign, an optional badge in the corner and a count of pips; emblemFor() reads it from the
// words of an icon's name and what the game data says of it.

#include "tools/picgen/Painter.h"

#include <nlohmann/json.hpp>

#include <map>

#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace picgen {

enum class Glyph {
    NONE,
    SWORD, AXE, CLUB, HAMMER, SPEAR, DAGGER, TWIN_BLADES, SHIELD, BOW, ARROW, GUN,
    FLAME, FROST, BOLT, DROP, HEART, SKULL, EYE, WING, NOTE, STAR, MOON, SUN, FIST, BOOT,
    POTION, RUNE, GEAR, CLOUD, SPIRAL, PLUS, UP, DOWN, CROWN, MASK, HOURGLASS, FLAG, LEAF,
    WAVE, FANG, BOMB, COIN, SCROLL, BRAIN, ROCK, WIND, TARGET, CHAIN, HORN, BURST, ORB,
    HAND, KEY, MOUNTAIN, BONE, LUTE, TOWER, TREE, SPARK, FEATHER, CHIP, BATTERY, LAUREL,
    COUNT  // not a sign: the number of kinds
};

// Draws one sign centred on (cx, cy), about 2·s across, filled with `c` and outlined darker.
void drawGlyph(Painter& p, Glyph g, double cx, double cy, double s, Rgba c);

// The usual ink of a sign (a flame is orange, frost pale blue…).
[[nodiscard]] Rgba glyphInk(Glyph g);

struct Emblem {
    Glyph main = Glyph::STAR;
    Rgba ink = rgb(0xf4ead0);
    Glyph badge = Glyph::NONE;
    Rgba badgeInk = rgb(0xf4ead0);
    int pips = 0;       // a rank (fire ball 1 to 5)
    bool down = false;  // a penalty: the badge sits on a red disc

    [[nodiscard]] auto key() const { return std::tuple{main, badge, pips, down}; }
};

// What the data says of an icon besides its name; empty where nothing is known.
struct IconFacts {
    std::string_view element;    // physical, fire, frost, sonic…
    std::string_view mechanic;   // damage, healing, defence, utility
    std::string_view tree;       // warfare, arcane, theatrics…
};

// The emblem an icon's name and facts give: the first word with a sign is the main sign, the
// next word with a different sign (or the element) the badge, a trailing number the pips.
[[nodiscard]] Emblem emblemFor(std::string_view name, const IconFacts& facts);

// Keeps a family's emblems apart: an emblem already given gets another badge (then pips) until it
// is new. Deterministic for the same order of names.
class EmblemBook {
public:
    Emblem unique(Emblem e);

private:
    std::set<std::tuple<Glyph, Glyph, int, bool>> used_;
};

// The emblems of every skill and talent icon (they share one folder), by file name, kept apart
// from each other: skills first, in table order, then talents.
[[nodiscard]] std::map<std::string, Emblem> skillAndTalentEmblems(const nlohmann::json& gameData);

// A square tile w across: a framed plate of `frame`'s colour with the emblem on it.
void drawEmblemTile(Painter& p, const Emblem& e, double w, Rgba frame);
// The emblem alone, centred on (cx, cy) at sign size s.
void drawEmblem(Painter& p, const Emblem& e, double cx, double cy, double s);

}  // namespace picgen
