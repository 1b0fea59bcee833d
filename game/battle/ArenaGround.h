#pragma once

// Where flying pieces meet the arena: the floor they land and bounce on, its contact area, the
// two chasm areas and each fighter's hit area. All are made on first use, under the arena's
// "Ground" node (the floor and its area hang on the nodes that follow the camera) and under the
// fighter, so a screen without flying pieces carries no physics at all.

#include <cstdint>

namespace engine {
class Area2D;
class CollisionObject2D;
class Node;
}  // namespace engine

namespace game {

class Gladiator;

class ArenaGround {
public:
    // Floors and areas sit on the solid layer; projectiles, pieces and drops are debris, which
    // meets only the solid layer, so a shot never knocks a drop of blood aside.
    static constexpr std::uint16_t SOLID = 1;
    static constexpr std::uint16_t DEBRIS = 2;
    // The floor's top: the pieces come to rest just above their shadows.
    static constexpr float FLOOR_TOP = 590.0f;
    // How far above the floor a chasm area reaches, so a falling piece enters it before it
    // could touch the floor there.
    static constexpr float CHASM_REACH = 80.0f;
    static constexpr float FLOOR_WIDTH = 60000.0f;
    // The hit area when the record gives no height.
    static constexpr float HIT_WIDTH = 110.0f;

    // The floor (made with its area) and the area reporting a landing on it.
    static engine::Area2D* contactArea(engine::Node& ground);
    // The area beyond the left or the right chasm edge.
    static engine::Area2D* chasmArea(engine::Node& ground, bool left);
    // The area a shot must enter to strike the fighter.
    static engine::Area2D* hitArea(Gladiator& fighter);
    static void makeDebris(engine::CollisionObject2D& body);
};

}  // namespace game
