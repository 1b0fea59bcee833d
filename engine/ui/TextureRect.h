#pragma once

// A picture laid into a control's rectangle: stretched, tiled, kept at its size, or kept in
// proportion (fitted or covering). Takes its picture's size until given another.

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

#include <cstdint>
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
    // For a picture that is a ring about its middle (a turning dial): drawn as the band its
    // pixels lie in rather than the whole square. Only for a stretched, unflipped picture whose
    // band stays inside it; otherwise it is drawn whole.
    void setRingOnly(bool on) { ringOnly_ = on; }

    void draw(Canvas& canvas) override;

private:
    struct Band {
        std::uint64_t id = 0, version = 0;
        float inner = 0, outer = 0;
    };
    [[nodiscard]] const Band& ringBand();

    TexturePtr texture_;
    bool ringOnly_ = false;
    Band band_;
    StretchMode stretch_ = StretchMode::SCALE;
    bool flipH_ = false;
    bool flipV_ = false;
};

}  // namespace engine
