/*
 * Builds the realm list anew on each call and turns zero-based indexes into one-based keys.
 */
#include "game/tomes/TomeOfLocations.h"

namespace game {

std::vector<std::string> TomeOfLocations::getMultiplayerLocationsArray(bool /*getNew*/) {
    return {std::string(LocationNames::THE_BADLANDS)};
}

std::string TomeOfLocations::getRealmDisplayKey(int index) { return "ROOM_" + std::to_string(index + 1); }

}  // namespace game
