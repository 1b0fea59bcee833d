#pragma once

// A fresh, headless game world for one test: the random generator seeded, a temporary data
// folder that is removed afterwards, no translations loaded, and a scene tree on fixed 1/60 s
// frames that the test steps by hand.

#include "engine/core/SceneTree.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace harness {

// Puts the engine's run state back as a fresh process has it: no sound playing and the mixer's
// clock, buses and log new; no key, button or pointer held, no focus, hover or click series; the
// plain cursors; new particle emitters seeded as the first ones are; no quit asked; an empty
// clipboard. What stays are caches of files (pictures, fonts, animations), the same either way.
// The random generator is the caller's to seed.
void resetEngineState();

// A path in the temporary folder that no other test process uses (the process id is in it).
[[nodiscard]] std::filesystem::path tempPath(std::string_view name);

class HeadlessWorld {
public:
    explicit HeadlessWorld(std::uint64_t seed = 1);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    [[nodiscard]] engine::SceneTree& tree() { return *tree_; }
    [[nodiscard]] engine::Node& root() { return tree_->getRoot(); }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

    void stepFrames(int frames);
    // Whole frames until at least `seconds` of game time have passed.
    void advanceSeconds(double seconds);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SceneTree> tree_;
};

}  // namespace harness
