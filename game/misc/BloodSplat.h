#pragma once

// One splash of blood laid on the arena's effects picture: one of 21 pictures at a random
// angle and size, tinted in the blood colour; it waits 0.5 to 2 s, then fades at its own
// speed ("BloodSplatFade", 1 s at speed 1) and removes itself.

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
}

namespace game {

class BloodSplat : public engine::Sprite {
public:
    static constexpr std::string_view FADE_ANIMATION = "BloodSplatFade";
    static constexpr int PICTURE_COUNT = 21;
    static constexpr double FADE_SECONDS = 1.0;

    explicit BloodSplat(std::string name = "BloodSplat");

    // The fade speed, and what set-up drew (kept for the tests).
    double sp = 1.0;
    int pictureNumber = 0;
    double waitSeconds = 0;
    engine::AnimationPlayer* animationPlayer = nullptr;

    [[nodiscard]] static std::string picturePath(int n);

    // The caller has already added the splash to the effects picture.
    void setup(std::string_view bCol);
    void doFade();

private:
    engine::Task<> waitThenFade(double seconds);
};

}  // namespace game
