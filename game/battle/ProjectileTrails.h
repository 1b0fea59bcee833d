#pragma once

// The particle trails that follow spell bolts and gun shots, made by the name their tables give
// ("particles/FireballParticles"). Each trail is a plain emitter, or two for the death ray; a
// trail whose cycle has been told to finish frees itself once its last particle is gone.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Node2D;
class Particles;
}  // namespace engine

namespace game {

class ProjectileTrails {
public:
    // The trail's root node (the first emitter) with any further emitters as its children;
    // none for a name no trail has.
    [[nodiscard]] static std::unique_ptr<engine::Particles> make(std::string_view name);
    // The trail's emitters, the root first.
    [[nodiscard]] static std::vector<engine::Particles*> emitters(engine::Particles& trail);
    [[nodiscard]] static bool exists(std::string_view name);
};

}  // namespace game
