/*
 * Lays a shaded, captioned sheet over the stage and turns one drag into a swipeFinished signal. It
 * starts hidden and deaf until doShow(true), and a finished swipe closes it again. Between press
 * and release the only state is pressedAt_, which doShow also clears, so no press outlives a
 * closing.
 */
#include "game/battle/SwipeDetector.h"

#include "engine/core/Translation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace game {

SwipeDetector::SwipeDetector() : engine::Control("SwipeDetector") {
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* shade = createChild<engine::ColorRect>("SwipeShade");
    shade->setColor({0, 0, 0, 0.25f});
    shade->setMouseFilter(engine::MouseFilter::IGNORE);
    label_ = createChild<engine::Label>("SwipeLabel");
    label_->setHorizontalAlignment(engine::HAlign::CENTER);
    label_->setFontStyle({34, true, 3});
    label_->setMouseFilter(engine::MouseFilter::IGNORE);
    const engine::Vec2 stage{static_cast<float>(engine::Renderer::STAGE_WIDTH),
                             static_cast<float>(engine::Renderer::STAGE_HEIGHT)};
    shade->setRect({{0, 0}, stage});
    label_->setRect({{0, 160}, {stage.x, 60}});
    hide();
}

void SwipeDetector::ready() { label_->setText(engine::tr("SWIPE_TO_JUMP")); }

void SwipeDetector::doShow(bool allow) {
    setVisible(allow);
    listening_ = allow;
    setProcessInput(allow);
    pressedAt_.reset();
}

bool SwipeDetector::input(const engine::InputEvent& event) {
    if (!listening_) return false;
    const bool pointerButton = (event.type == engine::InputEventType::MOUSE_BUTTON && event.button == 1) ||
                               (event.type == engine::InputEventType::TOUCH && !event.drag);
    if (!pointerButton) return false;
    if (event.pressed) {
        pressedAt_ = event.position;
        return true;
    }
    if (!pressedAt_) return false;
    const engine::Vec2 drag{event.position.x - pressedAt_->x, event.position.y - pressedAt_->y};
    pressedAt_.reset();
    const double length = std::hypot(drag.x, drag.y);
    // Leaving here also keeps the division below from dividing by zero.
    if (length == 0) return true;
    // A drag of 30 by 40 pixels has length 50, giving direction (0.6, 0.8) and speed 100.
    const engine::Vec2 direction{static_cast<float>(drag.x / length), static_cast<float>(drag.y / length)};
    // Closed before the signal, so a listener that calls doShow(true) is not overruled afterwards.
    doShow(false);
    swipeFinished.emit(direction, 2 * length);
    return true;
}

}  // namespace game
