#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Far above the error of a few double operations on the rules' values, far below the distance
// of any true non-whole result from a whole number.
double tolerance(double v) { return std::max(1e-9, std::abs(v) * 1e-12); }

// The whole number `v` stands for when it is within a hair of one.
bool nearWhole(double v, double& whole) {
    whole = std::round(v);
    return std::abs(v - whole) <= tolerance(v);
}

}  // namespace

double decimalCeil(double v) {
    if (!std::isfinite(v)) return v;
    double whole = 0;
    return nearWhole(v, whole) ? whole : std::ceil(v);
}

double decimalFloor(double v) {
    if (!std::isfinite(v)) return v;
    double whole = 0;
    return nearWhole(v, whole) ? whole : std::floor(v);
}

double decimalTrunc(double v) {
    if (!std::isfinite(v)) return v;
    double whole = 0;
    return nearWhole(v, whole) ? whole : std::trunc(v);
}

double decimalRound(double v) {
    if (!std::isfinite(v)) return v;
    const double half = std::trunc(v) + (v < 0 ? -0.5 : 0.5);
    if (std::abs(v - half) <= tolerance(v)) return half + (v < 0 ? -0.5 : 0.5);
    return std::round(v);
}

}  // namespace game
