/*
 * Plain value arithmetic on rectangles, with the far edges worked out from position and size on
 * each call.
 */
#pragma once

// An axis-aligned rectangle: top-left corner and size, in pixels.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct Rect2 {
    Vec2 position;
    Vec2 size;

    [[nodiscard]] Vec2 end() const { return position + size; }
    [[nodiscard]] Vec2 center() const { return position + size * 0.5f; }
    // The right and bottom edges lie outside, so a zero size holds no point.
    [[nodiscard]] bool hasPoint(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    [[nodiscard]] Rect2 intersection(const Rect2& o) const {
        Vec2 a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        Vec2 b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        // A gap gives size 0, not a negative one: x spans 0 to 10 and 20 to 30 give x 20, width
        // max(0, -10) = 0.
        return {a, {std::max(0.0f, b.x - a.x), std::max(0.0f, b.y - a.y)}};
    }
    friend bool operator==(const Rect2&, const Rect2&) = default;
};

}  // namespace engine
