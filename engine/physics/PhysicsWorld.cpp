#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionObject2D.h"

#include <box2d/box2d.h>

namespace engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

CollisionObject2D* objectOf(b2Fixture* f) {
    return reinterpret_cast<CollisionObject2D*>(f->GetBody()->GetUserData().pointer);
}

}  // namespace

// Box2D reports touches in the middle of its step, when nothing may change the world: they are
// noted here and told to the areas afterwards.
struct PhysicsWorld::Listener : b2ContactListener {
    PhysicsWorld* world;
    explicit Listener(PhysicsWorld* w) : world(w) {}

    void note(b2Contact* contact, int change) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() == b->IsSensor()) return;  // areas do not report areas
        if (b->IsSensor()) std::swap(a, b);
        auto* area = dynamic_cast<Area2D*>(objectOf(a));
        CollisionObject2D* body = objectOf(b);
        if (area && body) world->touched(area, body, change);
    }
    void BeginContact(b2Contact* contact) override { note(contact, +1); }
    void EndContact(b2Contact* contact) override { note(contact, -1); }
};

PhysicsWorld::PhysicsWorld(std::string name)
    : Node(std::move(name)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      listener_(std::make_unique<Listener>(this)) {
    // gravity_ is declared after world_, so it only holds its value once the body runs.
    world_->SetGravity(b2Vec2(toMetres(gravity_.x), toMetres(gravity_.y)));
    world_->SetContactListener(listener_.get());
    setPhysicsProcess(true);
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies still alive see the handle expire and forget theirs; Box2D frees them all here.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(b2Vec2(toMetres(g.x), toMetres(g.y)));
}

PhysicsWorld* PhysicsWorld::find(Node& node) {
    SceneTree* tree = node.getTree();
    if (!tree) return nullptr;
    Node* root = &tree->getRoot();
    // The scene's top node is the one right under the tree's root.
    Node* top = nullptr;
    for (Node* n = &node; n != nullptr; n = n->getParent()) {
        if (auto* w = dynamic_cast<PhysicsWorld*>(n)) return w;
        for (std::size_t i = 0; i < n->getChildCount(); ++i)
            if (auto* w = dynamic_cast<PhysicsWorld*>(n->getChild(i))) return w;
        if (n->getParent() == root) top = n;
    }
    // A body right under the root shares one world with the other top-level bodies.
    Node* home = (top == nullptr || top == &node) ? root : top;
    return home->createChild<PhysicsWorld>();
}

void PhysicsWorld::physicsProcess(double delta) { stepWorld(delta); }

void PhysicsWorld::stepWorld(double seconds) {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        reinterpret_cast<CollisionObject2D*>(b->GetUserData().pointer)->pushTransform();
    world_->Step(static_cast<float>(seconds), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) reinterpret_cast<CollisionObject2D*>(b->GetUserData().pointer)->pullTransform();
    reportTouches();
}

void PhysicsWorld::touched(Area2D* area, CollisionObject2D* body, int change) {
    touches_.push_back(Touch{area, body, change});
}

void PhysicsWorld::reportTouches() {
    // A handler may switch shapes off, which reports more touches: those wait for the next round.
    for (int round = 0; round < 4 && !touches_.empty(); ++round) {
        auto pending = std::move(touches_);
        touches_.clear();
        auto life = tracker();
        for (auto& t : pending) {
            if (life.expired()) return;
            if (Area2D* area = t.area.get()) area->touch(t.body.get(), t.change);
        }
    }
}

}  // namespace engine
