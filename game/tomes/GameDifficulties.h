#pragma once

// The nine difficulty levels: their display keys, the multiplier that scales computer
// gladiators, and the weight statistics carry in the reward power score.

#include <array>
#include <string>
#include <string_view>

namespace game {

class GameDifficulties {
public:
    // Index = level; the entry is the level's translation key. The last level is size - 1.
    static constexpr std::array<std::string_view, 9> gameDifficultyLevels = {
        "NONE",          "DIFF_VERY_EASY", "DIFF_EASY",      "DIFF_NORMAL",    "DIFF_HARD",
        "DIFF_VERY_HARD", "DIFF_INSANE",   "DIFF_NIGHTMARE", "DIFF_HELLSCAPE",
    };
    static constexpr int maxDifficultyLevel = static_cast<int>(gameDifficultyLevels.size()) - 1;
    // The level's translated name; empty outside 0..maxDifficultyLevel.
    [[nodiscard]] static std::string getDifficultyName(int level);

    // 0.25 x (level + 1): level 3 is exactly 1.0.
    [[nodiscard]] static double getGameDifficultyMod(int level);
    // Falls as the modifier rises, so easier games pay more per point of statistics. The table
    // has one entry past the last level.
    [[nodiscard]] static double getModScaleOffset(int level);

    static constexpr std::array<double, 10> modScaleOffsets = {0.0,   2.0,  1.5,   1.25, 1.0,
                                                               0.875, 0.75, 0.625, 0.5,  0.2};
};

}  // namespace game
