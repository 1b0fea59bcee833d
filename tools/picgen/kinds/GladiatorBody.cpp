// The fighter's body in both art sets: every avatar's limbs, torso, hips, heads per skull
// type, eyes and mouths, then hair, beards, features, racial features, the special parts
// the champions wear, and the rig's own small pictures. Everything the game tints (skin,
// hair, eyes, blood) is drawn in light greys, so the tint gives the colour.

#include "tools/picgen/kinds/GladiatorArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace picgen::gladiator {

namespace {

// Passed by value through the drawing functions and copied into the picture callbacks, so each
// callback carries its own art set's style. The flag changes line weights here, not the shapes or
// their colours.
struct Style {
    bool classic = false;
    // The base outline width. Smaller details take fractions of it, so they thicken together with
    // the outline: a detail at w * 0.6 is 1.92 wide in the classic set and 1.32 in the other.
    [[nodiscard]] double line() const { return classic ? 3.2 : 2.2; }
};

// --- limbs ---

// A limb part between two rig points, drawn as the avatar's body type makes it.
void limb(RigPainter& r, const AvatarLook& look, const Style& st, Pt a, Pt b, double r0, double r1, Rgba fill) {
    // Both points are in rig units with y pointing up, so a limb hanging from its joint runs from
    // a small positive y to a negative one. r0 is the half thickness at a and r1 the one at b. The
    // switch has no default, so a body type without a case would give an empty picture.
    const double w = st.line();
    switch (look.body) {
        case Body::SKELETON: {
            // Bones use fixed radii and ignore r0 and r1, so a wide avatar's skeleton is no
            // thicker than a narrow one's. The two knobs are drawn after the shaft and cover its
            // ends.
            r.capsule(a, b, 3.5, 3.0, fill, w * 0.8);
            r.ellipse(a.x, a.y, 5, 5, fill, w * 0.8);
            r.ellipse(b.x, b.y, 4.5, 4.5, fill, w * 0.8);
            break;
        }
        case Body::AUTOMATON: {
            r.capsule(a, b, r0, r1, fill.shade(-0.05), w);
            // The inner plate starts and stops a fifth of the way in from each end. For an upper
            // arm from y 2 to y -48 that is 10 units, so the plate runs from -8 to -38 and leaves
            // the joints clear.
            r.capsule({a.x, a.y + (b.y - a.y) * 0.2}, {b.x, b.y - (b.y - a.y) * 0.2}, r0 * 0.55, r1 * 0.55,
                      fill.shade(0.4), w * 0.6);
            r.ellipse(a.x, a.y, 3, 3, grey(0.6), 0);
            break;
        }
        case Body::GOLEM: {
            const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            // The six corners use different factors of r0 and r1 on the two sides, which makes the
            // block look rough-hewn instead of like a straight tube.
            r.poly({{a.x - r0, a.y + 2}, {a.x + r0 * 0.8, a.y + 4}, {mx + r0 * 1.05, my}, {b.x + r1, b.y - 2},
                    {b.x - r1 * 0.7, b.y - 4}, {mx - r0 * 1.1, my + 3}},
                   fill, w);
            r.line({{mx - r0 * 0.5, my + 6}, {mx + r0 * 0.3, my - 4}}, grey(0.55), 1.5);
            break;
        }
        case Body::FURRY: {
            r.capsule(a, b, r0, r1, fill, w);
            for (int i = 0; i < 5; ++i) {
                // Five tufts on each side, at 15, 32, 49, 66 and 83 per cent of the limb. They
                // stay off the ends, where the neighbouring part overlaps, and each tip lies 5
                // units below its root so that the fur hangs down.
                const double t = 0.15 + i * 0.17;
                const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
                r.line({{x - r0 * 0.9, y}, {x - r0 * 1.1, y - 5}}, grey(0.6), 1.4);
                r.line({{x + r0 * 0.9, y}, {x + r0 * 1.1, y - 5}}, grey(0.6), 1.4);
            }
            break;
        }
        case Body::PLANT: {
            r.capsule(a, b, r0 * 0.8, r1 * 0.8, fill, w);
            const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            r.blob({{mx, my}, {mx + r0 * 1.3, my + 6}, {mx + r0 * 1.6, my - 4}, {mx + r0 * 0.5, my - 6}},
                   fill.shade(-0.1), w * 0.7);
            r.line({{a.x, a.y}, {b.x, b.y}}, grey(0.62), 1.2);
            break;
        }
        case Body::INSECT: {
            const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            // The limb is split at its middle into two tapering segments. The lower one starts
            // slightly wider (0.65 of r0 against 0.6) and is drawn second, so it overlaps the
            // upper one and shows a joint there.
            r.capsule(a, {mx, my}, r0 * 0.8, r0 * 0.6, fill, w);
            r.capsule({mx, my}, b, r0 * 0.65, r1 * 0.5, fill.shade(-0.05), w);
            r.poly({{mx + r0 * 0.5, my}, {mx + r0 * 1.4, my - 3}, {mx + r0 * 0.5, my - 5}}, fill.shade(-0.2), w * 0.6);
            break;
        }
        case Body::BLOB: {
            r.capsule(a, b, r0 * 1.1, r1 * 1.15, fill, w);
            r.ellipse(a.x - r0 * 0.35, (a.y + b.y) / 2 + 6, 2.5, 6, grey(1.0, 0.8), 0);
            break;
        }
        case Body::ZOMBIE: {
            r.capsule(a, b, r0, r1, fill, w);
            const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            r.line({{mx - r0 * 0.8, my + 2}, {mx + r0 * 0.8, my - 2}}, grey(0.4), 1.6);
            // Five stitches, 3 units apart from -6 to 6 around the middle, crossing the scar drawn
            // just above.
            for (int i = -2; i <= 2; ++i) r.line({{mx + i * 3.0, my + 3.5}, {mx + i * 3.0, my - 3.5}}, grey(0.4), 1.0);
            break;
        }
        case Body::HUMAN: r.capsule(a, b, r0, r1, fill, w); break;
    }
}

// Scales a thickness by the avatar's width but stops 2.5 short of maxHalf, which leaves room for
// the outline beside the shape. For an upper arm, base 10.5 at width 1.2 would be 12.6 and is held
// to 14 - 2.5 = 11.5. A new part needs a maxHalf that fits its own picture.
double thick(const AvatarLook& look, double base, double maxHalf) { return std::min(base * look.width, maxHalf - 2.5); }

// Picks the drawing by the part's name, mostly by prefix, so the left and right limbs share one
// shape. A name that matches no branch draws nothing and raises no error. The fill is light skin
// grey for ordinary avatars and a material colour for the special parts; shades are derived from
// it, while details given as plain greys stay grey in both cases.
void drawPart(Painter& p, const std::string& part, const AvatarLook& look, const Style& st, Rgba fill) {
    // Points given to r are measured from the rig, not from the picture's corner. Shapes drawn
    // directly through the painter need r.at() first to turn a rig point into a picture point.
    RigPainter r(p, spriteCentre(part).x, spriteCentre(part).y);
    const double w = st.line();
    const bool left = part.ends_with("left") || part == "hand_left_front";
    (void)left;
    if (part.starts_with("upper_arm")) {
        // The limb starts 2 units above its joint, as the other arm and lower leg parts do, so
        // that it overlaps the part above it and no gap opens when the joint bends.
        limb(r, look, st, {0, 2}, {0, -48}, thick(look, 10.5, 14), thick(look, 8.5, 14), fill);
    } else if (part.starts_with("lower_arm")) {
        limb(r, look, st, {0, 2}, {0, -42}, thick(look, 8.5, 12), thick(look, 7, 12), fill);
    } else if (part == "hand_left_front") {
        // The fingers that close over the grip, drawn in front of the weapon.
        r.painter().save();
        // roundRect wants a top left corner in picture coordinates, so the rig point is converted
        // and half the 10 by 12 box is taken off to centre it there. This branch has to stay ahead
        // of the general "hand" one, whose prefix also matches this name and would draw a whole
        // hand.
        const Pt c = r.at(5, -7);
        r.painter().roundRect(c.x - 5, c.y - 6, 10, 12, 4).fillOutlined(fill, w * 0.8, -0.6);
        r.line({{2, -4}, {8, -4}}, LINE, 1.0);
        r.line({{2, -8}, {8, -8}}, LINE, 1.0);
        r.painter().restore();
    } else if (part.starts_with("hand")) {
        if (look.body == Body::SKELETON) {
            r.ellipse(0, -6, 6, 6, fill, w * 0.8);
            for (int i = -1; i <= 1; ++i) r.line({{i * 3.0, -10}, {i * 3.5, -16}}, fill.shade(-0.3), 2.0);
        } else if (look.body == Body::INSECT) {
            r.poly({{-6, 0}, {6, 0}, {8, -12}, {2, -8}, {-2, -14}, {-6, -8}}, fill, w);
        } else {
            r.ellipse(1, -7, thick(look, 8.5, 13), thick(look, 8, 13), fill, w);
            r.line({{-3, -12}, {5, -13}}, LINE, 1.0);
        }
    } else if (part.starts_with("upper_leg")) {
        limb(r, look, st, {0, 4}, {0, -66}, thick(look, 13.5, 16), thick(look, 10.5, 16), fill);
    } else if (part.starts_with("lower_leg")) {
        limb(r, look, st, {0, 2}, {0, -62}, thick(look, 10.5, 14), thick(look, 7.5, 14), fill);
    } else if (part.starts_with("foot")) {
        if (look.body == Body::SKELETON) {
            r.poly({{-5, 2}, {4, 2}, {24, -8}, {24, -12}, {-6, -12}}, fill, w * 0.8);
        } else if (look.body == Body::AUTOMATON || look.body == Body::GOLEM) {
            r.poly({{-9, 4}, {8, 4}, {28, -6}, {28, -13}, {-10, -13}}, fill, w);
        } else if (look.body == Body::BLOB) {
            r.blob({{-8, 4}, {8, 4}, {26, -6}, {20, -13}, {-10, -12}}, fill, w);
        } else if (look.body == Body::FURRY || look.body == Body::INSECT) {
            // Fur and insect feet share a clawed outline: the spike at (28, -13) sticks out beyond
            // the points on either side of it.
            r.poly({{-8, 4}, {6, 4}, {22, -6}, {28, -13}, {20, -11}, {14, -14}, {-9, -13}}, fill, w);
        } else {
            r.blob({{-7, 4}, {6, 4}, {14, -4}, {27, -7}, {27, -13}, {-8, -13}}, fill, w);
        }
    } else if (part == "torso") {
        // Half widths of the shoulders and the hips. At width 1 they are 21 and 16, and the other
        // torso measurements are built from these two.
        const double sw = 21 * look.width, hw = 16 * look.width;
        const double cap = 31;
        // Holds an x within 31 units of the middle on either side, so that a broad avatar cannot
        // run out of the picture. At width 1.5 the shoulders would be 31.5 and become 31. The cap
        // is applied after the additions, so sw + chest is limited as a sum; clamping sw first and
        // adding later would pass the limit.
        auto cl = [cap](double v) { return std::clamp(v, -cap, cap); };
        if (look.body == Body::SKELETON) {
            r.capsule({0, 2}, {2, 92}, 4, 4, fill, w * 0.8);
            for (int i = 0; i < 6; ++i) {
                // Six ribs, 9 units apart from y 40 to y 85, drawn over the spine that ends at 92.
                // Each one is half a unit narrower on both sides than the one below, so the cage
                // tapers upwards.
                const double y = 40 + i * 9;
                r.blob({{-14 + i * 0.5, y}, {2, y + 4}, {18 - i * 0.5, y + 1}, {16.0 - i, y - 3}, {2, y}, {-12, y - 3}},
                       fill, w * 0.7);
            }
            r.blob({{-14, 8}, {14, 8}, {12, -4}, {-12, -4}}, fill, w * 0.8);
        } else if (look.body == Body::AUTOMATON) {
            // The box hangs from y 90 down to 0. At width 1 it covers x -21 to 25, because the
            // extra 4 in its width goes to the front. The chest plate then covers -13 to 17, which
            // leaves 8 on each side.
            const Pt c = r.at(-cl(sw), 90);
            r.painter().roundRect(c.x, c.y, cl(sw) * 2 + 4, 90, 8).fillOutlined(fill, w, -0.6);
            const Pt d = r.at(-cl(sw) + 8, 74);
            r.painter().roundRect(d.x, d.y, cl(sw) * 2 - 12, 30, 5).fillOutlined(fill.shade(0.3), w * 0.7, -0.5);
            // The rivets sit 5 units inside both edges: at width 1 that is x -16 and 20 for a box
            // from -21 to 25. The second value is sw - 1, not sw - 5, because of the 4 added to
            // the box's width.
            for (double x : {-cl(sw) + 5, cl(sw) - 1})
                for (double y : {84.0, 8.0}) r.ellipse(x, y, 2.2, 2.2, grey(0.55), 0);
        } else if (look.body == Body::GOLEM) {
            r.poly({{-cl(hw), 0}, {cl(hw), 2}, {cl(sw + 4), 60}, {cl(sw), 92}, {6, 98}, {-cl(sw), 90}, {-cl(sw + 4), 50}},
                   fill, w);
            r.line({{-10, 70}, {6, 50}, {2, 30}}, grey(0.55), 1.6);
        } else if (look.body == Body::BLOB) {
            r.blob({{-cl(hw + 4), 0}, {cl(hw + 6), 0}, {cl(sw + 8), 50}, {cl(sw), 86}, {4, 96}, {-cl(sw), 86},
                    {-cl(sw + 6), 40}},
                   fill, w);
            r.ellipse(-8, 60, 5, 12, grey(1.0, 0.7), 0);
        } else {
            // How far the chest stands out beyond the shoulders at the front. The figure faces
            // right, so only points with positive x use it and the back keeps the same line for
            // both sexes.
            const double chest = look.female ? 6 : 3;
            r.blob({{-cl(hw), -2}, {cl(hw), -2}, {cl(hw + 3), 30}, {cl(sw + chest), 62}, {cl(sw + 2), 86}, {8, 97},
                    {-4, 97}, {-cl(sw + 2), 86}, {-cl(sw), 56}, {-cl(hw + 2), 24}},
                   fill, w);
            if (look.female) {
                // Lies over the torso's own outline and reaches 3 units past it, to 21 + 6 + 3 =
                // 30 at width 1, just under the cap of 31.
                r.blob({{6, 72}, {cl(sw + chest + 3), 66}, {cl(sw + chest), 52}, {8, 54}}, fill.shade(-0.05), w * 0.7);
            } else {
                r.line({{4, 66}, {cl(sw) - 2, 62}}, fill.shade(-0.35), 1.4);
            }
            r.line({{0, 30}, {cl(hw) - 2, 28}}, fill.shade(-0.3), 1.2);
            if (look.body == Body::FURRY) {
                // Tufts go along the back edge only, and each tip is 6 units lower than its root.
                // The front is left plain.
                for (int i = 0; i < 6; ++i) r.line({{-cl(sw), 20.0 + i * 12}, {-cl(sw) - 3, 14.0 + i * 12}}, grey(0.6), 1.5);
            }
            if (look.body == Body::INSECT) {
                for (int i = 0; i < 4; ++i) r.line({{-cl(sw) + 3, 20.0 + i * 18}, {cl(sw) - 3, 24.0 + i * 18}}, grey(0.55), 1.4);
            }
            if (look.body == Body::PLANT) r.line({{0, 0}, {-4, 50}, {6, 92}}, grey(0.6), 1.6);
            if (look.body == Body::ZOMBIE) {
                r.line({{-12, 80}, {10, 40}}, grey(0.4), 1.6);
                // The stitches follow the cut above from end to end: the first is centred on (-12,
                // 80), and four steps of 5.5 across and 10 down bring the last to (10, 40). If the
                // cut is moved, these steps have to change with it.
                for (int i = 0; i < 5; ++i) r.line({{-12.0 + i * 5.5 - 3, 80.0 - i * 10}, {-12.0 + i * 5.5 + 3, 80.0 - i * 10}}, grey(0.4), 1.0);
            }
        }
    } else if (part == "groin") {
        // The hips have their own cap of 28, lower than the torso's, because some points below add
        // 1 to hw and the outline needs room as well.
        const double hw = std::min(18 * look.width, 28.0);
        if (look.body == Body::SKELETON) {
            r.blob({{-14, 10}, {14, 10}, {10, -10}, {0, -16}, {-10, -10}}, fill, w * 0.8);
        } else if (look.body == Body::AUTOMATON || look.body == Body::GOLEM) {
            r.poly({{-hw, 12}, {hw, 12}, {hw - 2, -8}, {4, -20}, {-4, -20}, {-hw + 2, -8}}, fill, w);
        } else {
            r.blob({{-hw, 14}, {hw, 14}, {hw + 1, -6}, {6, -20}, {-6, -20}, {-hw - 1, -6}}, fill, w);
        }
    }
}

// --- heads and faces ---

struct HeadShape {
    // Measurements that vary between skulls. headShape() overwrites each of these defaults, so
    // they show up only in a HeadShape made some other way.
    double crown = 29, back = 26, jaw = 0, nose = 5, brow = 0;
};

// The generator is seeded with the skull's number, so a number gets the same head in each avatar
// folder and each art set. The draws have to keep their order: one inserted in the middle would
// shift the values after it and change the existing heads. Jaw runs from -2 to 5, nose from 3 to 8
// and brow from 0 to 3.
HeadShape headShape(int skull) {
    Rng rng("skull" + std::to_string(skull));
    HeadShape h;
    h.crown = 27 + rng.real(0, 4);
    h.back = 24 + rng.real(0, 4);
    h.jaw = rng.real(-2, 5);
    h.nose = 3 + rng.real(0, 5);
    h.brow = rng.real(0, 3);
    return h;
}

// Only some bodies use the skull's measurements. Human and zombie heads use crown, back, jaw, nose
// and brow, and the skeleton uses back alone. For the others the number changes nothing, so their
// heads are the same for each skull. The face looks to the right, and the parts drawn over it
// share its coordinates: the eyes are centred on (18, 36) and the mouth on (22, 16).
void drawHead(Painter& p, const AvatarLook& look, int skull, const Style& st) {
    RigPainter r(p, spriteCentre("head_skull").x, spriteCentre("head_skull").y);
    const HeadShape h = headShape(skull);
    const double w = st.line();
    const Rgba f = SKIN_LIGHT;
    switch (look.body) {
        case Body::SKELETON:
            r.blob({{-h.back, 34}, {-10, 62}, {14, 64}, {30, 44}, {31, 30}, {24, 20}, {26, 6}, {6, 2}, {-14, 12}}, f, w);
            r.ellipse(18, 36, 7, 6, grey(0.25), 0);  // the socket the eyes sit in
            r.poly({{30, 26}, {34, 22}, {28, 20}}, grey(0.3), 0);
            for (int i = 0; i < 4; ++i) r.line({{12.0 + i * 5, 12}, {12.0 + i * 5, 5}}, grey(0.4), 1.0);
            break;
        case Body::AUTOMATON: {
            // Places the box by its top left corner: x -24 to 32, y 60 down to 4. The visor is
            // placed in the same way and covers x 6 to 32 and y 44 to 30, so the eye centre at
            // (18, 36) falls inside it.
            const Pt c = r.at(-24, 60);
            p.roundRect(c.x, c.y, 56, 56, 10).fillOutlined(f, w, -0.6);
            const Pt v = r.at(6, 44);
            p.roundRect(v.x, v.y, 26, 14, 4).fillOutlined(grey(0.3), w * 0.6, 0.2);
            r.line({{-8, 62}, {-8, 70}}, LINE, 2.0);
            r.ellipse(-8, 71, 3, 3, grey(0.8), 1.2);
            break;
        }
        case Body::BLOB:
            r.blob({{-24, 20}, {-22, 50}, {0, 64}, {26, 52}, {32, 28}, {20, 6}, {-6, 4}}, f, w);
            r.ellipse(-6, 46, 5, 8, grey(1.0, 0.7), 0);
            break;
        case Body::GOLEM:
            r.poly({{-26, 12}, {-24, 50}, {-4, 62}, {22, 58}, {33, 36}, {30, 12}, {14, 2}, {-12, 2}}, f, w);
            r.poly({{8, 46}, {32, 44}, {30, 38}, {8, 40}}, grey(0.6), 0);  // brow ledge
            break;
        case Body::FURRY:
            r.blob({{-27, 24}, {-22, 54}, {0, 66}, {24, 58}, {30, 40}, {36, 26}, {30, 14}, {12, 4}, {-14, 6}}, f, w);
            for (int i = 0; i < 8; ++i) {
                // The hairs fan out from about 63 degrees, at the front of the crown, over the top
                // to about 202 degrees, just below the level of the centre at the back. That keeps
                // them off the face. Inner and outer radii differ by 5, which is the length of a
                // hair.
                const double a = M_PI * (0.35 + i * 0.11);
                r.line({{-2 + 26 * std::cos(a), 34 + 28 * std::sin(a)}, {-2 + 31 * std::cos(a), 34 + 33 * std::sin(a)}},
                       grey(0.6), 1.6);
            }
            break;
        case Body::PLANT:
            r.blob({{-22, 16}, {-24, 44}, {0, 60}, {24, 50}, {30, 30}, {18, 8}, {-4, 4}}, f, w);
            for (int i = 0; i < 5; ++i) {
                // Five leaves at steps of 36 degrees, from 54 to 198, so they ring the top and the
                // back and leave the face open. Each grows 14 units outwards from a circle of 30
                // around the head's middle, with its widest part 8 units out.
                const double a = M_PI * (0.3 + i * 0.2);
                const double x = 2 + 30 * std::cos(a), y = 34 + 30 * std::sin(a);
                r.blob({{x, y}, {x + 8 * std::cos(a) - 4, y + 8 * std::sin(a)}, {x + 14 * std::cos(a), y + 14 * std::sin(a)},
                        {x + 8 * std::cos(a) + 4, y + 8 * std::sin(a)}},
                       f.shade(-0.08), w * 0.7);
            }
            break;
        case Body::INSECT:
            r.blob({{-20, 20}, {-22, 46}, {-4, 62}, {20, 56}, {30, 34}, {26, 14}, {8, 4}}, f, w);
            r.line({{28, 14}, {36, 6}, {32, 2}}, LINE, 2.5);
            r.line({{24, 10}, {30, 0}}, LINE, 2.5);
            break;
        case Body::HUMAN:
        case Body::ZOMBIE: {
            const double j = h.jaw;
            // The profile runs from the back over the crown, down the brow, nose and chin, and
            // home under the neck. A jaw of 5 moves the chin's front from 28 to 33 and its base
            // from 2 down to 0.5; a jaw of -2 gives 26 and 2.6. The nose tip lies between 36 and
            // 41.
            r.blob({{-h.back, 30}, {-20, 56}, {0, h.crown + 36}, {22, 58}, {30, 46 + h.brow}, {30, 36}, {33 + h.nose, 28},
                    {30, 24}, {30, 16}, {28 + j, 8}, {16, 2 - j * 0.3}, {0, 6}, {-14, 10}},
                   f, w);
            r.ellipse(-8, 32, 5, 7, f.shade(-0.08), w * 0.6);  // the ear
            // Uses the same h.brow offset as the outline, so the eyebrow rises with the brow ridge
            // instead of drifting off it.
            r.line({{24, 46 + h.brow}, {31, 45 + h.brow}}, f.shade(-0.35), 1.6);
            if (look.body == Body::ZOMBIE) {
                r.line({{-14, 52}, {6, 40}}, grey(0.4), 1.6);
                for (int i = 0; i < 4; ++i) r.line({{-12.0 + i * 5.5, 55.0 - i * 4}, {-10.0 + i * 5.5, 47.0 - i * 4}}, grey(0.4), 1.0);
            }
            break;
        }
    }
}

// Starts from one open eye and lets the name change the gaze, the opening or the lines around it.
// A name without a test of its own, such as eyes_right, keeps the starting values.
void drawEyes(Painter& p, std::string_view name, const Style& st) {
    RigPainter r(p, spriteCentre("eyes").x, spriteCentre("eyes").y);
    const double w = st.line() * 0.7;
    const double cx = 18, cy = 36;
    // A closed eye is a single lid line, so the function leaves before the eyeball is drawn.
    if (name == "eyes_blink") {
        r.line({{cx - 7, cy}, {cx, cy - 2}, {cx + 7, cy}}, LINE, 2.0);
        return;
    }
    // The starting gaze, 3 units forward, is already eyes_right because the head faces that way.
    // ix and iy move iris and pupil together, open is the eye's half height and irisR the iris's
    // radius.
    double ix = 3, iy = 0, open = 4.5, irisR = 3.2;
    if (name == "eyes_left") ix = -3;
    if (name == "eyes_up") { ix = 1; iy = 2; }
    if (name == "eyes_down") { ix = 1; iy = -2; }
    if (name == "eyes_camera") { ix = -1; }
    if (name == "eyes_scared") { open = 6.5; irisR = 2.2; }
    if (name == "eyes_funny") { open = 6; irisR = 4; ix = -2; iy = 1.5; }
    r.ellipse(cx, cy, 8, open, grey(0.98), w);
    // The iris is kept at least half a unit flatter than the opening, so that it cannot spill over
    // the lids. With the present numbers the radius is always the smaller one (3.2 against 4 for
    // the plain eye); the limit starts to matter once a look with a narrower opening is added.
    r.ellipse(cx + ix, cy + iy, irisR, std::min(irisR, open - 0.5), grey(0.75), 0);
    r.ellipse(cx + ix + 0.6, cy + iy, irisR * 0.45, irisR * 0.45, grey(0.15), 0);
    // Brow lines come last so that they lie over the eyeball. The angry one falls from 6 above the
    // eye's centre at the back to 2 above it at the front, which gives the frown.
    if (name == "eyes_angry") r.line({{cx - 8, cy + 6}, {cx + 8, cy + 2}}, LINE, 2.4);
    if (name == "eyes_scared") r.line({{cx - 7, cy + 8}, {cx + 7, cy + 9}}, LINE, 1.6);
}

// These eyes carry their own gold or red, unlike the grey ones, and take no style, so the two art
// sets get the same picture.
void drawHolyEyes(Painter& p, bool holy) {
    RigPainter r(p, spriteCentre("eyes").x, spriteCentre("eyes").y);
    const Rgba glow = holy ? rgb(0xfff4b0) : rgb(0xff2a10);
    p.save();
    const Pt c = r.at(18, 36);
    // The outer colour is the glow at zero alpha, so the halo fades out at radius 10 instead of
    // ending in a hard edge. The solid eye is drawn over it afterwards.
    p.ellipse(c.x, c.y, 10, 7).fillRadial(grey(1.0), glow.alpha(0.0), c.x, c.y, 10);
    r.ellipse(18, 36, 7, 4, glow, 1.2);
    p.restore();
}

void drawUniqueEyes(Painter& p, int skull) {
    RigPainter r(p, spriteCentre("eyes").x, spriteCentre("eyes").y);
    Rng rng("uniqueEyes" + std::to_string(skull));
    // Half the eye's height, between 2 and 5, fixed by the skull number. The iris is one unit
    // less, so it stays inside even the narrowest eye: 2 gives an iris of 1, and 5 gives 4.
    const double h = 2 + rng.real(0, 3);
    r.ellipse(18, 36, 9, h, grey(1.0), 1.2);
    r.ellipse(20, 36, 3, std::max(1.0, h - 1), grey(0.6), 0);
}

// Each name matches at most one test, and an unknown name leaves the picture empty. The lips and
// the inside of the mouth are given in their own colours, so a caller that tints has to use white
// to keep them.
void drawMouth(Painter& p, std::string_view name, const Style& st) {
    RigPainter r(p, spriteCentre("mouth").x, spriteCentre("mouth").y);
    const double cx = 22, cy = 16;
    const Rgba lip = rgb(0x7a3a34);
    const double w = st.classic ? 2.4 : 1.8;
    if (name == "mouth_calm") r.line({{cx - 6, cy}, {cx + 7, cy + 0.5}}, lip, w);
    if (name == "mouth_sad") r.line({{cx - 6, cy - 2}, {cx, cy + 1}, {cx + 7, cy - 2}}, lip, w);
    if (name == "mouth_angry") {
        r.poly({{cx - 6, cy + 1}, {cx + 7, cy + 2}, {cx + 6, cy - 2}, {cx - 5, cy - 2}}, rgb(0x3a1010), 1.2);
        r.line({{cx - 5, cy + 0.5}, {cx + 6, cy + 1}}, grey(0.95), 1.2);
    }
    if (name == "mouth_laugh") {
        r.blob({{cx - 7, cy + 2}, {cx + 8, cy + 3}, {cx + 4, cy - 4}, {cx - 3, cy - 4}}, rgb(0x5a1a18), 1.2);
        r.line({{cx - 6, cy + 2}, {cx + 7, cy + 3}}, grey(0.95), 1.5);
    }
    if (name == "mouth_open") r.ellipse(cx + 1, cy, 3.5, 4, rgb(0x4a1414), 1.2);
    if (name == "mouth_pain") {
        r.poly({{cx - 7, cy}, {cx - 3, cy + 3}, {cx + 2, cy + 1}, {cx + 8, cy + 3}, {cx + 7, cy - 2}, {cx - 6, cy - 3}},
               grey(0.95), 1.4);
        r.line({{cx - 5, cy}, {cx + 6, cy}}, LINE, 0.8);
    }
    if (name == "mouth_shout") r.blob({{cx - 5, cy + 3}, {cx + 7, cy + 4}, {cx + 6, cy - 5}, {cx - 4, cy - 5}}, rgb(0x4a1414), 1.4);
}

// --- hair, beards, features, racial features ---

// Hair is a cap, a crown and a back, chosen by the number's remainders by 6, 5 and 7, so
// every number up to 210 has a shape of its own and two neighbours differ in all three. Every
// point stays inside the picture (x -36..36, y 0..76), so nothing is cut at its edges.
void drawHair(Painter& p, int n, const Style& st) {
    // Number 0 means bald. Its picture is still registered by makeGladiatorBody, so it exists as a
    // file with nothing drawn in it.
    if (n == 0) return;
    RigPainter r(p, spriteCentre("hair").x, spriteCentre("hair").y);
    Rng rng("hair" + std::to_string(n));
    const double w = st.line();
    const Rgba f = grey(0.93);
    // A small variation in the height of the tops. It is scaled by 0.5 at most, so it adds no more
    // than 2 units: the thick cap reaches 72 and the mohawk's second point 73.6, both under the
    // limit of 76.
    const double v = rng.real(0, 4);
    // As an example, hair 9 has remainder 2 here, which hangs to the jaw, then 3 for a parted cap
    // and 4 for a quiff. The three switches run from back to front, so each layer hides the inner
    // edge of the one before it. Changing a divisor or a case reshapes existing numbers, which
    // speciesHead and the special parts rely on.
    switch (n % 7) {  // the back, drawn first: it hangs behind the cap
        case 1:  // a short nape
            r.blob({{-20, 46}, {-30, 36}, {-31, 22}, {-24, 16}, {-18, 30}}, f, w);
            break;
        case 2:  // to the jaw
            r.blob({{-18, 52}, {-32, 42}, {-34, 16}, {-28, 4}, {-18, 6}, {-17, 30}}, f, w);
            break;
        case 3:  // long and straight, with strands
            r.blob({{-16, 54}, {-33, 46}, {-35, 18}, {-34, 1}, {-22, 1}, {-19, 14}, {-15, 36}}, f, w);
            for (double x : {-30.0, -25.0}) r.line({{x, 40}, {x - 1, 6}}, grey(0.72), 1.0);
            break;
        case 4:  // a ponytail with its band
            r.blob({{-26, 48}, {-35, 42}, {-36, 20}, {-31, 2}, {-27, 10}, {-29, 36}}, f, w);
            r.ellipse(-30, 43, 4, 3, grey(0.6), w * 0.6);
            break;
        case 5:  // a braid
            // Six beads from y 40 down to y 5, in two alternating shades so that the plaits can be
            // told apart. The first touches x -36 and the last ends at y 0.6, both right at the
            // picture's limits, so a seventh would be cut off.
            for (int i = 0; i < 6; ++i) r.ellipse(-31 + 0.4 * i, 40 - 7.0 * i, 5, 4.4, f.shade(i % 2 == 0 ? 0 : -0.05), w * 0.8);
            break;
        case 6:  // a low bun
            r.ellipse(-30, 30, 7, 7, f, w);
            r.line({{-34, 27}, {-26, 34}}, grey(0.7), 1.0);
            break;
        default: break;  // none
    }
    switch (n % 6) {  // the cap
        case 0:  // cropped close
            r.blob({{24, 54}, {8, 64 + v * 0.4}, {-16, 58}, {-27, 40}, {-24, 28}, {-10, 44}, {10, 54}}, f, w);
            break;
        case 1:  // thick
            r.blob({{26, 56}, {10, 70 + v * 0.5}, {-14, 67}, {-31, 44}, {-29, 24}, {-20, 30}, {-8, 50}, {14, 58}}, f, w);
            break;
        case 2:  // a fringe over the brow
            r.blob({{31, 44}, {28, 58}, {12, 68 + v * 0.3}, {-14, 64}, {-30, 42}, {-26, 24}, {-14, 40}, {4, 50}, {18, 46}}, f, w);
            break;
        case 3:  // parted and swept back
            r.blob({{22, 58}, {6, 68 + v * 0.4}, {-18, 63}, {-32, 38}, {-28, 22}, {-18, 36}, {-4, 52}, {12, 54}}, f, w);
            r.line({{14, 62}, {-2, 60}}, grey(0.68), 1.2);
            break;
        case 4:  // shaved sides, a strip on top
            r.blob({{20, 60}, {6, 68 + v * 0.3}, {-14, 65}, {-23, 54}, {-8, 60}, {10, 62}}, f, w);
            break;
        default:  // receding: the back and the sides only
            r.blob({{-4, 61}, {-18, 59}, {-28, 40}, {-25, 26}, {-14, 42}, {-6, 55}}, f, w);
            break;
    }
    // Drawn over the cap, so the base of each crown shape lies inside the cap's area and only its
    // top changes the silhouette.
    switch (n % 5) {  // the crown
        case 1:  // a mohawk ridge
            r.poly({{16, 63}, {10, 72 + v * 0.4}, {0, 76}, {-12, 73}, {-20, 61}, {-8, 65}, {4, 67}}, f, w);
            break;
        case 2:  // spikes
            r.poly({{20, 60}, {16, 71}, {10, 64}, {4, 75}, {-2, 66}, {-10, 74}, {-12, 63}, {-22, 69}, {-22, 56}}, f, w);
            break;
        case 3:  // a top knot
            r.ellipse(-8, 69, 7, 6, f, w);
            break;
        case 4:  // a quiff over the brow
            r.blob({{30, 54}, {34, 63}, {22, 71}, {6, 70}, {10, 62}}, f, w);
            break;
        default: break;  // none
    }
}

// A beard is a chin, a moustache and sideburns, chosen by the number's digits in a mixed base
// (4, 3, 2): up to 24 shapes, each its own. Kept inside the picture (x -6..34, y -6..34).
void drawBeard(Painter& p, int n, const Style& st) {
    if (n == 0) return;
    RigPainter r(p, spriteCentre("beard").x, spriteCentre("beard").y);
    Rng rng("beard" + std::to_string(n));
    const Rgba f = grey(0.92);
    const double w = st.line() * 0.9;
    // Counting from zero makes beard 1 the first combination. Beard 10 gives k = 9: chin 1,
    // moustache 2 and no sideburns, a goatee with a handlebar. From beard 13 on the sideburns are
    // added, and beard 25 would repeat beard 1.
    const int k = n - 1;
    const int chin = k % 4, tache = (k / 4) % 3, sides = (k / 12) % 2;
    // The combination in which all three switches would draw nothing. Without this branch beard 1
    // would be as blank as beard 0.
    if (chin == 0 && tache == 0 && sides == 0) {  // stubble
        for (int i = 0; i < 16; ++i) r.ellipse(rng.real(10, 32), rng.real(2, 20), 0.9, 0.9, grey(0.6), 0);
        return;
    }
    // Sideburns go first, so that the full and the long beard cover their lower ends and read as
    // one piece.
    if (sides == 1) r.blob({{2, 28}, {8, 30}, {15, 14}, {12, 6}, {4, 14}}, f, w);
    switch (chin) {
        case 1:  // goatee
            r.blob({{18, 12}, {30, 12}, {30, 2}, {23, -3}, {18, 4}}, f, w);
            break;
        case 2:  // full
            r.blob({{6, 24}, {14, 14}, {30, 12}, {32, 4}, {26, -4}, {12, -2}, {2, 10}}, f, w);
            break;
        case 3:  // long and pointed
            r.blob({{8, 22}, {16, 14}, {30, 14}, {33, 2}, {26, -6}, {14, -5}, {4, 8}}, f, w);
            r.line({{20, 6}, {22, -4}}, grey(0.7), 1.0);
            break;
        default: break;
    }
    switch (tache) {
        case 1:  // a thin moustache
            r.blob({{20, 19}, {32, 19}, {33, 16}, {20, 16}}, f, w * 0.8);
            break;
        case 2:  // a handlebar
            r.blob({{16, 20}, {24, 21}, {32, 20}, {35, 24}, {34, 15}, {26, 16}, {18, 15}, {13, 19}}, f, w);
            break;
        default: break;
    }
}

// Features are a scar, a marking and a mark of age or battle, by the number's digits in a
// mixed base (3, 4, 3): up to 36 faces, each its own.
void drawFeatures(Painter& p, int n) {
    if (n == 0) return;
    RigPainter r(p, spriteCentre("features").x, spriteCentre("features").y);
    Rng rng("features" + std::to_string(n));
    const Rgba mark = grey(0.45);
    const int k = n - 1;
    // The mark of age or battle changes fastest, then the scar, then the marking. Number 6 gives k
    // = 5: extra 2 and scar 1, so wrinkles and a cut across the eye. Markings first appear at
    // number 13.
    const int extra = k % 3, scar = (k / 3) % 4, marking = (k / 12) % 3;
    // Stands for the otherwise empty combination, number 1, so that only number 0 is blank.
    if (scar == 0 && marking == 0 && extra == 0) {  // a mole on the cheek
        r.ellipse(22, 22, 1.8, 1.8, grey(0.3), 0);
        return;
    }
    switch (scar) {
        case 1: r.line({{10, 48}, {26, 26}}, mark, 2.2); break;  // across the eye
        case 2:                                                   // on the cheek, stitched
            r.line({{10, 22}, {24, 16}}, mark, 2.0);
            r.line({{14, 23}, {15, 17}}, mark, 1.0);
            r.line({{19, 21}, {20, 15}}, mark, 1.0);
            break;
        case 3: r.line({{18, 50}, {24, 44}}, mark, 1.8); break;  // a nick in the brow
        default: break;
    }
    switch (marking) {
        case 1:  // war paint stripes
            for (int i = 0; i < 3; ++i) r.line({{6.0 + i * 7, 30}, {10.0 + i * 7, 22}}, grey(0.3, 0.8), 2.5);
            break;
        case 2:  // freckles
            for (int i = 0; i < 10; ++i) r.ellipse(rng.real(8, 28), rng.real(20, 30), 1.1, 1.1, grey(0.55), 0);
            break;
        default: break;
    }
    // This switch runs last because the eye patch has to cover the scar across the same eye, which
    // passes through (18, 37) under the patch centred on (20, 36). Number 5 has both.
    switch (extra) {
        case 1:  // an eye patch
            r.line({{-20, 52}, {30, 40}}, grey(0.2), 2.0);
            r.ellipse(20, 36, 7, 6, grey(0.15), 0);
            break;
        case 2:  // wrinkles
            r.line({{22, 44}, {30, 43}}, mark, 1.2);
            r.line({{20, 48}, {30, 47}}, mark, 1.2);
            r.line({{26, 24}, {32, 18}}, mark, 1.2);
            break;
        default: break;
    }
}

// Numbers without a case (0, 1, 10, 11 and 14 in the range that is registered) give an empty
// picture. Most shapes use the light skin grey and so take the skin's tint; antennae are plain
// line colour.
void drawRacial(Painter& p, int species, const Style& st) {
    RigPainter r(p, spriteCentre("racial_features").x, spriteCentre("racial_features").y);
    const Rgba f = SKIN_LIGHT;
    const double w = st.line();
    switch (species) {
        case 2: r.poly({{-8, 38}, {-20, 48}, {-10, 28}}, f, w); break;                             // gunterian: short points
        case 3: r.poly({{-6, 40}, {-40, 60}, {-10, 28}}, f, w); break;                             // eldor hathian: long ears
        case 4:                                                                                   // cycladian: fins and gills
            r.poly({{-20, 56}, {-40, 70}, {-30, 40}}, f.shade(-0.05), w);
            for (int i = 0; i < 3; ++i) r.line({{-2.0 + i * 3, 18}, {0.0 + i * 3, 10}}, grey(0.5), 1.2);
            break;
        case 5:                                                                                   // fae: antennae
            r.line({{10, 62}, {20, 76}}, LINE, 1.6);
            r.ellipse(21, 77, 3, 3, f, 1.2);
            break;
        case 6:                                                                                   // craggite: horns
            r.poly({{4, 60}, {-8, 76}, {-16, 72}, {-4, 56}}, f, w);
            break;
        case 7: r.poly({{26, 10}, {30, 22}, {34, 10}}, grey(0.98), w * 0.7); break;                 // klergish: tusks
        case 8: r.poly({{-6, 40}, {-26, 54}, {-10, 28}}, f, w); break;                             // hallian: elf ears
        case 9: r.poly({{-20, 62}, {0, 76}, {16, 64}, {-4, 64}}, f, w); break;                       // glamourzon: crest
        case 12:                                                                                  // golem: crystals
            r.poly({{-10, 60}, {-4, 76}, {2, 60}}, grey(0.9), w);
            r.poly({{4, 60}, {12, 72}, {14, 58}}, grey(0.85), w);
            break;
        case 13:                                                                                  // floralisk: petals
            // The middle petal is raised by 6, so the three form a shallow arch.
            for (int i = 0; i < 3; ++i) r.ellipse(-16.0 + i * 14, 66.0 + (i == 1 ? 6 : 0), 8, 5, f.shade(-0.06), w * 0.7);
            break;
        case 15:                                                                                  // haxxapod: antennae
            r.line({{4, 62}, {-6, 76}, {-20, 74}}, LINE, 2.0);
            r.line({{10, 62}, {8, 76}}, LINE, 2.0);
            break;
        case 16:                                                                                  // automaton: bolts
            r.ellipse(-24, 34, 5, 5, grey(0.8), w);
            break;
        default: break;
    }
}

// Special parts keep their own colours: a material per number.
Rgba specialColour(int n) {
    // The numbers start at 1, and n must not be lower, since 0 would index before the table. Above
    // 6 the colours repeat: 7 gives the first again.
    static const std::uint32_t c[] = {0xb87333, 0xa01818, 0x9adcf0, 0x2a2436, 0xe0b030, 0xe8e0c8};
    return rgb(c[(n - 1) % 6]);
}

// --- the rig's own pictures ---

void drawCog(Painter& p, double r0) {
    // The width serves for both axes, so the picture has to be square. A radius of 13 in a picture
    // of 30 leaves 2 units for the outline.
    const double c = p.width() / 2.0;
    std::vector<Pt> pts;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        // Sixteen steps of 22.5 degrees alternate between the full radius and 78 per cent of it,
        // which makes eight teeth. Each step adds two points, 0.12 radians to either side of its
        // angle, so that tips and gaps are flat instead of pointed. With r0 = 13 the gaps lie at
        // 10.14.
        const double rr = (i % 2 == 0) ? r0 : r0 * 0.78;
        pts.push_back({c + rr * std::cos(a - 0.12), c + rr * std::sin(a - 0.12)});
        pts.push_back({c + rr * std::cos(a + 0.12), c + rr * std::sin(a + 0.12)});
    }
    p.polygon(pts.data(), pts.size()).fillOutlined(grey(0.9), 1.6, -0.55);
    p.ellipse(c, c, r0 * 0.3, r0 * 0.3).fill(grey(0.4));
}

// Coordinates here belong to the picture itself, with y pointing down, not to the rig. The
// drawings take no style, so both art sets receive the same ones.
void makeMisc(Context& ctx, const std::string& set) {
    const std::string misc = set + "misc/";
    ctx.add(misc + "circular_shadow.png", game::rig::CIRCULAR_SHADOW_W, game::rig::CIRCULAR_SHADOW_H, [](Painter& p) {
        // The gradient's radius is half the width, so the shadow fades from 0.45 in the middle to
        // almost nothing at the left and right ends.
        p.ellipse(p.width() / 2.0, p.height() / 2.0, p.width() / 2.0 - 1, p.height() / 2.0 - 1)
            .fillRadial(grey(0, 0.45), grey(0, 0), p.width() / 2.0, p.height() / 2.0, p.width() / 2.0);
    });
    ctx.add(misc + "cog_large.png", 30, 30, [](Painter& p) { drawCog(p, 13); });
    ctx.add(misc + "cog_small.png", 22, 22, [](Painter& p) { drawCog(p, 9.5); });
    auto stump = [&](const std::string& name, int w, int h) {
        // The inner callback captures nothing and takes its size from the painter, so one drawing
        // stretches to fit each of the three stumps and does not depend on the arguments of this
        // helper.
        ctx.add(misc + name + ".png", w, h, [](Painter& p) {
            const double cx = p.width() / 2.0, cy = p.height() / 2.0;
            p.blob({{cx - cx * 0.9, cy}, {cx, cy - cy * 0.8}, {cx + cx * 0.9, cy}, {cx, cy + cy * 0.8}})
                .fillOutlined(grey(0.85), 1.5, -0.5);
            p.ellipse(cx, cy, cx * 0.3, cy * 0.3).fillOutlined(grey(1.0), 1.0, -0.3);  // bone
        });
    };
    stump("severed_head", 40, 24);
    stump("severed_arm", 30, 30);
    stump("severed_groin", 30, 24);
    ctx.add(misc + "severed_heart.png", 36, 36, [](Painter& p) {
        p.blob({{18, 32}, {4, 16}, {8, 6}, {18, 10}, {28, 6}, {32, 16}}).fillOutlined(grey(0.85), 1.6, -0.5);
    });
    ctx.add(misc + "eye_fire.png", 12, 12, [](Painter& p) {
        p.ellipse(6, 6, 5.5, 5.5).fillRadial(grey(1.0), grey(1.0, 0), 6, 6, 6);
    });
    ctx.add(misc + "bubble.png", 12, 12, [](Painter& p) {
        p.ellipse(6, 6, 4.5, 4.5).fillOutlined(grey(1.0, 0.25), 1.2, -0.1);
        p.ellipse(4.5, 4.5, 1.2, 1.2).fill(grey(1.0));
    });
    ctx.add(misc + "training_dummy.png", 160, 300, [](Painter& p) {
        // Built from back to front: the post and crossbar first, then the straw body and head over
        // them, the target on the body and the base over the post's foot.
        p.rect(74, 40, 12, 258).fillOutlined(rgb(0x8a5a2a), 2.5);
        p.rect(20, 96, 120, 12).fillOutlined(rgb(0x8a5a2a), 2.5);
        p.blob({{80, 70}, {118, 110}, {112, 190}, {80, 210}, {48, 190}, {42, 110}}).fillOutlined(rgb(0xd8c070), 3);
        p.ellipse(80, 40, 26, 28).fillOutlined(rgb(0xd8c070), 3);
        p.line({{60, 150}, {100, 150}}).stroke(rgb(0xa04020), 4);
        p.ellipse(80, 150, 18, 18).stroke(rgb(0xa04020), 4);
        p.rect(40, 288, 80, 12).fillOutlined(rgb(0x6a4020), 2.5);
    });
    // The tail belongs to one avatar and goes straight into that avatar's folder instead of misc.
    // Its thick root is at the right and its tip at the left, behind a figure that faces right.
    ctx.add(set + "avatar14/tail.png", 110, 50, [](Painter& p) {
        p.blob({{104, 26}, {70, 16}, {30, 20}, {6, 6}, {14, 30}, {40, 36}, {76, 34}}).fillOutlined(grey(0.9), 2.2);
        p.polygon({{6, 6}, {0, 0}, {12, 10}}).fill(grey(0.5));
    });
}

// Each name is at once the file's name, the key for its size and the text drawPart matches, so a
// name added here needs a branch there or its picture is empty. The special parts use the same
// list without the feet.
const char* const LIMB_PARTS[] = {"upper_arm_left", "lower_arm_left", "hand_left", "hand_left_front",
                                  "upper_arm_right", "lower_arm_right", "hand_right", "upper_leg_left",
                                  "lower_leg_left", "foot_left", "upper_leg_right", "lower_leg_right",
                                  "foot_right", "torso", "groin"};
// These have to match the names tested in drawEyes. A misspelt one still gives a picture, but of
// the default gaze.
const char* const EYES[] = {"eyes_angry", "eyes_blink", "eyes_camera", "eyes_down", "eyes_left",
                            "eyes_right", "eyes_scared", "eyes_up", "eyes_funny"};
const char* const MOUTHS[] = {"mouth_angry", "mouth_calm", "mouth_laugh", "mouth_open",
                              "mouth_pain", "mouth_sad", "mouth_shout"};

// Registers the nine looks and seven mouths under one folder. The folder has to end in a slash,
// because the file name is joined straight on. Each callback holds its own copy of the name and
// style.
void addFace(Context& ctx, const std::string& folder, const Style& st) {
    for (const char* e : EYES) {
        std::string name = e;
        ctx.add(folder + name + ".png", spriteW("eyes"), spriteH("eyes"), [name, st](Painter& p) { drawEyes(p, name, st); });
    }
    for (const char* m : MOUTHS) {
        std::string name = m;
        ctx.add(folder + name + ".png", spriteW("mouth"), spriteH("mouth"), [name, st](Painter& p) { drawMouth(p, name, st); });
    }
}

// Draws a part in the rig's light greys, then multiplies it by its tint, as the game does.
template <typename F>
void tinted(Painter& p, Rgba tint, F draw) {
    // Multiplying keeps dark lines dark and colours the light areas: a grey of 0.8 under a red of
    // 0.5 gives 0.4. draw has to paint on this same painter, since its output is caught by
    // redirecting p's cairo context.
    cairo_t* cr = p.cr();
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* part = cairo_pop_group(cr);
    // The second group keeps the multiplication away from what is already on the picture. Done
    // directly on it, the tint would also mix with the layers beneath this part.
    cairo_push_group(cr);
    cairo_set_source(cr, part);
    cairo_paint(cr);
    // The operator is set inside the group, and popping the group restores the previous one, so
    // later drawing is not affected.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, 1.0);
    // Uses the part's own alpha as the mask, so the tint lands only where something was drawn and
    // transparent areas stay empty. The tint's alpha is not used.
    cairo_mask(cr, part);
    cairo_pattern_t* done = cairo_pop_group(cr);
    cairo_set_source(cr, done);
    cairo_paint(cr);
    // cairo_pop_group hands over a reference that the caller has to release, one for each of the
    // two patterns.
    cairo_pattern_destroy(done);
    cairo_pattern_destroy(part);
}

}  // namespace

SpeciesHead speciesHead(int species) {
    // In each row hair and beard are shape numbers for drawHair and drawBeard, while the field
    // hair_ is the hair's colour.
    struct Row {
        int avatar, hair, beard;
        bool uniqueEyes;
        std::uint32_t skin, hair_, eyes;
    };
    // Species 1 to 16: the avatar the species wears and its usual colours, with a hair and
    // beard that suit it.
    static constexpr Row rows[16] = {
        {2, 9, 0, false, 0xe0ac69, 0x5a3a1a, 0},      {2, 14, 0, false, 0x6d99ff, 0x00c448, 0},
        {2, 3, 0, false, 0x392945, 0x460099, 0},      {2, 0, 7, false, 0x5474b1, 0xffffff, 0},
        {2, 20, 0, false, 0x003366, 0x0066ff, 0},     {2, 1, 10, false, 0xff0000, 0x660066, 0},
        {2, 0, 0, false, 0x669900, 0x003300, 0},      {2, 25, 0, false, 0x890066, 0x26163b, 0},
        {12, 33, 0, false, 0xf5b248, 0xf1f2b1, 0},    {5, 0, 0, false, 0xc7d3e2, 0x000000, 0},
        {9, 0, 0, true, 0xe7faff, 0xffffff, 0x30ff00}, {8, 0, 0, true, 0xb1beca, 0xb1beca, 0xf6ff00},
        {10, 0, 0, true, 0x4e674c, 0xffffff, 0xd40808}, {7, 0, 0, false, 0x34752d, 0x34752d, 0},
        {11, 0, 0, true, 0xb17a4a, 0x554d20, 0xff0000}, {6, 0, 0, true, 0xa8b4bc, 0xffffff, 0xc2ff87},
    };
    // Out of range numbers are pulled to the nearest end, so 0 gives the first species and 99 the
    // sixteenth. From here on n counts from zero.
    const int n = std::clamp(species, 1, 16) - 1;
    const Row& r = rows[n];
    SpeciesHead h;
    h.avatar = r.avatar;
    // The skulls are dealt out in turn and start again after SKULL_TYPES, which keeps the number
    // between 1 and SKULL_TYPES.
    h.skull = 1 + n % SKULL_TYPES;
    h.racial = n + 1;
    h.hair = r.hair;
    h.beard = r.beard;
    // Remainders from 2 up are the backs that hang down or stand out behind the head, from jaw
    // length to the bun. Hair 9 has remainder 2 and goes behind, while 14 has 0 and 1 has 1, so
    // both go in front. This depends on the order of the cases in drawHair's first switch.
    h.longHairBehind = r.hair % 7 >= 2;
    h.uniqueEyes = r.uniqueEyes;
    h.skin = rgb(r.skin);
    h.hairColour = rgb(r.hair_);
    // Rows without unique eyes hold 0 here. drawSpeciesHead reads the value only when uniqueEyes
    // is set, so that black never reaches the picture.
    h.eyes = rgb(r.eyes);
    return h;
}

// Paints one finished head from the same functions that make the separate sprites, so it matches
// what the rig puts together from files. (cx, cy) is where the head sprite's centre lands, and
// scale works around that point. Fields that speciesHead leaves alone, such as classic and mouth,
// can be set by the caller beforehand.
void drawSpeciesHead(Painter& p, const SpeciesHead& h, double cx, double cy, double scale) {
    const Style st{h.classic};
    const Pt head = spriteCentre("head_skull");
    const AvatarLook look = avatarLook(h.avatar);
    // Every part is drawn from its own sprite's centre; shift each onto the head's.
    auto part = [&](std::string_view sprite, Rgba tint, auto draw) {
        const Pt c = spriteCentre(sprite);
        // The y difference is negated because rig y points up and picture y down: a sprite whose
        // centre is 5 above the head's has to move by -5. Each part saves and restores, so that
        // the shifts do not add up.
        p.save().translate(c.x - head.x, -(c.y - head.y));
        tinted(p, tint, draw);
        p.restore();
    };
    // A point passes through these in reverse order: first the picture's middle moves to the
    // origin, then the scaling, then the move to (cx, cy). With the scaling elsewhere in the chain
    // the head would slide away as it grows.
    p.save().translate(cx, cy).scale(scale, scale).translate(-p.width() / 2.0, -p.height() / 2.0);
    // Hair is painted exactly once, either here before the head or at the end over everything, as
    // longHairBehind decides. Hair number 0 skips both.
    if (h.hair > 0 && h.longHairBehind) part("hair", h.hairColour, [&] { drawHair(p, h.hair, st); });
    part("head_skull", h.skin, [&] { drawHead(p, look, h.skull, st); });
    if (h.racial > 0) part("racial_features", h.skin, [&] { drawRacial(p, h.racial, st); });
    // Unique eyes are grey and take the species' colour. The ordinary ones go through a white
    // tint, which leaves their greys as they are, and the mouth does the same to keep its own
    // colours.
    if (h.uniqueEyes) part("eyes", h.eyes, [&] { drawUniqueEyes(p, h.skull); });
    else part("eyes", grey(1.0), [&] { drawEyes(p, "eyes_camera", st); });
    if (h.mouth) part("mouth", grey(1.0), [&] { drawMouth(p, "mouth_calm", st); });
    if (h.beard > 0) part("beard", h.hairColour, [&] { drawBeard(p, h.beard, st); });
    if (h.hair > 0 && !h.longHairBehind) part("hair", h.hairColour, [&] { drawHair(p, h.hair, st); });
    p.restore();
}

namespace {

// Goes through the art sets and registers a drawing callback for each file. The callbacks take
// their numbers, names and styles by value, because the loop variables they come from change or
// end with each pass.
void makeGladiatorBody(Context& ctx) {
    for (std::size_t s = 0; s < std::size(ART_SETS); ++s) {
        const std::string set(ART_SETS[s]);
        // The second entry of ART_SETS has to be the classic set; reordering that array would swap
        // the two line styles.
        const Style st{s == 1};
        for (int a = 0; a < AVATAR_COUNT; ++a) {
            const std::string folder = set + "avatar" + std::to_string(a) + "/";
            const AvatarLook look = avatarLook(a);
            for (const char* part : LIMB_PARTS) {
                std::string name = part;
                ctx.add(folder + name + ".png", spriteW(name), spriteH(name),
                        [name, look, st](Painter& p) { drawPart(p, name, look, st, SKIN_LIGHT); });
            }
            // Skulls are numbered from 1, and each avatar gets a pair for each: the head and its
            // unique eyes. The eyes depend on the number alone, so the avatars' eyes_1 pictures
            // are alike.
            for (int k = 1; k <= SKULL_TYPES; ++k) {
                ctx.add(folder + "head_skull" + std::to_string(k) + ".png", spriteW("head_skull"), spriteH("head_skull"),
                        [look, k, st](Painter& p) { drawHead(p, look, k, st); });
                ctx.add(folder + "eyes_" + std::to_string(k) + ".png", spriteW("eyes"), spriteH("eyes"),
                        [k](Painter& p) { drawUniqueEyes(p, k); });
            }
            addFace(ctx, folder, st);
        }
        // These folders get the same drawings as the avatars' own faces.
        addFace(ctx, set + "specials/cycladian_eyes/", st);
        addFace(ctx, set + "specials/cycladian_mouths/", st);
        for (const std::string sub : {"specials/", "specials/cycladian_eyes/"}) {
            ctx.add(set + sub + "eyes_holy.png", spriteW("eyes"), spriteH("eyes"), [](Painter& p) { drawHolyEyes(p, true); });
            ctx.add(set + sub + "eyes_unholy.png", spriteW("eyes"), spriteH("eyes"), [](Painter& p) { drawHolyEyes(p, false); });
        }
        for (int n = 0; n <= 82; ++n)
            ctx.add(set + "hair/hair_" + std::to_string(n) + ".png", spriteW("hair"), spriteH("hair"),
                    [n, st](Painter& p) { drawHair(p, n, st); });
        for (int n = 0; n <= 23; ++n)
            ctx.add(set + "beard/beard_" + std::to_string(n) + ".png", spriteW("beard"), spriteH("beard"),
                    [n, st](Painter& p) { drawBeard(p, n, st); });
        for (int n = 0; n <= 25; ++n)
            ctx.add(set + "features/features_" + std::to_string(n) + ".png", spriteW("features"), spriteH("features"),
                    [n](Painter& p) { drawFeatures(p, n); });
        for (int n = 0; n <= 16; ++n)
            ctx.add(set + "racial_features/racial_features_" + std::to_string(n) + ".png", spriteW("racial_features"),
                    spriteH("racial_features"), [n, st](Painter& p) { drawRacial(p, n, st); });
        // Special parts: coloured replacements, drawn on the ordinary human shapes.
        const AvatarLook human = avatarLook(2);
        // Six materials, one full set of parts for each. Limbs are drawn in the material's colour
        // from the start, while the heads, hair and other face parts below are drawn in grey and
        // coloured over.
        for (int n = 1; n <= 6; ++n) {
            const Rgba c = specialColour(n);
            const std::string num = std::to_string(n);
            for (const char* part : LIMB_PARTS) {
                std::string name = part;
                if (name.starts_with("foot")) continue;  // feet show the lower-leg pictures
                ctx.add(set + "specials/" + name + "_" + num + ".png", spriteW(name), spriteH(name),
                        [name, human, st, c](Painter& p) { drawPart(p, name, human, st, c); });
            }
            ctx.add(set + "specials/head_skull_" + num + ".png", spriteW("head_skull"), spriteH("head_skull"),
                    [st, c, n](Painter& p) {
                        // Even numbers use avatar 6's head and odd ones avatar 5's, and n also
                        // picks the skull.
                        drawHead(p, avatarLook(n % 2 == 0 ? 6 : 5), n, st);
                        p.rect(0, 0, p.width(), p.height());
                        // ATOP paints only where the head already is, so the rectangle over the
                        // whole picture colours the head and leaves the background transparent. At
                        // 0.75 a quarter of the grey drawing shows through and keeps lines and
                        // shading visible. It has to come after drawHead, since it needs those
                        // pixels.
                        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
                        p.fill(c.alpha(0.75));
                    });
            ctx.add(set + "specials/hair_" + num + ".png", spriteW("hair"), spriteH("hair"), [n, st, c](Painter& p) {
                // Gives the shapes 10, 17, 24, 31, 38 and 45. Each has remainder 3 by 7, so all
                // six have the long straight back, while their remainders by 6 are all different
                // and give each its own cap.
                drawHair(p, n * 7 + 3, st);
                p.rect(0, 0, p.width(), p.height());
                cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
                p.fill(c.alpha(0.8));
            });
            ctx.add(set + "specials/beard_" + num + ".png", spriteW("beard"), spriteH("beard"), [n, st, c](Painter& p) {
                // Adding 1 skips the stubble and uses beards 2 to 7.
                drawBeard(p, n + 1, st);
                p.rect(0, 0, p.width(), p.height());
                cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
                p.fill(c.alpha(0.8));
            });
            ctx.add(set + "specials/features_" + num + ".png", spriteW("features"), spriteH("features"),
                    [n, c](Painter& p) {
                        drawFeatures(p, n);
                        p.rect(0, 0, p.width(), p.height());
                        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
                        // Filled at full strength, unlike the other face parts, so the marks
                        // become a flat shape in the material's colour with no grey left in it.
                        p.fill(c);
                    });
            ctx.add(set + "specials/racial_features_" + num + ".png", spriteW("racial_features"),
                    spriteH("racial_features"), [n, st, c](Painter& p) {
                        // Picks six species that do have a drawing, in this order: horns, long
                        // ears, crest, antennae, crystals and petals. Using n directly would give
                        // nothing for 1.
                        drawRacial(p, n == 1 ? 6 : n == 2 ? 3 : n == 3 ? 9 : n == 4 ? 15 : n == 5 ? 12 : 13, st);
                        p.rect(0, 0, p.width(), p.height());
                        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
                        p.fill(c.alpha(0.85));
                    });
        }
        makeMisc(ctx, set);
    }
}

}  // namespace

}  // namespace picgen::gladiator

// Stands outside the namespaces, hence the full name. The function sits in an unnamed namespace,
// so it can be reached from this file alone and the registration has to stay here.
PICGEN_KIND("gladiator_body", picgen::gladiator::makeGladiatorBody);
