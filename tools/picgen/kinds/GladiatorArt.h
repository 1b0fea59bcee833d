#pragma once

// Shared by the fighter's picture kinds: drawing in the rig's own space (so a part is drawn
// where it hangs on its bone), the look of each avatar, and the materials that tell armour
// sets and rarities apart.

#include "game/characters/GladiatorRigLayout.h"
#include "tools/picgen/PicGen.h"

#include <string>
#include <string_view>

namespace picgen::gladiator {

// The two art sets share the rig; the classic one is drawn flatter with heavier lines.
inline constexpr std::string_view ART_SETS[] = {"graphics/gladiator/", "graphics/gladiator_classic/"};
inline constexpr int AVATAR_COUNT = 14;  // 0..13
inline constexpr int SKULL_TYPES = 10;

enum class Body { HUMAN, SKELETON, AUTOMATON, BLOB, GOLEM, FURRY, PLANT, INSECT, ZOMBIE };

struct AvatarLook {
    Body body = Body::HUMAN;
    double width = 1.0;  // limb and torso thickness
    bool female = false;
};

[[nodiscard]] AvatarLook avatarLook(int avatar);

// Maps rig coordinates of a sprite's bone onto its picture: the picture's centre sits at
// `centre` (the sprite's position plus its offset) and rig y grows upwards.
class RigPainter {
public:
    RigPainter(Painter& p, double centreX, double centreY) : p_(p), cx_(centreX), cy_(centreY) {}
    [[nodiscard]] Pt at(double x, double y) const { return {x - cx_ + p_.width() / 2.0, p_.height() / 2.0 - (y - cy_)}; }
    [[nodiscard]] Painter& painter() { return p_; }

    // A limb segment from a to b (rig space), rounded at both ends.
    void capsule(Pt a, Pt b, double r0, double r1, Rgba fill, double outline);
    void blob(std::initializer_list<Pt> rigPoints, Rgba fill, double outline);
    void poly(std::initializer_list<Pt> rigPoints, Rgba fill, double outline);
    void ellipse(double x, double y, double rx, double ry, Rgba fill, double outline);
    void line(std::initializer_list<Pt> rigPoints, Rgba c, double width);

private:
    Painter& p_;
    double cx_, cy_;
};

// The picture's centre in its bone's space, from the rig layout (plus a slot's position).
[[nodiscard]] Pt spriteCentre(std::string_view sprite, Pt position = {});
[[nodiscard]] int spriteW(std::string_view sprite);
[[nodiscard]] int spriteH(std::string_view sprite);

// Armour: a set number (the digits of "helmet_7") gives a material; rarity gives a trim.
struct Material {
    Rgba base;
    Rgba trim;
    int shape = 0;  // 0..3, shape variant
    bool cloth = false;
};
[[nodiscard]] Material setMaterial(int setNumber, std::string_view fileName);
[[nodiscard]] Rgba rarityColour(std::string_view rarity);

// A head as the rig draws it, coloured, for portraits and icons: the avatar's skull with the
// species' racial features, eyes, mouth, hair and beard.
struct SpeciesHead {
    int avatar = 2;
    int skull = 1;       // 1..SKULL_TYPES
    int racial = 0;      // the species number whose racial features it wears, 0 none
    int hair = 0, beard = 0;
    bool longHairBehind = false;
    bool uniqueEyes = false;  // the species' own eyes, tinted by `eyes`
    bool mouth = true;
    bool classic = false;
    Rgba skin = grey(0.9), hairColour = grey(0.3), eyes = grey(1.0);
};
// A species' usual head (species 1 to 16): its avatar, racial features and colours.
[[nodiscard]] SpeciesHead speciesHead(int species);
// Centres the head's picture on (cx, cy) at `scale` times the rig's size.
void drawSpeciesHead(Painter& p, const SpeciesHead& head, double cx, double cy, double scale);

// Light greys for anything the game tints (skin, hair): multiplied by the tint later.
inline const Rgba SKIN_LIGHT = grey(0.97);
inline const Rgba SKIN_SHADE = grey(0.78);
inline const Rgba LINE = grey(0.35);

}  // namespace picgen::gladiator
