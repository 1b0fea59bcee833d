/*
 * Chooses the camera that draws and turns its position, limits, smoothing and offset into a view
 * transform. Cameras list themselves on entering the tree and leave the list on exit; among the
 * visible ones the highest stamp wins. process() only moves the smoothed position, while limits
 * and offset are applied afresh whenever the centre is asked for. ParallaxLayer reads the same
 * centre, so it follows shakes and limits too.
 */
#include "engine/render/Camera2D.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t gStamp = 0;
std::vector<Camera2D*>& liveCameras() {
    static std::vector<Camera2D*> cams;
    return cams;
}
constexpr Vec2 HALF_STAGE{Renderer::STAGE_WIDTH * 0.5f, Renderer::STAGE_HEIGHT * 0.5f};
}  // namespace

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) { setProcess(true); }

void Camera2D::enterTree() {
    liveCameras().push_back(this);
    // Stamp 0 means never stamped; a camera that re-enters the tree keeps its earlier rank.
    if (currentStamp_ == 0) currentStamp_ = ++gStamp;  // the first camera in is current
    // Makes the next process() jump to the target instead of gliding from a position left over
    // from before.
    smoothedValid_ = false;
}

void Camera2D::exitTree() { std::erase(liveCameras(), this); }

void Camera2D::makeCurrent() { currentStamp_ = ++gStamp; }

Camera2D* Camera2D::current() {
    Camera2D* best = nullptr;
    // A hidden camera keeps its stamp, so it takes over again once visible unless another has a
    // higher one.
    for (Camera2D* c : liveCameras())
        if (c->isVisibleInTree() && (best == nullptr || c->currentStamp_ > best->currentStamp_)) best = c;
    return best;
}

bool Camera2D::isCurrent() const { return current() == this; }

void Camera2D::setLimits(float left, float top, float right, float bottom) {
    limitLeft_ = left;
    limitTop_ = top;
    limitRight_ = right;
    limitBottom_ = bottom;
}

void Camera2D::resetSmoothing() {
    smoothed_ = getGlobalPosition();
    smoothedValid_ = true;
}

void Camera2D::process(double delta) {
    Vec2 target = getGlobalPosition();
    if (!smoothing_ || !smoothedValid_) {
        smoothed_ = target;
        smoothedValid_ = true;
        return;
    }
    // At 60 ticks a second and speed 5 each tick covers about 8% of the remaining distance. The
    // cap at 1 stops a long tick from overshooting the target.
    float k = std::clamp(static_cast<float>(delta) * smoothingSpeed_, 0.0f, 1.0f);
    smoothed_ = lerp(smoothed_, target, k);
}

Vec2 Camera2D::clampToLimits(Vec2 c) const {
    // Half the view in canvas units: zoom 2 halves it. The lower bound avoids dividing by zero.
    Vec2 half{HALF_STAGE.x / std::max(zoom_.x, 0.0001f), HALF_STAGE.y / std::max(zoom_.y, 0.0001f)};
    auto axis = [](float v, float lo, float hi, float h) {
        // A limit span narrower than the view centres the view on it.
        if (hi - lo < 2 * h) return (lo + hi) * 0.5f;
        // The test above ensures lo + h does not exceed hi - h, which std::clamp requires.
        return std::clamp(v, lo + h, hi - h);
    };
    return {axis(c.x, limitLeft_, limitRight_, half.x), axis(c.y, limitTop_, limitBottom_, half.y)};
}

Vec2 Camera2D::getScreenCenter() const {
    Vec2 base = smoothing_ && smoothedValid_ ? smoothed_ : getGlobalPosition();
    return clampToLimits(base) + offset_;
}

Transform2D Camera2D::getViewTransform() const {
    Vec2 c = getScreenCenter();
    // Applied right to left: the centre moves to the origin, is zoomed there, then lands in the
    // middle of the stage.
    return Transform2D::translation(HALF_STAGE) * Transform2D::scaling(zoom_) * Transform2D::translation(-c);
}

Transform2D ParallaxLayer::getTransform() const {
    Transform2D base = Node2D::getTransform();
    Camera2D* cam = Camera2D::current();
    if (cam == nullptr) return Transform2D::translation(motionOffset_) * base;
    Vec2 scroll = cam->getScreenCenter() - HALF_STAGE;
    // With motion scale 0.25 and the camera 100 to the right, the layer shifts by 75 and so
    // appears to scroll only 25 at zoom 1. Scale 1 gives no shift, and scale 0 cancels the scroll.
    Vec2 shift{scroll.x * (1 - motionScale_.x), scroll.y * (1 - motionScale_.y)};
    return Transform2D::translation(shift + motionOffset_) * base;
}

}  // namespace engine
