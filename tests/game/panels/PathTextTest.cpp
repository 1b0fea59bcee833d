/*
 * Checks text laid along a curve, first as numbers and then as pixels. The layout tests build a
 * path, set its points, font and text, and read back the distance, position and angle of each
 * character. The last test draws an arc with a headless renderer and counts white pixels where
 * letters should and should not be.
 */
#include "game/panels/PathText.h"

#include "support/HeadlessRenderer.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ColorRect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace {

using game::PathText;

TEST(PathText, CharactersFollowTheCurve) {
    struct Case {
        engine::Vec2 from, to;
        float degrees;
        const char* why;
    };
    // With y pointing down, a downward line has an angle of +90. The leftward line must give +180;
    // -180 is the same direction but would fail the comparison.
    const Case cases[] = {
        {{0, 0}, {400, 0}, 0, "along a horizontal line nothing turns"},
        {{0, 0}, {0, 400}, 90, "down a vertical line every character turns a quarter"},
        {{400, 0}, {0, 0}, 180, "right to left turns them upside down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PathText path;
        path.getCurve().addPoint(c.from);
        path.getCurve().addPoint(c.to);
        path.setText("Wave");
        const auto placed = path.layout();
        ASSERT_EQ(placed.size(), 4u);
        EXPECT_FLOAT_EQ(placed[0].distance, 0);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].angle * 180 / std::numbers::pi_v<float>, c.degrees, 1e-3) << placed[i].character;
            // Each line is 400 long, so distance / 400 is the share covered. A character at 100 on
            // the leftward line belongs at 400 - 400 x 0.25 = 300.
            const engine::Vec2 expected = c.from + (c.to - c.from) * (placed[i].distance / 400);
            EXPECT_NEAR(placed[i].position.distanceTo(expected), 0, 1e-2);
            if (i > 0) {
                EXPECT_GT(placed[i].distance, placed[i - 1].distance) << "each goes further on";
            }
        }
    }
}

TEST(PathText, SettingTheTextOrFontChangesTheLayout) {
    PathText path;
    path.getCurve().addPoint({0, 0});
    path.getCurve().addPoint({1000, 0});
    path.setText("ab");
    // The distance of the last character is where "b" begins, so it grows with the width of "a".
    const float small = path.layout().back().distance;
    path.setFont({40, false, 0});
    EXPECT_GT(path.layout().back().distance, small) << "a larger font spaces the characters wider";
    // Five bytes but three characters: the first and last take two bytes each in UTF-8.
    path.setText("\xC3\xA9t\xC3\xA9");
    const auto placed = path.layout();
    ASSERT_EQ(placed.size(), 3u) << "a character of several bytes is one character";
    EXPECT_EQ(placed[0].character, "\xC3\xA9");
}

TEST(PathText, DrawsWhiteTextAlongAnArc) {
    engine::Renderer renderer;
    ASSERT_TRUE(harness::openHeadlessRenderer(renderer));
    engine::SceneTree tree;
    auto* bg = tree.getRoot().createChild<engine::ColorRect>("Background", engine::Color::fromBytes(20, 30, 60));
    bg->setSize({1280, 720});
    auto* path = tree.getRoot().createChild<PathText>();
    path->setPosition({340, 560});
    // A half circle of radius 300 from the left end over the top to the right end.
    const float k = 0.5523f * 300;
    path->getCurve().addPoint({0, 0}, {}, {0, -k});
    path->getCurve().addPoint({300, -300}, {-k, 0}, {k, 0});
    path->getCurve().addPoint({600, 0}, {0, -k}, {});
    path->setFont({36, true, 0});
    path->setText("Hail the victor of the arena!");
    tree.step();
    engine::drawCanvas(tree.getRoot(), renderer, tree.getTime());
    SDL_Surface* shot = renderer.readStage();
    ASSERT_NE(shot, nullptr);
    // Counts near-white pixels in a 60 x 60 box around p. There is no bounds check, so the whole
    // box must lie on the 1280 x 720 stage. The background's bytes, at most 60, never reach the
    // threshold of 200.
    auto whiteNear = [&](engine::Vec2 p) {
        int n = 0;
        for (int y = static_cast<int>(p.y) - 30; y < static_cast<int>(p.y) + 30; ++y)
            for (int x = static_cast<int>(p.x) - 30; x < static_cast<int>(p.x) + 30; ++x) {
                const auto* px = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
                n += px[0] > 200 && px[1] > 200 && px[2] > 200 ? 1 : 0;
            }
        return n;
    };
    // These checks do not stop the test on failure, so the surface is still freed below.
    EXPECT_GT(whiteNear({340 + 20, 560 - 60}), 20) << "the first letters climb the left side";
    EXPECT_GT(whiteNear({640, 560 - 320}), 20) << "letters run over the top";
    // The box spans y 380 to 440, well under the top of the curve at 260 and above the centre at
    // 560.
    EXPECT_EQ(whiteNear({640, 560 - 150}), 0) << "nothing inside the arc";
    if (const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR")) {
        EXPECT_TRUE(renderer.saveScreenshot((std::filesystem::path(dir) / "path_text_arc.png").string()));
    }
    SDL_FreeSurface(shot);
}

}  // namespace
