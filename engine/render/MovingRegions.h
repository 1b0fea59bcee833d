#pragma once

// Where what moves among still layers lies on the stage: the 32-px squares its boxes reach, one
// rectangle around each group of touching squares, rectangles that overlap joined. Drawn again
// within these (the still layers below from a kept picture, then everything from there on), the
// rest of the stage is a copy of the still layers' picture.

#include <array>
#include <vector>

namespace engine {

// `boxes` are min x, min y, max x, max y in stage pixels; the rectangles the same, in whole
// pixels within the stage, a pixel beyond each box included (filtering and rounding reach it).
[[nodiscard]] std::vector<std::array<int, 4>> movingRegions(const std::vector<std::array<float, 4>>& boxes,
                                                            int stageWidth, int stageHeight);

// The rest of the stage, outside every one of `regions` (as above), as rectangles of the same form.
[[nodiscard]] std::vector<std::array<int, 4>> outsideRegions(const std::vector<std::array<int, 4>>& regions,
                                                             int stageWidth, int stageHeight);

// Whether a box (as above) may reach a pixel of a region.
[[nodiscard]] bool reachesRegion(const float box[4], const std::array<int, 4>& region);

}  // namespace engine
