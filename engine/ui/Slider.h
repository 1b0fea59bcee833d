#pragma once

// A horizontal or vertical slider: click or drag along the track to set the value; the wheel
// moves it by one step.

#include "engine/render/Texture.h"
#include "engine/ui/Range.h"

namespace engine {

class Slider : public Range {
public:
    explicit Slider(std::string name = "Slider", bool vertical = false);

    void setVertical(bool on) { vertical_ = on; }
    [[nodiscard]] bool isVertical() const { return vertical_; }
    void setEditable(bool on) { editable_ = on; }
    void setGrabberTexture(TexturePtr t) { grabber_ = std::move(t); }
    void setTrackColors(Color track, Color fill) {
        track_ = track;
        fill_ = fill;
    }

    bool guiInput(const InputEvent& event) override;
    void draw(Canvas& canvas) override;

    Signal<> dragStarted;
    Signal<bool> dragEnded;  // whether the value changed during the drag

private:
    void setFromPoint(Vec2 local);

    TexturePtr grabber_;
    Color track_{0.15f, 0.12f, 0.10f, 1};
    Color fill_{0.85f, 0.65f, 0.30f, 1};
    double dragStartValue_ = 0;
    bool vertical_ = false;
    bool editable_ = true;
    bool dragging_ = false;
};

}  // namespace engine
