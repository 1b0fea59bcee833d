/*
 * Places an item by multiplying its ancestors' transforms onto its own, first up to the canvas,
 * then through a layer or the current camera to the stage. Nothing is cached, so each call walks
 * the parents again.
 */
#include "engine/render/CanvasItem.h"

#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"

namespace engine {

Transform2D CanvasItem::getGlobalTransform() const {
    Transform2D t = getTransform();
    for (Node* p = getParent(); p != nullptr; p = p->getParent()) {
        auto* item = asCanvasItem(p);
        // Canvas items above such a parent are ignored, whereas getCanvasLayer() keeps climbing
        // past it.
        if (item == nullptr) break;
        t = item->getTransform() * t;
    }
    return t;
}

Transform2D CanvasItem::getStageTransform() const {
    Camera2D* cam = Camera2D::current();
    Transform2D view = cam ? cam->getViewTransform() : Transform2D{};
    Transform2D base = view;
    // A layer that doesn't follow the viewport drops the camera entirely.
    if (CanvasLayer* layer = getCanvasLayer())
        base = (layer->isFollowingViewport() ? view : Transform2D{}) * layer->getTransform();
    return base * getGlobalTransform();
}

void CanvasItem::setDrawnRate(float perSecond, std::function<bool()> when, bool wholeLook) {
    drawnRate_ = std::max(0.0f, perSecond);
    drawnWhen_ = std::move(when);
    drawnWholeLook_ = wholeLook;
    // With pacing off, the held shapes are discarded.
    if (drawnRate_ <= 0) drawnHold_ = {};
}

float CanvasItem::drawnRate() const {
    if (drawnRate_ <= 0 || (drawnWhen_ && !drawnWhen_())) return 0;
    return drawnRate_;
}

CanvasLayer* CanvasItem::getCanvasLayer() const {
    for (Node* p = getParent(); p != nullptr; p = p->getParent())
        if (auto* layer = asCanvasLayer(p)) return layer;
    return nullptr;
}

void Node2D::setGlobalPosition(Vec2 p) {
    auto* parent = asCanvasItem(getParent());
    // position_ is relative to the parent, so the canvas point is taken back through the parent's
    // transform.
    position_ = parent ? parent->getGlobalTransform().inverse().apply(p) : p;
}

}  // namespace engine
