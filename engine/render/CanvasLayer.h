#pragma once

// A separate drawing layer with its own transform: layers above 0 draw over the world and do
// not move with the camera (heads-up displays, panels); negative layers draw beneath.

#include "engine/core/Node.h"
#include "engine/render/Transform2D.h"

namespace engine {

class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1) : Node(std::move(name)), layer_(layer) {
        setKind(NodeKind::CANVAS_LAYER);
    }

    void setLayer(int layer) { layer_ = layer; }
    [[nodiscard]] int getLayer() const { return layer_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    [[nodiscard]] Vec2 getOffset() const { return offset_; }
    void setRotation(float radians) { rotation_ = radians; }
    [[nodiscard]] float getRotation() const { return rotation_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    [[nodiscard]] Vec2 getScale() const { return scale_; }
    // With this on, the layer moves with the camera like the world does.
    void setFollowViewport(bool on) { followViewport_ = on; }
    [[nodiscard]] bool isFollowingViewport() const { return followViewport_; }

    [[nodiscard]] Transform2D getTransform() const { return Transform2D::make(offset_, rotation_, scale_); }

private:
    int layer_;
    Vec2 offset_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    bool followViewport_ = false;
};

// The node as a canvas layer, or null.
[[nodiscard]] inline CanvasLayer* asCanvasLayer(Node* node) {
    return node != nullptr && node->getKind() == NodeKind::CANVAS_LAYER ? static_cast<CanvasLayer*>(node) : nullptr;
}

}  // namespace engine
