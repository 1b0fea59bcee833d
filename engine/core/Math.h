/*
 * Does plain arithmetic on vectors, colours and angles, by value and without allocation. Nothing
 * is clamped: channels may leave [0, 1] and interpolation may run past its ends. Angles are in
 * radians, and because y grows downwards a positive rotation looks clockwise on screen. The vector
 * and colour lerps build on the scalar one, and lerpAngle builds on angleDifference.
 */
#pragma once

// Small value types shared by the whole engine: a 2D vector (pixels, logical stage units) and a
// colour with float channels in [0, 1]. Plain on purpose: aggregates, no invariants.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing distances when the limit is squared too.
    [[nodiscard]] constexpr float lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] Vec2 normalized() const {
        float l = length();
        // The zero vector has no direction and comes back as zero, which avoids dividing by zero.
        return l > 0.0f ? Vec2{x / l, y / l} : Vec2{};
    }
    [[nodiscard]] float distanceTo(Vec2 o) const { return Vec2{o.x - x, o.y - y}.length(); }
    [[nodiscard]] constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Angle in radians from the +x axis (y grows downwards on screen).
    [[nodiscard]] float angle() const { return std::atan2(y, x); }
    [[nodiscard]] Vec2 rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        // Rotating (1, 0) by PI / 2 gives about (0, 1), which points down on screen.
        return {x * c - y * s, x * s + y * c};
    }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    // Multiplies component by component, for scaling each axis by its own factor; dot gives the
    // scalar product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    // Exact float comparison, so results computed in different ways may differ in the last bits.
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// The defaults make opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // From 0-255 channels, as colours are often written.
    [[nodiscard]] static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        // 255 maps to 1.0 and 51 to 0.2; values outside 0-255 pass through scaled.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float TAU = 2.0f * PI;

// A t outside [0, 1] extrapolates: lerp(10, 20, 1.5) is 25.
[[nodiscard]] constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] constexpr double lerp(double a, double b, double t) { return a + (b - a) * t; }
[[nodiscard]] constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
[[nodiscard]] constexpr Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// The signed difference to go from `from` to `to` the short way round, in (-PI, PI].
[[nodiscard]] inline float angleDifference(float from, float to) {
    // fmod keeps the sign of its first argument and stays within one turn, so a single correction
    // is enough. From 3.0 to -3.0 the raw difference is -6.0, and adding TAU gives about 0.283.
    float d = std::fmod(to - from, TAU);
    if (d > PI) d -= TAU;
    if (d <= -PI) d += TAU;
    return d;
}
// The result is not wrapped: from 3.0 to -3.0 with t = 1 it is about 3.283, the same direction as
// -3.0.
[[nodiscard]] inline float lerpAngle(float from, float to, float t) { return from + angleDifference(from, to) * t; }

[[nodiscard]] constexpr float degToRad(float deg) { return deg * PI / 180.0f; }
[[nodiscard]] constexpr float radToDeg(float rad) { return rad * 180.0f / PI; }

}  // namespace engine
