/*
 * Folds a stream of input events into the state that the getters report, and recognises a swipe
 * when button 1 is released. update() changes the state before it emits the matching signal, so a
 * listener that polls already sees the new values. The instance is shared by the whole program.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Keys.h"

#include <SDL.h>

#include <memory>

namespace engine {

// SDL's key codes and the engine's own must be equal for SDL codes to work as InputEvent::key; a
// mismatch stops the build here.
static_assert(KEY_ESCAPE == SDLK_ESCAPE && KEY_ENTER == SDLK_RETURN && KEY_BACKSPACE == SDLK_BACKSPACE);
static_assert(KEY_LEFT == SDLK_LEFT && KEY_RIGHT == SDLK_RIGHT && KEY_UP == SDLK_UP && KEY_DOWN == SDLK_DOWN);
static_assert(KEY_HOME == SDLK_HOME && KEY_END == SDLK_END && KEY_DELETE == SDLK_DELETE && KEY_KP_ENTER == SDLK_KP_ENTER);
static_assert(KEY_F1 == SDLK_F1 && KEY_F11 == SDLK_F11 && KEY_LSHIFT == SDLK_LSHIFT && KEY_LCTRL == SDLK_LCTRL);

namespace {
std::unique_ptr<Input>& instance() {
    static std::unique_ptr<Input> i;
    return i;
}
}  // namespace

Input& Input::get() {
    auto& i = instance();
    if (!i) i = std::make_unique<Input>();
    return *i;
}

// Destroys the instance with its signals; the next get() builds a fresh one, so references kept
// from before must not be used.
void Input::reset() { instance().reset(); }

bool Input::update(const InputEvent& e, double time, InputEvent& swipe) {
    switch (e.type) {
        case InputEventType::KEY:
            if (e.pressed) keys_.insert(e.key);
            else keys_.erase(e.key);
            return false;
        case InputEventType::MOUSE_MOTION: mouse_ = e.position; return false;
        case InputEventType::MOUSE_BUTTON:
            mouse_ = e.position;
            if (e.pressed) {
                buttons_.insert(e.button);
                if (e.button == 1) {
                    pressAt_ = e.position;
                    pressTime_ = time;
                }
                return false;
            }
            buttons_.erase(e.button);
            mouseReleased.emit(e.position, e.button);
            // A press at (100, 100) at 2.0 s and a release at (170, 100) at 2.5 s give distance 70
            // and 0.5 s: a swipe whose relative is (70, 0).
            if (e.button == 1 && e.position.distanceTo(pressAt_) >= SWIPE_DISTANCE && time - pressTime_ <= SWIPE_TIME) {
                swipe = InputEvent{};
                swipe.type = InputEventType::SWIPE;
                swipe.position = e.position;
                swipe.relative = e.position - pressAt_;
                swiped.emit(pressAt_, e.position);
                return true;
            }
            return false;
        case InputEventType::WINDOW_FOCUS:
            if (focused_ != e.pressed) {
                focused_ = e.pressed;
                // Releases made while another window has the focus may not arrive, so held keys
                // and buttons are dropped here, without emitting mouseReleased.
                if (!focused_) {
                    keys_.clear();
                    buttons_.clear();
                }
                focusChanged.emit(focused_);
            }
            return false;
        default: return false;
    }
}

}  // namespace engine
