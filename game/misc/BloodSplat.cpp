/*
 * Draws the splash's random look once in setup, then leaves it to a coroutine that waits and
 * starts the fade; the end of the fade animation removes the node. A splash on which neither setup
 * nor doFade is called therefore stays where it is.
 */
#include "game/misc/BloodSplat.h"

#include "game/characters/Gladiator.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/AnimationPlayer.h"

namespace game {

BloodSplat::BloodSplat(std::string name) : engine::Sprite(std::move(name)) {
    animationPlayer = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fade = std::make_shared<engine::Animation>();
    fade->setLength(FADE_SECONDS);
    fade->track(".", "modulate:a").add(0, 1.0f).add(FADE_SECONDS, 0.0f);
    animationPlayer->addAnimation(std::string(FADE_ANIMATION), std::move(fade));
    animationPlayer->animationFinished.connect(this, [this](const std::string&) { queueFree(); });
}

std::string BloodSplat::picturePath(int n) { return "graphics/misc/bloodsplats/bloodsplat" + std::to_string(n) + ".png"; }

void BloodSplat::setup(std::string_view bCol) {
    pictureNumber = static_cast<int>(JEXUtils::randomBetween(1, PICTURE_COUNT));
    sp = JEXUtils::randomBetween(0.9, 4.0, true);
    waitSeconds = JEXUtils::randomBetween(0.5, 2.0, true);
    setRotationDegrees(static_cast<float>(JEXUtils::randomBetween(0.0, 360.0, true)));
    setTexturePath(picturePath(pictureNumber));
    const auto size = static_cast<float>(JEXUtils::randomBetween(0.5, 1.5, true));
    setScale({size, size});
    setModulate(colorFromHtml(bCol));
    waitThenFade(waitSeconds);
}

engine::Task<> BloodSplat::waitThenFade(double seconds) {
    co_await engine::delay(seconds);
    doFade();
}

void BloodSplat::doFade() { animationPlayer->play(FADE_ANIMATION, -1.0, sp); }

}  // namespace game
