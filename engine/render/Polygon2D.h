#pragma once

// A filled polygon (concave too), of one colour or one per point, optionally textured.

#include "engine/render/Node2D.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class Polygon2D : public Node2D {
public:
    explicit Polygon2D(std::string name = "Polygon2D") : Node2D(std::move(name)) {}

    void setPolygon(std::vector<Vec2> points) { points_ = std::move(points); }
    [[nodiscard]] const std::vector<Vec2>& getPolygon() const { return points_; }
    void setColor(Color c) { color_ = c; }
    [[nodiscard]] Color getColor() const { return color_; }
    // One colour per point; ignored unless the counts match.
    void setVertexColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    void setTexture(TexturePtr t) { texture_ = std::move(t); }
    // Texture coordinates in texture pixels, one per point (defaults to the points themselves).
    void setUv(std::vector<Vec2> uv) { uv_ = std::move(uv); }
    void setOffset(Vec2 o) { offset_ = o; }

    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> points_;
    std::vector<Color> colors_;
    std::vector<Vec2> uv_;
    TexturePtr texture_;
    Color color_;
    Vec2 offset_;
};

}  // namespace engine
