#pragma once

// A button drawn with pictures: normal, hover, pressed, disabled and focused looks; a missing
// look falls back to the normal one. Takes the normal picture's size until given another.

#include "engine/render/Texture.h"
#include "engine/ui/BaseButton.h"

#include <string_view>

namespace engine {

class TextureButton : public BaseButton {
public:
    explicit TextureButton(std::string name = "TextureButton");

    void setTextureNormal(TexturePtr t);
    void setTextureHover(TexturePtr t) { hover_ = std::move(t); }
    void setTexturePressed(TexturePtr t) { pressedTex_ = std::move(t); }
    void setTextureDisabled(TexturePtr t) { disabledTex_ = std::move(t); }
    void setTextureFocused(TexturePtr t) { focused_ = std::move(t); }
    // Loads the looks by path; empty paths are left unset.
    void setTexturePaths(std::string_view normal, std::string_view hover = {}, std::string_view pressedLook = {},
                         std::string_view disabled = {});
    [[nodiscard]] const TexturePtr& getTextureNormal() const { return normal_; }
    // Stretch the picture over the button instead of drawing it at its size.
    void setIgnoreTextureSize(bool on) { ignoreSize_ = on; }
    void setFlipH(bool on) { flipH_ = on; }
    // The look drawn now.
    [[nodiscard]] TexturePtr getCurrentTexture() const;

    void draw(Canvas& canvas) override;

private:
    TexturePtr normal_, hover_, pressedTex_, disabledTex_, focused_;
    bool ignoreSize_ = false;
    bool flipH_ = false;
};

}  // namespace engine
