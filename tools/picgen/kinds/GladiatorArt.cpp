/*
 * Turns shapes given in a bone's coordinates into outlined picture shapes, and answers the lookups
 * that decide a part's size, place and colours. The usual path starts at spriteCentre, whose
 * result is the centre a RigPainter is built with; its shape methods then send each point through
 * at() and leave filling and stroking to the wrapped Painter. That mapping shifts and flips y but
 * does not scale, so radii and line widths pass through unchanged. Unknown sprites, avatars and
 * rarities get defaults instead of errors.
 */
#include "tools/picgen/kinds/GladiatorArt.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace picgen::gladiator {

// The values are body, limb thickness and the female flag. A number outside 0 to 13 gives the
// struct's defaults, a human of width 1.0, the same as avatar 2.
AvatarLook avatarLook(int avatar) {
    switch (avatar) {
        case 0: return {Body::HUMAN, 0.9, true};
        case 1: return {Body::HUMAN, 1.2, false};
        case 2: return {Body::HUMAN, 1.0, false};
        case 3: return {Body::HUMAN, 0.82, false};
        case 4: return {Body::HUMAN, 0.8, true};
        case 5: return {Body::SKELETON, 0.6, false};
        case 6: return {Body::AUTOMATON, 1.1, false};
        case 7: return {Body::BLOB, 1.25, false};
        case 8: return {Body::GOLEM, 1.3, false};
        case 9: return {Body::FURRY, 1.3, false};
        case 10: return {Body::PLANT, 0.95, false};
        case 11: return {Body::INSECT, 0.85, false};
        case 12: return {Body::HUMAN, 1.05, true};
        case 13: return {Body::ZOMBIE, 0.95, false};
        default: return {};
    }
}

void RigPainter::capsule(Pt a, Pt b, double r0, double r1, Rgba fill, double outline) {
    const Pt pa = at(a.x, a.y), pb = at(b.x, b.y);
    // The lower bound avoids dividing by zero when both ends coincide. The direction is then zero
    // and the outline collapses to a point, so a visible capsule needs two distinct ends.
    const double len = std::max(1e-6, std::hypot(pb.x - pa.x, pb.y - pa.y));
    const Pt u{(pb.x - pa.x) / len, (pb.y - pa.y) / len};
    const Pt n{-u.y, u.x};
    std::vector<Pt> pts;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const double t = M_PI * i / steps, c = std::cos(t), s = std::sin(t);
        // Half circle around a, from one side (t = 0) round the back, away from b, to the other
        // side. The second loop continues in the same sense round b, so the 26 points form one
        // outline without crossing, its straight sides joining radius r0 to r1.
        pts.push_back({pa.x + r0 * (n.x * c - u.x * s), pa.y + r0 * (n.y * c - u.y * s)});
    }
    for (int i = 0; i <= steps; ++i) {
        const double t = M_PI * i / steps, c = std::cos(t), s = std::sin(t);
        pts.push_back({pb.x + r1 * (-n.x * c + u.x * s), pb.y + r1 * (-n.y * c + u.y * s)});
    }
    p_.polygon(pts.data(), pts.size());
    p_.fillOutlined(fill, outline, -0.6);
}

void RigPainter::blob(std::initializer_list<Pt> rigPoints, Rgba fill, double outline) {
    std::vector<Pt> pts;
    for (const auto& q : rigPoints) pts.push_back(at(q.x, q.y));
    p_.blob(pts.data(), pts.size());
    p_.fillOutlined(fill, outline, -0.6);
}

void RigPainter::poly(std::initializer_list<Pt> rigPoints, Rgba fill, double outline) {
    std::vector<Pt> pts;
    for (const auto& q : rigPoints) pts.push_back(at(q.x, q.y));
    p_.polygon(pts.data(), pts.size());
    if (outline > 0) p_.fillOutlined(fill, outline, -0.6);
    else p_.fill(fill);
}

void RigPainter::ellipse(double x, double y, double rx, double ry, Rgba fill, double outline) {
    const Pt c = at(x, y);
    p_.ellipse(c.x, c.y, rx, ry);
    if (outline > 0) p_.fillOutlined(fill, outline, -0.6);
    else p_.fill(fill);
}

void RigPainter::line(std::initializer_list<Pt> rigPoints, Rgba c, double width) {
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    bool first = true;
    for (const auto& q : rigPoints) {
        const Pt m = at(q.x, q.y);
        if (first) cairo_move_to(cr, m.x, m.y);
        else cairo_line_to(cr, m.x, m.y);
        first = false;
    }
    p_.stroke(c, width);
}

Pt spriteCentre(std::string_view sprite, Pt position) {
    // The lookup gives null for a name the layout lacks; the slot's position is then used without
    // an offset.
    const auto* def = game::rig::findSprite(sprite);
    if (!def) return position;
    return {position.x + def->offsetX, position.y + def->offsetY};
}

int spriteW(std::string_view sprite) {
    const auto* def = game::rig::findSprite(sprite);
    return def ? def->w : 32;
}

int spriteH(std::string_view sprite) {
    const auto* def = game::rig::findSprite(sprite);
    return def ? def->h : 32;
}

Material setMaterial(int n, std::string_view fileName) {
    // Sets climb from cloth and leather through metals to the exotic.
    static const std::uint32_t bases[] = {0xc8b89a, 0x9a6a3a, 0xb0a080, 0x8a8f96, 0xb87333, 0x9aa2aa,
                                          0xc9ccd2, 0x6a6f78, 0xd4af37, 0x4a7a4a, 0x6a3a7a, 0x7a2a2a,
                                          0x3a5a8a, 0xe0e0e8, 0x2a2a30, 0xc05a2a, 0x4aa0a0, 0xa08ad0,
                                          0x808040, 0xd06a8a, 0x5a4030, 0x90b0d0, 0xf0d060, 0x303a50};
    Material m;
    if (n <= 0) {
        // Named pieces (festival and champion gear) take a colour from their name.
        Rng rng(fileName);
        // Seeding with the file name ties the material to the name, so a renamed piece may change
        // its colours.
        n = rng.whole(1, 24);
    }
    // Sets past 24 wrap round, so 25 looks like 1. For set 7, i is 6: the base is 0xc9ccd2, the
    // trim is lighter because 6 is even, the shape is 2 and it is not cloth.
    const int i = (n - 1) % 24;
    m.base = rgb(bases[i]);
    m.trim = m.base.shade(i % 2 == 0 ? 0.45 : -0.45);
    m.shape = i % 4;
    m.cloth = i < 3;
    return m;
}

Rgba rarityColour(std::string_view rarity) {
    if (rarity == "uncommon") return rgb(0x3ad14a);
    if (rarity == "rare") return rgb(0x3a8ff0);
    if (rarity == "epic") return rgb(0xb04af0);
    if (rarity == "legendary") return rgb(0xff8a1a);
    if (rarity == "unique") return rgb(0xffd23a);
    // Any other rarity, the empty one included, gets a fully transparent colour.
    return {0, 0, 0, 0};
}

}  // namespace picgen::gladiator
