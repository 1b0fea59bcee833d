#pragma once

// How the settings overlay is opened over whatever screen shows. GlobalVars'
// openSettingsPanel hook calls this; the overlay closes through its closePanel.

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace game {

// Makes the settings overlay and places it over the current screen; returns it, or null when
// it cannot be shown.
engine::Node* openSettingsOverlay(engine::SceneTree& tree);

}  // namespace game
