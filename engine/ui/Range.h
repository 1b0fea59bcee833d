#pragma once

// A value between a minimum and a maximum, snapped to a step; the base of sliders and
// progress bars.

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Range : public Control {
public:
    explicit Range(std::string name = "Range") : Control(std::move(name)) {}

    void setMin(double v);
    void setMax(double v);
    [[nodiscard]] double getMin() const { return min_; }
    [[nodiscard]] double getMax() const { return max_; }
    // 0 means any value.
    void setStep(double s) { step_ = s; }
    [[nodiscard]] double getStep() const { return step_; }
    // Clamped and snapped; emits valueChanged when the value moves.
    void setValue(double v);
    [[nodiscard]] double getValue() const { return value_; }
    // Sets the value without the signal (loading settings).
    void setValueNoSignal(double v);
    // 0..1 along the range.
    [[nodiscard]] double getRatio() const;
    void setRatio(double r) { setValue(min_ + (max_ - min_) * r); }

    Signal<double> valueChanged;

private:
    [[nodiscard]] double fix(double v) const;

    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double value_ = 0;
};

}  // namespace engine
