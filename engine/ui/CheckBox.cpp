/*
 * Draws a toggle as a fixed square with its text beside it. Clicks and the toggled state come from
 * BaseButton; size and look are replaced here. Both methods must agree on the layout: the BOX
 * square, a gap of 8, then the text.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Canvas.h"

namespace engine {

namespace {
constexpr float BOX = 22.0f;
}

CheckBox::CheckBox(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    setToggleMode(true);
    setFlat(true);
    // Button's constructor sized this by Button's own minimum; from here on the call reaches
    // CheckBox's version.
    setSize(getMinimumSize());
}

Vec2 CheckBox::getMinimumSize() const {
    TextSize t = Fonts::get().measure(getText(), style_);
    return {BOX + 8 + static_cast<float>(t.w), std::max(BOX, static_cast<float>(t.h))};
}

void CheckBox::draw(Canvas& canvas) {
    float y = std::floor((getSize().y - BOX) * 0.5f);
    Color frame = isDisabled() ? Color{0.5f, 0.5f, 0.5f, 1} : Color{0.9f, 0.8f, 0.55f, 1};
    canvas.drawRect({{0, y}, {BOX, BOX}}, {0.1f, 0.1f, 0.1f, 0.8f});
    canvas.drawRect({{1, y + 1}, {BOX - 2, BOX - 2}}, frame, false, 2);
    // The mark is 22 - 10 = 12 pixels wide, 5 in from each side.
    if (isPressed()) canvas.drawRect({{5, y + 5}, {BOX - 10, BOX - 10}}, frame);
    TextSize t = Fonts::get().measure(getText(), style_);
    canvas.drawText(getText(), {BOX + 8, std::floor((getSize().y - static_cast<float>(t.h)) * 0.5f)}, style_, {});
}

}  // namespace engine
