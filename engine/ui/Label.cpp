#include "engine/ui/Label.h"

#include "engine/render/Canvas.h"

#include <SDL.h>

namespace engine {

int utf8Length(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8CharLength(text, i)) ++n;
    return n;
}

std::string utf8Prefix(std::string_view text, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < text.size(); ++k) i += utf8CharLength(text, i);
    return std::string(text.substr(0, i));
}

std::string toUpperUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = utf8CharLength(text, i);
        if (n == 1) {
            char c = text[i];
            out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        } else if (n == 2) {
            std::uint32_t cp = utf8CodePoint(text, i);
            if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) cp -= 0x20;                 // Latin-1
            else if (cp >= 0x100 && cp <= 0x137 && (cp % 2) == 1) cp -= 1;            // Latin Extended-A
            else if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) cp -= 0x20;           // Greek
            else if (cp >= 0x430 && cp <= 0x44F) cp -= 0x20;                          // Cyrillic
            else if (cp >= 0x450 && cp <= 0x45F) cp -= 0x50;
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += text.substr(i, n);
        }
        i += n;
    }
    return out;
}

Label::Label(std::string name, std::string text) : Control(std::move(name)) {
    setMouseFilter(MouseFilter::IGNORE);
    setText(std::move(text));
}

void Label::setText(std::string text) {
    if (text == text_ && !dirty_) return;
    text_ = std::move(text);
    dirty_ = true;
    if (!autowrap_) {
        Vec2 min = getMinimumSize();
        Vec2 s = getSize();
        if (s.x < min.x || s.y < min.y) setSize({std::max(s.x, min.x), std::max(s.y, min.y)});
    }
}

void Label::setFontStyle(const FontStyle& style) {
    style_ = style;
    dirty_ = true;
    setText(text_);
}

void Label::setFontSize(int size) {
    FontStyle s = style_;
    s.size = size;
    setFontStyle(s);
}

void Label::setOutlineSize(int size) {
    FontStyle s = style_;
    s.outline = size;
    setFontStyle(s);
}

void Label::setAutowrap(bool on) {
    autowrap_ = on;
    dirty_ = true;
}

void Label::setUppercase(bool on) {
    uppercase_ = on;
    dirty_ = true;
}

int Label::getTotalCharacterCount() const { return utf8Length(text_); }

std::string Label::shownText() const { return uppercase_ ? toUpperUtf8(text_) : text_; }

Vec2 Label::getMinimumSize() const {
    Vec2 custom = getCustomMinimumSize();
    if (autowrap_) return custom;
    auto& fonts = Fonts::get();
    std::string shown = shownText();
    float w = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = shown.find('\n', start);
        std::string line = shown.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        w = std::max(w, static_cast<float>(fonts.measure(line, style_).w));
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    float h = static_cast<float>(fonts.lineHeight(style_) * lines);
    return {std::max(w, custom.x), std::max(h, custom.y)};
}

void Label::relayout() {
    lines_ = Fonts::get().wrap(shownText(), style_, autowrap_ ? static_cast<int>(getSize().x) : 0);
    dirty_ = false;
}

int Label::getLineCount() {
    if (dirty_) relayout();
    return static_cast<int>(lines_.size());
}

void Label::draw(Canvas& canvas) {
    if (dirty_) relayout();
    auto& fonts = Fonts::get();
    const float lh = static_cast<float>(fonts.lineHeight(style_));
    const float total = lh * static_cast<float>(lines_.size());
    float y = 0;
    if (valign_ == VAlign::CENTER) y = (getSize().y - total) * 0.5f;
    else if (valign_ == VAlign::BOTTOM) y = getSize().y - total;
    int budget = visibleChars_ < 0 ? -1 : visibleChars_;
    for (const std::string& full : lines_) {
        std::string line = full;
        if (budget >= 0) {
            line = utf8Prefix(full, budget);
            budget = std::max(0, budget - utf8Length(full));
        }
        float w = static_cast<float>(fonts.measure(full, style_).w);
        float x = 0;
        if (halign_ == HAlign::CENTER) x = (getSize().x - w) * 0.5f;
        else if (halign_ == HAlign::RIGHT) x = getSize().x - w;
        canvas.drawText(line, {std::floor(x), std::floor(y)}, style_, color_, outlineColor_);
        y += lh;
    }
}

}  // namespace engine
