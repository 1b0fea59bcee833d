/*
 * Turns the boxes of moving things into a few rectangles that do not overlap, and the rest of the
 * stage into rectangles too. movingRegions marks the squares the boxes may touch, gathers touching
 * squares into groups and joins groups whose rectangles overlap; outsideRegions cuts what is left
 * into horizontal bands. Rectangles are left, top, right, bottom, the last two exclusive.
 * reachesRegion applies the same margin as the marking, so a box that marked a square also reaches
 * its region.
 */
#include "engine/render/MovingRegions.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int TILE = 32;

// The pixels a box may reach, from the first to one past the last.
std::array<int, 4> reach(const float box[4]) {
    // One pixel more than rounding outwards needs: a box from 10.3 to 20.6 reaches from 9 to 22.
    return {static_cast<int>(std::floor(box[0])) - 1, static_cast<int>(std::floor(box[1])) - 1,
            static_cast<int>(std::ceil(box[2])) + 1, static_cast<int>(std::ceil(box[3])) + 1};
}

bool overlap(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    // Rectangles that only share an edge do not overlap: 0..32 and 32..64 stay apart.
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

}  // namespace

bool reachesRegion(const float box[4], const std::array<int, 4>& region) { return overlap(reach(box), region); }

std::vector<std::array<int, 4>> movingRegions(const std::vector<std::array<float, 4>>& boxes, int stageWidth,
                                              int stageHeight) {
    // Rounded up, so a stage 100 wide gets 4 columns, the last only 4 pixels wide.
    const int cols = (stageWidth + TILE - 1) / TILE, rows = (stageHeight + TILE - 1) / TILE;
    // 0 is untouched, 1 marked and 2 already in a group.
    std::vector<char> marked(static_cast<std::size_t>(cols * rows), 0);
    for (const auto& b : boxes) {
        const auto [x0, y0, x1, y1] = reach(b.data());
        // Needed before the divisions, which truncate towards zero: a box ending at x 0 would get
        // the last column -1 / 32 = 0 and mark the first column.
        if (x1 <= 0 || y1 <= 0 || x0 >= stageWidth || y0 >= stageHeight) continue;
        const int c0 = std::max(0, x0) / TILE, r0 = std::max(0, y0) / TILE;
        // The end is exclusive, so one is taken off first: a box ending at 64 stops in column 63 /
        // 32 = 1.
        const int c1 = (std::min(stageWidth, x1) - 1) / TILE, r1 = (std::min(stageHeight, y1) - 1) / TILE;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) marked[static_cast<std::size_t>(r * cols + c)] = 1;
    }
    // Each group of touching squares (corners too), in squares: first column and row, one past the last.
    std::vector<std::array<int, 4>> groups;
    std::vector<int> todo;
    for (int start = 0; start < cols * rows; ++start) {
        if (marked[static_cast<std::size_t>(start)] != 1) continue;
        std::array<int, 4> g{start % cols, start / cols, start % cols + 1, start / cols + 1};
        marked[static_cast<std::size_t>(start)] = 2;
        todo.push_back(start);
        while (!todo.empty()) {
            const int at = todo.back(), c = at % cols, r = at / cols;
            todo.pop_back();
            g = {std::min(g[0], c), std::min(g[1], r), std::max(g[2], c + 1), std::max(g[3], r + 1)};
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nc = c + dc, nr = r + dr;
                    if (nc < 0 || nr < 0 || nc >= cols || nr >= rows) continue;
                    char& m = marked[static_cast<std::size_t>(nr * cols + nc)];
                    // Changed to 2 when queued, not when taken out, so no square is queued twice.
                    if (m == 1) m = 2, todo.push_back(nr * cols + nc);
                }
        }
        groups.push_back(g);
    }
    // The rectangles around two groups may overlap: drawn as one, no pixel is drawn twice.
    for (bool joined = true; joined;) {
        // The scan starts over after each join, since the grown rectangle may now overlap one
        // already passed. Each join removes a group, so this ends.
        joined = false;
        for (std::size_t i = 0; i < groups.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < groups.size() && !joined; ++j)
                if (overlap(groups[i], groups[j])) {
                    auto& a = groups[i];
                    const auto& b = groups[j];
                    a = {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
                    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    for (auto& g : groups)
        g = {g[0] * TILE, g[1] * TILE, std::min(stageWidth, g[2] * TILE), std::min(stageHeight, g[3] * TILE)};
    return groups;
}

std::vector<std::array<int, 4>> outsideRegions(const std::vector<std::array<int, 4>>& regions, int stageWidth,
                                               int stageHeight) {
    // Bands between the regions' top and bottom edges; in each, what no region spans.
    std::vector<int> edges{0, stageHeight};
    for (const auto& r : regions)
        edges.insert(edges.end(), {std::clamp(r[1], 0, stageHeight), std::clamp(r[3], 0, stageHeight)});
    std::sort(edges.begin(), edges.end());
    // Without duplicates each band has a height above zero.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::array<int, 4>> out;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b], bottom = edges[b + 1];
        // Every region's top and bottom is a band edge, so a region spans a band entirely or not
        // at all.
        std::vector<std::pair<int, int>> spans;
        for (const auto& r : regions)
            if (r[1] <= top && r[3] >= bottom && r[0] < r[2]) spans.emplace_back(r[0], r[2]);
        std::sort(spans.begin(), spans.end());
        int x = 0;
        auto add = [&](int x0, int x1) {
            x0 = std::max(x0, 0), x1 = std::min(x1, stageWidth);
            if (x0 >= x1) return;
            // The same span as right above: one rectangle taller.
            for (auto& o : out)
                if (o[3] == top && o[0] == x0 && o[2] == x1) {
                    o[3] = bottom;
                    return;
                }
            out.push_back({x0, top, x1, bottom});
        };
        for (const auto& [x0, x1] : spans) {
            add(x, x0);
            // Spans may overlap if the regions do, so x must not move back: 10..30 and 20..50 on a
            // stage 100 wide leave 0..10 and 50..100.
            x = std::max(x, x1);
        }
        // The rest to the right; in a band without regions, this is the whole width.
        add(x, stageWidth);
    }
    return out;
}

}  // namespace engine
