#pragma once

// A whole duel between two records on a stand-in battle screen, run headless at full speed.
// The computer opponent's decision drives both sides. The same records and seed give the same
// duel, action for action.

#include "engine/core/SceneTree.h"
#include "game/characters/GladiatorObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace harness {

struct DuelReport {
    std::string winner;  // "hero", "enemy", a special death such as "TIME_LIMIT_10", or "none"
    std::string endedBy;  // "death", "surrender", "time limit" or "none"
    bool ended = false;
    std::int64_t turns = 0;
    std::int64_t rounds = 0;
    std::int64_t frames = 0;
    std::int64_t watchdogFirings = 0;
    std::int64_t exceptions = 0;  // sequences that stopped on an error
    std::vector<std::string> actions;  // every action performed: "hero:106", "enemy:101", ...
    // With tracing asked for: one line per performed action (both fighters' positions, health,
    // essence and armour, a digest of every frame since the last action), per splat, effect,
    // sound and dice, and a last line with the outcome. Equal traces mean the same duel, frame
    // for frame.
    std::vector<std::string> trace;
};

// Runs the duel in the given tree (a game must be current); leaves the tree as it found it.
[[nodiscard]] DuelReport runDuel(engine::SceneTree& tree, std::shared_ptr<game::GladiatorObject> hero,
                                 std::shared_ptr<game::GladiatorObject> enemy, std::uint64_t seed,
                                 std::int64_t maxFrames = 60LL * 60 * 30, bool traced = false);

}  // namespace harness
