/*
 * Turns linear progress into eased progress: ease() pins both ends, then picks a form, each built
 * from the one easeIn() curve.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Each curve written as its "in" form; the other forms are built from it.
double easeIn(double t, Trans trans) {
    switch (trans) {
        case Trans::LINEAR: return t;
        case Trans::SINE: return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Trans::QUAD: return t * t;
        case Trans::CUBIC: return t * t * t;
        case Trans::BACK: {
            constexpr double s = 1.70158;
            return t * t * ((s + 1.0) * t - s);
        }
    }
    return t;
}

// The in curve turned half round: QUAD at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double easeOut(double t, Trans trans) { return 1.0 - easeIn(1.0 - t, trans); }

}  // namespace

double ease(double t, Trans trans, Ease ease) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (ease) {
        case Ease::IN: return easeIn(t, trans);
        case Ease::OUT: return easeOut(t, trans);
        case Ease::IN_OUT:
            // Two curves at double speed and half height meet at 0.5: QUAD at 0.25 gives 0.5 * 0.5
            // / 2 = 0.125.
            return t < 0.5 ? easeIn(t * 2.0, trans) / 2.0 : 0.5 + easeOut(t * 2.0 - 1.0, trans) / 2.0;
        case Ease::OUT_IN:
            return t < 0.5 ? easeOut(t * 2.0, trans) / 2.0 : 0.5 + easeIn(t * 2.0 - 1.0, trans) / 2.0;
    }
    return t;
}

}  // namespace engine
