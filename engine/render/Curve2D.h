#pragma once

// A 2D path through points, each with in and out handles (relative to the point) that bend the
// segments between points into cubic Bezier curves. Distances along it are measured on a baked
// polyline, made again after any change.

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Curve2D {
public:
    struct Point {
        Vec2 position;
        Vec2 in;   // handle towards the previous point
        Vec2 out;  // handle towards the next point
    };

    void addPoint(Vec2 position, Vec2 in = {}, Vec2 out = {});
    void setPoint(int index, Vec2 position, Vec2 in = {}, Vec2 out = {});
    void clearPoints();
    [[nodiscard]] int getPointCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] const Point& getPoint(int index) const { return points_[static_cast<std::size_t>(index)]; }

    // Length of the whole path.
    [[nodiscard]] float getBakedLength() const;
    // The point `distance` along the path; before the start or past the end, the end point.
    [[nodiscard]] Vec2 samplePointAtDistance(float distance) const;
    [[nodiscard]] const std::vector<Vec2>& getBakedPoints() const;

private:
    void bake() const;

    std::vector<Point> points_;
    mutable std::vector<Vec2> baked_;
    mutable std::vector<float> distances_;  // from the start to each baked point
    mutable bool dirty_ = true;
};

}  // namespace engine
