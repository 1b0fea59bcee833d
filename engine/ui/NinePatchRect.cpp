/*
 * Draws a texture stretched over the control's box as a nine-patch, and nothing at all while no
 * texture is set.
 */
#include "engine/ui/NinePatchRect.h"

#include "engine/render/Canvas.h"
#include "engine/render/Textures.h"

namespace engine {

NinePatchRect::NinePatchRect(std::string name) : Control(std::move(name)) { setMouseFilter(MouseFilter::PASS); }

void NinePatchRect::setTexturePath(std::string_view path) { texture_ = path.empty() ? nullptr : loadTexture(path); }

void NinePatchRect::setPatchMargins(int left, int top, int right, int bottom) {
    // Kept in the order left, top, right, bottom that draw hands on; negative margins become 0.
    margins_[0] = std::max(0, left);
    margins_[1] = std::max(0, top);
    margins_[2] = std::max(0, right);
    margins_[3] = std::max(0, bottom);
}

void NinePatchRect::draw(Canvas& canvas) {
    if (texture_) canvas.drawNinePatch(texture_, {{0, 0}, getSize()}, margins_, {}, drawCenter_);
}

}  // namespace engine
