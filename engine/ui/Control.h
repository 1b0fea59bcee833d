#pragma once

// A rectangle on the canvas that takes pointer and keyboard input. The pointer goes to the
// topmost control under it (reverse draw order) whose mouse filter is not IGNORE; STOP keeps the
// event there, PASS lets an unhandled event go on to the parent control. Anchors, when set by a
// preset, keep the rectangle placed inside the parent as the parent is resized.

#include "engine/core/Signal.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Rect2.h"
#include "engine/ui/Cursors.h"

#include <string>

namespace engine {

enum class MouseFilter { STOP, PASS, IGNORE };
enum class FocusMode { NONE, CLICK, ALL };

enum class LayoutPreset {
    TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER_LEFT, CENTER_TOP, CENTER_RIGHT, CENTER_BOTTOM,
    CENTER, LEFT_WIDE, TOP_WIDE, RIGHT_WIDE, BOTTOM_WIDE, VCENTER_WIDE, HCENTER_WIDE, FULL_RECT,
};

class Control : public CanvasItem {
public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    // --- rectangle, relative to the parent ---
    void setPosition(Vec2 p);
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    void setSize(Vec2 s);
    [[nodiscard]] Vec2 getSize() const { return size_; }
    void setRect(const Rect2& r) {
        setPosition(r.position);
        setSize(r.size);
    }
    [[nodiscard]] Rect2 getRect() const { return {position_, size_}; }
    // The rectangle on the canvas (its bounding box when rotated).
    [[nodiscard]] Rect2 getGlobalRect() const;
    [[nodiscard]] Vec2 getGlobalPosition() const { return getGlobalTransform().origin(); }
    void setGlobalPosition(Vec2 p);
    void setScale(Vec2 s) { scale_ = s; }
    [[nodiscard]] Vec2 getScale() const { return scale_; }
    void setRotation(float radians) { rotation_ = radians; }
    [[nodiscard]] float getRotation() const { return rotation_; }
    // The point that rotation and scale turn around, in local pixels.
    void setPivotOffset(Vec2 p) { pivot_ = p; }
    [[nodiscard]] Vec2 getPivotOffset() const { return pivot_; }
    void setCustomMinimumSize(Vec2 s);
    [[nodiscard]] Vec2 getCustomMinimumSize() const { return customMin_; }
    // The content's own minimum (text, picture) merged with the custom one.
    [[nodiscard]] virtual Vec2 getMinimumSize() const { return customMin_; }

    // --- anchors ---
    // Places the control by a preset inside its parent (keeping its size unless the preset
    // stretches it) and keeps it there when the parent's size changes.
    void setAnchorsPreset(LayoutPreset preset, int margin = 0);
    void clearAnchors() { anchored_ = false; }
    [[nodiscard]] bool hasAnchors() const { return anchored_; }

    // --- input ---
    void setMouseFilter(MouseFilter f) { mouseFilter_ = f; }
    [[nodiscard]] MouseFilter getMouseFilter() const { return mouseFilter_; }
    void setFocusMode(FocusMode m) { focusMode_ = m; }
    [[nodiscard]] FocusMode getFocusMode() const { return focusMode_; }
    void grabFocus();
    void releaseFocus();
    [[nodiscard]] bool hasFocus() const;
    [[nodiscard]] bool isHovered() const;
    void setClipContents(bool on) { clip_ = on; }
    [[nodiscard]] bool isClippingContents() const { return clip_; }
    void setDefaultCursorShape(CursorShape s) { cursor_ = s; }
    [[nodiscard]] CursorShape getDefaultCursorShape() const { return cursor_; }
    void setTooltipText(std::string t) { tooltip_ = std::move(t); }
    [[nodiscard]] const std::string& getTooltipText() const { return tooltip_; }

    // An event in local coordinates; return true to mark it handled.
    virtual bool guiInput(const InputEvent& event);
    // Whether a local point is inside (the rectangle by default).
    [[nodiscard]] virtual bool hasPoint(Vec2 local) const;

    // --- notifications (the GUI calls these) ---
    virtual void mouseEnter() { mouseEntered.emit(); }
    virtual void mouseExit() { mouseExited.emit(); }
    virtual void focusEnter() { focusEntered.emit(); }
    virtual void focusExit() { focusExited.emit(); }

    Signal<> mouseEntered;
    Signal<> mouseExited;
    Signal<> focusEntered;
    Signal<> focusExited;
    Signal<> resized;
    Signal<const InputEvent&> guiInputReceived;

    [[nodiscard]] Transform2D getTransform() const override;
    [[nodiscard]] bool clipsChildren(Rect2& localRect) const override;
    void enterTree() override;

    // Re-applies the anchors against the parent's current size.
    void updateLayout();

protected:
    // Called after the size changed (layout of children, text wrapping).
    virtual void sizeChanged() {}

private:
    [[nodiscard]] Vec2 parentSize() const;
    void layoutChildren();

    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    Vec2 pivot_;
    Vec2 customMin_;
    float rotation_ = 0;
    float anchors_[4] = {0, 0, 0, 0};  // left, top, right, bottom as parts of the parent
    float offsets_[4] = {0, 0, 0, 0};
    bool anchored_ = false;
    MouseFilter mouseFilter_ = MouseFilter::STOP;
    FocusMode focusMode_ = FocusMode::NONE;
    bool clip_ = false;
    CursorShape cursor_ = CursorShape::ARROW;
    std::string tooltip_;
};

}  // namespace engine
