#pragma once

// One Box2D world for a scene. Bodies and areas find the world beside or above them (a
// PhysicsWorld that is an ancestor or a child of an ancestor); with none, one is made under
// the scene's top node. It steps once per fixed tick (1/60 s); positions are pixels, 100 to
// the metre, so the default gravity of 980 px/s^2 is the Earth's.

#include "engine/core/Node.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

class b2World;

namespace engine {

class Area2D;
class CollisionObject2D;

class PhysicsWorld : public Node {
public:
    static constexpr float PIXELS_PER_METRE = 100.0f;

    explicit PhysicsWorld(std::string name = "PhysicsWorld");
    ~PhysicsWorld() override;

    void setGravity(Vec2 pixelsPerSecond2);
    [[nodiscard]] Vec2 getGravity() const { return gravity_; }

    // The world `node` belongs to, made when there is none (and the node is in a tree).
    [[nodiscard]] static PhysicsWorld* find(Node& node);

    // One step of `seconds`: moves moved nodes into the world, steps, moves bodies' nodes,
    // then tells areas what entered or left.
    void stepWorld(double seconds);

    void physicsProcess(double delta) override;

    [[nodiscard]] b2World& world() { return *world_; }

private:
    friend class CollisionObject2D;
    friend class Area2D;
    struct Listener;
    struct Touch {
        NodeHandle<Area2D> area;
        NodeHandle<CollisionObject2D> body;
        int change;
    };

    void touched(Area2D* area, CollisionObject2D* body, int change);
    void reportTouches();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Touch> touches_;
    Vec2 gravity_{0, 980};
};

// Pixels to Box2D metres and back.
[[nodiscard]] inline float toMetres(float pixels) { return pixels / PhysicsWorld::PIXELS_PER_METRE; }
[[nodiscard]] inline float toPixels(float metres) { return metres * PhysicsWorld::PIXELS_PER_METRE; }

}  // namespace engine
