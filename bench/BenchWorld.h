#pragma once

// The world a benchmark stands in: its own data folder, a fixed seed and a current game, made
// once per program so that every repetition measures the same start.

#include "game/globals/GlobalVars.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

#include <filesystem>
#include <string_view>

inline void prepareBenchWorld(std::string_view folder) {
    static const bool ready = [folder] {
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        engine::setDataDirOverride(dir);
        engine::resetRng(7);
        game::GlobalVars::get().createNewGameData();
        return true;
    }();
    (void)ready;
}

// The game steps the mixer once a frame (finished sounds are let go there); without it every
// sound a benchmark plays would stay in the mixer and each look-up would grow slower.
inline void stepMixerWithTree(engine::SceneTree& tree) {
    tree.addFrameHook([](double delta) { engine::AudioMixer::get().update(delta); });
}
