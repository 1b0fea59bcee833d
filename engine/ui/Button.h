#pragma once

// A plain button: a box with a centred text (and an optional icon to its left), coloured by
// its state.

#include "engine/render/Texture.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Fonts.h"

#include <string>

namespace engine {

class Button : public BaseButton {
public:
    explicit Button(std::string name = "Button", std::string text = {});

    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return text_; }
    void setIcon(TexturePtr icon) { icon_ = std::move(icon); }
    void setFontStyle(const FontStyle& style);
    void setFontColor(Color c) { fontColor_ = c; }
    // Box colours for normal, hover, pressed and disabled.
    void setBoxColors(Color normal, Color hover, Color pressed, Color disabled);
    // No box at all (text-only buttons).
    void setFlat(bool on) { flat_ = on; }

    [[nodiscard]] Vec2 getMinimumSize() const override;
    void draw(Canvas& canvas) override;

private:
    std::string text_;
    TexturePtr icon_;
    FontStyle style_{18, true, 1};
    Color fontColor_;
    Color boxes_[4] = {{0.30f, 0.22f, 0.14f, 1}, {0.40f, 0.30f, 0.18f, 1}, {0.20f, 0.15f, 0.10f, 1}, {0.25f, 0.25f, 0.25f, 1}};
    bool flat_ = false;
};

}  // namespace engine
