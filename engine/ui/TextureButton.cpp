/*
 * Chooses one picture from the button's draw mode and paints it, at the picture's own size or
 * stretched over the button. The choice is made afresh in getCurrentTexture on every draw, so a
 * look set later shows without further calls.
 */
#include "engine/ui/TextureButton.h"

#include "engine/render/Canvas.h"
#include "engine/render/Textures.h"

namespace engine {

TextureButton::TextureButton(std::string name) : BaseButton(std::move(name)) {}

void TextureButton::setTextureNormal(TexturePtr t) {
    normal_ = std::move(t);
    // Only a size that is still zero is replaced, so a second picture of other dimensions leaves
    // the button as it is.
    if (normal_ && getSize() == Vec2{})
        setSize({static_cast<float>(normal_->width()), static_cast<float>(normal_->height())});
}

void TextureButton::setTexturePaths(std::string_view normal, std::string_view hover, std::string_view pressedLook,
                                    std::string_view disabled) {
    // Goes through the setter so the button can take its size from the picture; the other looks
    // never affect the size.
    if (!normal.empty()) setTextureNormal(loadTexture(normal));
    if (!hover.empty()) hover_ = loadTexture(hover);
    if (!pressedLook.empty()) pressedTex_ = loadTexture(pressedLook);
    if (!disabled.empty()) disabledTex_ = loadTexture(disabled);
}

TexturePtr TextureButton::getCurrentTexture() const {
    switch (getDrawMode()) {
        case DrawMode::DISABLED: return disabledTex_ ? disabledTex_ : normal_;
        case DrawMode::PRESSED:
        // A missing pressed look tries the hover look before the normal one.
        case DrawMode::HOVER_PRESSED: return pressedTex_ ? pressedTex_ : (hover_ ? hover_ : normal_);
        case DrawMode::HOVER: return hover_ ? hover_ : normal_;
        // Focus is considered only here, so the disabled, pressed and hover modes take precedence
        // over the focused look.
        default: return hasFocus() && focused_ ? focused_ : normal_;
    }
}

void TextureButton::draw(Canvas& canvas) {
    TexturePtr t = getCurrentTexture();
    if (!t) return;
    Vec2 size = ignoreSize_ ? getSize() : Vec2{static_cast<float>(t->width()), static_cast<float>(t->height())};
    // Without a disabled picture, a disabled button is drawn dimmed.
    Color c = getDrawMode() == DrawMode::DISABLED && !disabledTex_ ? Color{0.55f, 0.55f, 0.55f, 1} : Color{};
    canvas.drawTextureRect(t, {{0, 0}, size}, {}, c, flipH_);
}

}  // namespace engine
