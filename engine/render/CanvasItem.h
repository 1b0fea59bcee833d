#pragma once

// The base of everything drawn: visibility (the node's), colour modulation for itself and its
// children, draw order by z-index, an optional colour material. Node2D and Control derive
// from it. A canvas item whose parent is not a canvas item starts a fresh transform.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Rect2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Transform2D.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class CanvasLayer;

class CanvasItem : public Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    explicit CanvasItem(std::string name = "CanvasItem") : Node(std::move(name)) { setKind(NodeKind::CANVAS_ITEM); }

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

    // In a window's frames (drawCanvasIfChanged), this item and everything under it is drawn
    // again only `perSecond` times a second (0: every frame) while `when` holds (always when
    // empty): in between, it shows the shapes drawn at the last refresh, and the drawing clock
    // it sees (the haze, a fluttering bird) moves on at that rate too. A slow idle animation
    // then lets the screen rest between refreshes; the nodes themselves still move every step.
    // It is drawn again at once when anything but the shapes' places changes (a picture, a
    // colour, what is drawn), or when the item's parent moves it. With `wholeLook` its pictures
    // and colours are held too (a flock's wing beats), and only a change in what is drawn or a
    // move of the parent comes at once.
    void setDrawnRate(float perSecond, std::function<bool()> when = {}, bool wholeLook = false);
    [[nodiscard]] bool holdsWholeLook() const { return drawnWholeLook_; }
    // The rate in force now: 0 when none is set or `when` does not hold.
    [[nodiscard]] float drawnRate() const;

    // What a paced item's subtree showed at its last refresh (kept by the drawer).
    struct DrawnHold {
        bool valid = false;
        std::int64_t tick = 0;
        std::uint64_t frame = 0;  // the drawer's paced frame it was last used in
        Transform2D place;                // the parent's transform to the stage
        std::vector<std::size_t> counts;  // commands of each item drawn, in drawing order
        std::vector<DrawCommand> commands;  // their pictures kept only for a whole look
    };
    [[nodiscard]] DrawnHold& drawnHold() { return drawnHold_; }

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
    float drawnRate_ = 0;
    bool drawnWholeLook_ = false;
    std::function<bool()> drawnWhen_;
    DrawnHold drawnHold_;
};

// The node as a canvas item, or null: the walks of every frame ask this of every node.
[[nodiscard]] inline CanvasItem* asCanvasItem(Node* node) {
    return node != nullptr && node->getKind() == NodeKind::CANVAS_ITEM ? static_cast<CanvasItem*>(node) : nullptr;
}

[[nodiscard]] inline Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
