/*
 * Walks a text along a curve, giving each character a position and an angle, and draws the result.
 * draw() calls layout() each time, and both use the same font, so the spacing fits the glyphs.
 */
#include "game/panels/PathText.h"

#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"

#include <cmath>

namespace game {

PathText::PathText(std::string name) : engine::Node2D(std::move(name)) {}

std::vector<PathText::Placement> PathText::layout() const {
    std::vector<Placement> out;
    engine::Fonts& fonts = engine::Fonts::get();
    float d = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto [ch, n] = engine::utf8::charAt(text, i);
        // The following character is needed for kerning; 0 stands for the end of the text.
        const char32_t next = i + n < text.size() ? engine::utf8::charAt(text, i + n).codePoint : 0;
        const engine::Vec2 at = curve_.samplePointAtDistance(d);
        const engine::Vec2 ahead = curve_.samplePointAtDistance(d + LOOK_AHEAD);
        const engine::Vec2 dir = ahead - at;
        // Two equal samples give no direction, so the character stays unturned.
        const float angle = dir.x == 0 && dir.y == 0 ? 0.0f : std::atan2(dir.y, dir.x);
        out.push_back({text.substr(i, n), at, angle, d});
        d += static_cast<float>(fonts.glyphAdvance(ch, font) + fonts.kerning(ch, next, font));
        // Steps by the character's byte length, which keeps multi-byte characters whole.
        i += n;
    }
    return out;
}

void PathText::draw(engine::Canvas& canvas) {
    for (const Placement& p : layout()) canvas.drawGlyph(p.character, p.position, p.angle, font, engine::Color{});
}

}  // namespace game
