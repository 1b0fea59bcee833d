/*
 * Edits a single line of UTF-8 text at a byte caret and draws it scrolled to keep that caret in
 * view. Focus switches SDL text input on and off; TEXT events then go through insert, while KEY
 * events move the caret or erase in guiInput. Lengths are counted in characters but positions in
 * bytes, so each edit has to move the caret by whole characters.
 */
#include "engine/ui/LineEdit.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Keys.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {
constexpr float PADDING = 6.0f;
}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    setFocusMode(FocusMode::ALL);
    setSize({240, 36});
}

void LineEdit::setText(std::string text) {
    text_ = std::move(text);
    // The limit is in characters, so a multi-byte character is kept or dropped whole. The caret
    // goes to the end, since its old offset may not fit the new text.
    const auto limit = static_cast<std::size_t>(maxLength_);
    if (maxLength_ > 0 && utf8::length(text_) > limit) text_ = std::string(utf8::prefix(text_, limit));
    caret_ = text_.size();
}

void LineEdit::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    // Applies the new limit to the present text, which also sends the caret to the end.
    setText(text_);
}

void LineEdit::insert(std::string_view typed) {
    std::string clean;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t n = utf8::charLength(typed, i);
        // One line only, and no control characters.
        if (!(n == 1 && static_cast<unsigned char>(typed[i]) < 0x20)) clean += typed.substr(i, n);
        i += n;
    }
    if (clean.empty()) return;
    if (maxLength_ > 0) {
        // Text that does not fit is cut, not refused: with a limit of 10 and 8 characters present,
        // typing 5 inserts the first 2.
        const int room = maxLength_ - static_cast<int>(utf8::length(text_));
        if (room <= 0) return;
        clean = std::string(utf8::prefix(clean, static_cast<std::size_t>(room)));
    }
    text_.insert(caret_, clean);
    caret_ += clean.size();
    textChanged.emit(text_);
}

bool LineEdit::guiInput(const InputEvent& event) {
    Control::guiInput(event);
    if (event.type == InputEventType::MOUSE_BUTTON) {
        if (event.pressed && event.button == 1) grabFocus();
        // Presses and releases of any button count as used, even when the box is not editable.
        return true;
    }
    if (!editable_ || !hasFocus()) return false;
    if (event.type == InputEventType::TEXT) {
        insert(event.text);
        return true;
    }
    if (event.type != InputEventType::KEY || !event.pressed) return false;
    switch (event.key) {
        case KEY_BACKSPACE:
            if (caret_ > 0) {
                // Steps back a whole character: in "aé" (3 bytes) the caret goes from 3 to 1 and
                // two bytes are erased.
                std::size_t p = utf8::previousCharStart(text_, caret_);
                text_.erase(p, caret_ - p);
                caret_ = p;
                textChanged.emit(text_);
            }
            // Used even at the start of the text, where nothing changes and no signal is sent.
            return true;
        case KEY_DELETE:
            if (caret_ < text_.size()) {
                text_.erase(caret_, utf8::charLength(text_, caret_));
                textChanged.emit(text_);
            }
            return true;
        case KEY_LEFT: caret_ = utf8::previousCharStart(text_, caret_); return true;
        case KEY_RIGHT:
            if (caret_ < text_.size()) caret_ += utf8::charLength(text_, caret_);
            return true;
        case KEY_HOME: caret_ = 0; return true;
        case KEY_END: caret_ = text_.size(); return true;
        case KEY_ENTER:
        case KEY_KP_ENTER: textSubmitted.emit(text_); return true;
        // Other keys are reported as unused, so dispatch returns false for them.
        default: return false;
    }
}

void LineEdit::focusEnter() {
    // Without SDL's video subsystem running, focus still changes but text input is left alone.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
    Control::focusEnter();
}

void LineEdit::focusExit() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    Control::focusExit();
}

std::string LineEdit::shown() const {
    if (!secret_) return text_;
    // One star for each character, not for each byte.
    return std::string(utf8::length(text_), '*');
}

void LineEdit::draw(Canvas& canvas) {
    const Vec2 s = getSize();
    canvas.drawRect({{0, 0}, s}, {0.08f, 0.07f, 0.06f, 0.9f});
    canvas.drawRect({{1, 1}, s - Vec2{2, 2}}, hasFocus() ? Color{0.95f, 0.8f, 0.45f, 1} : Color{0.5f, 0.42f, 0.3f, 1},
                    false, 2);
    auto& fonts = Fonts::get();
    const float ty = std::floor((s.y - static_cast<float>(fonts.lineHeight(style_))) * 0.5f);
    std::string text = shown();
    // Masked in the same way as the drawn text, or the caret would not line up with the stars.
    std::string beforeCaret = secret_ ? std::string(utf8::length(std::string_view(text_).substr(0, caret_)), '*')
                                      : text_.substr(0, caret_);
    float caretX = static_cast<float>(fonts.measure(beforeCaret, style_).w);
    // Scroll so the caret stays inside the box.
    float scroll = std::max(0.0f, caretX - (s.x - 2 * PADDING));
    if (text.empty() && !placeholder_.empty())
        canvas.drawText(placeholder_, {PADDING, ty}, style_, {color_.r, color_.g, color_.b, color_.a * 0.45f});
    else
        canvas.drawText(text, {PADDING - scroll, ty}, style_, color_);
    // Lit for the first 0.6 of each second.
    bool blinkOn = std::fmod(canvas.getTime(), 1.0) < 0.6;
    if (hasFocus() && editable_ && blinkOn)
        canvas.drawRect({{PADDING + caretX - scroll, ty + 2}, {2, static_cast<float>(fonts.lineHeight(style_)) - 4}}, color_);
}

}  // namespace engine
