#include "game/tomes/GameModes.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<GameModes>& instance() {
    static std::unique_ptr<GameModes> modes = std::make_unique<GameModes>();
    return modes;
}
}  // namespace

GameModes& GameModes::get() { return *instance(); }

void GameModes::reset() { instance() = std::make_unique<GameModes>(); }

std::string_view GameModes::getGameModeString(std::string_view mode) {
    if (mode == gameModes::MULTIPLAYER) return "MULTIPLAYER";
    if (mode == gameModes::BOSS_RUSH) return "BOSS_RUSH";
    return "CORVALON_III";
}

}  // namespace game
