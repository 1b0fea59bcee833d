/*
 * Hands the line's stored points and style to the canvas.
 */
#include "engine/render/Line2D.h"

#include "engine/render/Canvas.h"

namespace engine {

void Line2D::draw(Canvas& canvas) { canvas.drawPolyline(points_, color_, width_, closed_); }

}  // namespace engine
