/*
 * Turns pointer positions and wheel movement into the value that Range keeps, and paints the
 * track, the filled part and the grabber from the resulting ratio. Input and drawing share one
 * geometry, in which the grabber's centre stays half a grabber inside either end, so setFromPoint
 * and draw have to change together. A press opens a drag, motion moves the value only while that
 * drag is open, and release closes it.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Canvas.h"

namespace engine {

namespace {
constexpr float GRABBER = 18.0f;
}

Slider::Slider(std::string name, bool vertical) : Range(std::move(name)), vertical_(vertical) {
    setFocusMode(FocusMode::ALL);
    setSize(vertical ? Vec2{24, 200} : Vec2{200, 24});
}

void Slider::setFromPoint(Vec2 local) {
    Vec2 s = getSize();
    // With a width of 200 the centre travels 200 - 18 = 182, so x = 100 gives (100 - 9) / 182 =
    // 0.5. The divisor stays at 1 or more for a slider no longer than its grabber. The vertical
    // ratio is reversed because y grows downward.
    double r = vertical_ ? 1.0 - (local.y - GRABBER * 0.5) / std::max(1.0, static_cast<double>(s.y - GRABBER))
                         : (local.x - GRABBER * 0.5) / std::max(1.0, static_cast<double>(s.x - GRABBER));
    setRatio(std::clamp(r, 0.0, 1.0));
}

bool Slider::guiInput(const InputEvent& event) {
    Control::guiInput(event);
    if (!editable_) return false;
    if (event.type == InputEventType::MOUSE_BUTTON && event.button == 1) {
        if (event.pressed) {
            dragging_ = true;
            // Taken before the press moves the value, so a click elsewhere on the track without
            // any motion also counts as a change on release.
            dragStartValue_ = getValue();
            dragStarted.emit();
            setFromPoint(event.position);
        } else if (dragging_) {
            dragging_ = false;
            dragEnded.emit(getValue() != dragStartValue_);
        }
        return true;
    }
    if (event.type == InputEventType::MOUSE_MOTION && dragging_) {
        setFromPoint(event.position);
        return true;
    }
    if (event.type == InputEventType::MOUSE_WHEEL && event.relative.y != 0) {
        // Without a step the wheel moves a twentieth of the range, for example 5 between 0 and
        // 100.
        double step = getStep() > 0 ? getStep() : (getMax() - getMin()) / 20.0;
        setValue(getValue() + (event.relative.y > 0 ? step : -step));
        return true;
    }
    return false;
}

void Slider::draw(Canvas& canvas) {
    Vec2 s = getSize();
    float r = static_cast<float>(getRatio());
    Vec2 grab;
    if (vertical_) {
        float x = s.x * 0.5f - 3;
        canvas.drawRect({{x, 0}, {6, s.y}}, track_);
        // A full ratio puts the grabber at the top, and the fill runs from its centre down to the
        // bottom.
        float gy = (s.y - GRABBER) * (1 - r);
        canvas.drawRect({{x, gy + GRABBER * 0.5f}, {6, s.y - gy - GRABBER * 0.5f}}, fill_);
        grab = {s.x * 0.5f - GRABBER * 0.5f, gy};
    } else {
        float y = s.y * 0.5f - 3;
        canvas.drawRect({{0, y}, {s.x, 6}}, track_);
        float gx = (s.x - GRABBER) * r;
        canvas.drawRect({{0, y}, {gx + GRABBER * 0.5f, 6}}, fill_);
        grab = {gx, s.y * 0.5f - GRABBER * 0.5f};
    }
    if (grabber_) {
        Vec2 g{static_cast<float>(grabber_->width()), static_cast<float>(grabber_->height())};
        canvas.drawTexture(grabber_, grab + Vec2{GRABBER, GRABBER} * 0.5f - g * 0.5f);
    } else {
        canvas.drawRect({grab, {GRABBER, GRABBER}}, {0.95f, 0.9f, 0.75f, 1});
    }
}

}  // namespace engine
