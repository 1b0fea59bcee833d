#include "game/tomes/GameDifficulties.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"

#include <string>

namespace game {

double GameDifficulties::getGameDifficultyMod(int level) { return 0.25 * (level + 1); }

std::string GameDifficulties::getDifficultyName(int level) {
    if (level < 0 || level > maxDifficultyLevel) return {};
    return engine::tr(gameDifficultyLevels[static_cast<std::size_t>(level)]);
}

double GameDifficulties::getModScaleOffset(int level) {
    if (level < 0 || level >= static_cast<int>(modScaleOffsets.size())) {
        // No caller passes such a level; the nearest entry keeps a bad record from crashing.
        engine::log("Difficulty level out of range: " + std::to_string(level));
        level = level < 0 ? 0 : static_cast<int>(modScaleOffsets.size()) - 1;
    }
    return modScaleOffsets[static_cast<std::size_t>(level)];
}

}  // namespace game
