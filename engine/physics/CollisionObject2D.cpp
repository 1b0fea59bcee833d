/*
 * Ties a scene node to a Box2D body that exists while the node is in a tree with a physics world.
 * The shape list, layer and mask live on the node, and the fixtures are rebuilt from them whenever
 * they change, so they can be set before there is a body. pushTransform() carries the node's place
 * to the body and pullTransform() brings it back; both record the last synced place, which tells a
 * move by hand from a simulated one.
 */
#include "engine/physics/CollisionObject2D.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

namespace {

float globalAngle(const Transform2D& t) { return std::atan2(t.b, t.a); }

// A parent that is no CanvasItem has no transform and counts as unrotated.
float parentAngle(const Node& node) {
    auto* parent = dynamic_cast<const CanvasItem*>(node.getParent());
    return parent ? globalAngle(parent->getGlobalTransform()) : 0.0f;
}

}  // namespace

CollisionObject2D::~CollisionObject2D() { destroyBody(); }

// body_ counts only while the world's handle is alive, so callers must test for null.
b2Body* CollisionObject2D::body() const { return world_ ? body_ : nullptr; }

// The returned index stays good for setShapeDisabled(), as disabled shapes keep their slot in the
// list.
std::size_t CollisionObject2D::addShape(const CollisionShape& shape) {
    shapes_.push_back(shape);
    rebuildFixtures();
    return shapes_.size() - 1;
}

void CollisionObject2D::setShapeDisabled(std::size_t index, bool disabled) {
    if (index >= shapes_.size()) {
        log("CollisionObject2D " + getName() + ": no shape " + std::to_string(index));
        return;
    }
    if (shapes_[index].disabled == disabled) return;
    shapes_[index].disabled = disabled;
    rebuildFixtures();
    // Destroying fixtures ends their contacts, so the resulting touches are reported now.
    if (PhysicsWorld* w = world_.get()) w->reportTouches();
}

// Box2D's world is locked during a step and its fixtures can't change then; a contact handler can
// use this instead. Without a tree the change happens at once.
void CollisionObject2D::setShapeDisabledDeferred(std::size_t index, bool disabled) {
    SceneTree* tree = getTree();
    if (!tree) {
        setShapeDisabled(index, disabled);
        return;
    }
    // The node may be gone by the time the call runs, so a handle is captured and tested.
    NodeHandle<CollisionObject2D> self(this);
    tree->callDeferred([self, index, disabled] {
        if (self) self->setShapeDisabled(index, disabled);
    }, this);
}

void CollisionObject2D::setCollisionLayer(std::uint16_t bits) {
    if (layer_ == bits) return;
    layer_ = bits;
    rebuildFixtures();
}

void CollisionObject2D::setCollisionMask(std::uint16_t bits) {
    if (mask_ == bits) return;
    mask_ = bits;
    rebuildFixtures();
}

std::size_t CollisionObject2D::getActiveShapeCount() const {
    std::size_t n = 0;
    if (b2Body* b = body())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

void CollisionObject2D::enterTree() { createBody(); }

void CollisionObject2D::exitTree() { destroyBody(); }

void CollisionObject2D::createBody() {
    // A second call replaces the old body instead of leaving it in the world.
    destroyBody();
    PhysicsWorld* world = PhysicsWorld::find(*this);
    if (!world) return;
    world_ = world;
    Transform2D t = getGlobalTransform();
    b2BodyDef def;
    def.type = bodyKind() == BodyKind::DYNAMIC ? b2_dynamicBody
               : bodyKind() == BodyKind::KINEMATIC ? b2_kinematicBody
                                                   : b2_staticBody;
    def.position.Set(toMetres(t.tx), toMetres(t.ty));
    def.angle = globalAngle(t);
    // Leads from the Box2D body back to this node, so the body must not outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world->world().CreateBody(&def);
    // Recorded as synced, so the first pushTransform() doesn't take the starting place for a move.
    syncedPosition_ = t.origin();
    syncedRotation_ = def.angle;
    rebuildFixtures();
    bodyCreated();
}

void CollisionObject2D::destroyBody() {
    if (b2Body* b = body()) {
        PhysicsWorld* w = world_.get();
        w->world().DestroyBody(b);
    }
    body_ = nullptr;
    world_.reset();
}

void CollisionObject2D::rebuildFixtures() {
    b2Body* b = body();
    if (!b) return;
    while (b2Fixture* f = b->GetFixtureList()) b->DestroyFixture(f);
    for (const CollisionShape& s : shapes_) {
        if (s.disabled) continue;
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (s.kind == CollisionShape::Kind::BOX) {
            // SetAsBox takes half sizes: a width of 32 pixels passes 16, and a width of 0 is
            // raised to 1 and passes 0.5, as Box2D can't use a box without area.
            box.SetAsBox(toMetres(std::max(s.size.x, 1.0f) * 0.5f), toMetres(std::max(s.size.y, 1.0f) * 0.5f),
                         b2Vec2(toMetres(s.offset.x), toMetres(s.offset.y)), s.rotation);
            def.shape = &box;
        } else {
            circle.m_p.Set(toMetres(s.offset.x), toMetres(s.offset.y));
            circle.m_radius = toMetres(std::max(s.radius, 0.5f));
            def.shape = &circle;
        }
        def.density = 1.0f;
        def.friction = s.friction;
        def.restitution = s.restitution;
        def.isSensor = isSensor();
        def.filter.categoryBits = layer_;
        def.filter.maskBits = mask_;
        b->CreateFixture(&def);
    }
    shapesChanged();
}

void CollisionObject2D::pushTransform() {
    b2Body* b = body();
    if (!b) return;
    Transform2D t = getGlobalTransform();
    Vec2 p = t.origin();
    float angle = globalAngle(t);
    // Exact comparison is enough, because the synced values were read from this same node.
    if (p == syncedPosition_ && angle == syncedRotation_) return;
    b->SetTransform(b2Vec2(toMetres(p.x), toMetres(p.y)), angle);
    // SetTransform doesn't wake a sleeping body.
    b->SetAwake(true);
    syncedPosition_ = p;
    syncedRotation_ = angle;
}

void CollisionObject2D::pullTransform() {
    b2Body* b = body();
    if (!b) return;
    Vec2 p{toPixels(b->GetPosition().x), toPixels(b->GetPosition().y)};
    setGlobalPosition(p);
    // The body's angle is global and the node's is local: 1.5 under a parent turned by 0.5 gives
    // 1.0.
    setRotation(b->GetAngle() - parentAngle(*this));
    // Read back what the node now says, so rounding does not look like a move by hand.
    Transform2D t = getGlobalTransform();
    syncedPosition_ = t.origin();
    syncedRotation_ = globalAngle(t);
}

}  // namespace engine
