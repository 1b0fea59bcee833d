/*
 * Gives each test its own scene tree and data directory, with the engine's shared state reset and
 * the generator seeded. Time passes only when the test steps the tree, and the mixer is updated by
 * a hook on those steps, so sounds keep pace with frames.
 */
#include "support/HeadlessWorld.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/platform/Input.h"
#include "engine/platform/Os.h"
#include "engine/render/Particles.h"
#include "engine/ui/Cursors.h"
#include "engine/ui/Gui.h"

#include <atomic>
#include <cmath>
#include <string>
#include <system_error>

#include <unistd.h>

namespace harness {

namespace {

std::filesystem::path freshTempDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    for (;;) {
        auto dir = base / ("corvalon3-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False without an error means the directory already exists, perhaps left by an earlier
        // process with the same id, so the next number is tried.
        if (std::filesystem::create_directories(dir, ec)) return dir;
        if (ec) return dir;  // cannot create: tests that write will say so
    }
}

}  // namespace

void resetEngineState() {
    engine::AudioMixer::reset();
    engine::Input::reset();
    engine::Gui::reset();
    engine::Cursors::reset();
    engine::Particles::restartSeeds();
    engine::clearQuitRequest();
    engine::setClipboardText("");
}

std::filesystem::path tempPath(std::string_view name) {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // Only builds the path: nothing is created, and the same name gives the same path throughout
    // the process.
    return base / ("corvalon3-" + std::to_string(::getpid()) + "-" + std::string(name));
}

HeadlessWorld::HeadlessWorld(std::uint64_t seed) : dataDir_(freshTempDir()) {
    resetEngineState();
    engine::resetRng(seed);
    engine::setDataDirOverride(dataDir_);
    engine::translation().clear();
    engine::translation().setLocale("en");
    tree_ = std::make_unique<engine::SceneTree>();
    tree_->setFixedStep(true);
    // Sounds end and music fades move on the tree's clock, as in the game.
    tree_->addFrameHook([](double delta) { engine::AudioMixer::get().update(delta); });
}

HeadlessWorld::~HeadlessWorld() {
    // The tree goes first, while the data directory is still there for anything its nodes do on
    // the way out.
    tree_.reset();
    engine::setDataDirOverride({});
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessWorld::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) tree_->step();
}

// Part of a frame counts as a full one: 0.51 s is 30.6 frames and steps 31.
void HeadlessWorld::advanceSeconds(double seconds) {
    // A hair below whole frames counts as the whole frame: 0.5 s is 30 frames, not 31.
    int frames = static_cast<int>(std::ceil(seconds * engine::SceneTree::TICK_RATE - 1e-6));
    stepFrames(frames);
}

}  // namespace harness
