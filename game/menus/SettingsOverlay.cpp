#include "game/menus/SettingsOverlay.h"

#include "game/globals/GlobalVars.h"
#include "game/panels/SettingsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"

#include <memory>

namespace game {

engine::Node* openSettingsOverlay(engine::SceneTree& tree) {
    GlobalVars& g = GlobalVars::get();
    // Under the global state, not the screen, so the overlay outlives a screen change.
    engine::Node* host = g.treeNode.get();
    if (host == nullptr) host = g.attachToTree(tree);
    if (host == nullptr) {
        engine::log("settings panel: nowhere to place it");
        return nullptr;
    }
    // Its own layer: above every screen's layers (an arena's fighters, bars and command wheel
    // included) and clear of the camera, so it is whole, centred and takes the clicks first;
    // below the confirmation boxes it may open and the screen changes.
    auto* layer = dynamic_cast<engine::CanvasLayer*>(host->findChild(std::string(OVERLAY_LAYER_NAME), false));
    if (layer == nullptr) layer = host->createChild<engine::CanvasLayer>(std::string(OVERLAY_LAYER_NAME), OVERLAY_LAYER);
    return layer->addChild(std::make_unique<SettingsPanel>());
}

}  // namespace game
