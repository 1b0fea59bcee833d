#pragma once

// The arena's camera: it frames the two fighters by the camera type the player chose, follows
// one of them when they stand far apart or when a fighter asks to be watched, follows a flying
// projectile, and shakes. The chosen type lives in the current game (battleCameraType); the type
// in force (camType) may differ for a while (far apart, a projectile in flight).
//
// The arena measures the fighters once per fixed-rate tick (measure) and the camera places
// itself every drawn frame, once initCamera has run.

#include "engine/core/Math.h"
#include "engine/core/NodeHandle.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Node2D.h"

#include <string>

namespace game {

class Gladiator;
class ScreenShake;

class BattleCameraController : public engine::Camera2D {
public:
    static constexpr int maxCameras = 5;
    static constexpr double MEDIUM_RANGE = 800;
    static constexpr double zoomedInDistance = 1.0;
    static constexpr double defaultSmoothingSpeed = 4;
    static constexpr double ACTION_SMOOTHING_SPEED = 10;

    BattleCameraController();

    Gladiator* heroGladiator = nullptr;
    Gladiator* enemyGladiator = nullptr;
    int camType = 0;
    engine::Vec2 gladiatorMidPoint;
    double gladiatorDistanceX = 0;
    // Zero until initCamera: the camera does not move before.
    double mediumRange = 0;
    bool smoothCamera = false;
    engine::NodeHandle<Gladiator> focusGladiator;
    // The tracked projectile's physics body; its global position is an arena position.
    engine::NodeHandle<engine::Node2D> projectile;

    // The fighters the camera frames: the screen's player's and opponent's front fighters.
    void bindGladiators(Gladiator* hero, Gladiator* enemy);
    void initCamera();
    void setToDefaultCameraType();
    void setCameraType(int cType);
    void setNextDefaultCameraType();
    void focusOnGladiator(Gladiator* glad, bool startOfTurn = false);
    void clearFocus();
    // Follows the body while the type in force is PROJECTILE; a chosen type above ACTION keeps
    // the camera on the fighters. The body may be freed at any time.
    void trackProjectile(engine::Node2D* body);
    void setCameraLimitX(double leftX, double rightX);
    [[nodiscard]] int getCameraType() const { return camType; }
    [[nodiscard]] std::string getCameraTypeString() const;
    // Does nothing while the player's screen-shake setting is off.
    void doScreenShake(int shakeSize);
    void setSmoothCamera(bool on);
    [[nodiscard]] ScreenShake* screenShake() const { return shake_; }

    // The chosen type of the current game (ACTION without one).
    [[nodiscard]] static int chosenType();
    // The fighters' distance and midpoint, written once per fixed-rate tick.
    void measure();
    // Where the camera stands this frame, by the rules of the type (and may put another type in
    // force); nothing before initCamera.
    void place();

    void process(double delta) override;

private:

    ScreenShake* shake_ = nullptr;
    bool resetPending_ = false;
};

}  // namespace game
