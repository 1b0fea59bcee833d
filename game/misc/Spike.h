#pragma once

// One spike of a hazard row: it rises out of the ground and sinks back, and once it has drawn
// blood it keeps its bloodied picture for the rest of the battle.
//
// Node tree: "SpikeAnim" (with the raised picture "SpikeUp") and "AnimationPlayer" ("SpikesUp").

#include "engine/render/Node2D.h"

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace game {

class Spike : public engine::Node2D {
public:
    static constexpr std::string_view SPIKE_PICTURE = "graphics/misc/hazards/spike_up.png";
    static constexpr std::string_view SPIKE_BLOODIED_PICTURE = "graphics/misc/hazards/spike_up_bloodied.png";

    explicit Spike(std::string name = "Spike");

    bool spikesAreUp = false;

    void ready() override;
    void doSpikesUp();
    void doSpikesDown();
    void doSpikesChange();
    void doSpikesShowBlood();
    [[nodiscard]] bool bloodied() const { return bloodied_; }

private:
    engine::AnimationPlayer* player_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    bool bloodied_ = false;
};

}  // namespace game
