#pragma once

// A body that never moves by itself: floors and walls. Moving its node moves it.

#include "engine/physics/CollisionObject2D.h"

namespace engine {

class StaticBody2D : public CollisionObject2D {
public:
    explicit StaticBody2D(std::string name = "StaticBody2D") : CollisionObject2D(std::move(name)) {}
    [[nodiscard]] BodyKind bodyKind() const override { return BodyKind::STATIC; }
};

}  // namespace engine
