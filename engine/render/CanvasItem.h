#pragma once

// The base of everything drawn: visibility (the node's), colour modulation for itself and its
// children, draw order by z-index, an optional colour material. Node2D and Control derive
// from it. A canvas item whose parent is not a canvas item starts a fresh transform.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Rect2.h"
#include "engine/render/Transform2D.h"

#include <algorithm>

namespace engine {

class Canvas;
class CanvasLayer;

class CanvasItem : public Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    explicit CanvasItem(std::string name = "CanvasItem") : Node(std::move(name)) {}

    // Draws this item alone, in its own coordinates; the canvas holds the transform.
    virtual void draw(Canvas& /*canvas*/) {}
    // Position, rotation and scale relative to the parent canvas item.
    [[nodiscard]] virtual Transform2D getTransform() const { return {}; }
    // Transform up to the canvas (layer or camera space), through canvas-item parents.
    [[nodiscard]] Transform2D getGlobalTransform() const;
    // Item to stage pixels: the global transform under its layer's transform or the camera.
    [[nodiscard]] Transform2D getStageTransform() const;
    // Where a canvas point falls in this item's own coordinates.
    [[nodiscard]] Vec2 toLocal(Vec2 canvasPoint) const { return getGlobalTransform().inverse().apply(canvasPoint); }
    [[nodiscard]] Vec2 toGlobal(Vec2 localPoint) const { return getGlobalTransform().apply(localPoint); }

    // Applies to this item and its children.
    void setModulate(Color c) { modulate_ = c; }
    [[nodiscard]] Color getModulate() const { return modulate_; }
    // Applies to this item only.
    void setSelfModulate(Color c) { selfModulate_ = c; }
    [[nodiscard]] Color getSelfModulate() const { return selfModulate_; }

    // Relative z adds the parent's; absolute ignores it. Higher draws later (on top).
    void setZIndex(int z) { zIndex_ = std::clamp(z, Z_MIN, Z_MAX); }
    [[nodiscard]] int getZIndex() const { return zIndex_; }
    void setZAsRelative(bool relative) { zRelative_ = relative; }
    [[nodiscard]] bool isZRelative() const { return zRelative_; }

    void setMaterial(MaterialPtr material) { material_ = std::move(material); }
    [[nodiscard]] const MaterialPtr& getMaterial() const { return material_; }

    // Children draw before their parent when this is set (Godot's "show behind parent").
    void setShowBehindParent(bool on) { behindParent_ = on; }
    [[nodiscard]] bool isShowBehindParent() const { return behindParent_; }

    // A still picture of a backdrop: with the still items drawn next to it (none of them
    // changing from frame to frame), it is drawn from a picture of the whole backdrop kept
    // from an earlier frame.
    void setStill(bool still) { still_ = still; }
    [[nodiscard]] bool isStill() const { return still_; }

    // Controls that clip their children give the clipping rectangle in their own coordinates.
    [[nodiscard]] virtual bool clipsChildren(Rect2& /*localRect*/) const { return false; }

    // The canvas layer this item draws in, or null for the default one (under the camera).
    [[nodiscard]] CanvasLayer* getCanvasLayer() const;

private:
    Color modulate_;
    Color selfModulate_;
    MaterialPtr material_;
    int zIndex_ = 0;
    bool zRelative_ = true;
    bool behindParent_ = false;
    bool still_ = false;
};

[[nodiscard]] inline Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
