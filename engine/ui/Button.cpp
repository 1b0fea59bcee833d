/*
 * Sizes and draws a box with an optional icon and text. getMinimumSize and draw measure the text
 * through Fonts with the same style_, so the space reserved fits what is drawn. Changing the text
 * or style can enlarge the button but does not shrink it.
 */
#include "engine/ui/Button.h"

#include "engine/render/Canvas.h"

namespace engine {

namespace {
constexpr float PADDING = 12.0f;
}

// While this constructor runs, getMinimumSize resolves to Button's own version, even when a
// derived class is being built.
Button::Button(std::string name, std::string text) : BaseButton(std::move(name)) { setText(std::move(text)); }

void Button::setText(std::string text) {
    text_ = std::move(text);
    Vec2 min = getMinimumSize();
    Vec2 s = getSize();
    if (s.x < min.x || s.y < min.y) setSize({std::max(s.x, min.x), std::max(s.y, min.y)});
}

void Button::setFontStyle(const FontStyle& style) {
    style_ = style;
    // A new style changes the text's size, so setText runs again to enlarge the button if needed.
    setText(text_);
}

void Button::setBoxColors(Color normal, Color hover, Color pressed, Color disabled) {
    boxes_[0] = normal;
    boxes_[1] = hover;
    boxes_[2] = pressed;
    boxes_[3] = disabled;
}

Vec2 Button::getMinimumSize() const {
    TextSize t = Fonts::get().measure(text_, style_);
    float iconW = icon_ ? static_cast<float>(icon_->width()) + 4.0f : 0.0f;
    float iconH = icon_ ? static_cast<float>(icon_->height()) : 0.0f;
    Vec2 c = getCustomMinimumSize();
    // A 50 pixel text with a 16 pixel icon needs 50 + 20 + 24 = 94 across. The height gets PADDING
    // once, 6 above and 6 below.
    return {std::max(c.x, static_cast<float>(t.w) + iconW + 2 * PADDING),
            std::max(c.y, std::max(static_cast<float>(t.h), iconH) + PADDING)};
}

void Button::draw(Canvas& canvas) {
    DrawMode mode = getDrawMode();
    int box = 0;
    if (mode == DrawMode::HOVER) box = 1;
    else if (mode == DrawMode::PRESSED || mode == DrawMode::HOVER_PRESSED) box = 2;
    else if (mode == DrawMode::DISABLED) box = 3;
    const Vec2 size = getSize();
    if (!flat_) {
        canvas.drawRect({{0, 0}, size}, boxes_[box]);
        canvas.drawRect({{1, 1}, size - Vec2{2, 2}}, {0.85f, 0.70f, 0.40f, 1}, false, 2);
    }
    TextSize t = Fonts::get().measure(text_, style_);
    // An icon taller than the button is shrunk to fit it.
    Vec2 icon;
    if (icon_) {
        icon = {static_cast<float>(icon_->width()), static_cast<float>(icon_->height())};
        float room = std::max(8.0f, size.y - 8.0f);
        // At height 40 the room is 32, so a 64 x 64 icon becomes 32 x 32.
        if (icon.y > room) icon = icon * (room / icon.y);
    }
    float iconW = icon_ ? icon.x + 4.0f : 0.0f;
    // Icon and text are centred as one group, starting on a whole pixel.
    float x = std::floor((size.x - static_cast<float>(t.w) - iconW) * 0.5f);
    if (icon_) {
        canvas.drawTextureRect(icon_, {{x, std::floor((size.y - icon.y) * 0.5f)}, icon});
        x += iconW;
    }
    Color c = fontColor_;
    if (mode == DrawMode::DISABLED) c = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
    canvas.drawText(text_, {x, std::floor((size.y - static_cast<float>(t.h)) * 0.5f)}, style_, c);
}

}  // namespace engine
