/*
 * Scatters a small flock over the screen and keeps it in motion. ready picks day or night birds
 * once and makes the sprites; process then moves, turns and flaps each bird every frame. A bird
 * that has spent long enough beyond the margin is sent back through enter, so the same few sprites
 * are reused for as long as the node lives.
 */
#include "game/misc/Birds.h"

#include "game/tomes/TomeOfTime.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

double uniform(double lo, double hi) { return engine::rng().randRange(lo, hi); }

}  // namespace

Birds::Birds(std::string name) : engine::Node2D(std::move(name)) { setProcess(true); }

void Birds::ready() {
    nightBirds = TomeOfTime::isEvening();
    const auto count = engine::rng().randInt(3, 7);
    for (std::int64_t i = 0; i < count; ++i) {
        Bird bird;
        bird.sprite = createChild<engine::Sprite>("Bird" + std::to_string(i));
        bird.sprite->setTexturePath(nightBirds ? NIGHT_BIRD : DAY_BIRD);
        bird.sprite->setHframes(2);
        bird.flapSpeed = nightBirds ? uniform(0.1, 1.0) : uniform(0.01, 0.2);
        bird.sprite->setRotation(static_cast<float>(uniform(-0.3, 0.3)));
        // The wings beat on top of the two-frame flap.
        auto flutter = std::make_shared<engine::Material>(std::string(FLUTTER_PROGRAM));
        flutter->setShaderParam("flutterSpeed", static_cast<float>(uniform(1.5, 2.5)));
        flutter->setShaderParam("flutterAmount", static_cast<float>(uniform(1.0, 3.0)));
        flutter->setShaderParam("hframes", 2.0f);
        bird.sprite->setMaterial(std::move(flutter));
        enter(bird);
        birds_.push_back(bird);
    }
}

// Used for the first placing and for every return. It draws a new position, velocity and depth and
// clears the offscreen time, but keeps the flap speed and the flutter given in ready.
void Birds::enter(Bird& bird) {
    // From one of the four edges, 20 px outside the screen.
    const auto edge = engine::rng().randInt(0, 3);
    const double w = screenSize.x, h = screenSize.y;
    engine::Vec2 p;
    if (edge == 0) p = {-20, static_cast<float>(uniform(0, h))};
    else if (edge == 1) p = {static_cast<float>(w + 20), static_cast<float>(uniform(0, h))};
    else if (edge == 2) p = {static_cast<float>(uniform(0, w)), -20};
    else p = {static_cast<float>(uniform(0, w)), static_cast<float>(h + 20)};
    bird.sprite->setPosition(p);
    // Right or left, tilted by up to 0.5 radians, whatever the edge. A bird may therefore head
    // away from the screen, and process brings it back later.
    const double direction = (engine::rng().coinFlip() ? 0.0 : M_PI) + uniform(-0.5, 0.5);
    const double speed = uniform(40, 80);
    bird.velocity = {static_cast<float>(std::cos(direction) * speed), static_cast<float>(std::sin(direction) * speed)};
    bird.sprite->setZIndex(engine::rng().randInt(1, 5) == 1 ? 100 : 0);
    if (!nightBirds) {
        // Blue is cut the most, which gives a warm brown: 0.5 becomes (0.5, 0.45, 0.3).
        const auto b = static_cast<float>(uniform(0.2, 0.8));
        bird.sprite->setModulate({b, 0.9f * b, 0.6f * b, 1});
    }
    bird.offscreenTime = 0;
}

void Birds::process(double delta) {
    for (Bird& bird : birds_) {
        engine::Vec2 p = bird.sprite->getPosition() + bird.velocity * static_cast<float>(delta);
        bird.sprite->setPosition(p);
        // Leftward birds are mirrored, and the extra half turn keeps them upright: velocity (-50,
        // 0) gives pi + pi, a full turn, so only the flip shows.
        bird.sprite->setRotation(std::atan2(bird.velocity.y, bird.velocity.x) + (bird.velocity.x < 0 ? static_cast<float>(M_PI) : 0.0f));
        bird.sprite->setFlipH(bird.velocity.x < 0);
        // A flapSpeed of 0.2 adds 2 per second, so the frame changes twice a second.
        bird.flapTime += delta * bird.flapSpeed * 10;
        bird.sprite->setFrame(static_cast<int>(bird.flapTime) % 2);
        const double m = OFFSCREEN_MARGIN;
        const bool outside = p.x < -m || p.y < -m || p.x > screenSize.x + m || p.y > screenSize.y + m;
        if (!outside) continue;
        // Adds up over separate spells outside, since only enter resets it.
        bird.offscreenTime += delta;
        if (bird.offscreenTime >= RETURN_AFTER) enter(bird);
    }
}

}  // namespace game
