/*
 * Paints up to three layers in order: the under picture, the part of the progress picture that the
 * ratio uncovers, and the over picture. Straight fills cut the target and the source rectangle by
 * the same ratio, while the two radial modes build a textured fan of triangles around the centre.
 */
#include "engine/ui/TextureProgressBar.h"

#include "engine/render/Canvas.h"

#include <cmath>

namespace engine {

TextureProgressBar::TextureProgressBar(std::string name) : Range(std::move(name)) {
    setMouseFilter(MouseFilter::PASS);
    setStep(0);
}

void TextureProgressBar::setTextureProgress(TexturePtr t) {
    progress_ = std::move(t);
    if (progress_ && getSize() == Vec2{})
        setSize({static_cast<float>(progress_->width()), static_cast<float>(progress_->height())});
}

void TextureProgressBar::draw(Canvas& canvas) {
    const Vec2 size = getSize();
    if (under_) canvas.drawTextureRect(under_, {{0, 0}, size}, {}, tintUnder_);
    // Clamped so that the cut source rectangles below stay inside the picture.
    const float r = static_cast<float>(std::clamp(getRatio(), 0.0, 1.0));
    if (progress_ && r > 0) {
        const Vec2 tex{static_cast<float>(progress_->width()), static_cast<float>(progress_->height())};
        switch (mode_) {
            case FillMode::LEFT_TO_RIGHT:
                // Cutting both rectangles uncovers the picture instead of squeezing it: at r =
                // 0.25, a 200 wide bar with a 100 wide picture shows its first 25 columns across
                // 50 units.
                canvas.drawTextureRect(progress_, {{0, 0}, {size.x * r, size.y}}, {{0, 0}, {tex.x * r, tex.y}}, tintProgress_);
                break;
            case FillMode::RIGHT_TO_LEFT:
                // The origin moves along with the width, which keeps the right edge fixed;
                // BOTTOM_TO_TOP does the same with the bottom edge.
                canvas.drawTextureRect(progress_, {{size.x * (1 - r), 0}, {size.x * r, size.y}},
                                       {{tex.x * (1 - r), 0}, {tex.x * r, tex.y}}, tintProgress_);
                break;
            case FillMode::TOP_TO_BOTTOM:
                canvas.drawTextureRect(progress_, {{0, 0}, {size.x, size.y * r}}, {{0, 0}, {tex.x, tex.y * r}}, tintProgress_);
                break;
            case FillMode::BOTTOM_TO_TOP:
                canvas.drawTextureRect(progress_, {{0, size.y * (1 - r)}, {size.x, size.y * r}},
                                       {{0, tex.y * (1 - r)}, {tex.x, tex.y * r}}, tintProgress_);
                break;
            default: {
                // A pie slice from the centre, swept from the start angle.
                const float dir = mode_ == FillMode::CLOCKWISE ? 1.0f : -1.0f;
                // Angle 0 points right for cos and sin, so 90 degrees are taken off to make an
                // initial angle of 0 start at the top. With y growing downward, a positive sweep
                // turns clockwise.
                const float start = degToRad(initialAngle_ - 90.0f);
                const float sweep = degToRad(fillDegrees_) * r * dir;
                const Vec2 c = size * 0.5f;
                std::vector<Vec2> pts{c};
                // One step for about 0.1 radian: a full circle of 6.283 gives 62 steps, and a thin
                // slice still gets 2.
                int steps = std::max(2, static_cast<int>(std::fabs(sweep) / 0.1f));
                for (int i = 0; i <= steps; ++i) {
                    float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
                    // Where the ray from the centre leaves the rectangle.
                    Vec2 d{std::cos(a), std::sin(a)};
                    float tx = std::fabs(d.x) > 1e-6f ? c.x / std::fabs(d.x) : 1e9f;
                    float ty = std::fabs(d.y) > 1e-6f ? c.y / std::fabs(d.y) : 1e9f;
                    pts.push_back(c + d * std::min(tx, ty));
                }
                std::vector<Vec2> uvs;
                // Texture coordinates follow the position in the control, so the slice shows the
                // same part of the stretched picture that a full bar would show there.
                for (const Vec2& p : pts) uvs.push_back({p.x / std::max(size.x, 1.0f), p.y / std::max(size.y, 1.0f)});
                // A fan from the centre is always drawable as triangles in order.
                std::vector<Vec2> tri;
                std::vector<Vec2> triUv;
                // The centre plus steps + 1 rim points make exactly steps triangles.
                for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
                    tri.insert(tri.end(), {pts[0], pts[i], pts[i + 1]});
                    triUv.insert(triUv.end(), {uvs[0], uvs[i], uvs[i + 1]});
                }
                for (std::size_t i = 0; i + 2 < tri.size(); i += 3)
                    canvas.drawPolygon({tri[i], tri[i + 1], tri[i + 2]}, tintProgress_, {}, progress_,
                                       {triUv[i], triUv[i + 1], triUv[i + 2]});
                break;
            }
        }
    }
    // Drawn at a ratio of 0 as well, and without a tint.
    if (over_) canvas.drawTextureRect(over_, {{0, 0}, size});
}

}  // namespace engine
