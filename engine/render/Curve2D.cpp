/*
 * Flattens the Bezier segments into a polyline with running distances, then answers length and
 * position queries from it. Edits only mark the bake stale, and the next query rebuilds it.
 */
#include "engine/render/Curve2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Fine enough that a gentle curve's baked length is within a fraction of a pixel.
constexpr int STEPS_PER_SEGMENT = 64;

Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

}  // namespace

void Curve2D::addPoint(Vec2 position, Vec2 in, Vec2 out) {
    points_.push_back({position, in, out});
    dirty_ = true;
}

void Curve2D::setPoint(int index, Vec2 position, Vec2 in, Vec2 out) {
    if (index < 0 || index >= getPointCount()) return;
    points_[static_cast<std::size_t>(index)] = {position, in, out};
    dirty_ = true;
}

void Curve2D::clearPoints() {
    points_.clear();
    dirty_ = true;
}

// Const because it only refills the mutable caches, so even a const query may write to them. A
// single point bakes to one entry of length 0.
void Curve2D::bake() const {
    if (!dirty_) return;
    dirty_ = false;
    baked_.clear();
    distances_.clear();
    if (points_.empty()) return;
    baked_.push_back(points_.front().position);
    distances_.push_back(0);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point& p = points_[i];
        const Point& q = points_[i + 1];
        const Vec2 a = p.position, b = p.position + p.out, c = q.position + q.in, d = q.position;
        for (int s = 1; s <= STEPS_PER_SEGMENT; ++s) {
            // Equal steps of t aren't equal distances: with zero handles from x = 0 to 100, t =
            // 0.25 lands at 15.6. Hence the recorded distances.
            Vec2 next = bezier(a, b, c, d, static_cast<float>(s) / STEPS_PER_SEGMENT);
            distances_.push_back(distances_.back() + (next - baked_.back()).length());
            baked_.push_back(next);
        }
    }
}

float Curve2D::getBakedLength() const {
    bake();
    return distances_.empty() ? 0.0f : distances_.back();
}

const std::vector<Vec2>& Curve2D::getBakedPoints() const {
    bake();
    return baked_;
}

Vec2 Curve2D::samplePointAtDistance(float distance) const {
    bake();
    if (baked_.empty()) return {};
    // Written negated so that a NaN distance also returns the start.
    if (!(distance > 0)) return baked_.front();
    if (distance >= distances_.back()) return baked_.back();
    // The checks above keep i between 1 and the last index. With distances 0, 10, 30, asking for
    // 15 gives i = 2 and t = 0.25.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const auto i = static_cast<std::size_t>(it - distances_.begin());  // distances_[i-1] <= distance < distances_[i]
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0 ? (distance - distances_[i - 1]) / span : 0.0f;
    return baked_[i - 1] + (baked_[i] - baked_[i - 1]) * t;
}

}  // namespace engine
