#pragma once

// One joint of a rig: a Node2D with a rest pose. Its sprites and child bones hang under it, so
// turning a bone carries everything below.

#include "engine/render/Node2D.h"

namespace engine {

class Bone : public Node2D {
public:
    explicit Bone(std::string name = "Bone") : Node2D(std::move(name)) {}

    void setRest(Vec2 position, float rotation = 0.0f, Vec2 scale = {1, 1}) {
        restPosition_ = position;
        restRotation_ = rotation;
        restScale_ = scale;
    }
    [[nodiscard]] Vec2 getRestPosition() const { return restPosition_; }
    [[nodiscard]] float getRestRotation() const { return restRotation_; }
    [[nodiscard]] Vec2 getRestScale() const { return restScale_; }
    void applyRest() {
        setPosition(restPosition_);
        setRotation(restRotation_);
        setScale(restScale_);
    }

private:
    Vec2 restPosition_;
    float restRotation_ = 0.0f;
    Vec2 restScale_{1, 1};
};

}  // namespace engine
