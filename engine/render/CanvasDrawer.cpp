#include "engine/render/CanvasDrawer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

namespace engine {

namespace {

struct Walk {
    Transform2D base;  // layer space to stage
    Transform2D view;  // the camera's view, for layers that follow it
    std::vector<CanvasEntry>* out;
    std::size_t order = 0;
};

struct Context {
    Transform2D parent;     // parent canvas item to stage (or the layer's base)
    Transform2D layerBase;  // the layer's own space to stage
    Color modulate;
    int layer = 0;
    int z = 0;
    bool clipped = false;
    Rect2 clip;
    CanvasItem* paced = nullptr;
    float pacedRate = 0;
    Transform2D pacedPlace;
};

Rect2 boundsOf(const Transform2D& t, const Rect2& r) {
    Vec2 pts[4] = {t.apply(r.position), t.apply({r.end().x, r.position.y}), t.apply(r.end()),
                   t.apply({r.position.x, r.end().y})};
    Vec2 lo = pts[0], hi = pts[0];
    for (const Vec2& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

void visit(Node& node, const Context& ctx, Walk& walk) {
    if (!node.isVisible()) return;
    Context next = ctx;
    auto* item = asCanvasItem(&node);
    if (auto* layer = item == nullptr ? asCanvasLayer(&node) : nullptr) {
        next.layer = layer->getLayer();
        next.parent = (layer->isFollowingViewport() ? walk.view : Transform2D{}) * layer->getTransform();
        next.layerBase = next.parent;
        next.modulate = Color{};
        next.z = 0;
        next.clipped = false;
        next.paced = nullptr;
    } else if (item != nullptr) {
        if (ctx.paced == nullptr) {
            if (const float rate = item->drawnRate(); rate > 0) {
                next.paced = item;
                next.pacedRate = rate;
                next.pacedPlace = ctx.parent;
            }
        }
        next.parent = ctx.parent * item->getTransform();
        next.modulate = ctx.modulate * item->getModulate();
        next.z = item->isZRelative() ? ctx.z + item->getZIndex() : item->getZIndex();
        CanvasEntry e;
        e.item = item;
        e.transform = next.parent;
        e.modulate = next.modulate * item->getSelfModulate();
        e.layer = next.layer;
        e.z = next.z;
        e.order = walk.order++;
        e.clipped = ctx.clipped;
        e.clip = ctx.clip;
        e.paced = next.paced;
        e.pacedRate = next.pacedRate;
        e.pacedPlace = next.pacedPlace;
        walk.out->push_back(e);
        Rect2 local;
        if (item->clipsChildren(local)) {
            Rect2 r = boundsOf(next.parent, local);
            next.clip = ctx.clipped ? ctx.clip.intersection(r) : r;
            next.clipped = true;
        }
    } else {
        // A canvas item under a plain node starts again from its layer's space, as
        // getGlobalTransform() does.
        next.parent = ctx.layerBase;
        next.modulate = Color{};
        next.z = 0;
    }
    // Drawing changes no tree: the children as they stand, without a copy of the list.
    for (std::size_t i = 0, n = node.getChildCount(); i < n; ++i) visit(*node.getChild(i), next, walk);
}

}  // namespace

std::vector<CanvasEntry> collectCanvas(Node& root) {
    Camera2D* cam = Camera2D::current();
    return collectCanvas(root, cam ? cam->getViewTransform() : Transform2D{});
}

std::vector<CanvasEntry> collectCanvas(Node& root, const Transform2D& base) {
    // About as many as last time: a window's every frame walks the same tree.
    static std::size_t lastCount = 0;
    std::vector<CanvasEntry> out;
    out.reserve(lastCount);
    Walk walk;
    walk.view = base;
    walk.out = &out;
    Context ctx;
    ctx.parent = walk.view;
    ctx.layerBase = walk.view;
    visit(root, ctx, walk);
    lastCount = out.size();
    // By layer, then z, then tree order: sorting small keys and moving each entry once is
    // cheaper than a stable sort moving the entries themselves (every frame of a window). The
    // order follows from the layers and z alone, and a window's frames mostly repeat them: the
    // last order is kept for the same ones.
    struct Key {
        int layer, z;
        std::size_t at;
        bool operator<(const Key& o) const { return std::tie(layer, z, at) < std::tie(o.layer, o.z, o.at); }
    };
    static std::vector<Key> keys;
    static std::vector<std::size_t> order;
    static bool keysSorted = true;
    bool same = keys.size() == out.size();
    for (std::size_t i = 0; same && i < out.size(); ++i) same = keys[i].layer == out[i].layer && keys[i].z == out[i].z;
    if (!same) {
        keys.clear();
        for (std::size_t i = 0; i < out.size(); ++i) keys.push_back({out[i].layer, out[i].z, i});
        keysSorted = std::is_sorted(keys.begin(), keys.end());
        order.clear();
        if (!keysSorted) {
            std::vector<Key> byOrder = keys;
            std::sort(byOrder.begin(), byOrder.end());
            for (const Key& k : byOrder) order.push_back(k.at);
        }
    }
    if (keysSorted) return out;
    std::vector<CanvasEntry> sorted;
    sorted.reserve(out.size());
    for (const std::size_t at : order) sorted.push_back(out[at]);
    return sorted;
}

namespace {

// Alike but for where it lies: the same picture, part of it, colours, blending and corners.
bool sameShape(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.blend != b.blend || a.clipped != b.clipped || a.still != b.still || a.rgba != b.rgba ||
        a.id != b.id || a.version != b.version)
        return false;
    switch (a.kind) {
        case DrawCommand::Kind::QUAD: return std::equal(a.src, a.src + 4, b.src);
        case DrawCommand::Kind::TRIANGLES:
            if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) return false;
            for (std::size_t i = 0; i < a.vertices.size(); ++i) {
                const Vertex &p = a.vertices[i], &q = b.vertices[i];
                if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a || p.u != q.u || p.v != q.v) return false;
            }
            return true;
        case DrawCommand::Kind::CLIP: return std::equal(a.src, a.src + 4, b.src);
        default: return true;
    }
}

void placeAsHeld(DrawCommand& now, const DrawCommand& held) {
    std::copy(held.box, held.box + 4, now.box);
    std::copy(held.reach, held.reach + 4, now.reach);
    std::copy(held.origin, held.origin + 2, now.origin);
    std::copy(held.xAxis, held.xAxis + 2, now.xAxis);
    std::copy(held.yAxis, held.yAxis + 2, now.yAxis);
    if (now.kind == DrawCommand::Kind::TRIANGLES) now.vertices = held.vertices;
    if (now.kind == DrawCommand::Kind::FILL) std::copy(held.src, held.src + 4, now.src);
}

bool samePlace(const Transform2D& p, const Transform2D& q) {
    constexpr float AXIS = 1e-4f, MOVE = 0.01f;
    return std::fabs(p.a - q.a) < AXIS && std::fabs(p.b - q.b) < AXIS && std::fabs(p.c - q.c) < AXIS &&
           std::fabs(p.d - q.d) < AXIS && std::fabs(p.tx - q.tx) < MOVE && std::fabs(p.ty - q.ty) < MOVE;
}

// One paced item's drawing this frame: the commands each item under it recorded.
struct PacedGroup {
    CanvasItem* root = nullptr;
    float rate = 0;
    std::int64_t tick = 0;
    Transform2D place;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // into the recorded frame
};

// Between a paced item's refreshes its commands take the places they had at the last one; a
// refresh comes with the next tick of its rate, a move of its parent, a paced frame without
// it, or any change but of places.
void holdPaced(std::vector<PacedGroup>& groups, Renderer& renderer, std::uint64_t frame) {
    std::vector<DrawCommand>& recorded = renderer.recorded();
    for (PacedGroup& g : groups) {
        CanvasItem::DrawnHold& hold = g.root->drawnHold();
        bool keep = hold.valid && hold.tick == g.tick && hold.frame + 1 == frame && samePlace(hold.place, g.place) &&
                    hold.counts.size() == g.ranges.size();
        const bool whole = g.root->holdsWholeLook();
        for (std::size_t i = 0, k = 0; keep && i < g.ranges.size(); ++i) {
            const auto [from, to] = g.ranges[i];
            keep = hold.counts[i] == to - from;
            for (std::size_t c = from; keep && c < to; ++c, ++k)
                keep = whole ? recorded[c].kind == hold.commands[k].kind : sameShape(recorded[c], hold.commands[k]);
        }
        hold.frame = frame;
        if (keep) {
            std::size_t k = 0;
            for (const auto& [from, to] : g.ranges)
                for (std::size_t c = from; c < to; ++c, ++k) {
                    if (whole) recorded[c] = hold.commands[k];
                    else placeAsHeld(recorded[c], hold.commands[k]);
                }
            continue;
        }
        hold.valid = true;
        hold.tick = g.tick;
        hold.place = g.place;
        hold.counts.clear();
        hold.commands.clear();
        for (const auto& [from, to] : g.ranges) {
            hold.counts.push_back(to - from);
            for (std::size_t c = from; c < to; ++c) {
                DrawCommand& kept = hold.commands.emplace_back(recorded[c]);
                // A whole look is drawn from the kept pictures; a picture nobody shares cannot be kept.
                if (whole && kept.raw != nullptr && kept.texture == nullptr) hold.valid = false;
                if (!whole) kept.texture.reset();
                kept.raw = kept.texture.get();
            }
        }
    }
}

std::optional<double> soonestRefresh;  // of the last paced frame's groups

void drawEntries(const std::vector<CanvasEntry>& entries, Renderer& renderer, double time, bool paced = false) {
    // Paced frames are counted so that a hold not used in the frame before is not trusted.
    static std::uint64_t pacedFrames = 0;
    if (paced) ++pacedFrames;
    std::vector<PacedGroup> groups;
    bool clipOn = false;
    Rect2 currentClip;
    for (const CanvasEntry& e : entries) {
        if (e.clipped != clipOn || (e.clipped && !(e.clip == currentClip))) {
            renderer.setClip(e.clipped, e.clip.position.x, e.clip.position.y, e.clip.size.x, e.clip.size.y);
            clipOn = e.clipped;
            currentClip = e.clip;
        }
        PacedGroup* group = nullptr;
        double drawnTime = time;
        if (paced && e.paced != nullptr) {
            auto it = std::find_if(groups.begin(), groups.end(), [&](const PacedGroup& g) { return g.root == e.paced; });
            if (it == groups.end()) {
                PacedGroup& g = groups.emplace_back();
                g.root = e.paced;
                g.rate = e.pacedRate;
                g.tick = static_cast<std::int64_t>(std::floor(time * e.pacedRate));
                g.place = e.pacedPlace;
                it = groups.end() - 1;
            }
            group = &*it;
            drawnTime = static_cast<double>(group->tick) / e.pacedRate;
        }
        const std::size_t first = group != nullptr ? renderer.recorded().size() : 0;
        if (e.modulate.a <= 0.0f) {
            if (group != nullptr) group->ranges.emplace_back(first, first);
            continue;
        }
        Canvas canvas(&renderer, drawnTime);
        canvas.setTransform(e.transform);
        canvas.setModulate(e.modulate);
        canvas.setMaterial(e.item->getMaterial().get());
        renderer.setStill(e.item->isStill());
        try {
            e.item->draw(canvas);
        } catch (const std::exception& ex) {
            // One broken item must not take the frame down with it.
            log("draw: " + e.item->getName() + " failed: " + ex.what());
        }
        if (group != nullptr) group->ranges.emplace_back(first, renderer.recorded().size());
    }
    if (clipOn) renderer.setClip(false);
    renderer.setStill(false);
    if (!groups.empty()) holdPaced(groups, renderer, pacedFrames);
    if (!paced) return;
    soonestRefresh.reset();
    for (const PacedGroup& g : groups) {
        const double next = static_cast<double>(g.tick + 1) / g.rate;
        soonestRefresh = soonestRefresh ? std::min(*soonestRefresh, next) : next;
    }
}

}  // namespace

namespace {

void recordCanvas(Node& root, Renderer& renderer, double time, std::uint32_t clear, bool paced) {
    renderer.beginRecording();
    renderer.beginFrame(static_cast<std::uint8_t>(clear >> 24), static_cast<std::uint8_t>(clear >> 16),
                        static_cast<std::uint8_t>(clear >> 8));
    drawEntries(collectCanvas(root), renderer, time, paced);
}

}  // namespace

void drawCanvas(Node& root, Renderer& renderer, double time, std::uint32_t clear) {
    recordCanvas(root, renderer, time, clear, false);
    (void)renderer.endRecording();
    renderer.drawRecorded();
}

bool drawCanvasIfChanged(Node& root, Renderer& renderer, double time, std::uint32_t clear) {
    recordCanvas(root, renderer, time, clear, true);
    if (!renderer.endRecording()) return false;
    renderer.drawRecorded(true);
    return true;
}

std::optional<double> nextPacedRefresh() { return soonestRefresh; }

TexturePtr captureNode(Node& node, Renderer& renderer, int width, int height, const Transform2D& base, double time) {
    RenderTarget target(width, height, &renderer);
    if (!renderer.beginTarget(target, 0)) return nullptr;
    drawEntries(collectCanvas(node, base), renderer, time);
    renderer.endTarget();
    return renderer.readTarget(target, "capture:" + node.getName());
}

}  // namespace engine
