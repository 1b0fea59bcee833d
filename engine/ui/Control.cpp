/*
 * Keeps a rectangle relative to its parent, optionally tied to it by anchors. An anchored edge
 * lies at parent size * anchor + offset. updateLayout turns this into position_ and size_, while
 * setPosition and setSize work backwards and correct the offsets, so the next layout keeps the
 * change. A size change runs sizeChanged, then resized, then the children's layout. Focus and
 * hover are held by Gui, not here.
 */
#include "engine/ui/Control.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Gui.h"

namespace engine {

namespace {
struct PresetAnchors {
    float l, t, r, b;
};
// Indexed by LayoutPreset, so the rows must stay in the order of that enum.
constexpr PresetAnchors PRESETS[] = {
    {0, 0, 0, 0},     {1, 0, 1, 0},     {0, 1, 0, 1},     {1, 1, 1, 1},       {0, .5f, 0, .5f},   {.5f, 0, .5f, 0},
    {1, .5f, 1, .5f}, {.5f, 1, .5f, 1}, {.5f, .5f, .5f, .5f}, {0, 0, 0, 1},   {0, 0, 1, 0},       {1, 0, 1, 1},
    {0, 1, 1, 1},     {0, .5f, 1, .5f}, {.5f, 0, .5f, 1}, {0, 0, 1, 1},
};
}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {}

Control::~Control() = default;

void Control::setPosition(Vec2 p) {
    if (anchored_) {
        // Both edges shift by the same amount, which keeps the size.
        Vec2 d = p - position_;
        offsets_[0] += d.x;
        offsets_[2] += d.x;
        offsets_[1] += d.y;
        offsets_[3] += d.y;
    }
    position_ = p;
}

void Control::setSize(Vec2 s) {
    s = {std::max(s.x, customMin_.x), std::max(s.y, customMin_.y)};
    s = {std::max(s.x, 0.0f), std::max(s.y, 0.0f)};
    if (anchored_) {
        Vec2 ps = parentSize();
        // Solves the far edge for the wanted size. With parent width 800, anchors 0.5, offsets -50
        // and 50 and a new width of 200, the right offset becomes 400 - 50 + 200 - 400 = 150; the
        // left edge stays at 350.
        offsets_[2] = ps.x * anchors_[0] + offsets_[0] + s.x - ps.x * anchors_[2];
        offsets_[3] = ps.y * anchors_[1] + offsets_[1] + s.y - ps.y * anchors_[3];
    }
    if (s == size_) return;
    size_ = s;
    sizeChanged();
    resized.emit();
    layoutChildren();
}

void Control::setCustomMinimumSize(Vec2 s) {
    customMin_ = s;
    if (size_.x < s.x || size_.y < s.y) setSize(size_);
}

Rect2 Control::getGlobalRect() const {
    Transform2D t = getGlobalTransform();
    // All four corners are needed, since rotation can make any of them the outermost.
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({size_.x, 0}), t.apply(size_), t.apply({0, size_.y})};
    Vec2 lo = pts[0], hi = pts[0];
    for (const Vec2& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

void Control::setGlobalPosition(Vec2 p) {
    auto* parent = asCanvasItem(getParent());
    // A parent scaled to zero has no inverse; the identity then leaves p as it is.
    setPosition(parent ? parent->getGlobalTransform().inverse().apply(p) : p);
}

Vec2 Control::parentSize() const {
    if (auto* parent = dynamic_cast<Control*>(getParent())) return parent->getSize();
    return {static_cast<float>(Renderer::STAGE_WIDTH), static_cast<float>(Renderer::STAGE_HEIGHT)};
}

void Control::setAnchorsPreset(LayoutPreset preset, int margin) {
    const PresetAnchors& a = PRESETS[static_cast<int>(preset)];
    anchors_[0] = a.l;
    anchors_[1] = a.t;
    anchors_[2] = a.r;
    anchors_[3] = a.b;
    const float m = static_cast<float>(margin);
    for (int axis = 0; axis < 2; ++axis) {
        float a0 = anchors_[axis], a1 = anchors_[axis + 2];
        float size = axis == 0 ? size_.x : size_.y;
        if (a0 == a1) {
            // For size 100 and margin 10, anchor 0 gives 10, anchor 1 gives -110 (ending 10 short
            // of the far edge) and anchor 0.5 gives -50, where the margin cancels out.
            float pos = -size * a0 + m * (1 - 2 * a0);
            offsets_[axis] = pos;
            offsets_[axis + 2] = pos + size;
        } else {
            offsets_[axis] = m;
            offsets_[axis + 2] = -m;
        }
    }
    anchored_ = true;
    updateLayout();
}

void Control::updateLayout() {
    if (!anchored_) return;
    Vec2 ps = parentSize();
    float l = ps.x * anchors_[0] + offsets_[0], t = ps.y * anchors_[1] + offsets_[1];
    float r = ps.x * anchors_[2] + offsets_[2], b = ps.y * anchors_[3] + offsets_[3];
    position_ = {l, t};
    // The custom minimum wins over the anchors and pushes the right or bottom edge outwards.
    Vec2 s{std::max(r - l, customMin_.x), std::max(b - t, customMin_.y)};
    if (!(s == size_)) {
        size_ = s;
        sizeChanged();
        resized.emit();
    }
    layoutChildren();
}

void Control::layoutChildren() {
    for (Node* child : getChildren())
        if (auto* c = dynamic_cast<Control*>(child)) c->updateLayout();
}

// Anchors set before the control had a parent were worked out against the stage size, so they are
// applied again here.
void Control::enterTree() { updateLayout(); }

void Control::grabFocus() {
    if (focusMode_ != FocusMode::NONE) Gui::get().setFocus(this);
}

void Control::releaseFocus() {
    // The check keeps this from clearing a focus that another control holds.
    if (hasFocus()) Gui::get().setFocus(nullptr);
}

bool Control::hasFocus() const { return Gui::get().getFocused() == this; }
bool Control::isHovered() const { return Gui::get().getHovered() == this; }

bool Control::guiInput(const InputEvent& event) {
    guiInputReceived.emit(event);
    return false;
}

bool Control::hasPoint(Vec2 local) const {
    // The right and bottom edges count as outside, so a point on the edge between two touching
    // controls belongs to one of them.
    return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

Transform2D Control::getTransform() const {
    // Read from right to left: the pivot moves to the origin, scale and rotation apply, then it
    // moves back. With position 0, pivot (50, 50) and scale 2, local (50, 50) stays put and (0, 0)
    // lands at (-50, -50).
    return Transform2D::translation(position_ + pivot_) * Transform2D::make({}, rotation_, scale_) *
           Transform2D::translation(-pivot_);
}

bool Control::clipsChildren(Rect2& localRect) const {
    if (!clip_) return false;
    localRect = {{0, 0}, size_};
    return true;
}

}  // namespace engine
