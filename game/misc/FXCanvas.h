#pragma once

// The effects layer every game screen carries as its child "FXCanvas": the weather (the
// arena's temperature overlay, rain, snow or arena ambience, lightning in a storm) and the
// fighters' skill and status effects, each either a particle burst anchored to a body part or
// the one shared sprite-sheet effect played over the fighter.
//
// Children: "TemperatureLayer", "SnowLayer", "LightningRect" (with its "LightningFlash"), and
// "SpriteSheetFX", which moves into the bound arena on its first use. Bursts are added to the
// arena and remove themselves; the layer keeps no hold on them.

#include "game/globals/ArenaData.h"

#include "engine/core/Math.h"
#include "engine/core/NodeHandle.h"
#include "engine/render/CanvasLayer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace engine

namespace game {

class Gladiator;
class SpriteSheetFX;
class TemperatureLayer;

class FXCanvas : public engine::CanvasLayer {
public:
    // Over the world, under the screens' interface layers.
    static constexpr int LAYER = 5;
    static constexpr int FIRST_LIGHTNING = 300;
    static constexpr engine::Vec2 OUTSIDE_ARENA_SLEEPY_Z{810, 480};

    explicit FXCanvas(std::string name = "FXCanvas");

    // --- state ---
    bool weatherOn = false;
    engine::NodeHandle<engine::Node> arena;
    engine::NodeHandle<engine::Node2D> effectsSprite;
    bool isArena = true;
    Gladiator* whichGladiator = nullptr;
    bool isRaining = false;
    bool isStormy = false;
    bool isSnowing = false;
    int lightningMax = FIRST_LIGHTNING;
    int lightningCounter = 0;
    engine::NodeHandle<SpriteSheetFX> spriteSheetFX;
    ArenaData arenaData;

    // --- binding and weather ---
    void setupFX(engine::Node* arenaNode, engine::Node2D* eSprite, bool isArena = true);
    void setupWeather(bool weatherOn);
    void shadeTemperature();
    void hideWeather();
    void doLightningFlash();

    // --- effects on a fighter ---
    void doVisualFX(std::int64_t fxNum, Gladiator* wGladiator, double extraParam = 0);

    // The burst an effect number plays ("" when it plays the sprite sheet); DETONATION has both.
    [[nodiscard]] static std::string_view particleSceneFor(std::int64_t fxNum, bool facingLeft = true);

    [[nodiscard]] TemperatureLayer* temperatureLayer() const { return temperature_; }
    [[nodiscard]] engine::Node* lightningRect() const { return lightning_; }
    [[nodiscard]] engine::Node* snowLayer() const { return snow_; }

    void ready() override;
    void process(double delta) override;

private:
    void spawnBurst(std::int64_t fxNum, Gladiator& g);
    void playSpriteSheet(std::int64_t fxNum, Gladiator& g, double extraParam);
    [[nodiscard]] engine::Vec2 toArena(engine::Vec2 canvasPoint) const;
    void startAmbience();

    TemperatureLayer* temperature_ = nullptr;
    engine::Node* snow_ = nullptr;
    engine::Node* lightning_ = nullptr;
    engine::AnimationPlayer* lightningPlayer_ = nullptr;
};

}  // namespace game
