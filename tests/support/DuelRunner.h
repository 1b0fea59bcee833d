#pragma once

// A whole duel between two records on a stand-in battle screen, run headless at full speed.
// Both sides are driven by a simple stand-in choice (attack in reach, else close in, rest
// when spent). The same records and seed give the same duel, action for action.

#include "engine/core/SceneTree.h"
#include "game/characters/GladiatorObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace harness {

struct DuelReport {
    std::string winner;  // "hero", "enemy", a special death such as "TIME_LIMIT_10", or "none"
    bool ended = false;
    std::int64_t turns = 0;
    std::int64_t rounds = 0;
    std::int64_t frames = 0;
    std::int64_t watchdogFirings = 0;
    std::vector<std::string> actions;  // "hero:106", "enemy:101", ...
};

// Runs the duel in the given tree (a game must be current); leaves the tree as it found it.
[[nodiscard]] DuelReport runDuel(engine::SceneTree& tree, std::shared_ptr<game::GladiatorObject> hero,
                                 std::shared_ptr<game::GladiatorObject> enemy, std::uint64_t seed,
                                 std::int64_t maxFrames = 60LL * 60 * 30);

}  // namespace harness
