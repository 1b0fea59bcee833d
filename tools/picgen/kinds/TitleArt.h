#pragma once

// Shared strokes of the start-up and title pictures: engraved bronze lettering, laurels and
// crossed blades, so the logos, loading screens and panels read as one set.

#include "tools/picgen/Painter.h"

#include <string_view>

namespace titleart {

inline const picgen::Rgba BRONZE = picgen::rgb(0xc8923a);
inline const picgen::Rgba GOLD = picgen::rgb(0xf2cf6b);
inline const picgen::Rgba BLOOD = picgen::rgb(0x8c1c13);
inline const picgen::Rgba NIGHT = picgen::rgb(0x1a1410);
inline const picgen::Rgba PARCHMENT = picgen::rgb(0xe9d6a8);

// Serif capitals centred on a point: a dark outline, a vertical gold-to-bronze fill, a light rim.
void engraved(picgen::Painter& p, std::string_view text, double cx, double cy, double size,
              picgen::Rgba top = GOLD, picgen::Rgba bottom = BRONZE);
// Half a laurel wreath round (cx, cy): `side` -1 the left branch, 1 the right, each rising
// from near the bottom past the middle; leaves `leaf` long.
void laurel(picgen::Painter& p, double cx, double cy, double rx, double ry, int side, int leaves, double leaf,
            picgen::Rgba c);
// A short sword from `tip` towards `pommel`, blade, guard and grip.
void sword(picgen::Painter& p, picgen::Pt pommel, picgen::Pt tip, double width);
// The game's logo, fitted to w x h with room around it.
void logo(picgen::Painter& p, double w, double h, bool withSwords);

}  // namespace titleart
