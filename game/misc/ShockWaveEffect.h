#pragma once

// The ring of a heavy blow: it grows to its largest size at the given power, then fades.
// A new wave restarts it from nothing at its own position. The ring picture is drawn by the
// distortion program, whose "offsetStrength" follows the wave's strength.

#include "engine/render/Node2D.h"

namespace engine {
class Sprite;
}

namespace game {

class ShockWaveEffect : public engine::Node2D {
public:
    static constexpr std::string_view RING_PICTURE = "graphics/fx/shockwave_ring.png";
    static constexpr std::string_view DISTORTION_PROGRAM = "distortion";

    explicit ShockWaveEffect(std::string name = "ShockWaveEffect");

    double power = 1.0;
    double maxSize = 3.0;
    double offsetDecreaseSpeed = 0.05;
    double maxOffsetStrength = 0.578;

    double size = 0.0;
    double strength = 0.578;
    bool expanding = false;
    bool fading = false;

    void doShockwave(engine::Vec2 pos, double pwr = 1.0);
    void reset();
    void process(double delta) override;

private:
    void applyLook();
    engine::Sprite* ring_ = nullptr;
};

}  // namespace game
