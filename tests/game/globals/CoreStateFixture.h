/*
 * Gives each test its own data folder and newly reset global objects, then removes both
 * afterwards. SetUp points the engine at the folder before resetting the globals, so later file
 * access lands there. A derived fixture that overrides SetUp or TearDown has to call these
 * versions too.
 */
#pragma once

// Fresh global state in a throw-away data folder, for each test.

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace game {

class CoreStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shared by all fixtures derived from this one, so no two tests in a process get the same
        // folder name.
        static std::atomic<int> counter{0};
        dir_ = harness::tempPath("core_" + std::to_string(counter++));
        // Clears what an earlier run may have left under the same number.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::setDataDirOverride(dir_);
        engine::resetRng(1);
        GlobalVars::reset();
        SettingsData::reset();
        SignalManager::reset();
        Achievements::reset();
        GameModes::reset();
    }
    void TearDown() override {
        GlobalVars::reset();
        SettingsData::reset();
        engine::setDataDirOverride({});
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing.
        std::filesystem::remove_all(dir_, ec);
    }

    [[nodiscard]] const std::filesystem::path& dataDir() const { return dir_; }

    void writeSettingsFile(const std::string& text) const {
        ASSERT_TRUE(engine::writeFileAtomic(SettingsData::settingsFilePath(), text));
    }

private:
    std::filesystem::path dir_;
};

}  // namespace game
