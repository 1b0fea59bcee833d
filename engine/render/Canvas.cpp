/*
 * Turns a canvas item's drawing calls into textured quads and triangle lists for the renderer, in
 * stage coordinates and with packed colours. Plain pictures, nine-patches and text end in
 * drawTextureRect; lines, rectangles, polygons, arcs and rings build corners and indices and end
 * in triangles(). Both apply the item's transform, modulate and blend mode at that last step, so
 * the helpers above them work in the item's own space. Several scratch lists, the ring meshes and
 * the slice findings are function statics shared by all canvases, so their contents last only
 * until a later call refills them.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn from a to b goes the way
// +x turns to +y. For (0,0), (1,0), (0,1) it gives 1; three points on one line give 0.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside means the three edge tests never disagree in sign, so either winding works. A zero counts
// for neither side, which makes points on an edge or corner count as inside.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Which of a ring's `steps` equal slices (from angle 0, about the picture's middle) hold a pixel
// that is not wholly transparent, or lie within `margin` picture pixels of one (what filtering
// and rounding may reach); kept for the last few pictures.
const std::vector<bool>& ringSlicesShown(const Texture& tex, int steps, float margin) {
    struct Kept {
        std::uint64_t id, version;
        int steps;
        float margin;
        std::vector<bool> shown;
    };
    static std::vector<Kept> slices;
    for (const Kept& k : slices)
        if (k.id == tex.id() && k.version == tex.version() && k.steps == steps && k.margin == margin) return k.shown;
    // The list runs from oldest to newest, so the entry added first goes, however recently it was
    // used. This erase or the push_back below may move the entries: a returned reference is good
    // only until the next call.
    if (slices.size() >= 8) slices.erase(slices.begin());
    std::vector<bool> shown(static_cast<std::size_t>(steps), false);
    const int w = tex.width(), h = tex.height();
    const float slice = TAU / static_cast<float>(steps);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if ((tex.pixel(x, y) & 0xFFu) == 0) continue;
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) * 0.5f;
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The pixel's own half diagonal and the margin, as an angle at its distance.
            const float reach = margin + 0.75f;
            // This close to the middle a pixel spans a wide angle, so it marks the whole ring. It
            // also keeps r = 0 out of the division below. With a margin of 1.5, reach is 2.25 and
            // this covers distances up to 4.5.
            if (r <= reach * 2) {
                std::fill(shown.begin(), shown.end(), true);
                continue;
            }
            float a = std::atan2(dy, dx);
            // atan2 answers from -PI to PI, while the slices count from 0 to TAU.
            if (a < 0) a += TAU;
            // Half the angle that a circle of radius `reach` fills when seen from the middle;
            // after the test above the ratio is below one half, so it stays under 30 degrees.
            const float spread = std::asin(std::min(1.0f, reach / r));
            const int first = static_cast<int>(std::floor((a - spread) / slice));
            const int last = static_cast<int>(std::floor((a + spread) / slice));
            // The span may run past either end of the circle, so k is wrapped twice to stay
            // positive: with 24 steps, -1 becomes 23 and 24 becomes 0.
            for (int k = first; k <= last; ++k) shown[static_cast<std::size_t>(((k % steps) + steps) % steps)] = true;
        }
    slices.push_back({tex.id(), tex.version(), steps, margin, std::move(shown)});
    return slices.back().shown;
}

// A ring's mesh in the item's space: corners, their places in the picture, and the slices'
// triangles (none where `leaveOutClear` finds a slice clear).
void ringMesh(const Texture& texture, const Rect2& dest, float innerRadius, float outerRadius, bool leaveOutClear,
              std::vector<Vec2>& pts, std::vector<Vec2>& uvs, std::vector<int>& idx) {
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const Vec2 middle{tw * 0.5f, th * 0.5f};
    const Vec2 scale{dest.size.x / tw, dest.size.y / th};
    // Outer corners a little outside the circle, so the straight edges between them still
    // enclose every pixel of the ring; as few slices as keep those edges within half a picture
    // pixel of it (every row of a thin triangle costs the blend a start of its own).
    const float radius = std::max(outerRadius, 1.0f);
    // Half the slice angle at which a polygon with corners at radius + 0.5 has its edge middles
    // exactly on the radius. For radius 100 it is about 0.0998, and PI over that is 31.5, hence 32
    // steps.
    const float within = std::acos(radius / (radius + 0.5f));
    const int steps = std::clamp(static_cast<int>(std::ceil(PI / within)), 24, 160);
    // Dividing by the cosine of half a slice puts the middle of each outer edge on the circle:
    // radius 100 with 32 steps gives corners at about 100.5.
    const float outer = outerRadius / std::cos(PI / static_cast<float>(steps));
    const float inner = std::max(0.0f, innerRadius);
    // Only where the mesh keeps to its slices and the picture is not drawn much smaller than it
    // is (a screen pixel then samples further).
    const float smallest = std::min(std::fabs(scale.x), std::fabs(scale.y));
    // Null means every slice is kept. The margin grows as the picture shrinks, 1.5 picture pixels
    // at full size and 3 at a quarter. The pointer leads into ringSlicesShown's list, so that
    // function must not be called again before the last use below.
    const std::vector<bool>* shown =
        leaveOutClear && smallest >= 0.25f ? &ringSlicesShown(texture, steps, 1.0f + 0.5f / smallest) : nullptr;
    pts.clear(), uvs.clear(), idx.clear();
    pts.reserve(2 * static_cast<std::size_t>(steps + 1));
    uvs.reserve(pts.capacity());
    bool clamped = false;
    // Runs one past the last slice, repeating the corners of angle 0 at TAU, so the closing slice
    // needs no wrapped index. Step i owns corner 2i (outer) and 2i + 1 (inner).
    for (int i = 0; i <= steps; ++i) {
        const float a = TAU * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 dir{std::cos(a), std::sin(a)};
        for (const float r : {outer, inner}) {
            // Corners are held inside the picture so the uvs stay within 0 to 1. Position and uv
            // both come from the clamped point, so the picture is cut off there and not squeezed.
            const Vec2 t{std::clamp(middle.x + dir.x * r, 0.0f, tw), std::clamp(middle.y + dir.y * r, 0.0f, th)};
            // A moved corner bends its edges away from the slice's angles, and a slice may then
            // cover pixels counted for its neighbour. One such corner is enough to keep all
            // slices.
            clamped = clamped || t.x != middle.x + dir.x * r || t.y != middle.y + dir.y * r;
            pts.push_back({dest.position.x + t.x * scale.x, dest.position.y + t.y * scale.y});
            uvs.push_back({t.x / tw, t.y / th});
        }
    }
    for (int i = 1; i <= steps; ++i) {
        if (shown != nullptr && !clamped && !(*shown)[static_cast<std::size_t>(i - 1)]) continue;
        const int k = 2 * i;
        // Two triangles between the previous pair of corners (k - 2 outer, k - 1 inner) and this
        // one (k outer, k + 1 inner).
        idx.insert(idx.end(), {k - 2, k, k + 1, k - 2, k + 1, k - 1});
    }
}

}  // namespace

// Cuts off one convex corner at a time, provided no other remaining point lies in its triangle,
// until three are left. A simple polygon of n points gives up to n - 2 triangles; fewer than three
// points give none.
std::vector<int> triangulatePolygon(const std::vector<Vec2>& points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        // Summed over the edges this is twice the signed area, whose sign tells the winding.
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> v(n);
    // Walks the points backwards when the area is negative, so a convex corner has a positive
    // cross product below whichever way the caller wound them. Four points are then visited as 3,
    // 2, 1, 0; the output still indexes the caller's list.
    for (int i = 0; i < n; ++i) v[i] = area >= 0 ? i : n - 1 - i;
    int guard = 0;
    while (v.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = static_cast<int>(v.size());
        for (int i = 0; i < m; ++i) {
            int ia = v[(i + m - 1) % m], ib = v[i], ic = v[(i + 1) % m];
            // Skips corners that bend inwards, and straight ones, whose triangle would have no
            // area.
            if (cross(points[ia], points[ib], points[ic]) <= 0) continue;
            bool empty = true;
            for (int k = 0; k < m && empty; ++k) {
                int ik = v[k];
                // Compared by index, not by place: a different point lying exactly on one of these
                // corners still blocks the cut.
                if (ik == ia || ik == ib || ik == ic) continue;
                if (pointInTriangle(points[ik], points[ia], points[ib], points[ic])) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            v.erase(v.begin() + i);
            clipped = true;
            // The erase has shifted the ring and changed two neighbours, so the search starts
            // over.
            break;
        }
        if (!clipped) break;  // degenerate input: draw what we have
    }
    if (v.size() == 3) out.insert(out.end(), {v[0], v[1], v[2]});
    return out;
}

// A default Color leaves the modulate unchanged, so its packed value is worked out once and reused
// until setModulate clears packedKnown_. Any other colour is packed anew.
std::uint32_t Canvas::pack(Color c) const {
    if (!(c == Color{})) return packed(c, modulate_);
    if (!packedKnown_) packedModulate_ = packed(c, modulate_), packedKnown_ = true;
    return packedModulate_;
}

// Multiplies first and clamps after, so a channel of 2 under a modulate of 0.5 still gives full
// 255. Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Red lands in the top byte and alpha
// in the lowest, the order triangles() unpacks.
std::uint32_t Canvas::packed(Color c, Color modulate) {
    Color m = {c.r * modulate.r, c.g * modulate.g, c.b * modulate.b, c.a * modulate.a};
    auto byte = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(m.r) << 24 | byte(m.g) << 16 | byte(m.b) << 8 | byte(m.a);
}

void Canvas::drawTextureRect(const TexturePtr& texture, const Rect2& dest, const Rect2& src, Color color, bool flipH,
                             bool flipV) {
    if (!renderer_ || !texture || dest.size.x == 0 || dest.size.y == 0) return;
    const TexturePtr* tex = &texture;  // no copy of the pointer for the many drawn as they are
    TexturePtr recoloured;
    BlendMode blend = BlendMode::MIX;
    if (material_ != nullptr) {
        // The local pointer holds the recoloured picture until the draw call below has returned.
        recoloured = materialTexture(texture, *material_, static_cast<float>(time_));
        tex = &recoloured;
        blend = material_->blendMode();
    }
    Rect2 s = src;
    // An empty source stands for the whole picture, and this also keeps zero out of the divisions
    // below. It is measured on the picture actually drawn, after any recolouring.
    if (s.size.x <= 0 || s.size.y <= 0)
        s = {{0, 0}, {static_cast<float>((*tex)->width()), static_cast<float>((*tex)->height())}};
    // Flips are a mirrored local mapping around the destination.
    Vec2 pos = dest.position;
    Vec2 size = dest.size;
    // Starts from the opposite edge and runs back: x 10 with width 20 becomes x 30 with width -20,
    // covering the same pixels mirrored.
    if (flipH) {
        pos.x += size.x;
        size.x = -size.x;
    }
    if (flipV) {
        pos.y += size.y;
        size.y = -size.y;
    }
    Vec2 origin = transform_.apply(pos);
    // The step on the stage for one source pixel, not for the whole width: 32 source pixels over a
    // destination of 64 give a local step of 2.
    Vec2 xAxis = transform_.applyVector({size.x / s.size.x, 0});
    Vec2 yAxis = transform_.applyVector({0, size.y / s.size.y});
    const float srcArr[4] = {s.position.x, s.position.y, s.size.x, s.size.y};
    const float o[2] = {origin.x, origin.y};
    const float xa[2] = {xAxis.x, xAxis.y};
    const float ya[2] = {yAxis.x, yAxis.y};
    renderer_->drawTextureQuad(**tex, srcArr, o, xa, ya, pack(color), blend);
}

// Drawn at one local unit per texture pixel; the empty source passed on selects the whole picture.
void Canvas::drawTexture(const TexturePtr& texture, Vec2 position, Color color) {
    if (!texture) return;
    drawTextureRect(texture, {position, {static_cast<float>(texture->width()), static_cast<float>(texture->height())}},
                    {}, color);
}

void Canvas::drawTextureRing(const TexturePtr& texture, const Rect2& dest, float innerRadius, float outerRadius,
                             Color color, bool leaveOutClear) {
    if (!renderer_ || !texture || dest.size.x == 0 || dest.size.y == 0 || outerRadius <= innerRadius) return;
    Texture* tex = texture.get();
    TexturePtr recoloured;
    if (material_ != nullptr) {
        recoloured = materialTexture(texture, *material_, static_cast<float>(time_));
        tex = recoloured.get();
    }
    // The same ring is drawn every frame, turned by the transform alone: its mesh is kept.
    struct Mesh {
        // Together with the radii, `dest` and the flag these form the key. They come from the
        // picture after recolouring, so the mesh fits what is drawn.
        std::uint64_t id = 0, version = 0;
        Rect2 dest;
        float innerRadius = 0, outerRadius = 0;
        bool leaveOutClear = false;
        std::vector<Vec2> pts, uvs;
        std::vector<int> idx;
        std::uint64_t used = 0;
    };
    static std::array<Mesh, 4> meshes;
    static std::uint64_t uses = 0;
    auto keptFor = [&](const Mesh& m) {
        // `dest` is compared exactly, so an item that moves by its transform reuses the mesh,
        // while one that changes `dest` builds a new one. Empty points mark a slot not filled yet.
        return m.id == tex->id() && m.version == tex->version() && m.dest == dest && m.innerRadius == innerRadius &&
               m.outerRadius == outerRadius && m.leaveOutClear == leaveOutClear && !m.pts.empty();
    };
    auto kept = std::find_if(meshes.begin(), meshes.end(), keptFor);
    if (kept == meshes.end()) {
        // Unfilled slots have `used` at 0 and go first; after that the mesh unused for longest is
        // replaced, and its lists keep their memory.
        kept = std::min_element(meshes.begin(), meshes.end(), [](const Mesh& a, const Mesh& b) { return a.used < b.used; });
        ringMesh(*tex, dest, innerRadius, outerRadius, leaveOutClear, kept->pts, kept->uvs, kept->idx);
        kept->id = tex->id(), kept->version = tex->version();
        kept->dest = dest;
        kept->innerRadius = innerRadius, kept->outerRadius = outerRadius;
        kept->leaveOutClear = leaveOutClear;
    }
    kept->used = ++uses;
    // No indices means all slices were clear. The mesh stays kept with its points, so later calls
    // find that out without searching the picture again.
    if (kept->idx.empty()) return;
    triangles(kept->pts, {color}, kept->idx, tex, kept->uvs);
}

void Canvas::drawNinePatch(const TexturePtr& texture, const Rect2& dest, const int margins[4], Color color,
                           bool drawCenter) {
    if (!texture) return;
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    float l = static_cast<float>(margins[0]), t = static_cast<float>(margins[1]);
    float r = static_cast<float>(margins[2]), b = static_cast<float>(margins[3]);
    // Margins larger than the destination shrink evenly.
    float kx = (l + r) > dest.size.x && l + r > 0 ? dest.size.x / (l + r) : 1.0f;
    float ky = (t + b) > dest.size.y && t + b > 0 ? dest.size.y / (t + b) : 1.0f;
    // Only the destination margins shrink, and each axis on its own. Left and right margins of 20
    // on a width of 30 give a factor of 0.75, so 15 each and no middle column.
    float dl = l * kx, dr = r * kx, dt = t * ky, db = b * ky;
    const float sx[4] = {0, l, tw - r, tw};
    const float sy[4] = {0, t, th - b, th};
    const float dx[4] = {dest.position.x, dest.position.x + dl, dest.end().x - dr, dest.end().x};
    const float dy[4] = {dest.position.y, dest.position.y + dt, dest.end().y - db, dest.end().y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !drawCenter) continue;
            Rect2 s{{sx[i], sy[j]}, {sx[i + 1] - sx[i], sy[j + 1] - sy[j]}};
            Rect2 d{{dx[i], dy[j]}, {dx[i + 1] - dx[i], dy[j + 1] - dy[j]}};
            // Empty pieces must stop here: drawTextureRect would take an empty source for the
            // whole picture and draw it into this piece.
            if (s.size.x <= 0 || s.size.y <= 0 || d.size.x <= 0 || d.size.y <= 0) continue;
            drawTextureRect(texture, d, s, color);
        }
    }
}

// The common end of the mesh drawing: moves the points to the stage and packs the colours.
// `colors` needs at least one entry, as the first is used whenever there is not one per point. The
// material gives only the blend mode here, so callers pass a texture that is already recoloured.
void Canvas::triangles(const std::vector<Vec2>& pts, const std::vector<Color>& colors, const std::vector<int>& idx,
                       Texture* texture, const std::vector<Vec2>& uvs) {
    if (!renderer_ || pts.empty()) return;
    // Kept between calls (the renderer copies it): every frame draws many small meshes.
    static std::vector<Vertex> v;
    v.resize(pts.size());
    // One colour for every corner is packed once.
    const bool eachCorner = colors.size() == pts.size();
    const std::uint32_t all = eachCorner ? 0 : pack(colors.front());
    // A uv list shorter than the points goes to the slower loop below, which gives the corners
    // without one 0, 0.
    if (!eachCorner && (uvs.empty() || uvs.size() >= pts.size())) {
        // The common meshes (outlines, fills, a ring) in a loop of their own: only the corners
        // and their places in the picture differ.
        const Vertex plain{0, 0, static_cast<std::uint8_t>(all >> 24), static_cast<std::uint8_t>(all >> 16),
                           static_cast<std::uint8_t>(all >> 8), static_cast<std::uint8_t>(all), 0, 0};
        const bool mapped = !uvs.empty();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Vec2 p = transform_.apply(pts[i]);
            Vertex& out = v[i];
            // The list still holds corners from an earlier call, so the whole vertex is
            // overwritten, including the uvs of an untextured mesh.
            out = plain;
            out.x = p.x, out.y = p.y;
            if (mapped) out.u = uvs[i].x, out.v = uvs[i].y;
        }
        renderer_->drawTriangles(texture, v, idx, material_ ? material_->blendMode() : BlendMode::MIX);
        return;
    }
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = transform_.apply(pts[i]);
        std::uint32_t c = eachCorner ? pack(colors[i]) : all;
        v[i] = Vertex{p.x, p.y, static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                      static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                      i < uvs.size() ? uvs[i].x : 0.0f, i < uvs.size() ? uvs[i].y : 0.0f};
    }
    renderer_->drawTriangles(texture, v, idx, material_ ? material_->blendMode() : BlendMode::MIX);
}

void Canvas::drawRect(const Rect2& rect, Color color, bool filled, float width) {
    Vec2 a = rect.position, b = rect.end();
    if (!filled) {
        // A list apart from drawPolyline's own, which is being filled while these points are still
        // read. The line is centred on the edges, so half its width falls outside the rectangle.
        static std::vector<Vec2> outline(4);
        outline[0] = a, outline[1] = {b.x, a.y}, outline[2] = b, outline[3] = {a.x, b.y};
        drawPolyline(outline, color, width, true);
        return;
    }
    // Kept between calls, as above.
    static std::vector<Vec2> corners(4);
    static std::vector<Color> colours(1);
    static const std::vector<int> TWO_TRIANGLES{0, 1, 2, 0, 2, 3};
    corners[0] = a, corners[1] = {b.x, a.y}, corners[2] = b, corners[3] = {a.x, b.y};
    colours[0] = color;
    triangles(corners, colours, TWO_TRIANGLES);
}

void Canvas::drawLine(Vec2 a, Vec2 b, Color color, float width) {
    static std::vector<Vec2> ends(2);
    ends[0] = a, ends[1] = b;
    drawPolyline(ends, color, width, false);
}

// Makes a separate four-cornered piece for each segment, with no shared corners; neighbouring
// pieces overlap at the joints. Fewer than two points draw nothing.
void Canvas::drawPolyline(const std::vector<Vec2>& points, Color color, float width, bool closed) {
    if (points.size() < 2) return;
    // Kept between calls, as in triangles(): a frame records many of these, drawn or not.
    static std::vector<Vec2> pts;
    static std::vector<int> idx;
    static std::vector<Color> colour(1);
    colour[0] = color;
    // Lines thinner than one local unit are drawn one unit wide.
    float h = std::max(width, 1.0f) * 0.5f;
    // Closing adds a segment from the last point back to the first: four points make four pieces
    // closed and three open.
    std::size_t segments = closed ? points.size() : points.size() - 1;
    pts.resize(4 * segments), idx.resize(6 * segments);
    for (std::size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[i + 1 < points.size() ? i + 1 : 0];
        Vec2 d = (b - a).normalized();
        // The direction turned a quarter and scaled to half the width: along +x with width 2 it is
        // (0, 1).
        Vec2 n{-d.y * h, d.x * h};
        // Extend each piece by half the width so joints have no gaps.
        Vec2 ea = a - d * h, eb = b + d * h;
        Vec2* corner = &pts[4 * i];
        corner[0] = ea + n, corner[1] = eb + n, corner[2] = eb - n, corner[3] = ea - n;
        int* piece = &idx[6 * i];
        const int base = static_cast<int>(4 * i);
        piece[0] = base, piece[1] = base + 1, piece[2] = base + 2, piece[3] = base, piece[4] = base + 2, piece[5] = base + 3;
    }
    triangles(pts, colour, idx);
}

void Canvas::drawPolygon(const std::vector<Vec2>& points, Color color, const std::vector<Color>& colors,
                         const TexturePtr& texture, const std::vector<Vec2>& uvs) {
    if (points.size() < 3) return;
    // Worked out anew on each call; a shape that stays the same can go through drawMesh with
    // indices of its own.
    std::vector<int> idx = triangulatePolygon(points);
    Texture* tex = texture.get();
    TexturePtr recoloured;
    if (texture && material_) {
        recoloured = materialTexture(texture, *material_, static_cast<float>(time_));
        tex = recoloured.get();
    }
    // The per-point colours count only when there is exactly one for each point; otherwise the
    // single colour covers all. `recoloured` above keeps the picture alive through this call.
    triangles(points, colors.size() == points.size() ? colors : std::vector<Color>{color}, idx, tex, uvs);
}

void Canvas::drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors, const std::vector<int>& indices) {
    // triangles() reads the first colour when the counts differ, so an empty list must not reach
    // it.
    if (points.size() < 3 || colors.empty() || indices.empty()) return;
    triangles(points, colors, indices);
}

void Canvas::drawCircle(Vec2 center, float radius, Color color) {
    // With an inner radius of 0 the inner corners all fall on the centre, so each slice is in
    // effect one triangle.
    drawArc(center, 0, radius, 0, TAU, color);
}

void Canvas::drawArc(Vec2 center, float innerRadius, float outerRadius, float from, float to, Color color) {
    if (outerRadius <= 0 || to == from) return;
    // One step for about every 6 local units along the outer edge, within 8 to 96: a full circle
    // of radius 50 gets 52. The size of the angle is used, so `to` may be less than `from`.
    int steps = std::clamp(static_cast<int>(std::fabs(to - from) * outerRadius / 6.0f), 8, 96);
    std::vector<Vec2> pts;
    std::vector<int> idx;
    pts.reserve(2 * static_cast<std::size_t>(steps + 1));
    idx.reserve(6 * static_cast<std::size_t>(steps));
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 dir{std::cos(a), std::sin(a)};
        pts.push_back(center + dir * outerRadius);
        pts.push_back(center + dir * innerRadius);
        if (i > 0) {
            int k = 2 * i;
            idx.insert(idx.end(), {k - 2, k, k + 1, k - 2, k + 1, k - 1});
        }
    }
    triangles(pts, {color}, idx);
}

void Canvas::drawText(std::string_view text, Vec2 position, const FontStyle& style, Color color, Color outlineColor) {
    if (text.empty()) return;
    auto& fonts = Fonts::get();
    // The outline picture is made only when the style asks for one; a null ring is skipped by
    // drawTextPictures.
    const TexturePtr ring = style.outline > 0 ? fonts.renderLine(text, style, true) : nullptr;
    drawTextPictures(ring, fonts.renderLine(text, style, false), position, color, outlineColor);
}

void Canvas::drawTextPictures(const TexturePtr& outline, const TexturePtr& fill, Vec2 position, Color color,
                              Color outlineColor) {
    const Material* saved = material_;
    material_ = nullptr;  // text is never recoloured by the item's material
    // The outline goes first so that the fill covers its inner part.
    if (outline) drawTexture(outline, position, outlineColor);
    if (fill) drawTexture(fill, position, color);
    material_ = saved;
}

void Canvas::drawGlyph(std::string_view character, Vec2 position, float angle, const FontStyle& style, Color color) {
    if (character.empty()) return;
    const Transform2D saved = transform_;
    // Multiplied on the right, so the glyph is turned about its own start and placed within the
    // item before the item's transform carries it to the stage.
    transform_ = saved * Transform2D::make(position, angle, {1, 1});
    const auto top = static_cast<float>(Fonts::get().ascent(style));
    // drawText places the top-left, so the text is raised by the ascent to put the baseline start
    // on the turning point: an ascent of 12 draws it at y -12.
    drawText(character, {0, -top}, style, color);
    transform_ = saved;
}

}  // namespace engine
