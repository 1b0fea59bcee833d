#pragma once

// The common part of bodies and areas: a Node2D carrying collision shapes (in pixels, relative
// to the node) and the Box2D body behind them, made when the node enters the tree and
// dropped when it leaves. Shapes ignore the node's scale.

#include "engine/core/NodeHandle.h"
#include "engine/render/Node2D.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

struct CollisionShape {
    enum class Kind : std::uint8_t { BOX, CIRCLE };
    Kind kind = Kind::BOX;
    Vec2 size{10, 10};  // box: full width and height
    float radius = 5.0f;
    Vec2 offset;
    float rotation = 0.0f;
    float friction = 0.6f;
    float restitution = 0.0f;
    bool disabled = false;

    [[nodiscard]] static CollisionShape box(Vec2 size, Vec2 offset = {}) {
        CollisionShape s;
        s.size = size;
        s.offset = offset;
        return s;
    }
    [[nodiscard]] static CollisionShape circle(float radius, Vec2 offset = {}) {
        CollisionShape s;
        s.kind = Kind::CIRCLE;
        s.radius = radius;
        s.offset = offset;
        return s;
    }
};

class CollisionObject2D : public Node2D {
public:
    enum class BodyKind : std::uint8_t { STATIC, KINEMATIC, DYNAMIC };

    ~CollisionObject2D() override;

    // Returns the shape's index.
    std::size_t addShape(const CollisionShape& shape);
    [[nodiscard]] std::size_t getShapeCount() const { return shapes_.size(); }
    [[nodiscard]] const CollisionShape& getShape(std::size_t index) const { return shapes_.at(index); }
    // At once: not for use inside a contact report of the same step (use the deferred form).
    void setShapeDisabled(std::size_t index, bool disabled);
    // At the end of the frame, so the handler of a contact can switch off what it touched.
    void setShapeDisabledDeferred(std::size_t index, bool disabled);
    // Live shapes the physics world knows now.
    [[nodiscard]] std::size_t getActiveShapeCount() const;

    // Two shapes meet only when each one's mask holds the other's layer (areas too), so
    // debris can fall on the floor without knocking into other debris.
    void setCollisionLayer(std::uint16_t bits);
    [[nodiscard]] std::uint16_t getCollisionLayer() const { return layer_; }
    void setCollisionMask(std::uint16_t bits);
    [[nodiscard]] std::uint16_t getCollisionMask() const { return mask_; }

    [[nodiscard]] PhysicsWorld* getWorld() const { return world_.get(); }
    [[nodiscard]] virtual BodyKind bodyKind() const = 0;
    [[nodiscard]] virtual bool isSensor() const { return false; }

    void enterTree() override;
    void exitTree() override;

protected:
    explicit CollisionObject2D(std::string name) : Node2D(std::move(name)) {}
    // The Box2D body, or null outside the tree or once the world is gone.
    [[nodiscard]] b2Body* body() const;
    // After the body and its fixtures are made.
    virtual void bodyCreated() {}
    // After the fixtures were made again (the mass follows the shapes).
    virtual void shapesChanged() {}

private:
    friend class PhysicsWorld;
    void createBody();
    void destroyBody();
    void rebuildFixtures();
    // The world moves the body to the node when something else moved the node, before a step,
    // and the node to the body after it.
    void pushTransform();
    void pullTransform();

    std::vector<CollisionShape> shapes_;
    NodeHandle<PhysicsWorld> world_;
    b2Body* body_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    std::uint16_t layer_ = 1;
    std::uint16_t mask_ = 0xFFFF;
};

}  // namespace engine
