#pragma once

// Routes pointer and keyboard events to controls: hit testing in reverse draw order with mouse
// filters, hover enter and exit, the control that keeps the pointer while a button is held,
// and keyboard focus. A press only ever reaches controls that were there for the click it
// belongs to: the release goes to the control that took the press (or to nobody once that
// control is gone), and the quick second press of a double click goes only to the control that
// took the first, never to a panel or screen that the first click opened under the pointer.

#include "engine/core/InputEvent.h"
#include "engine/core/NodeHandle.h"

namespace engine {

class Control;
class Node;

class Gui {
public:
    // A press this soon after the previous one and this near it belongs to the same click series.
    static constexpr double DOUBLE_CLICK_SECONDS = 0.5;
    static constexpr float DOUBLE_CLICK_SLOP = 8.0f;

    static Gui& get();
    static void reset();

    // True when a control used the event (or a STOP control was hit).
    bool dispatch(Node& root, const InputEvent& event);
    // The control the pointer would reach at a stage point, or null.
    [[nodiscard]] Control* controlAt(Node& root, Vec2 stagePoint) const;

    [[nodiscard]] Control* getHovered() const { return hovered_.get(); }
    [[nodiscard]] Control* getFocused() const { return focus_.get(); }
    [[nodiscard]] Control* getPressed() const { return pressed_.get(); }
    void setFocus(Control* control);
    [[nodiscard]] Vec2 getMousePosition() const { return mouse_; }

private:
    bool deliver(Control* target, const InputEvent& event) const;
    void setHovered(Control* control);

    // Whether a press at this time and place starts a new click series; remembers it either way.
    bool startsNewSeries(double now, Vec2 at);
    void forgetPress();

    NodeHandle<Control> hovered_;
    NodeHandle<Control> pressed_;
    NodeHandle<Control> focus_;
    NodeHandle<Control> seriesTarget_;  // what took the first press of the current series
    int buttonsHeld_ = 0;
    bool pressHadTarget_ = false;  // the held press began on a control (which may since be gone)
    bool swallowing_ = false;      // the held press was kept from a newcomer; so is its release
    double lastPressTime_ = -1.0e9;
    Vec2 lastPressAt_;
    Vec2 mouse_;
};

}  // namespace engine
