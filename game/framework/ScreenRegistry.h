#pragma once

// Where screens and panels are found by name. A screen named N (a SceneNames value) is made by
// the factory registered under N; registerAll hands every screen to a scene tree so that
// SceneTree::changeSceneTo(N) can build it. Panels made on demand (the confirmation box, the
// advert panel, ...) are registered the same way and made with createPanel.

#include "game/globals/SingleInstance.h"
#include "engine/core/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneTree;
}

namespace game {

class ScreenRegistry : public SingleInstance<ScreenRegistry> {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>()>;

    void addScreen(std::string name, Factory factory);
    void addPanel(std::string name, Factory factory);
    // Registers a default-constructed T under `name`.
    template <typename T>
    void addScreen(std::string_view name) {
        addScreen(std::string(name), [] { return std::make_unique<T>(); });
    }
    template <typename T>
    void addPanel(std::string_view name) {
        addPanel(std::string(name), [] { return std::make_unique<T>(); });
    }
    [[nodiscard]] bool hasScreen(std::string_view name) const;
    [[nodiscard]] bool hasPanel(std::string_view name) const;
    // Null, with a console line, for a panel nobody registered.
    [[nodiscard]] std::unique_ptr<engine::Node> createPanel(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> screenNames() const;
    [[nodiscard]] std::vector<std::string> panelNames() const;
    // Registers every known screen with the tree (again, for a fresh tree).
    void registerAll(engine::SceneTree& tree) const;

private:
    std::map<std::string, Factory, std::less<>> screens_;
    std::map<std::string, Factory, std::less<>> panels_;
};

}  // namespace game
