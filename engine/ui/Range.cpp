/*
 * Keeps a value within its limits by passing it through fix() whenever the value or a limit is
 * set.
 */
#include "engine/ui/Range.h"

#include <cmath>

namespace engine {

void Range::setMin(double v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    setValue(value_);
}

void Range::setMax(double v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    setValue(value_);
}

double Range::fix(double v) const {
    // NaN compares false with both limits, so the clamp would let it through.
    if (std::isnan(v)) v = min_;
    // Steps count from the minimum. With limits 0 and 10 and step 4, 10 rounds to 12 and is
    // clamped back to 10.
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    return std::clamp(v, min_, max_);
}

void Range::setValue(double v) {
    v = fix(v);
    if (v == value_) return;
    value_ = v;
    valueChanged.emit(value_);
}

void Range::setValueNoSignal(double v) { value_ = fix(v); }

double Range::getRatio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

}  // namespace engine
