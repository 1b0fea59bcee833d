#pragma once

// A filled bar showing a value of its range, with an optional percentage text.

#include "engine/ui/Fonts.h"
#include "engine/ui/Range.h"

namespace engine {

class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = "ProgressBar");

    void setColors(Color background, Color fill) {
        background_ = background;
        fill_ = fill;
    }
    void setShowPercentage(bool on) { showPercentage_ = on; }
    // Fills from the right instead of the left.
    void setFillFromEnd(bool on) { fromEnd_ = on; }

    void draw(Canvas& canvas) override;

private:
    Color background_{0.1f, 0.1f, 0.1f, 0.85f};
    Color fill_{0.75f, 0.15f, 0.12f, 1};
    FontStyle style_{14, true, 1};
    bool showPercentage_ = false;
    bool fromEnd_ = false;
};

}  // namespace engine
