#pragma once

// A canvas item placed by position, rotation (radians, clockwise on screen) and scale; a
// negative scale mirrors it and its children.

#include "engine/render/CanvasItem.h"

namespace engine {

class Node2D : public CanvasItem {
public:
    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) {}

    void setPosition(Vec2 p) { position_ = p; }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    void setRotation(float radians) { rotation_ = radians; }
    [[nodiscard]] float getRotation() const { return rotation_; }
    void setRotationDegrees(float degrees) { rotation_ = degToRad(degrees); }
    [[nodiscard]] float getRotationDegrees() const { return radToDeg(rotation_); }
    void setScale(Vec2 s) { scale_ = s; }
    [[nodiscard]] Vec2 getScale() const { return scale_; }
    void translate(Vec2 by) { position_ += by; }

    [[nodiscard]] Transform2D getTransform() const override { return Transform2D::make(position_, rotation_, scale_); }
    [[nodiscard]] Vec2 getGlobalPosition() const { return getGlobalTransform().origin(); }
    // Moves this node so its origin lands on a canvas point.
    void setGlobalPosition(Vec2 p);

private:
    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
};

}  // namespace engine
