#pragma once

// Helpers for playing the champion ladder headless: the hero grown through its own record's
// calls for the chapter's champion, and the computer's decision playing the hero's rounds.

namespace game {
class ArenaScene;
class GameData;
}  // namespace game

namespace harness {

// Levels (with statistic points) up to a few above the chapter's champion level, the best
// gear the tables hold (once), a level-up taken at once, full health.
void strengthenHeroForChampion(game::GameData& g);
// When the hero's command bar is up, the computer's own decision plays the round instead;
// true when it did.
bool playHeroRoundByComputer(game::ArenaScene& arena);

}  // namespace harness
