/*
 * Scrolls one child by moving it to the negative of scroll_. The wheel, a drag, the setters and
 * ensureControlVisible() all change scroll_ and then call apply(), which clamps it and positions
 * the content. The bar is a child too, so content() has to skip it, and it reads the scroll state
 * from its owner when it draws.
 */
#include "engine/ui/ScrollContainer.h"

#include "engine/render/Canvas.h"

namespace engine {

// The bar on the right edge, kept as the last child so it draws over the content.
class ScrollBarLook : public Control {
public:
    explicit ScrollBarLook(ScrollContainer& owner) : Control("ScrollBar"), owner_(owner) {
        setMouseFilter(MouseFilter::IGNORE);
    }

    void draw(Canvas& canvas) override {
        Vec2 max = owner_.getScrollMax();
        if (max.y <= 0) return;
        Vec2 s = owner_.getSize();
        // The bar takes the visible share of the height: a view of 100 over content of 400 gives
        // 25. The minimum of 24 keeps it visible for long content.
        float barH = std::max(24.0f, s.y * s.y / (s.y + max.y));
        float y = (s.y - barH) * (owner_.scroll_.y / max.y);
        canvas.drawRect({{s.x - 6, 0}, {6, s.y}}, {0, 0, 0, 0.3f});
        canvas.drawRect({{s.x - 6, y}, {6, barH}}, {0.85f, 0.7f, 0.4f, 0.8f});
    }

private:
    ScrollContainer& owner_;
};

ScrollContainer::ScrollContainer(std::string name) : Control(std::move(name)) {
    setClipContents(true);
    setMouseFilter(MouseFilter::PASS);
    setProcess(true);
    bar_ = createChild<ScrollBarLook>(*this);
}

Control* ScrollContainer::content() const {
    for (Node* child : getChildren())
        if (auto* c = dynamic_cast<Control*>(child); c != nullptr && c != bar_) return c;
    return nullptr;
}

Vec2 ScrollContainer::getScrollMax() const {
    Control* c = content();
    if (c == nullptr) return {};
    // The scale counts, so content 200 high at scale 2 scrolls as 400.
    Vec2 s = c->getSize() * c->getScale();
    return {std::max(0.0f, s.x - getSize().x), std::max(0.0f, s.y - getSize().y)};
}

void ScrollContainer::apply() {
    Vec2 max = getScrollMax();
    // A disabled axis is forced to 0, whatever was asked for.
    scroll_ = {horizontal_ ? std::clamp(scroll_.x, 0.0f, max.x) : 0.0f, vertical_ ? std::clamp(scroll_.y, 0.0f, max.y) : 0.0f};
    if (Control* c = content()) c->setPosition(-scroll_);
}

void ScrollContainer::setScrollVertical(float v) {
    scroll_.y = v;
    apply();
}

void ScrollContainer::setScrollHorizontal(float v) {
    scroll_.x = v;
    apply();
}

void ScrollContainer::ensureControlVisible(Control* control) {
    Control* c = content();
    if (c == nullptr || control == nullptr || !c->isAncestorOf(control)) return;
    Rect2 r = control->getGlobalRect();
    Rect2 mine = getGlobalRect();
    // A control reaching 30 below the view adds 30 to the scroll. The top edge is tested first, so
    // it wins when both edges stick out.
    if (r.position.y < mine.position.y) scroll_.y -= mine.position.y - r.position.y;
    else if (r.end().y > mine.end().y) scroll_.y += r.end().y - mine.end().y;
    apply();
}

bool ScrollContainer::guiInput(const InputEvent& event) {
    Control::guiInput(event);
    if (event.type == InputEventType::MOUSE_WHEEL && event.relative.y != 0) {
        scroll_.y -= event.relative.y * WHEEL_STEP;
        apply();
        return true;
    }
    if (event.type == InputEventType::MOUSE_BUTTON && event.button == 1) {
        dragging_ = event.pressed;
        dragFrom_ = event.position;
        dragScroll_ = scroll_;
        return event.pressed;
    }
    if (event.type == InputEventType::MOUSE_MOTION && dragging_) {
        // The scroll is worked out from where the drag began, not from the last motion, so
        // clamping at an end does not build up an offset.
        scroll_ = dragScroll_ - (event.position - dragFrom_);
        apply();
        return true;
    }
    return false;
}

void ScrollContainer::process(double /*delta*/) {
    // Children added later would cover the bar, so it is moved back to the end.
    if (bar_ != nullptr && bar_->getIndex() + 1 != getChildCount()) bar_->raise();
    // Repeating this on each call picks up changes in the size of the content or the container.
    apply();
}

}  // namespace engine
