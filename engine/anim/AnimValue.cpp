/*
 * Turns JSON key values into typed animation values and blends two of them. The kind asked for
 * decides how the JSON is read, and anything that does not fit gives nullopt in place of a
 * converted guess. Blending relies on both values holding the same alternative, which loading
 * every key of a property as one kind ensures.
 */
#include "engine/anim/AnimValue.h"

#include "engine/ui/RichText.h"

#include <cmath>

namespace engine {

namespace {

// JSON true and false are not numbers here, so a bool is refused where a number is expected.
std::optional<float> number(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    return static_cast<float>(j.get<double>());
}

// Keys in files give every channel in full: "#rrggbb" or "#rrggbbaa", no short form.
std::optional<Color> colorFromHex(std::string_view s) {
    // Counts digits without the hash: "#ff8800" has 6 and passes, "#f80" has 3 and is refused
    // before parsing.
    const std::size_t digits = s.size() - (s.starts_with('#') ? 1 : 0);
    if (digits != 6 && digits != 8) return std::nullopt;
    auto rgba = parseHexColor(s);
    if (!rgba) return std::nullopt;
    return colorFromRgba(*rgba);
}

}  // namespace

// A plain cast of the variant's index, so AnimValueKind must list its kinds in the same order as
// the AnimValue alternatives. Vec2 is index 3 and so is VEC2.
AnimValueKind kindOf(const AnimValue& v) { return static_cast<AnimValueKind>(v.index()); }

std::string_view kindName(AnimValueKind kind) {
    switch (kind) {
        case AnimValueKind::BOOL: return "bool";
        case AnimValueKind::INT: return "int";
        case AnimValueKind::FLOAT: return "float";
        case AnimValueKind::VEC2: return "vector [x, y]";
        case AnimValueKind::COLOR: return "colour [r, g, b, a] or \"#rrggbbaa\"";
    }
    return "?";
}

AnimValue interpolate(const AnimValue& a, const AnimValue& b, float t) {
    // Past this check both hold the same alternative, so the std::get calls on b below cannot
    // throw.
    if (a.index() != b.index()) return a;
    if (auto* fa = std::get_if<float>(&a)) return lerp(*fa, std::get<float>(b), t);
    if (auto* va = std::get_if<Vec2>(&a)) return lerp(*va, std::get<Vec2>(b), t);
    if (auto* ca = std::get_if<Color>(&a)) return lerp(*ca, std::get<Color>(b), t);
    // Only bool and int get here: t = 0.49 still gives a, 0.5 gives b.
    return t < 0.5f ? a : b;
}

std::optional<AnimValue> animValueFromJson(const Json& j, AnimValueKind kind) {
    switch (kind) {
        case AnimValueKind::BOOL:
            if (j.is_boolean()) return AnimValue{j.get<bool>()};
            return std::nullopt;
        case AnimValueKind::INT: {
            auto n = number(j);
            // Whole numbers written as decimals are accepted: 2.0 becomes 2, while 2.5 is refused
            // and not rounded.
            if (!n || std::floor(*n) != *n) return std::nullopt;
            return AnimValue{static_cast<int>(*n)};
        }
        case AnimValueKind::FLOAT: {
            auto n = number(j);
            if (!n) return std::nullopt;
            return AnimValue{*n};
        }
        case AnimValueKind::VEC2: {
            if (!j.is_array() || j.size() != 2) return std::nullopt;
            auto x = number(j[0]), y = number(j[1]);
            if (!x || !y) return std::nullopt;
            return AnimValue{Vec2{*x, *y}};
        }
        case AnimValueKind::COLOR: {
            if (j.is_string()) {
                auto c = colorFromHex(j.get<std::string>());
                if (!c) return std::nullopt;
                return AnimValue{*c};
            }
            if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return std::nullopt;
            // Alpha starts at 1, so [1, 0, 0] is opaque red. Channels are stored as given, without
            // clamping.
            float ch[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                auto n = number(j[i]);
                if (!n) return std::nullopt;
                ch[i] = *n;
            }
            return AnimValue{Color{ch[0], ch[1], ch[2], ch[3]}};
        }
    }
    return std::nullopt;
}

}  // namespace engine
