#pragma once

// A region that bodies pass through and that reports them: `bodyEntered` once when a moving
// body first touches any of its shapes, `bodyExited` once when it touches none any more
// (also when a shape is switched off). Reports come after the world's step, so handlers may
// change the world. It follows its node, so it can hang on an animated rig.

#include "engine/core/Signal.h"
#include "engine/physics/CollisionObject2D.h"

#include <vector>

namespace engine {

class Area2D : public CollisionObject2D {
public:
    explicit Area2D(std::string name = "Area2D") : CollisionObject2D(std::move(name)) {}

    [[nodiscard]] BodyKind bodyKind() const override { return BodyKind::KINEMATIC; }
    [[nodiscard]] bool isSensor() const override { return true; }

    [[nodiscard]] std::vector<CollisionObject2D*> getOverlappingBodies() const;
    [[nodiscard]] bool overlapsBody(const CollisionObject2D& body) const;
    // Shape against shape now, for areas (which do not report each other).
    [[nodiscard]] bool overlapsArea(const Area2D& other) const;

    Signal<CollisionObject2D*> bodyEntered;
    Signal<CollisionObject2D*> bodyExited;

private:
    friend class PhysicsWorld;
    struct Inside {
        NodeHandle<CollisionObject2D> body;
        int touches = 0;
    };
    void touch(CollisionObject2D* body, int change);

    std::vector<Inside> inside_;
};

}  // namespace engine
