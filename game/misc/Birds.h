#pragma once

// An ambient flock: three to seven birds crossing the screen, night birds in the evening and
// coloured day birds otherwise. A bird that has been off screen for three seconds comes back
// from a random edge with a new course, colour and drawing order. Positions are screen
// pixels, so the flock belongs on a layer that does not scroll.

#include "engine/render/Node2D.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class Birds : public engine::Node2D {
public:
    static constexpr std::string_view DAY_BIRD = "graphics/fx/birds/day_bird.png";
    static constexpr std::string_view NIGHT_BIRD = "graphics/fx/birds/night_bird.png";
    static constexpr double OFFSCREEN_MARGIN = 40;
    static constexpr double RETURN_AFTER = 3.0;
    // The bird shader: "flutterSpeed" and "flutterAmount", drawn per bird.
    static constexpr std::string_view FLUTTER_PROGRAM = "flutter";

    struct Bird {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 velocity;
        double offscreenTime = 0;
        double flapSpeed = 1;
        double flapTime = 0;
    };

    explicit Birds(std::string name = "Birds");

    bool nightBirds = false;
    engine::Vec2 screenSize{1280, 720};

    void ready() override;
    void process(double delta) override;
    [[nodiscard]] const std::vector<Bird>& birds() const { return birds_; }

private:
    void enter(Bird& bird);
    std::vector<Bird> birds_;
};

}  // namespace game
