/*
 * Turns any number into a lookup key without a range check; 3 asks for "CAMERA_3".
 */
#include "game/tomes/CameraTypes.h"

#include "engine/core/Translation.h"

namespace game {

std::string CameraTypes::getCameraTypeString(int kind) { return engine::tr("CAMERA_" + std::to_string(kind)); }

}  // namespace game
