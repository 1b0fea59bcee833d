#pragma once

// A test fixture that draws screens through the real headless renderer and saves pictures of
// them into CORVALON3_SCREENSHOT_DIR, for looking at. Skipped when the variable is not set.

#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace harness {

class ScreenshotStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int n);
    // Draws the stage and saves it as `name` in the screenshot folder.
    void shot(const std::string& name);
    // Opens a screen at once, as a finished screen change would.
    void open(std::string_view name);
    // Presses the visible button with this buttonName.
    void press(std::string_view name);

    engine::App app_;
    std::filesystem::path out_;
    std::filesystem::path data_;
};

}  // namespace harness
