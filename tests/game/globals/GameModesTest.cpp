/*
 * Checks that the questions asked of the shared GameModes object follow the mode text last set,
 * and that the difficulty tables give fixed values per level. The first test writes to that shared
 * object, so it resets it before and after itself. The other two go through static lookups and
 * leave no state behind.
 */
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GameModesTest, ModeQuestions) {
    // The object outlives a single test, so the answers for an unset mode can only be checked
    // right after a reset.
    GameModes::reset();
    auto& modes = GameModes::get();
    EXPECT_TRUE(modes.isSinglePlayer()) << "before any mode is set";
    EXPECT_FALSE(modes.isMultiplayer() || modes.isBossRush() || modes.isCampaign());

    struct Case {
        std::string_view mode;
        bool multi, boss, campaign;
    } cases[] = {
        {GameModes::gameModes::SOLO_CORVALON3, false, false, true},
        {GameModes::gameModes::MULTIPLAYER, true, false, false},
        {GameModes::gameModes::BOSS_RUSH, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode));
        modes.setGameMode(c.mode);
        EXPECT_EQ(modes.getGameMode(), c.mode);
        EXPECT_EQ(modes.isMultiplayer(), c.multi);
        EXPECT_EQ(modes.isBossRush(), c.boss);
        EXPECT_EQ(modes.isCampaign(), c.campaign);
        // Single player is the opposite of multiplayer alone: a boss rush or a campaign answers
        // true here as well.
        EXPECT_EQ(modes.isSinglePlayer(), !c.multi);
        EXPECT_EQ(GameModes::getChampionSavePath(), "corvalon3");
    }
    EXPECT_EQ(GameModes::gameModes::SOLO_CORVALON3, "Corvalon3 Solo") << "saved unchanged in records";
    GameModes::reset();
}

TEST(GameModesTest, ModeKeys) {
    struct Case {
        std::string_view mode, key;
    } cases[] = {
        {"Multiplayer Arena", "MULTIPLAYER"},
        {"Corvalon3 Solo", "CORVALON_III"},
        {"Boss Rush", "BOSS_RUSH"},
        {"", "CORVALON_III"},
        {"boss rush", "CORVALON_III"},
    };
    // The match is exact, including case: "boss rush" falls back to the campaign key, just as the
    // empty text does.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode));
        EXPECT_EQ(GameModes::getGameModeString(c.mode), c.key);
    }
}

TEST(GameDifficultiesTest, ModifiersAndWeights) {
    struct Case {
        int level;
        double mod, weight;
        std::string_view key;
    } cases[] = {
        {0, 0.25, 0.0, "NONE"},           {1, 0.5, 2.0, "DIFF_VERY_EASY"},
        {2, 0.75, 1.5, "DIFF_EASY"},      {3, 1.0, 1.25, "DIFF_NORMAL"},
        {4, 1.25, 1.0, "DIFF_HARD"},      {5, 1.5, 0.875, "DIFF_VERY_HARD"},
        {6, 1.75, 0.75, "DIFF_INSANE"},   {7, 2.0, 0.625, "DIFF_NIGHTMARE"},
        {8, 2.25, 0.5, "DIFF_HELLSCAPE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The modifier is 0.25 * (level + 1), so level 4 gives 1.25. Quarters and eighths are
        // exact in binary, so plain equality works.
        EXPECT_EQ(GameDifficulties::getGameDifficultyMod(c.level), c.mod);
        EXPECT_EQ(GameDifficulties::getModScaleOffset(c.level), c.weight);
        EXPECT_EQ(GameDifficulties::gameDifficultyLevels[static_cast<std::size_t>(c.level)], c.key);
    }
    EXPECT_EQ(GameDifficulties::getModScaleOffset(9), 0.2) << "the weight entry past the last level";
    // Nine keys for levels 0 to 8, so maxDifficultyLevel is the last index and not the count.
    EXPECT_EQ(GameDifficulties::gameDifficultyLevels.size(), 9u);
    EXPECT_EQ(GameDifficulties::maxDifficultyLevel, 8);
}

}  // namespace
}  // namespace game
