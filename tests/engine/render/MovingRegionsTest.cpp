/*
 * Checks how moving boxes are gathered into redraw regions, and how the rest of the stage is cut
 * up around them. Boxes and regions are both left, top, right, bottom, with a region's right and
 * bottom edges lying just outside it. The three functions must agree: a region has to be reached
 * by the boxes it was made for, and regions plus outside rectangles have to fill the stage.
 */
#include "engine/render/MovingRegions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Boxes = std::vector<std::array<float, 4>>;
using Regions = std::vector<std::array<int, 4>>;

TEST(MovingRegions, WholeSquaresAroundEachSeparateGroup) {
    struct Row {
        const char* why;
        Boxes boxes;
        Regions expected;
    };
    // A box is widened by a pixel on each side and then out to squares of 32. One ending at 31
    // reaches 32 and stays in its square, while 31.5 reaches 32.5 and takes the next. In the last
    // row 1269 and 699 go down to 1248 and 672, and the far edges stop at 1280 and 720.
    const Row rows[] = {
        {"one square, a pixel around the box within it", {{40.5f, 40, 50, 60}}, {{32, 32, 64, 64}}},
        {"a box ending a pixel short of the next square", {{0, 0, 31, 31}}, {{0, 0, 32, 32}}},
        {"half a pixel more reaches into the next square", {{0, 0, 31.5f, 31}}, {{0, 0, 64, 32}}},
        {"a box starting on a square's first pixel reaches the one before", {{64, 64, 70, 70}}, {{32, 32, 96, 96}}},
        {"two boxes far apart, two regions",
         {{10, 10, 20, 20}, {1000, 600, 1010, 610}},
         {{0, 0, 32, 32}, {992, 576, 1024, 640}}},
        {"squares touching at a corner are one group", {{10, 10, 20, 20}, {40, 40, 50, 50}}, {{0, 0, 64, 64}}},
        {"a square apart is another group", {{10, 10, 20, 20}, {70, 10, 80, 20}}, {{0, 0, 32, 32}, {64, 0, 96, 32}}},
        // An L of squares whose rectangle holds a group of its own: drawn once, as one.
        {"rectangles that overlap are joined",
         {{2, 2, 126, 28}, {2, 34, 28, 126}, {70, 70, 90, 90}},
         {{0, 0, 128, 128}}},
        {"wholly off the stage, nothing", {{-50, 10, -2, 20}, {1300, 10, 1400, 20}}, {}},
        {"partly off the stage, cut at its edges", {{1270, 700, 1300, 740}}, {{1248, 672, 1280, 720}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Regions got = engine::movingRegions(row.boxes, 1280, 720);
        // The expected regions are listed in ascending order, so the order in which they are
        // returned does not matter.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, row.expected);
        // Every box's reach lies in a region.
        for (const auto& b : row.boxes) {
            // Only left and right are looked at, because the boxes here that miss the stage do so
            // past a side.
            const bool onStage = b[2] > -1 && b[0] < 1281;
            EXPECT_EQ(
                std::any_of(got.begin(), got.end(), [&](const auto& r) { return engine::reachesRegion(b.data(), r); }),
                onStage);
        }
    }
}

// The comparison is strict once the pixel is added: 63.5 + 1 passes the left edge at 64, but 63 +
// 1 only touches it. On the right 96.5 - 1 is still under 96, and 97 - 1 is not.
TEST(MovingRegions, ABoxReachesARegionAPixelBeyondItself) {
    const std::array<int, 4> region{64, 64, 96, 96};
    struct Row {
        const char* why;
        std::array<float, 4> box;
        bool reaches;
    };
    const Row rows[] = {
        {"inside", {70, 70, 80, 80}, true},
        {"ending within the pixel before its left edge", {40, 70, 63.5f, 80}, true},
        {"ending a whole pixel before it", {40, 70, 63, 80}, false},
        {"starting within the pixel after its right edge", {96.5f, 70, 110, 80}, true},
        {"starting a pixel further", {97, 70, 110, 80}, false},
        {"below it", {70, 98, 80, 110}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(engine::reachesRegion(row.box.data(), region), row.reaches);
    }
}

TEST(MovingRegions, TheRestOfTheStageIsCoveredOnceOutsideThem) {
    struct Row {
        const char* why;
        Regions regions;
        std::size_t rectangles;
    };
    // For the overlapping pair, cutting a band at each edge would give eight rectangles. Joining
    // the left strip over rows 64 to 192 and the right one over 128 to 256 brings that to six.
    const Row rows[] = {
        {"none: the whole stage", {}, 1},
        {"one in the middle: above, either side, below", {{64, 96, 128, 160}}, 4},
        {"one at a corner", {{0, 0, 64, 64}}, 2},
        {"two side by side in one band", {{64, 64, 128, 128}, {256, 64, 320, 128}}, 5},
        {"two overlapping", {{64, 64, 192, 192}, {128, 128, 256, 256}}, 6},
        {"the whole stage", {{0, 0, 1280, 720}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Regions outside = engine::outsideRegions(row.regions, 1280, 720);
        EXPECT_EQ(outside.size(), row.rectangles);
        // Every pixel once: in a region, or in exactly one rectangle outside them all.
        std::vector<int> drawn(1280 * 720, 0);
        auto paint = [&](const std::array<int, 4>& r, int by) {
            for (int y = r[1]; y < r[3]; ++y)
                for (int x = r[0]; x < r[2]; ++x) drawn[static_cast<std::size_t>(y * 1280 + x)] += by;
        };
        // Regions add 100 and outside rectangles add 1, so one count tells the cases apart: 200 is
        // two overlapping regions, which is allowed, while 0 is a gap, 2 a pixel drawn twice
        // outside and 101 a rectangle running into a region.
        for (const auto& r : row.regions) paint(r, 100);
        for (const auto& r : outside) paint(r, 1);
        EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](int n) { return n == 1 || (n >= 100 && n % 100 == 0); }));
    }
}

}  // namespace
