#pragma once

// Conversions between linear gain and decibels. A linear gain of 0 is minus infinity decibels,
// which converts back to exact silence, so a volume slider at 0 really mutes.

namespace engine {

[[nodiscard]] float linearToDb(float linear);
[[nodiscard]] float dbToLinear(float db);

}  // namespace engine
