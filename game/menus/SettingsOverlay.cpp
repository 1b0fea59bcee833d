#include "game/menus/SettingsOverlay.h"

#include "game/globals/GlobalVars.h"
#include "game/panels/SettingsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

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
    return host->addChild(std::make_unique<SettingsPanel>());
}

}  // namespace game
