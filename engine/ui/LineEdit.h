#pragma once

// A one-line text box: typed UTF-8 text (the platform's text input), caret keys, a placeholder
// while empty, an optional length limit. Enter submits the text.

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Fonts.h"

#include <string>

namespace engine {

class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = "LineEdit");

    // Does not emit textChanged (only typing does).
    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return text_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    // In characters; 0 means no limit.
    void setMaxLength(int n);
    void setEditable(bool on) { editable_ = on; }
    [[nodiscard]] bool isEditable() const { return editable_; }
    void setSecret(bool on) { secret_ = on; }
    void setFontStyle(const FontStyle& style) { style_ = style; }
    void setFontColor(Color c) { color_ = c; }
    [[nodiscard]] std::size_t getCaretPosition() const { return caret_; }
    void clear() { setText({}); }

    Signal<const std::string&> textChanged;
    // Enter was pressed ("text entered").
    Signal<const std::string&> textSubmitted;

    bool guiInput(const InputEvent& event) override;
    void focusEnter() override;
    void focusExit() override;
    void draw(Canvas& canvas) override;

private:
    void insert(std::string_view typed);
    [[nodiscard]] std::string shown() const;

    std::string text_;
    std::string placeholder_;
    FontStyle style_{18, false, 0};
    Color color_;
    std::size_t caret_ = 0;  // byte index, always at a character boundary
    int maxLength_ = 0;
    bool editable_ = true;
    bool secret_ = false;
};

}  // namespace engine
