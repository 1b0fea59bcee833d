#pragma once

// The values an animation key can hold. A property has one kind; keys read from files are
// converted to it when loaded, so playback never guesses.

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class AnimValueKind : std::uint8_t { BOOL, INT, FLOAT, VEC2, COLOR };

using AnimValue = std::variant<bool, int, float, Vec2, Color>;

[[nodiscard]] AnimValueKind kindOf(const AnimValue& v);
[[nodiscard]] std::string_view kindName(AnimValueKind kind);

// Linear blend for numbers, vectors and colours; bools and ints switch at the half-way point.
// Values of different kinds give `a`.
[[nodiscard]] AnimValue interpolate(const AnimValue& a, const AnimValue& b, float t);

// From a key in a file: a number, [x, y], [r, g, b(, a)] in 0..1 or "#rrggbb(aa)", true/false.
// Nullopt when the text does not fit the kind.
[[nodiscard]] std::optional<AnimValue> animValueFromJson(const Json& j, AnimValueKind kind);

}  // namespace engine
