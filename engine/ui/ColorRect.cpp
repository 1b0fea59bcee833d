/*
 * Fills the control's whole rectangle with color_, in local coordinates.
 */
#include "engine/ui/ColorRect.h"

#include "engine/render/Canvas.h"

namespace engine {

void ColorRect::draw(Canvas& canvas) { canvas.drawRect({{0, 0}, getSize()}, color_); }

}  // namespace engine
