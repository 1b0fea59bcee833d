#pragma once

// Shows a part of a larger child control, clipped to its own rectangle; the wheel, the bar on
// the right and dragging the content move it.

#include "engine/ui/Control.h"

namespace engine {

class ScrollContainer : public Control {
public:
    static constexpr float WHEEL_STEP = 40.0f;

    explicit ScrollContainer(std::string name = "ScrollContainer");

    void setScrollVertical(float v);
    [[nodiscard]] float getScrollVertical() const { return scroll_.y; }
    void setScrollHorizontal(float v);
    [[nodiscard]] float getScrollHorizontal() const { return scroll_.x; }
    void setHorizontalEnabled(bool on) { horizontal_ = on; }
    void setVerticalEnabled(bool on) { vertical_ = on; }
    [[nodiscard]] Vec2 getScrollMax() const;
    // Brings a descendant control into view.
    void ensureControlVisible(Control* control);

    bool guiInput(const InputEvent& event) override;
    void process(double delta) override;

private:
    friend class ScrollBarLook;
    [[nodiscard]] Control* content() const;
    void apply();

    Control* bar_ = nullptr;  // drawn over the content
    Vec2 scroll_;
    Vec2 dragFrom_;
    Vec2 dragScroll_;
    bool dragging_ = false;
    bool horizontal_ = false;
    bool vertical_ = true;
};

}  // namespace engine
