/*
 * Hands the panel classes of the menus to ScreenRegistry, each under its own SCENE_NAME, so that a
 * screen can ask for one by name without including its class.
 */
#include "game/panels/MenuPanels.h"

#include "game/framework/ScreenRegistry.h"
#include "game/panels/AdPanel.h"
#include "game/panels/BossRushPanel.h"
#include "game/panels/DifficultyPanel.h"
#include "game/panels/LoadGamePanel.h"
#include "game/panels/SettingsPanel.h"
#include "game/panels/UnderConstructionPanel.h"

#include <memory>
#include <string>

namespace game {

// Must run before one of these panels is looked up by name; a new menu panel needs its line here.
void registerMenuPanels() {
    ScreenRegistry& registry = ScreenRegistry::get();
    registry.addPanel<LoadGamePanel>(LoadGamePanel::SCENE_NAME);
    registry.addPanel<DifficultyPanel>(DifficultyPanel::SCENE_NAME);
    registry.addPanel<BossRushPanel>(BossRushPanel::SCENE_NAME);
    registry.addPanel<SettingsPanel>(SettingsPanel::SCENE_NAME);
    registry.addPanel<AdPanel>(AdPanel::SCENE_NAME);
    registry.addPanel<UnderConstructionPanel>(UnderConstructionPanel::SCENE_NAME);
}

}  // namespace game
