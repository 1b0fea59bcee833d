/*
 * Logs that this build has no store; sets no field.
 */
#include "game/utils/SteamBridgeEmpty.h"

#include "engine/core/Log.h"

namespace game {

void SteamBridgeEmpty::doInit() { engine::log("Store bridge: none on this build"); }

}  // namespace game
