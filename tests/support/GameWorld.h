#pragma once

// A headless game world for screen tests: fresh global state, the English texts loaded, the
// screens registered on the tree, and helpers to open a screen by name, step frames, press a
// button by its buttonName, read a label and ask which sounds played.

#include "support/HeadlessWorld.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {
class JEXButton;
}

namespace harness {

// Fresh global state: every single instance of the game, then the engine's run state
// (resetEngineState). The random generator is left as it is.
void resetGameState();

// The visible button with this buttonName (any such button when none is visible), else the
// visible command-bar button carrying the skill of that key ("ATTACK_QUICK",
// "DRINK_SMALL_HEALTH_POTION"), or null.
[[nodiscard]] game::JEXButton* findButton(engine::SceneTree& tree, std::string_view buttonName);
// Opens the screen registered under `name` at once, as a finished screen change would; false
// when no screen has that name.
bool openSceneNow(engine::SceneTree& tree, std::string_view name);

class GameWorld {
public:
    explicit GameWorld(std::uint64_t seed = 1, bool loadTexts = true);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    [[nodiscard]] HeadlessWorld& world() { return world_; }
    [[nodiscard]] engine::SceneTree& tree() { return world_.tree(); }
    void stepFrames(int frames) { world_.stepFrames(frames); }
    void advanceSeconds(double seconds) { world_.advanceSeconds(seconds); }

    // Opens the screen registered under `name` at once, as a finished screen change would.
    engine::Node* openScene(std::string_view name);
    // Runs start-up from the first screen.
    void startGame();
    [[nodiscard]] std::string currentSceneName() const;

    // The visible button with this buttonName (any button when none is visible), or null.
    [[nodiscard]] game::JEXButton* findButton(std::string_view buttonName) const;
    // Presses it as a click would; false when there is none or it is disabled.
    bool pressButton(std::string_view buttonName);
    // A left click (press, then release) at a stage point, routed to the controls as the
    // mouse's is; true when a control took the press.
    bool clickAt(engine::Vec2 stagePoint);
    // The text of the first label of that node name in the tree ("" when none).
    [[nodiscard]] std::string labelText(std::string_view nodeName) const;
    // Paths of every sound asked for since the last clear, in order.
    [[nodiscard]] std::vector<std::string> soundsPlayed() const;
    [[nodiscard]] bool playedSound(std::string_view key) const;
    void clearSounds();

private:
    mutable HeadlessWorld world_;
};

}  // namespace harness
