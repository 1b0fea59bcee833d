#pragma once

// Shared set-up for the arena flow tests: the training dummy as the opponent of a new
// campaign's player (see CampaignFixture.h), and for the picture tests a level-10 player
// against a made opponent, the d20 rolled and the first commands played.

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/ScreenshotStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class ArenaScene;
class BattleButtons;
class GameData;
class GladiatorObject;
}  // namespace game

namespace harness {

// The training dummy's record, or null when it does not load.
[[nodiscard]] std::shared_ptr<game::GladiatorObject> loadTrainingDummy();
// Sets the training dummy as the opponent and opens the arena; null (a failure recorded when
// the dummy did not load) when there is no arena.
game::ArenaScene* openTrainingArena(GameWorld& world, game::GameData& g);

// The arena's command bar, or null.
[[nodiscard]] game::BattleButtons* commandBar(game::ArenaScene& arena);

// Flow tests of a training battle: a new campaign's player against the training dummy in the
// open arena, its command bar found.
class TrainingArenaFlow : public ::testing::Test {
protected:
    void SetUp() override;

    GameWorld world;
    game::GameData* g = nullptr;
    game::ArenaScene* arena = nullptr;
    game::BattleButtons* bar = nullptr;
};

// How a picture test's fight is made.
struct FightSetUp {
    int playerLevel = 10;
    // The developer flag, raised once the game is made and before its fighters are: the
    // battle starts at once, without the dice.
    bool developerMode = false;
};
// A new game: an armed player against a made opponent.
game::GameData& newFight(const FightSetUp& setUp = {});
// The next battle is in this arena at this hour, under these rules.
void setDailyArena(game::GameData& g, std::string_view arena, int hour, std::vector<std::string> rules);
// A new game whose fight is in this arena at noon under the standard rules.
game::GameData& newNoonFight(std::string_view arena, const FightSetUp& setUp = {});

// Picture tests of a fight in the arena.
class ArenaStage : public ScreenshotStage {
protected:
    // Opens the arena and rolls the d20; null when the arena did not open.
    game::ArenaScene* openAndRoll();
    // The screen on the stage when it is the arena, else null.
    [[nodiscard]] game::ArenaScene* currentArena();
    // Plays `count` commands (a quick attack where it can, else a step forward) on the player's
    // rounds, then waits for the player's next round. `everyFrame` runs before each frame.
    void playCommands(game::BattleButtons& bar, int count, const std::function<void()>& everyFrame = {});
    // Splats a critical fire blow of 17 on the opponent and a poison tick of 6 on the player.
    static void splatBlowAndTick(game::ArenaScene& arena);
};

}  // namespace harness
