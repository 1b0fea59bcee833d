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
    if (auto* layer = dynamic_cast<CanvasLayer*>(&node)) {
        next.layer = layer->getLayer();
        next.parent = (layer->isFollowingViewport() ? walk.view : Transform2D{}) * layer->getTransform();
        next.layerBase = next.parent;
        next.modulate = Color{};
        next.z = 0;
        next.clipped = false;
    } else if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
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
    for (Node* child : node.getChildren()) visit(*child, next, walk);
}

}  // namespace

std::vector<CanvasEntry> collectCanvas(Node& root) {
    Camera2D* cam = Camera2D::current();
    return collectCanvas(root, cam ? cam->getViewTransform() : Transform2D{});
}

std::vector<CanvasEntry> collectCanvas(Node& root, const Transform2D& base) {
    std::vector<CanvasEntry> out;
    Walk walk;
    walk.view = base;
    walk.out = &out;
    Context ctx;
    ctx.parent = walk.view;
    ctx.layerBase = walk.view;
    visit(root, ctx, walk);
    std::stable_sort(out.begin(), out.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.z < b.z;
    });
    return out;
}

namespace {

void drawEntries(const std::vector<CanvasEntry>& entries, Renderer& renderer, double time) {
    Canvas canvas(&renderer, time);
    bool clipOn = false;
    Rect2 currentClip;
    for (const CanvasEntry& e : entries) {
        if (e.clipped != clipOn || (e.clipped && !(e.clip == currentClip))) {
            renderer.setClip(e.clipped, e.clip.position.x, e.clip.position.y, e.clip.size.x, e.clip.size.y);
            clipOn = e.clipped;
            currentClip = e.clip;
        }
        if (e.modulate.a <= 0.0f) continue;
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
    }
    if (clipOn) renderer.setClip(false);
    renderer.setStill(false);
}

}  // namespace

namespace {

void recordCanvas(Node& root, Renderer& renderer, double time, std::uint32_t clear) {
    renderer.beginRecording();
    renderer.beginFrame(static_cast<std::uint8_t>(clear >> 24), static_cast<std::uint8_t>(clear >> 16),
                        static_cast<std::uint8_t>(clear >> 8));
    drawEntries(collectCanvas(root), renderer, time);
}

}  // namespace

void drawCanvas(Node& root, Renderer& renderer, double time, std::uint32_t clear) {
    recordCanvas(root, renderer, time, clear);
    (void)renderer.endRecording();
    renderer.drawRecorded();
}

bool drawCanvasIfChanged(Node& root, Renderer& renderer, double time, std::uint32_t clear) {
    recordCanvas(root, renderer, time, clear);
    if (!renderer.endRecording()) return false;
    renderer.drawRecorded(true);
    return true;
}

TexturePtr captureNode(Node& node, Renderer& renderer, int width, int height, const Transform2D& base, double time) {
    RenderTarget target(width, height, &renderer);
    if (!renderer.beginTarget(target, 0)) return nullptr;
    drawEntries(collectCanvas(node, base), renderer, time);
    renderer.endTarget();
    return renderer.readTarget(target, "capture:" + node.getName());
}

}  // namespace engine
