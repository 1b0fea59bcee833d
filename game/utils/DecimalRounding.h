#pragma once

// Whole numbers from products of decimals. In binary 1.1 × 50 is 55.000000000000007 and
// 0.58 × 100 is 57.99999999999999, so rounding the double as it stands lands one off exactly
// where the rules' arithmetic gives a whole number (or a half). The rules' decimals have at most
// four places and their values stay far below a billion, so a true result that is not whole
// lies at least 1e-6 from one, while a few double operations are off by far less: a value
// within a hair of a whole number or a half is taken as that number.
//
//   decimalCeil(1.1 * 50) == 55     decimalTrunc(0.58 * 100) == 58
//   decimalRound(2.5) == 3          decimalRound(-2.5) == -3

namespace game {

// Rounded up.
[[nodiscard]] double decimalCeil(double v);
// Rounded down.
[[nodiscard]] double decimalFloor(double v);
// Cut toward zero.
[[nodiscard]] double decimalTrunc(double v);
// To the nearest whole number, halves away from zero.
[[nodiscard]] double decimalRound(double v);

}  // namespace game
