/*
 * Moves the arena camera in two stages: measure stores the fighters' distance and midpoint, and
 * place turns them into a position by the type in force. The chosen type supplies the defaults and
 * can refuse a request to focus a fighter or follow a projectile. When the fighters are far apart,
 * place itself calls setCameraType, which may set the focus in turn. A change of type or smoothing
 * leaves its smoothing reset to process. Both bindGladiators and initCamera must have run before
 * the camera moves.
 */
#include "game/battle/BattleCameraController.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/ScreenShake.h"
#include "game/tomes/CameraTypes.h"

#include <cmath>

namespace game {

namespace {

// The fighter's own isPlayer decides when it is set, otherwise its record does. Null, or a fighter
// with neither, counts as the opponent's.
bool playersFighter(const Gladiator* g) {
    if (!g) return false;
    if (g->isPlayer) return *g->isPlayer;
    return g->myGladiatorObject && g->myGladiatorObject->isPlayer;
}

}  // namespace

BattleCameraController::BattleCameraController() : engine::Camera2D("Camera2D") {
    // The view never leaves the stage's height; the arena sets the horizontal limits.
    setLimits(-NO_LIMIT, 0, NO_LIMIT, 720);
    shake_ = addChild(std::make_unique<ScreenShake>());
}

int BattleCameraController::chosenType() {
    const GameData* game = currentGame();
    return game ? game->battleCameraType : CameraTypes::ACTION;
}


void BattleCameraController::bindGladiators(Gladiator* hero, Gladiator* enemy) {
    heroGladiator = hero;
    enemyGladiator = enemy;
}

void BattleCameraController::initCamera() {
    setToDefaultCameraType();
    // place does nothing while mediumRange is zero, so this assignment is what lets the camera
    // move.
    mediumRange = MEDIUM_RANGE;
}

void BattleCameraController::setToDefaultCameraType() { setCameraType(chosenType()); }

void BattleCameraController::setSmoothCamera(bool on) {
    smoothCamera = on;
    setSmoothingEnabled(on);
    resetPending_ = true;
}

void BattleCameraController::setCameraType(int cType) {
    const int chosen = chosenType();
    // The follow and zoomed-out types keep the camera on the fighters while a shot flies.
    if (cType == CameraTypes::PROJECTILE && chosen > CameraTypes::ACTION) return;
    // A chosen ACTION gets speed 10 and the others 4; the PROJECTILE case below raises it to 10
    // whatever was chosen.
    setSmoothingSpeed(static_cast<float>(chosen == CameraTypes::ACTION ? ACTION_SMOOTHING_SPEED : defaultSmoothingSpeed));
    setOffset({getOffset().x, 0});
    setLimits(getLimitLeft(), 0, getLimitRight(), getLimitBottom());
    setZoom({static_cast<float>(zoomedInDistance), static_cast<float>(zoomedInDistance)});
    switch (cType) {
        case CameraTypes::CLASSIC:
        case CameraTypes::CINEMA:
            camType = cType;
            setSmoothCamera(true);
            break;
        case CameraTypes::ACTION:
            camType = cType;
            setSmoothCamera(false);
            break;
        case CameraTypes::FOLLOW_HERO:
            camType = cType;
            focusOnGladiator(heroGladiator);
            setSmoothCamera(false);
            break;
        case CameraTypes::FOLLOW_ENEMY:
            camType = cType;
            focusOnGladiator(enemyGladiator);
            setSmoothCamera(false);
            break;
        case CameraTypes::ZOOMED_OUT:
            camType = cType;
            break;
        case CameraTypes::PROJECTILE:
            camType = cType;
            setSmoothingSpeed(static_cast<float>(ACTION_SMOOTHING_SPEED));
            break;
        default:
            return;
    }
    resetPending_ = true;
}

void BattleCameraController::setNextDefaultCameraType() {
    GameData* game = currentGame();
    if (!game) return;
    int next = game->battleCameraType + 1;
    // CINEMA is stepped over before the range test, so a step past the end still wraps: from 5,
    // next becomes 6, exceeds maxCameras and returns to CLASSIC.
    if (next == CameraTypes::CINEMA) ++next;
    if (next > maxCameras) next = CameraTypes::CLASSIC;
    game->battleCameraType = next;
    setCameraType(next);
}

// A refused request leaves the earlier focus in place. A chosen follow type accepts only its own
// side; a chosen CLASSIC refuses the opponent just at the start of a turn.
void BattleCameraController::focusOnGladiator(Gladiator* glad, bool startOfTurn) {
    const int chosen = chosenType();
    const bool player = playersFighter(glad);
    if (chosen == CameraTypes::FOLLOW_ENEMY && player) return;
    if (chosen == CameraTypes::FOLLOW_HERO && !player) return;
    if (startOfTurn && chosen == CameraTypes::CLASSIC && !player) return;
    focusGladiator = engine::NodeHandle<Gladiator>(glad);
}

void BattleCameraController::clearFocus() {
    setSmoothCamera(false);
    focusGladiator = {};
}

void BattleCameraController::trackProjectile(engine::Node2D* body) {
    projectile = engine::NodeHandle<engine::Node2D>(body);
    setCameraType(CameraTypes::PROJECTILE);
}

void BattleCameraController::setCameraLimitX(double leftX, double rightX) {
    setLimits(static_cast<float>(leftX), getLimitTop(), static_cast<float>(rightX), getLimitBottom());
}

std::string BattleCameraController::getCameraTypeString() const {
    return CameraTypes::getCameraTypeString(chosenType());
}

void BattleCameraController::doScreenShake(int shakeSize) {
    if (!GlobalVars::get().settings().doScreenShake) return;
    if (shake_) shake_->start(shakeSize);
}

// With x at 400 and 1000 the distance is 600 and the midpoint's x is 700. While a fighter is
// unbound the last values stay.
void BattleCameraController::measure() {
    if (!heroGladiator || !enemyGladiator) return;
    const engine::Vec2 h = heroGladiator->getPosition();
    const engine::Vec2 e = enemyGladiator->getPosition();
    gladiatorDistanceX = std::abs(static_cast<double>(h.x) - e.x);
    const double leftX = std::min(h.x, e.x);
    gladiatorMidPoint = {static_cast<float>(leftX + gladiatorDistanceX / 2), h.y + (e.y - h.y) / 2};
}

void BattleCameraController::place() {
    if (mediumRange <= 0 || !heroGladiator || !enemyGladiator) return;
    // Tests the chosen type, not camType, so focus and projectiles play no part here. Beyond 4 *
    // 800 = 3200 the camera stands on heroGladiator instead of the midpoint.
    if (chosenType() == CameraTypes::ZOOMED_OUT) {
        setPosition(gladiatorDistanceX > 4 * mediumRange ? heroGladiator->getPosition() : gladiatorMidPoint);
        return;
    }
    // A freed body gives null and the camera stays where it was. Beyond mediumRange the block
    // below can put another type in force and replace this position in the same frame.
    if (camType == CameraTypes::PROJECTILE)
        if (engine::Node2D* body = projectile.get()) setPosition(body->getGlobalPosition());
    if (gladiatorDistanceX > mediumRange) {
        // An explicit focus decides first; without one heroGladiator is followed while it is
        // active, and otherwise the chosen type returns.
        Gladiator* focus = focusGladiator.get();
        if (focus && focus == heroGladiator)
            setCameraType(CameraTypes::FOLLOW_HERO);
        else if (focus && focus == enemyGladiator)
            setCameraType(CameraTypes::FOLLOW_ENEMY);
        else if (!focus && heroGladiator->isActiveGladiator)
            setCameraType(CameraTypes::FOLLOW_HERO);
        else
            setToDefaultCameraType();
    }
    switch (camType) {
        case CameraTypes::CLASSIC:
        case CameraTypes::CINEMA:
        case CameraTypes::ACTION: setPosition(gladiatorMidPoint); break;
        case CameraTypes::FOLLOW_HERO: setPosition(heroGladiator->getPosition()); break;
        case CameraTypes::FOLLOW_ENEMY: setPosition(enemyGladiator->getPosition()); break;
        default: break;
    }
}

void BattleCameraController::process(double delta) {
    place();
    // The reset comes after place, so that smoothing restarts at the new position instead of
    // gliding from the old one.
    if (resetPending_) {
        resetPending_ = false;
        resetSmoothing();
    }
    engine::Camera2D::process(delta);
}

}  // namespace game
