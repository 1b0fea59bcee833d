/*
 * Paints a filled box and, when the border width is above zero, an outline inset by half that
 * width.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Canvas.h"

namespace engine {

void Panel::draw(Canvas& canvas) {
    Rect2 r{{0, 0}, getSize()};
    canvas.drawRect(r, background_);
    if (borderWidth_ > 0) {
        float h = borderWidth_ * 0.5f;
        canvas.drawRect({{h, h}, getSize() - Vec2{borderWidth_, borderWidth_}}, border_, false, borderWidth_);
    }
}

}  // namespace engine
