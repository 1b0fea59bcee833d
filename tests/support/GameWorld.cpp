/*
 * Runs the game's screens for tests on top of a HeadlessWorld. Construction resets the globals,
 * loads the texts and prepares the tree; after that a test opens a screen, steps frames, and acts
 * through buttons or clicks. What happened is read back from the tree's labels and from the
 * mixer's play log, which all sound queries share.
 */
#include "support/GameWorld.h"

#include "game/GameMain.h"
#include "game/buttons/BattleButton.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/menus/GamePortalScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"

namespace harness {

void resetGameState() {
    // The game's instances first: they stop their sounds while the mixer still stands.
    game::resetGlobalState();
    resetEngineState();
}

// Three choices in order: the first visible button of that name, the first hidden one, then a
// visible command-bar button by skill. A hidden button whose name matches therefore wins over a
// visible one whose skill matches.
game::JEXButton* findButton(engine::SceneTree& tree, std::string_view buttonName) {
    game::JEXButton* any = nullptr;
    for (engine::Node* node : tree.getNodesInGroup(game::JEXButton::GROUP)) {
        auto* button = dynamic_cast<game::JEXButton*>(node);
        if (button == nullptr || button->buttonName != buttonName) continue;
        if (button->isVisibleInTree()) return button;
        if (any == nullptr) any = button;
    }
    if (any != nullptr) return any;
    // Command-bar buttons are numbered by their place in the ring; tests name them by skill.
    for (engine::Node* node : tree.getNodesInGroup(game::JEXButton::GROUP)) {
        auto* button = dynamic_cast<game::BattleButton*>(node);
        if (button != nullptr && button->skill && button->skill->skillName == buttonName && button->isVisibleInTree())
            return button;
    }
    return nullptr;
}

bool openSceneNow(engine::SceneTree& tree, std::string_view name) {
    // Written before the change is tried, so the global name holds the requested screen even when
    // the result is false.
    game::GlobalVars::get().currentSceneName = std::string(name);
    return tree.changeSceneTo(name);
}

namespace {

// Searches depth first, a node before its children. A node that has the name but is not a label
// does not end the search.
engine::Label* findLabel(engine::Node& node, std::string_view name) {
    if (node.getName() == name)
        if (auto* label = dynamic_cast<engine::Label*>(&node)) return label;
    for (engine::Node* child : node.getChildren())
        if (engine::Label* found = findLabel(*child, name)) return found;
    return nullptr;
}

}  // namespace

// The member world_ is complete before this body runs, and its constructor clears the
// translations, so the texts can only be loaded here. The second engine reset leaves the seed in
// force.
GameWorld::GameWorld(std::uint64_t seed, bool loadTexts) : world_(seed) {
    resetGameState();
    if (loadTexts) engine::translation().loadFolder(engine::resourcePath("translations"));
    game::GamePortalScene::seedFromClock = false;
    game::prepareGameTree(world_.tree());
}

GameWorld::~GameWorld() {
    // Screens go with the tree; the globals are left fresh for the next test.
    resetGameState();
}

engine::Node* GameWorld::openScene(std::string_view name) {
    if (!openSceneNow(tree(), name)) return nullptr;
    return tree().getCurrentScene();
}

// Goes directly to the tree and, unlike openScene, does not set the global scene name.
void GameWorld::startGame() { tree().changeSceneTo(game::GamePortalScene::SCENE_NAME); }

std::string GameWorld::currentSceneName() const { return world_.tree().getCurrentSceneName(); }

game::JEXButton* GameWorld::findButton(std::string_view buttonName) const {
    return harness::findButton(world_.tree(), buttonName);
}

bool GameWorld::pressButton(std::string_view buttonName) {
    game::JEXButton* button = findButton(buttonName);
    // Visibility is not tested: a hidden button can be pressed when no visible one has the name.
    if (button == nullptr || button->isDisabled()) return false;
    button->pressButton();
    return true;
}

bool GameWorld::clickAt(engine::Vec2 stagePoint) {
    engine::InputEvent e;
    e.type = engine::InputEventType::MOUSE_BUTTON;
    e.button = 1;
    e.position = stagePoint;
    e.pressed = true;
    const bool taken = engine::Gui::get().dispatch(world_.root(), e);
    e.pressed = false;
    // The release is sent even when no control took the press, so each click is a complete pair.
    engine::Gui::get().dispatch(world_.root(), e);
    return taken;
}

std::string GameWorld::labelText(std::string_view nodeName) const {
    engine::Label* label = findLabel(world_.root(), nodeName);
    // An empty result can mean a missing label or one with no text.
    return label != nullptr ? label->getText() : std::string();
}

std::vector<std::string> GameWorld::soundsPlayed() const {
    std::vector<std::string> paths;
    for (const auto& record : engine::AudioMixer::get().playLog()) paths.push_back(record.path);
    return paths;
}

bool GameWorld::playedSound(std::string_view key) const {
    for (const auto& record : engine::AudioMixer::get().playLog())
        if (record.path.find(key) != std::string::npos) return true;
    return false;
}

void GameWorld::clearSounds() { engine::AudioMixer::get().clearPlayLog(); }

}  // namespace harness
