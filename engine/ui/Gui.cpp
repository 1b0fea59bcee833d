/*
 * Takes input events at dispatch, picks a target control and hands it to deliver, which climbs
 * through the parents. Pointer targets come from controlAt or from the press under way, key and
 * text targets from the focus. The press state (buttonsHeld_, pressed_, pressHadTarget_,
 * swallowing_) builds up on a press and is cleared as a whole by forgetPress, once the last button
 * is up or the window loses focus. Controls are kept in NodeHandles, which read as empty after the
 * control is freed, so they are tested again after handlers have run.
 */
#include "engine/ui/Gui.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/ui/Control.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {
std::unique_ptr<Gui>& instance() {
    static std::unique_ptr<Gui> g;
    return g;
}

bool isPointer(InputEventType t) {
    return t == InputEventType::MOUSE_BUTTON || t == InputEventType::MOUSE_MOTION || t == InputEventType::MOUSE_WHEEL;
}
}  // namespace

// Compares with the press just before, not with the first of the series: presses at 0.0, 0.4 and
// 0.8 s on one spot form one series, although the last comes 0.8 s after the first.
bool Gui::startsNewSeries(double now, Vec2 at) {
    const bool series = now - lastPressTime_ <= DOUBLE_CLICK_SECONDS && at.distanceTo(lastPressAt_) <= DOUBLE_CLICK_SLOP;
    lastPressTime_ = now;
    lastPressAt_ = at;
    return !series;
}

void Gui::forgetPress() {
    buttonsHeld_ = 0;
    pressed_.reset();
    pressHadTarget_ = false;
    swallowing_ = false;
}

Gui& Gui::get() {
    auto& g = instance();
    if (!g) g = std::make_unique<Gui>();
    return *g;
}

void Gui::reset() { instance().reset(); }

Control* Gui::controlAt(Node& root, Vec2 p) const {
    auto entries = collectCanvas(root);
    // Entries come in draw order, so walking backwards meets the topmost control first. An IGNORE
    // control is skipped and what lies beneath it can still be hit.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        auto* c = dynamic_cast<Control*>(it->item);
        if (c == nullptr || c->getMouseFilter() == MouseFilter::IGNORE) continue;
        // The clip is compared with the stage point itself, while hasPoint needs the point in the
        // control's own coordinates.
        if (it->clipped && !it->clip.hasPoint(p)) continue;
        if (c->hasPoint(it->transform.inverse().apply(p))) return c;
    }
    return nullptr;
}

void Gui::setHovered(Control* control) {
    Control* old = hovered_.get();
    if (old == control) return;
    // Changed before the callbacks run, so getHovered already gives the new control inside
    // mouseExit and mouseEnter.
    hovered_ = control;
    Cursors::get().setShape(control ? control->getDefaultCursorShape() : CursorShape::ARROW);
    if (old != nullptr) old->mouseExit();
    if (control != nullptr) control->mouseEnter();
}

void Gui::setFocus(Control* control) {
    Control* old = focus_.get();
    if (old == control) return;
    focus_ = control;
    // Exit must come before enter: between two LineEdits the old one stops SDL text input and the
    // new one starts it again. The other way round would leave it off.
    if (old != nullptr) old->focusExit();
    if (control != nullptr) control->focusEnter();
}

// Offers the event to the target, then up through PASS parents, until one handles it or a
// STOP control keeps it.
bool Gui::deliver(Control* target, const InputEvent& event) const {
    NodeHandle<Control> c = target;
    while (c) {
        // Keys and text ignore the mouse filter. A pointer event passes over an IGNORE control but
        // still climbs to its parent.
        if (c->getMouseFilter() != MouseFilter::IGNORE || !isPointer(event.type)) {
            InputEvent local = event;
            // Worked out from the stage position for each control in turn, as each has its own
            // transform.
            if (isPointer(event.type)) local.position = c->getStageTransform().inverse().apply(event.position);
            Control* raw = c.get();
            if (raw->guiInput(local)) return true;
            if (!c) return true;  // freed by its own handler
            if (raw->getMouseFilter() == MouseFilter::STOP) return true;
        }
        // Keys and text are offered to the focused control alone and never climb.
        if (!isPointer(event.type)) return false;
        c = dynamic_cast<Control*>(c->getParent());
    }
    return false;
}

bool Gui::dispatch(Node& root, const InputEvent& event) {
    switch (event.type) {
        case InputEventType::MOUSE_MOTION: {
            mouse_ = event.position;
            Control* top = controlAt(root, event.position);
            if (pressed_) {
                // The pressed control keeps the pointer; hover follows only what it covers.
                setHovered(top == pressed_.get() ? top : nullptr);
                return deliver(pressed_.get(), event) || top != nullptr;
            }
            setHovered(top);
            // Motion over a control counts as used whatever its handlers return; the call is made
            // for its effect.
            return top ? deliver(top, event) || true : false;
        }
        case InputEventType::MOUSE_BUTTON: {
            mouse_ = event.position;
            Control* top = controlAt(root, event.position);
            if (event.pressed) {
                // Only the first button to go down is tested for a series; one pressed while
                // another is held is not a new click.
                if (buttonsHeld_ == 0 && root.getTree() != nullptr) {
                    if (startsNewSeries(root.getTree()->getTime(), event.position)) {
                        seriesTarget_ = top;
                    } else if (top != seriesTarget_.get()) {
                        // The first click opened something under the pointer (a panel, a new
                        // screen): its second click is not the newcomer's. The series goes on,
                        // so a third quick click is kept from it too.
                        ++buttonsHeld_;
                        swallowing_ = true;
                        return true;
                    }
                }
                ++buttonsHeld_;
                // A second button pressed during a drag does not take the pointer from the control
                // that has it.
                if (!pressed_) {
                    pressed_ = top;
                    pressHadTarget_ = top != nullptr;
                }
                Control* f = focus_.get();
                if (top == nullptr || top->getFocusMode() == FocusMode::NONE) {
                    if (f != nullptr && f != top) setFocus(nullptr);
                } else {
                    setFocus(top);
                }
                return top ? deliver(top, event) : false;
            }
            // A release may come after forgetPress has already cleared the count, so it stops at
            // zero.
            buttonsHeld_ = std::max(0, buttonsHeld_ - 1);
            if (swallowing_) {
                if (buttonsHeld_ == 0) {
                    forgetPress();
                    setHovered(top);
                }
                return true;
            }
            // A press whose control has gone (its screen closed meanwhile) releases onto nothing,
            // not onto whatever came up in its place.
            Control* target = pressed_ ? pressed_.get() : (pressHadTarget_ ? nullptr : top);
            // Cleared before delivery, so a handler sees no press under way; the target had to be
            // read first.
            if (buttonsHeld_ == 0) forgetPress();
            bool used = target ? deliver(target, event) : false;
            // Hit tested again because the handler may have opened, moved or closed controls since
            // top was found.
            if (buttonsHeld_ == 0) setHovered(controlAt(root, event.position));
            return used;
        }
        case InputEventType::MOUSE_WHEEL: {
            // The wheel acts where the pointer was last seen, and the event is given that position
            // for deliver to convert.
            Control* top = controlAt(root, mouse_);
            InputEvent e = event;
            e.position = mouse_;
            return top ? deliver(top, e) : false;
        }
        case InputEventType::KEY:
        case InputEventType::TEXT: {
            Control* f = focus_.get();
            return f ? deliver(f, event) : false;
        }
        case InputEventType::WINDOW_FOCUS:
            // A release that happens outside the window never arrives; forget the press.
            if (!event.pressed) {
                forgetPress();
                setHovered(nullptr);
            }
            return false;
        default: return false;
    }
}

}  // namespace engine
