/*
 * Turns window mouse events into scrolling: a press notes the scroll and pointer origin, motion
 * moves the content with the pointer, and release may start a tween that carries on. Time and
 * position samples are pushed in pairs, so the two vectors must stay equal in length for flickFor
 * to index both.
 */
#include "game/panels/scroll_container_ext.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace game {

scroll_container_ext::scroll_container_ext(std::string name) : engine::ScrollContainer(std::move(name)) {
    setProcessInput(true);
}

double scroll_container_ext::nowMs() const {
    const engine::SceneTree* tree = getTree();
    // Outside a tree every sample gets time 0, so the whole swipe counts as recent.
    return tree ? tree->getTime() * 1000.0 : 0.0;
}

// Walks back to the oldest sample within the window and measures from there. A release 200 units
// to the right lasts 0.2 s with factor 3, scrolling by -600; 500 units is capped at 0.3 s and
// factor 4.5, giving -2250. A pointer held still longer than the window leaves only the release
// sample, so there is no flick.
scroll_container_ext::Flick scroll_container_ext::flickFor(engine::Vec2 release, double now) const {
    if (swipe_mouse_positions.empty()) return {};
    std::size_t start = swipe_mouse_positions.size() - 1;
    while (start > 0 && now - swipe_mouse_times[start - 1] <= FLICK_WINDOW_MS) --start;
    const engine::Vec2 from = swipe_mouse_positions[start];
    const engine::Vec2 moved{release.x - from.x, release.y - from.y};
    const double distance = std::hypot(moved.x, moved.y);
    const double duration = std::min(MAX_FLICK_SECONDS, distance / 1000.0);
    if (duration <= 0) return {};
    const auto k = static_cast<float>(duration * FLICK_STRENGTH);
    return {duration, {-moved.x * k, -moved.y * k}};
}

bool scroll_container_ext::input(const engine::InputEvent& event) {
    using engine::InputEventType;
    const bool button = event.type == InputEventType::MOUSE_BUTTON && event.button == 1;
    if (button && event.pressed) {
        // A flick still running would fight the new drag over the scroll position.
        if (flickTween_) flickTween_->kill();
        swiping = true;
        swipe_start = {getScrollHorizontal(), getScrollVertical()};
        swipe_mouse_start = event.position;
        swipe_mouse_times = {nowMs()};
        swipe_mouse_positions = {event.position};
    } else if (event.type == InputEventType::MOUSE_MOTION && swiping) {
        // Measured from the press, not from the last event, so rounding or clamping of the scroll
        // does not build up.
        setScrollHorizontal(swipe_start.x - (event.position.x - swipe_mouse_start.x));
        setScrollVertical(swipe_start.y - (event.position.y - swipe_mouse_start.y));
        swipe_mouse_times.push_back(nowMs());
        swipe_mouse_positions.push_back(event.position);
    } else if (button && !event.pressed && swiping) {
        const double now = nowMs();
        swipe_mouse_times.push_back(now);
        swipe_mouse_positions.push_back(event.position);
        const Flick flick = flickFor(event.position, now);
        if (flick.duration > 0) {
            const engine::Vec2 from{getScrollHorizontal(), getScrollVertical()};
            const engine::Vec2 to{from.x + flick.scrollBy.x, from.y + flick.scrollBy.y};
            flickTween_ = createTween();
            flickTween_->tweenValue<float>([this](float x) { setScrollHorizontal(x); }, from.x, to.x, flick.duration);
            // Runs beside the horizontal tween; in sequence the flick would go sideways first and
            // then up or down.
            flickTween_->parallel().tweenValue<float>([this](float y) { setScrollVertical(y); }, from.y, to.y,
                                                      flick.duration);
        }
        swiping = false;
    }
    // Others see the event too: the container only follows it.
    return false;
}

}  // namespace game
