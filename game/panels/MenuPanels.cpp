#include "game/panels/MenuPanels.h"

#include "game/menus/BossRushPanel.h"
#include "game/menus/DifficultyPanel.h"
#include "game/menus/ScreenRegistry.h"
#include "game/panels/AdPanel.h"
#include "game/panels/LoadGamePanel.h"
#include "game/panels/SettingsPanel.h"
#include "game/panels/UnderConstructionPanel.h"

#include <memory>
#include <string>

namespace game {

namespace {

template <typename T>
ScreenRegistry::Factory make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

void registerMenuPanels() {
    ScreenRegistry& registry = ScreenRegistry::get();
    registry.addPanel(std::string(LoadGamePanel::SCENE_NAME), make<LoadGamePanel>());
    registry.addPanel(std::string(DifficultyPanel::SCENE_NAME), make<DifficultyPanel>());
    registry.addPanel(std::string(BossRushPanel::SCENE_NAME), make<BossRushPanel>());
    registry.addPanel(std::string(SettingsPanel::SCENE_NAME), make<SettingsPanel>());
    registry.addPanel(std::string(AdPanel::SCENE_NAME), make<AdPanel>());
    registry.addPanel(std::string(UnderConstructionPanel::SCENE_NAME), make<UnderConstructionPanel>());
}

}  // namespace game
