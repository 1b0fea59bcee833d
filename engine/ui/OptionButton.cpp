/*
 * Runs a drop-down list. Pressing the button adds an OptionPopup as its child, and the popup turns
 * a mouse release into an item index and hands it to choose(). That closes the list, updates the
 * button's text and icon through select() and then emits itemSelected. popup_ is both the handle
 * to the open list and the sign that it is open, so openPopup() and closePopup() keep it in step.
 */
#include "engine/ui/OptionButton.h"

#include "engine/render/Canvas.h"

namespace engine {

namespace {
constexpr float ITEM_HEIGHT = 32.0f;
}

// The open list: drawn above everything else in its layer, closed by a choice or a click
// elsewhere.
class OptionPopup : public Control {
public:
    explicit OptionPopup(OptionButton& owner) : Control("Popup"), owner_(owner) {
        setZIndex(Z_MAX);
        setZAsRelative(false);
    }

    bool guiInput(const InputEvent& event) override {
        if (event.type == InputEventType::MOUSE_MOTION) {
            // The cast drops the fraction, so a y of 70 gives row 2. A row past the last item
            // matches nothing in draw().
            hot_ = static_cast<int>(event.position.y / ITEM_HEIGHT);
            return true;
        }
        // The release must lie inside the list, because the cast would turn a y just above the
        // top, such as -5, into row 0.
        if (event.type == InputEventType::MOUSE_BUTTON && event.button == 1 && !event.pressed && hasPoint(event.position)) {
            int index = static_cast<int>(event.position.y / ITEM_HEIGHT);
            owner_.choose(index);
        }
        return true;
    }

    void draw(Canvas& canvas) override {
        canvas.drawRect({{0, 0}, getSize()}, {0.12f, 0.10f, 0.08f, 0.97f});
        FontStyle style{16, false, 0};
        for (int i = 0; i < owner_.getItemCount(); ++i) {
            const OptionButton::Item* item = owner_.getItem(i);
            float y = ITEM_HEIGHT * static_cast<float>(i);
            if (i == hot_ && !item->disabled) canvas.drawRect({{0, y}, {getSize().x, ITEM_HEIGHT}}, {0.4f, 0.3f, 0.18f, 1});
            float x = 8;
            if (item->icon) {
                // An icon 48 wide and 64 high shrinks to 28 high and 21 wide, while a low icon
                // keeps its size. The max() keeps a height of zero out of the division.
                float h = std::min(ITEM_HEIGHT - 4, static_cast<float>(item->icon->height()));
                float w = static_cast<float>(item->icon->width()) * h / std::max(1.0f, static_cast<float>(item->icon->height()));
                canvas.drawTextureRect(item->icon, {{x, y + (ITEM_HEIGHT - h) * 0.5f}, {w, h}});
                x += w + 6;
            }
            Color c = item->disabled ? Color{0.5f, 0.5f, 0.5f, 1} : Color{};
            canvas.drawText(item->text, {x, y + 6}, style, c);
        }
        canvas.drawRect({{1, 1}, getSize() - Vec2{2, 2}}, {0.85f, 0.70f, 0.40f, 1}, false, 2);
    }

private:
    OptionButton& owner_;
    int hot_ = -1;
};

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    setProcessInput(true);
    pressed.connect(this, [this] {
        if (popup_) closePopup();
        else openPopup();
    });
}

float OptionButton::itemHeight() { return ITEM_HEIGHT; }

void OptionButton::addItem(std::string text, int id, TexturePtr icon) {
    // A negative id becomes the size before the push, which is the new item's index.
    items_.push_back({std::move(text), std::move(icon), id < 0 ? static_cast<int>(items_.size()) : id, false});
    // With nothing selected yet, adding an item selects the first one, so the button has a text to
    // show.
    if (selected_ < 0) select(0);
}

void OptionButton::clear() {
    closePopup();
    items_.clear();
    selected_ = -1;
    setText({});
}

const OptionButton::Item* OptionButton::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

void OptionButton::setItemDisabled(int index, bool on) {
    if (index >= 0 && index < getItemCount()) items_[static_cast<std::size_t>(index)].disabled = on;
}

void OptionButton::select(int index) {
    if (index < -1 || index >= getItemCount()) return;
    selected_ = index;
    setText(index >= 0 ? items_[static_cast<std::size_t>(index)].text : std::string{});
    setIcon(index >= 0 ? items_[static_cast<std::size_t>(index)].icon : nullptr);
}

int OptionButton::getSelectedId() const {
    const Item* item = getItem(selected_);
    return item ? item->id : -1;
}

void OptionButton::openPopup() {
    if (items_.empty()) return;
    auto popup = std::make_unique<OptionPopup>(*this);
    popup->setPosition({0, getSize().y});
    popup->setSize({std::max(getSize().x, 160.0f), ITEM_HEIGHT * static_cast<float>(items_.size())});
    popup_ = addChild(std::move(popup));
}

void OptionButton::closePopup() {
    if (popup_ == nullptr) return;
    // choose() gets here from inside the popup's own guiInput, so the popup is queued for removal
    // rather than destroyed on the spot.
    popup_->queueFree();
    popup_ = nullptr;
}

void OptionButton::choose(int index) {
    const Item* item = getItem(index);
    if (item == nullptr || item->disabled) return;
    closePopup();
    // The selection changes before the signal, so a listener that calls getSelected() reads the
    // new item. Choosing the current item again still emits.
    select(index);
    itemSelected.emit(index);
}

bool OptionButton::input(const InputEvent& event) {
    // A press outside the list and the button closes the list.
    if (popup_ && event.type == InputEventType::MOUSE_BUTTON && event.pressed) {
        Vec2 inButton = getStageTransform().inverse().apply(event.position);
        Vec2 inPopup = popup_->getStageTransform().inverse().apply(event.position);
        // A press on the button is left to the pressed handler. If it closed the list here too,
        // that handler would find popup_ null and open the list again.
        if (!hasPoint(inButton) && !popup_->hasPoint(inPopup)) closePopup();
    }
    return false;
}

void OptionButton::draw(Canvas& canvas) {
    Button::draw(canvas);
    // A small arrow marks the list.
    Vec2 s = getSize();
    canvas.drawPolygon({{s.x - 22, s.y * 0.5f - 4}, {s.x - 10, s.y * 0.5f - 4}, {s.x - 16, s.y * 0.5f + 4}},
                       {0.95f, 0.85f, 0.6f, 1});
}

}  // namespace engine
