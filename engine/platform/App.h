#pragma once

// The program around the scene tree: the window (or none, headless), the frame loop, SDL's
// events turned into InputEvents for nodes and controls, and the screenshot of the last frame.
// Windowed, frames are capped at 60 and fixed ticks follow real time; headless, each frame is
// exactly 1/60 s of game time and the loop runs as fast as it can.

#include "engine/core/InputEvent.h"
#include "engine/core/RunOptions.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class SceneTree;

struct AppOptions {
    RunOptions run;
    WindowOptions window;
    std::uint32_t clearColor = 0x000000FF;
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts SDL, opens the window or the headless stage, and makes the tree.
    [[nodiscard]] bool init(const AppOptions& options);
    [[nodiscard]] SceneTree& tree() { return *tree_; }
    [[nodiscard]] Renderer& renderer() { return renderer_; }
    [[nodiscard]] bool isHeadless() const { return options_.run.headless; }

    // Runs until quit or the frame count asked for; saves the screenshot if asked. Returns the
    // exit code.
    int run();
    // One frame: events, one tree step of `delta` seconds, then drawing and presenting (windowed
    // only: headless frames are drawn on demand through draw()).
    void runFrame(double delta);
    // Hands one event to nodes (topmost first), then to the controls if no node took it.
    // Tests and scripted input use this as the platform does. Returns whether it was used.
    bool injectEvent(const InputEvent& event);
    // Draws the tree now (without stepping it).
    void draw();
    // Windowed frames drawn and presented; a frame like the one on screen is skipped.
    [[nodiscard]] std::uint64_t framesDrawn() const { return framesDrawn_; }
    [[nodiscard]] bool saveScreenshot(const std::string& pngPath);

private:
    bool deliver(const InputEvent& event);
    void pollEvents();
    [[nodiscard]] Vec2 touchToStage(float nx, float ny) const;

    AppOptions options_;
    Renderer renderer_;
    std::unique_ptr<SceneTree> tree_;
    bool sdlStarted_ = false;
    bool audioOpened_ = false;
    std::uint64_t framesDrawn_ = 0;
    // At rest (see runFrame): until when, how many frames in a row were not recorded, and
    // whether input came since the last recorded frame.
    std::optional<double> restsUntil_;
    int framesRested_ = 0;
    bool inputSinceRecorded_ = false;
};

}  // namespace engine
