#pragma once

// A test fixture that draws screens through the real headless renderer and checks each picture
// it takes: no placeholder shows, no text runs off the screen, out of its box or button, or over
// another text or button. With CORVALON3_SCREENSHOT_DIR set (see scripts/test.sh) the pictures
// are also saved there, for looking at. CORVALON3_TEST_LANGUAGE ("fr") runs the same screens in
// another language of the language table (the pictures then go to a folder of that name).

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
    // Draws the stage, checks what shows and saves it as `name` in the screenshot folder.
    void shot(const std::string& name);
    // The checks shot() makes, on what is drawn now.
    void expectDrawnWhole(const std::string& name);
    // The layout part of them: every text inside its box and clear of the other controls.
    void expectLaidOut(const std::string& name);
    // The locale the stage shows ("en" unless CORVALON3_TEST_LANGUAGE chose another).
    [[nodiscard]] const std::string& language() const { return language_; }
    // Opens a screen at once, as a finished screen change would.
    void open(std::string_view name);
    // Presses the visible button with this buttonName.
    void press(std::string_view name);

    engine::App app_;
    std::filesystem::path out_;
    std::filesystem::path data_;
    std::string language_ = "en";
};

}  // namespace harness
