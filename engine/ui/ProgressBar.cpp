/*
 * Draws a bar whose filled width is the ratio from Range times the control's width, read afresh at
 * each draw.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/render/Canvas.h"

#include <cmath>

namespace engine {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    setMouseFilter(MouseFilter::IGNORE);
    // Step 0 turns off snapping, so the fill can stop at any fraction of the range.
    setStep(0);
    setSize({200, 20});
}

void ProgressBar::draw(Canvas& canvas) {
    Vec2 s = getSize();
    canvas.drawRect({{0, 0}, s}, background_);
    float w = s.x * static_cast<float>(getRatio());
    // At width 200 and ratio 0.25, filling from the end starts at x 150.
    canvas.drawRect({{fromEnd_ ? s.x - w : 0, 0}, {w, s.y}}, fill_);
    if (showPercentage_) {
        std::string text = std::to_string(static_cast<int>(std::lround(getRatio() * 100))) + "%";
        TextSize t = Fonts::get().measure(text, style_);
        canvas.drawText(text, {std::floor((s.x - static_cast<float>(t.w)) * 0.5f), std::floor((s.y - static_cast<float>(t.h)) * 0.5f)},
                        style_, {});
    }
}

}  // namespace engine
