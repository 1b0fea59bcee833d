#pragma once

// The view onto the default canvas: centred on its position, magnified by zoom (2 = twice as
// big), kept inside its limits, following smoothly when smoothing is on; the offset is added
// last so a shake still shows at a limit. Layers above the world do not follow it.

#include "engine/render/Node2D.h"

#include <limits>

namespace engine {

class Camera2D : public Node2D {
public:
    static constexpr float NO_LIMIT = 10000000.0f;

    explicit Camera2D(std::string name = "Camera2D");

    // The camera that draws; the last one made current wins.
    void makeCurrent();
    [[nodiscard]] bool isCurrent() const;
    // The current camera of the running program, or null.
    [[nodiscard]] static Camera2D* current();

    void setZoom(Vec2 zoom) { zoom_ = zoom; }
    [[nodiscard]] Vec2 getZoom() const { return zoom_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    [[nodiscard]] Vec2 getOffset() const { return offset_; }
    void setLimits(float left, float top, float right, float bottom);
    [[nodiscard]] float getLimitLeft() const { return limitLeft_; }
    [[nodiscard]] float getLimitTop() const { return limitTop_; }
    [[nodiscard]] float getLimitRight() const { return limitRight_; }
    [[nodiscard]] float getLimitBottom() const { return limitBottom_; }

    void setSmoothingEnabled(bool on) { smoothing_ = on; }
    [[nodiscard]] bool isSmoothingEnabled() const { return smoothing_; }
    void setSmoothingSpeed(float speed) { smoothingSpeed_ = speed; }
    [[nodiscard]] float getSmoothingSpeed() const { return smoothingSpeed_; }
    // Jumps straight to the target, skipping the smoothing catch-up.
    void resetSmoothing();

    // The canvas point in the middle of the screen (limits, smoothing and offset applied).
    [[nodiscard]] Vec2 getScreenCenter() const;
    // Canvas to stage pixels for the default canvas.
    [[nodiscard]] Transform2D getViewTransform() const;

    void process(double delta) override;
    void enterTree() override;
    void exitTree() override;

private:
    [[nodiscard]] Vec2 clampToLimits(Vec2 center) const;

    Vec2 zoom_{1, 1};
    Vec2 offset_;
    Vec2 smoothed_;
    bool smoothedValid_ = false;
    float limitLeft_ = -NO_LIMIT, limitTop_ = -NO_LIMIT, limitRight_ = NO_LIMIT, limitBottom_ = NO_LIMIT;
    bool smoothing_ = false;
    float smoothingSpeed_ = 5.0f;
    std::uint64_t currentStamp_ = 0;
};

// A world layer that scrolls slower (motion scale below 1) or faster than the camera.
class ParallaxLayer : public Node2D {
public:
    explicit ParallaxLayer(std::string name = "ParallaxLayer") : Node2D(std::move(name)) {}

    void setMotionScale(Vec2 s) { motionScale_ = s; }
    [[nodiscard]] Vec2 getMotionScale() const { return motionScale_; }
    void setMotionOffset(Vec2 o) { motionOffset_ = o; }
    [[nodiscard]] Vec2 getMotionOffset() const { return motionOffset_; }

    [[nodiscard]] Transform2D getTransform() const override;

private:
    Vec2 motionScale_{1, 1};
    Vec2 motionOffset_;
};

}  // namespace engine
