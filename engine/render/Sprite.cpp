/*
 * Works out which part of a texture to show and where it lands in local pixels, then hands both to
 * the canvas. The source rectangle comes first, because the drawn size is taken from it unscaled.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/Textures.h"

namespace engine {

void Sprite::setTexturePath(std::string_view path) { texture_ = path.empty() ? nullptr : loadTexture(path); }

void Sprite::setFrame(int frame) { frame_ = std::clamp(frame, 0, getFrameCount() - 1); }

Rect2 Sprite::getSourceRect() const {
    if (!texture_) return {};
    Rect2 base = regionEnabled_ ? region_
                                : Rect2{{0, 0}, {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}};
    Vec2 cell{base.size.x / static_cast<float>(hframes_), base.size.y / static_cast<float>(vframes_)};
    // With 4 columns, frame 6 falls in column 2, row 1. The setters keep both counts at least 1,
    // so nothing here divides by zero.
    int fx = frame_ % hframes_, fy = frame_ / hframes_;
    return {{base.position.x + cell.x * static_cast<float>(fx), base.position.y + cell.y * static_cast<float>(fy)}, cell};
}

Rect2 Sprite::rectOf(const Rect2& source) const {
    Vec2 pos = offset_;
    if (centered_) pos -= source.size * 0.5f;
    return {pos, source.size};
}

Rect2 Sprite::getRect() const { return rectOf(getSourceRect()); }

void Sprite::draw(Canvas& canvas) {
    if (!texture_ || texture_->isBlank()) return;
    Rect2 src = getSourceRect();
    if (src.size.x <= 0 || src.size.y <= 0) return;
    canvas.drawTextureRect(texture_, rectOf(src), src, {}, flipH_, flipV_);
}

}  // namespace engine
