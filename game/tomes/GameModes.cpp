/*
 * Maps a stored mode string to its key by exact, case-sensitive comparison, with a fallback.
 */
#include "game/tomes/GameModes.h"

#include <memory>

namespace game {

std::string_view GameModes::getGameModeString(std::string_view mode) {
    if (mode == gameModes::MULTIPLAYER) return "MULTIPLAYER";
    if (mode == gameModes::BOSS_RUSH) return "BOSS_RUSH";
    return "CORVALON_III";
}

}  // namespace game
