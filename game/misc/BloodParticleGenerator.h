#pragma once

// Spawns bursts of blood drops from a fighter, at one of its body parts or at its body, and
// serves the effects layer's whole blood request (drops and, for big hits, splashes on the
// arena's effects picture). Keeps nothing between bursts: every drop remembers the part of
// its own burst, also when several bursts come in one frame.

#include "engine/render/Node2D.h"

#include <cstdint>

namespace game {

class Gladiator;

class BloodParticleGenerator : public engine::Node2D {
public:
    explicit BloodParticleGenerator(std::string name = "BloodParticleGenerator");

    // The count used when a burst asks for none.
    int BloodParticleNumber = 15;

    // A burst of particlesToSpawn drops (0 or less: BloodParticleNumber) from whichGladiator,
    // added to arena at the end of the frame, at wNode or (none) 200 to 300 above the
    // fighter's feet; splatter sprays them, else they fall straight down.
    void splatter(engine::Node* arena, Gladiator* whichGladiator, engine::Node* wNode, int particlesToSpawn = -1,
                  bool splatter = true);

    // The blood of one hit (nothing with the blood setting off): 10 + 20 x shakeSize sprayed
    // drops and, for a fighter with blood and a size above MEDIUM, shakeSize splashes on
    // effectsSprite behind the fighter; without splatter a drip of 30 falling drops.
    // Returns the number of splashes made.
    int doBloodSplat(int shakeSize, Gladiator* wGladiator, engine::Node* wNode, bool splatter, engine::Node* arena,
                     engine::Node* effectsSprite);

    static constexpr int DRIP_DROPS = 30;
    [[nodiscard]] static int dropsFor(int shakeSize, bool splatter) { return splatter ? 10 + 20 * shakeSize : DRIP_DROPS; }
};

}  // namespace game
