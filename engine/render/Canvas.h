#pragma once

// What a canvas item draws with: the item's transform to the stage, its colour, its material
// and blending, and a few primitives in the item's own coordinates.

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rect2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform2D.h"
#include "engine/ui/Fonts.h"

#include <string_view>
#include <vector>

namespace engine {

class Canvas {
public:
    Canvas(Renderer* renderer, double time) : renderer_(renderer), time_(time) {}

    // Set by the drawer before each item.
    void setTransform(const Transform2D& t) { transform_ = t; }
    [[nodiscard]] const Transform2D& getTransform() const { return transform_; }
    void setModulate(Color c) {
        modulate_ = c;
        packedKnown_ = false;
    }
    [[nodiscard]] Color getModulate() const { return modulate_; }
    void setMaterial(const Material* m) { material_ = m; }
    [[nodiscard]] double getTime() const { return time_; }
    [[nodiscard]] Renderer* renderer() const { return renderer_; }

    // `dest` in local pixels; `src` in texture pixels (empty size: whole texture).
    void drawTextureRect(const TexturePtr& texture, const Rect2& dest, const Rect2& src = {}, Color color = {},
                         bool flipH = false, bool flipV = false);
    void drawTexture(const TexturePtr& texture, Vec2 position, Color color = {});
    // The part of a picture laid into `dest` that lies between two radii about its middle
    // (in picture pixels), as a mesh: a ring picture at a fraction of the pixels of its square,
    // which counts when it turns every frame on a software renderer. With `leaveOutClear` the
    // slices of it holding only clear pixels (the gaps between arcs) are left out: they would
    // draw nothing.
    void drawTextureRing(const TexturePtr& texture, const Rect2& dest, float innerRadius, float outerRadius,
                         Color color = {}, bool leaveOutClear = true);
    // Stretches the middle and keeps the margins (left, top, right, bottom) at their size.
    void drawNinePatch(const TexturePtr& texture, const Rect2& dest, const int margins[4], Color color = {},
                       bool drawCenter = true);
    void drawRect(const Rect2& rect, Color color, bool filled = true, float width = 1.0f);
    void drawLine(Vec2 a, Vec2 b, Color color, float width = 1.0f);
    void drawPolyline(const std::vector<Vec2>& points, Color color, float width = 1.0f, bool closed = false);
    // Any simple polygon (concave too); one colour, or one per point; optional texture by uv.
    void drawPolygon(const std::vector<Vec2>& points, Color color, const std::vector<Color>& colors = {},
                     const TexturePtr& texture = nullptr, const std::vector<Vec2>& uvs = {});
    // Triangles by index into `points`, each point its own colour (or all the first).
    void drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors, const std::vector<int>& indices);
    void drawCircle(Vec2 center, float radius, Color color);
    // A filled ring sector from angle `from` to `to` (radians, clockwise from +x).
    void drawArc(Vec2 center, float innerRadius, float outerRadius, float from, float to, Color color);
    // One line of text with its top-left at `position`; the outline is drawn when the style has one.
    void drawText(std::string_view text, Vec2 position, const FontStyle& style, Color color,
                  Color outlineColor = {0, 0, 0, 1});
    // The same with the line's pictures from Fonts::renderLine at hand (the outline ring may be
    // null): a text that stays can keep them instead of asking for them every frame.
    void drawTextPictures(const TexturePtr& outline, const TexturePtr& fill, Vec2 position, Color color,
                          Color outlineColor = {0, 0, 0, 1});

    // One character with its baseline start at `position`, turned by `angle` radians around it.
    void drawGlyph(std::string_view character, Vec2 position, float angle, const FontStyle& style, Color color);

private:
    [[nodiscard]] std::uint32_t pack(Color c) const;
    [[nodiscard]] static std::uint32_t packed(Color c, Color modulate);
    void triangles(const std::vector<Vec2>& pts, const std::vector<Color>& colors, const std::vector<int>& idx,
                   Texture* texture = nullptr, const std::vector<Vec2>& uvs = {});

    Renderer* renderer_;
    double time_;
    Transform2D transform_;
    Color modulate_;
    // What most draws ask for: the modulate alone (white times it is it, to the bit), packed at
    // the first draw that asks (many items set one and draw nothing).
    mutable std::uint32_t packedModulate_ = 0;
    mutable bool packedKnown_ = false;
    const Material* material_ = nullptr;
};

// Ear-clipping triangulation of a simple polygon; indices into `points`.
[[nodiscard]] std::vector<int> triangulatePolygon(const std::vector<Vec2>& points);

}  // namespace engine
