#pragma once

// The game's start-up wiring, called from main(): translations, the global hub's place in the
// tree and its settings-overlay hooks, the screen-change layer, every screen registered under
// its name, and the first screen opened.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class SceneTree;
}

namespace game {

// Drops every global single instance (each enters itself in the one reset list when first
// used), so a test or a benchmark run starts from a fresh world.
void resetGlobalState();

// Fills ScreenRegistry with every screen and panel the game has.
void registerGameScenes();

// Prepares the tree (hub node, overlay hooks, screen-change layer, registered screens) without
// opening a screen. Tests use it to open one screen by name.
void prepareGameTree(engine::SceneTree& tree);

// Loads the translations, prepares the tree and opens the start-up screen. A seed given on the
// command line seeds the random generator; without one, start-up seeds it from the clock.
// `editorRun` marks a developer's run (the command line's --editor).
void startGame(engine::SceneTree& tree, std::optional<std::uint64_t> seed = std::nullopt,
               bool editorRun = false);

// The command line's --print-equipment: prints the equipment positions of the fighters' rig
// and gives the exit code (0, or 1 when the rig lacks a node the printer names).
[[nodiscard]] int printEquipmentPositions(engine::SceneTree& tree);

// The game's name and version, as the command line's --version prints it.
[[nodiscard]] std::string versionText();

}  // namespace game
