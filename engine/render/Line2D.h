/*
 * Keeps a polyline's points and style between frames; draw() reads them afresh, so a setter's
 * change shows at the next draw.
 */
#pragma once

// A line through points, of a width and colour, placed by a Node2D.

#include "engine/render/Node2D.h"

#include <vector>

namespace engine {

class Line2D : public Node2D {
public:
    explicit Line2D(std::string name = "Line2D") : Node2D(std::move(name)) {}

    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    // Refers to the live list: setPoints, addPoint or clearPoints may invalidate iterators and
    // element references taken from it.
    [[nodiscard]] const std::vector<Vec2>& getPoints() const { return points_; }
    void addPoint(Vec2 p) { points_.push_back(p); }
    void clearPoints() { points_.clear(); }
    void setWidth(float w) { width_ = w; }
    [[nodiscard]] float getWidth() const { return width_; }
    void setDefaultColor(Color c) { color_ = c; }
    [[nodiscard]] Color getDefaultColor() const { return color_; }
    void setClosed(bool on) { closed_ = on; }

    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> points_;
    float width_ = 10.0f;
    Color color_;
    bool closed_ = false;
};

}  // namespace engine
