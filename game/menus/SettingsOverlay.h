#pragma once

// How the settings overlay is opened over whatever screen shows. GlobalVars'
// openSettingsPanel hook calls this; the overlay closes through its closePanel.

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

#include <string_view>

namespace game {

// The layer overlays opened over any screen live in: above the screens' own layers (10..20),
// below the confirmation box (50) and the screen-change cover.
inline constexpr int OVERLAY_LAYER = 40;
inline constexpr std::string_view OVERLAY_LAYER_NAME = "OverlayLayer";

// Makes the settings overlay and places it over the current screen; returns it, or null when
// it cannot be shown.
engine::Node* openSettingsOverlay(engine::SceneTree& tree);

}  // namespace game
