#pragma once

// An affine 2D transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Built as
// translate * rotate * scale, the order every canvas item uses.

#include "engine/core/Math.h"

namespace engine {

struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] static Transform2D make(Vec2 position, float rotation, Vec2 scale) {
        // Most items are upright: cos and sin of a zero (of either sign) are 1 and that zero.
        const bool upright = rotation == 0;
        const float cs = upright ? 1.0f : std::cos(rotation), sn = upright ? rotation : std::sin(rotation);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    [[nodiscard]] static Transform2D translation(Vec2 p) { return {1, 0, 0, 1, p.x, p.y}; }
    [[nodiscard]] static Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Direction only (no translation).
    [[nodiscard]] Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    [[nodiscard]] Vec2 origin() const { return {tx, ty}; }
    [[nodiscard]] Vec2 xAxis() const { return {a, b}; }
    [[nodiscard]] Vec2 yAxis() const { return {c, d}; }
    [[nodiscard]] float determinant() const { return a * d - b * c; }

    // This transform after `inner`: (this * inner)(p) == this(inner(p)).
    [[nodiscard]] Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Identity when the transform cannot be inverted (a zero scale).
    [[nodiscard]] Transform2D inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
