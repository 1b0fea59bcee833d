/*
 * Passes the polygon to the canvas with its offset applied and its texture coordinates turned from
 * pixels into fractions.
 */
#include "engine/render/Polygon2D.h"

#include "engine/render/Canvas.h"

namespace engine {

void Polygon2D::draw(Canvas& canvas) {
    if (points_.size() < 3) return;
    std::vector<Vec2> pts = points_;
    for (auto& p : pts) p += offset_;
    std::vector<Vec2> uvs;
    if (texture_) {
        // The fallback uses the points before the offset, so the texture moves along with the
        // shape.
        const std::vector<Vec2>& src = uv_.size() == points_.size() ? uv_ : points_;
        float w = static_cast<float>(std::max(1, texture_->width())), h = static_cast<float>(std::max(1, texture_->height()));
        for (const Vec2& p : src) uvs.push_back({p.x / w, p.y / h});
    }
    canvas.drawPolygon(pts, color_, colors_, texture_, uvs);
}

}  // namespace engine
