#pragma once

// A picture laid into a control's rectangle: stretched, tiled, kept at its size, or kept in
// proportion (fitted or covering). Takes its picture's size until given another.

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

#include <string_view>

namespace engine {

enum class StretchMode { SCALE, TILE, KEEP, KEEP_CENTERED, KEEP_ASPECT, KEEP_ASPECT_CENTERED, KEEP_ASPECT_COVERED };

class TextureRect : public Control {
public:
    explicit TextureRect(std::string name = "TextureRect");

    void setTexture(TexturePtr texture);
    void setTexturePath(std::string_view path);
    [[nodiscard]] const TexturePtr& getTexture() const { return texture_; }
    void setStretchMode(StretchMode m) { stretch_ = m; }
    [[nodiscard]] StretchMode getStretchMode() const { return stretch_; }
    void setFlipH(bool on) { flipH_ = on; }
    void setFlipV(bool on) { flipV_ = on; }

    void draw(Canvas& canvas) override;

private:
    TexturePtr texture_;
    StretchMode stretch_ = StretchMode::SCALE;
    bool flipH_ = false;
    bool flipV_ = false;
};

}  // namespace engine
