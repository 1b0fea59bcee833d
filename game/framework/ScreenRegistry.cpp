/*
 * Keeps two separate name-to-factory maps, one for screens and one for panels. Screens are handed
 * to a scene tree in bulk, which then builds them by name, while panels are built here on request
 * and passed to the caller as owner.
 */
#include "game/framework/ScreenRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

namespace game {

// Registering a name again replaces its earlier factory.
void ScreenRegistry::addScreen(std::string name, Factory factory) { screens_[std::move(name)] = std::move(factory); }

void ScreenRegistry::addPanel(std::string name, Factory factory) { panels_[std::move(name)] = std::move(factory); }

bool ScreenRegistry::hasScreen(std::string_view name) const { return screens_.find(name) != screens_.end(); }

bool ScreenRegistry::hasPanel(std::string_view name) const { return panels_.find(name) != panels_.end(); }

std::unique_ptr<engine::Node> ScreenRegistry::createPanel(std::string_view name) const {
    auto it = panels_.find(name);
    // An empty std::function counts as unregistered, because calling it would throw.
    if (it == panels_.end() || !it->second) {
        engine::log("Panel not available: " + std::string(name));
        return nullptr;
    }
    return it->second();
}

std::vector<std::string> ScreenRegistry::screenNames() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : screens_) out.push_back(name);
    return out;
}

std::vector<std::string> ScreenRegistry::panelNames() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : panels_) out.push_back(name);
    return out;
}

// Panels are left out: the tree cannot change to one by name through this call.
void ScreenRegistry::registerAll(engine::SceneTree& tree) const {
    for (const auto& [name, factory] : screens_) tree.registerScene(name, factory);
}

}  // namespace game
