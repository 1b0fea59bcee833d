#pragma once

// A picture placed by a Node2D: whole, a region of it, or one cell of a sprite sheet
// (hframes x vframes, frame counted left to right, top to bottom); centred by default.

#include "engine/render/Node2D.h"
#include "engine/render/Rect2.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace engine {

class Sprite : public Node2D {
public:
    explicit Sprite(std::string name = "Sprite") : Node2D(std::move(name)) {}

    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    // Loads by resource path (a placeholder when missing).
    void setTexturePath(std::string_view path);
    [[nodiscard]] const TexturePtr& getTexture() const { return texture_; }

    void setCentered(bool on) { centered_ = on; }
    [[nodiscard]] bool isCentered() const { return centered_; }
    void setOffset(Vec2 o) { offset_ = o; }
    [[nodiscard]] Vec2 getOffset() const { return offset_; }
    void setFlipH(bool on) { flipH_ = on; }
    [[nodiscard]] bool isFlippedH() const { return flipH_; }
    void setFlipV(bool on) { flipV_ = on; }
    [[nodiscard]] bool isFlippedV() const { return flipV_; }

    void setRegionEnabled(bool on) { regionEnabled_ = on; }
    [[nodiscard]] bool isRegionEnabled() const { return regionEnabled_; }
    void setRegionRect(const Rect2& r) { region_ = r; }
    [[nodiscard]] Rect2 getRegionRect() const { return region_; }

    void setHframes(int n) { hframes_ = std::max(1, n); }
    [[nodiscard]] int getHframes() const { return hframes_; }
    void setVframes(int n) { vframes_ = std::max(1, n); }
    [[nodiscard]] int getVframes() const { return vframes_; }
    // Clamped to the sheet's cells.
    void setFrame(int frame);
    [[nodiscard]] int getFrame() const { return frame_; }
    [[nodiscard]] int getFrameCount() const { return hframes_ * vframes_; }

    // The drawn rectangle in local pixels.
    [[nodiscard]] Rect2 getRect() const;
    // The part of the texture that is drawn.
    [[nodiscard]] Rect2 getSourceRect() const;

    void draw(Canvas& canvas) override;

private:
    // Where a source rectangle is drawn (getRect() for the sprite's own).
    [[nodiscard]] Rect2 rectOf(const Rect2& source) const;

    TexturePtr texture_;
    Vec2 offset_;
    Rect2 region_;
    int hframes_ = 1;
    int vframes_ = 1;
    int frame_ = 0;
    bool centered_ = true;
    bool flipH_ = false;
    bool flipV_ = false;
    bool regionEnabled_ = false;
};

}  // namespace engine
