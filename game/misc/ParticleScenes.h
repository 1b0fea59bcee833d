#pragma once

// The effects' particle scenes, made by name ("particles/FireballParticles") as the layer and
// the projectiles ask for them. A burst emits one cycle and removes itself once its last
// particle has died; a trail emits until it is told to finish its cycle (then it too removes
// itself). The death ray's trail carries a second emitter as its child "Second".

#include "engine/render/Particles.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ParticleScenes {
public:
    static constexpr std::string_view SECOND_EMITTER = "Second";

    [[nodiscard]] static bool has(std::string_view sceneName);
    // A fresh, emitting instance; null (with a console line) for an unknown name.
    [[nodiscard]] static std::unique_ptr<engine::Particles> instance(std::string_view sceneName);
    [[nodiscard]] static bool isTrail(std::string_view sceneName);
    [[nodiscard]] static std::vector<std::string_view> names();
    // Every picture the scenes draw with, so a screen can load them once when it is ready.
    [[nodiscard]] static std::vector<std::string> texturePaths();
    static void preload();
};

}  // namespace game
