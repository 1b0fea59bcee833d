#include "game/panels/ScrollOptionButtonItems.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace game {

ScrollOptionButtonItems::ScrollOptionButtonItems(std::string name) : engine::OptionButton(std::move(name)) {
    // Input positions are stage pixels whatever the window's size, so the stage is the screen.
    scrSz = {static_cast<float>(engine::Renderer::STAGE_WIDTH), static_cast<float>(engine::Renderer::STAGE_HEIGHT)};
}

void ScrollOptionButtonItems::disableItems() {
    for (int i = 0; i < getItemCount(); ++i) {
        if (getItem(i)->disabled) continue;
        setItemDisabled(i, true);
        disabledByDrag_.push_back(i);
    }
}

void ScrollOptionButtonItems::enableItems() {
    for (int i : disabledByDrag_) setItemDisabled(i, false);
    disabledByDrag_.clear();
}

bool ScrollOptionButtonItems::input(const engine::InputEvent& event) {
    const bool used = engine::OptionButton::input(event);
    popup = getPopup();
    if (event.type != engine::InputEventType::TOUCH) return used;
    if (!event.pressed) {
        // Whatever happened to the list meanwhile, the items a drag disabled come back.
        if (disabledByDrag_.empty()) return used;
        engine::SceneTree* tree = getTree();
        if (tree == nullptr) {
            enableItems();
            return used;
        }
        if (reenable_) reenable_->stop();
        reenable_ = tree->createTimer(REENABLE_SECONDS, this);
        reenable_->timeout.connect(this, [this] { enableItems(); });
        return used;
    }
    if (!event.drag || popup == nullptr) return used;
    const float height = popup->getSize().y;
    if (height <= scrSz.y) return used;
    const engine::Vec2 local = popup->getStageTransform().inverse().apply(event.position);
    if (!popup->hasPoint(local)) return used;
    // A new drag before the last lift's wait ran out keeps the items disabled.
    if (reenable_) reenable_->stop();
    reenable_.reset();
    disableItems();
    engine::Vec2 top = popup->getGlobalPosition();
    top.y = std::clamp(top.y + event.relative.y, scrSz.y - height, 0.0f);
    popup->setGlobalPosition(top);
    return true;
}

}  // namespace game
