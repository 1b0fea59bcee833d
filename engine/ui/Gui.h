#pragma once

// Routes pointer and keyboard events to controls: hit testing in reverse draw order with mouse
// filters, hover enter and exit, the control that keeps the pointer while a button is held,
// and keyboard focus.

#include "engine/core/InputEvent.h"
#include "engine/core/NodeHandle.h"

namespace engine {

class Control;
class Node;

class Gui {
public:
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

    NodeHandle<Control> hovered_;
    NodeHandle<Control> pressed_;
    NodeHandle<Control> focus_;
    int buttonsHeld_ = 0;
    Vec2 mouse_;
};

}  // namespace engine
