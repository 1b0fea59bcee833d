#include "game/battle/ArenaGround.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"

#include "engine/physics/Area2D.h"
#include "engine/physics/StaticBody2D.h"

#include <string>

namespace game {

namespace {

constexpr float FLOOR_DEPTH = 400.0f;
// The contact area starts a little above the floor, so a piece at rest on it stays inside.
constexpr float CONTACT_LIP = 6.0f;
constexpr float CHASM_WIDTH = 60000.0f;
constexpr float CHASM_DEPTH = 3000.0f;
// Where each chasm zone's pit lies against the zone's own origin (the hazards' layout).
constexpr float LEFT_PIT_END = 380.0f;
constexpr float RIGHT_PIT_START = 80.0f;

// The child of `parent` called `name`, made by `make` when there is none.
template <typename T, typename Make>
T* childOrMake(engine::Node& parent, const std::string& name, Make make) {
    if (auto* found = dynamic_cast<T*>(parent.getNode(name))) return found;
    auto node = std::make_unique<T>(name);
    make(*node);
    return parent.addChild(std::move(node));
}

engine::Node& holder(engine::Node& ground, const char* path) {
    engine::Node* n = ground.getNode(path);
    return n ? *n : ground;
}

}  // namespace

engine::Area2D* ArenaGround::contactArea(engine::Node& ground) {
    const float depthCentre = FLOOR_TOP + FLOOR_DEPTH / 2;
    childOrMake<engine::StaticBody2D>(holder(ground, "StaticBody2D"), "Floor", [&](engine::StaticBody2D& floor) {
        floor.setPosition({0, depthCentre});
        engine::CollisionShape shape = engine::CollisionShape::box({FLOOR_WIDTH, FLOOR_DEPTH});
        shape.friction = 0.8f;
        shape.restitution = 0.3f;
        floor.addShape(shape);
        floor.setCollisionLayer(SOLID);
    });
    return childOrMake<engine::Area2D>(holder(ground, "Area2D"), "Contact", [&](engine::Area2D& area) {
        area.setPosition({0, depthCentre - CONTACT_LIP / 2});
        area.addShape(engine::CollisionShape::box({FLOOR_WIDTH, FLOOR_DEPTH + CONTACT_LIP}));
        area.setCollisionLayer(SOLID);
    });
}

engine::Area2D* ArenaGround::chasmArea(engine::Node& ground, bool left) {
    engine::Node& zone = holder(ground, left ? "Hazards/ChasmLeft" : "Hazards/ChasmRight");
    return childOrMake<engine::Area2D>(zone, "ChasmArea", [&](engine::Area2D& area) {
        const float x = left ? LEFT_PIT_END - CHASM_WIDTH / 2 : RIGHT_PIT_START + CHASM_WIDTH / 2;
        area.addShape(engine::CollisionShape::box({CHASM_WIDTH, CHASM_DEPTH},
                                                  {x, FLOOR_TOP - CHASM_REACH + CHASM_DEPTH / 2}));
        area.setCollisionLayer(SOLID);
    });
}

engine::Area2D* ArenaGround::hitArea(Gladiator& fighter) {
    return childOrMake<engine::Area2D>(fighter, "HitArea", [&](engine::Area2D& area) {
        const double height = fighter.myGladiatorObject ? fighter.myGladiatorObject->characterHeight : 190.0;
        const auto h = static_cast<float>(height > 0 ? height : 190.0);
        // From the feet up to a head's height above the record's height, so a shot aimed high
        // still strikes.
        area.addShape(engine::CollisionShape::box({HIT_WIDTH, h * 1.6f}, {0, -h * 0.8f}));
        area.setCollisionLayer(SOLID);
    });
}

void ArenaGround::makeDebris(engine::CollisionObject2D& body) {
    body.setCollisionLayer(DEBRIS);
    body.setCollisionMask(SOLID);
}

}  // namespace game
