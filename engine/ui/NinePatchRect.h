#pragma once

// A framed picture (a panel, a parchment) stretched to any size with its corners kept.

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

#include <string_view>

namespace engine {

class NinePatchRect : public Control {
public:
    explicit NinePatchRect(std::string name = "NinePatchRect");

    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    void setTexturePath(std::string_view path);
    [[nodiscard]] const TexturePtr& getTexture() const { return texture_; }
    void setPatchMargins(int left, int top, int right, int bottom);
    void setDrawCenter(bool on) { drawCenter_ = on; }

    void draw(Canvas& canvas) override;

private:
    TexturePtr texture_;
    int margins_[4] = {8, 8, 8, 8};
    bool drawCenter_ = true;
};

}  // namespace engine
