#pragma once

// Easing curves for tweens: a transition shape and the end(s) it applies to.

#include <cstdint>

namespace engine {

enum class Trans : std::uint8_t { LINEAR, SINE, QUAD, CUBIC, BACK };
enum class Ease : std::uint8_t { IN, OUT, IN_OUT, OUT_IN };

// Maps progress t in [0, 1] to eased progress; 0 -> 0 and 1 -> 1, BACK overshoots in between.
[[nodiscard]] double ease(double t, Trans trans, Ease ease);

}  // namespace engine
