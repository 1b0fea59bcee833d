/*
 * Lays text out into lines and draws them from kept pictures. Setters only mark the layout stale
 * through dirty_; relayout rebuilds the shown style, lines and widths together when getLineCount,
 * getTextRect or draw next needs them. An empty pictures_ also means that lineHeight_ must be read
 * again, which happens after a relayout or when the fonts' generation changes. Sizing runs apart
 * from this: getMinimumSize measures the text directly, and setText uses it to grow the box.
 */
#include "engine/ui/Label.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Label::Label(std::string name, std::string text) : Control(std::move(name)) {
    setMouseFilter(MouseFilter::IGNORE);
    setText(std::move(text));
}

void Label::setText(std::string text) {
    // Equal text still goes through while dirty_ is set. Setters rely on this by calling
    // setText(text_) to grow the box after a style change, and so does the constructor: an empty
    // label still gets the height of one line.
    if (text == text_ && !dirty_) return;
    text_ = std::move(text);
    dirty_ = true;
    if (!autowrap_) {
        Vec2 min = getMinimumSize();
        Vec2 s = getSize();
        // Grows only: a shorter text later leaves the box as large as it was.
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

void Label::fitFontSize(float width, int largest, int smallest) {
    int size = largest;
    setFontSize(size);
    while (size > smallest && getMinimumSize().x > width) setFontSize(--size);
    // Trying the larger sizes may have widened the box, so the width is set back. With width 200
    // and a text still 230 wide at the smallest size, it ends at 230.
    setSize({std::max(width, getMinimumSize().x), getSize().y});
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

void Label::setShrinkToFit(int smallest) {
    shrinkTo_ = std::max(0, smallest);
    dirty_ = true;
    setText(text_);
}

FontStyle Label::getShownStyle() const {
    FontStyle shown = style_;
    const Vec2 box = getSize();
    // Without a box width there is nothing to fit into, so the wanted size stands.
    if (shrinkTo_ <= 0 || shrinkTo_ >= style_.size || box.x <= 0) return shown;
    auto& fonts = Fonts::get();
    const std::string text = shownText();
    auto fits = [&](const FontStyle& st) {
        if (autowrap_) {
            // No word may need breaking.
            for (std::size_t ws = 0; ws < text.size();) {
                std::size_t we = text.find_first_of(" \n", ws);
                if (we == std::string::npos) we = text.size();
                // Words are measured first because wrap would split one that is too long, and the
                // resulting pieces would then pass the width test below.
                if (static_cast<float>(fonts.measure(text.substr(ws, we - ws), st).w) > box.x) return false;
                ws = we + 1;
            }
            // With no height given, only the words limit the size.
            if (box.y <= 0) return true;
            const auto lines = fonts.wrap(text, st, static_cast<int>(box.x));
            float widest = 0;
            for (const auto& line : lines) widest = std::max(widest, static_cast<float>(fonts.measure(line, st).w));
            return widest <= box.x && static_cast<float>(fonts.lineHeight(st)) * static_cast<float>(lines.size()) <= box.y;
        }
        std::size_t start = 0;
        while (true) {
            const std::size_t nl = text.find('\n', start);
            const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (static_cast<float>(fonts.measure(line, st).w) > box.x) return false;
            if (nl == std::string::npos) return true;
            start = nl + 1;
        }
    };
    while (shown.size > shrinkTo_ && !fits(shown)) --shown.size;
    return shown;
}

void Label::setUppercase(bool on) {
    uppercase_ = on;
    dirty_ = true;
}

int Label::getTotalCharacterCount() const { return static_cast<int>(utf8::length(text_)); }

std::string Label::shownText() const { return uppercase_ ? upperText(text_) : text_; }

Vec2 Label::getMinimumSize() const {
    Vec2 custom = getCustomMinimumSize();
    // Wrapped text takes its width from the box, so it asks for nothing beyond the custom minimum.
    if (autowrap_) return custom;
    auto& fonts = Fonts::get();
    const FontStyle style = getShownStyle();
    std::string shown = shownText();
    float w = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = shown.find('\n', start);
        std::string line = shown.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        w = std::max(w, static_cast<float>(fonts.measure(line, style).w));
        // Counts the piece after the last newline too, even when empty: "a\n" is two lines high
        // and an empty text one.
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    float h = static_cast<float>(fonts.lineHeight(style) * lines);
    return {std::max(w, custom.x), std::max(h, custom.y)};
}

void Label::relayout() {
    // Must come first, as both the wrapping and the widths are measured in this style. A wrap
    // width of 0 breaks at newlines only.
    shown_ = getShownStyle();
    lines_ = Fonts::get().wrap(shownText(), shown_, autowrap_ ? static_cast<int>(getSize().x) : 0);
    widths_.clear();
    for (const std::string& line : lines_) widths_.push_back(static_cast<float>(Fonts::get().measure(line, shown_).w));
    pictures_.clear();
    dirty_ = false;
}

int Label::getLineCount() {
    if (dirty_) relayout();
    return static_cast<int>(lines_.size());
}

Rect2 Label::getTextRect() {
    if (dirty_) relayout();
    auto& fonts = Fonts::get();
    if (picturesFonts_ != fonts.generation()) pictures_.clear(), picturesFonts_ = fonts.generation();
    if (pictures_.empty()) lineHeight_ = static_cast<float>(fonts.lineHeight(shown_));
    const float lh = lineHeight_;
    const float total = lh * static_cast<float>(lines_.size());
    float w = 0;
    // The widest line sets the rectangle. In a box 100 wide, centred text 60 wide starts at 20,
    // and text 130 wide at -15, sticking out on both sides. Characters hidden by visibleChars_
    // still count.
    for (const float line : widths_) w = std::max(w, line);
    float x = 0;
    float y = 0;
    if (halign_ == HAlign::CENTER) x = (getSize().x - w) * 0.5f;
    else if (halign_ == HAlign::RIGHT) x = getSize().x - w;
    if (valign_ == VAlign::CENTER) y = (getSize().y - total) * 0.5f;
    else if (valign_ == VAlign::BOTTOM) y = getSize().y - total;
    return {{std::floor(x), std::floor(y)}, {w, total}};
}

void Label::draw(Canvas& canvas) {
    if (dirty_) relayout();
    auto& fonts = Fonts::get();
    if (picturesFonts_ != fonts.generation()) pictures_.clear(), picturesFonts_ = fonts.generation();
    if (pictures_.empty()) lineHeight_ = static_cast<float>(fonts.lineHeight(shown_));
    const float lh = lineHeight_;
    const float total = lh * static_cast<float>(lines_.size());
    float y = 0;
    if (valign_ == VAlign::CENTER) y = (getSize().y - total) * 0.5f;
    else if (valign_ == VAlign::BOTTOM) y = getSize().y - total;
    int budget = visibleChars_ < 0 ? -1 : visibleChars_;
    pictures_.resize(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& full = lines_[i];
        std::string_view line = full;
        // The budget runs on across lines: with 5 visible characters, "abc" and "defg" show as
        // "abc" and "de", and later lines come out empty.
        if (budget >= 0) {
            line = utf8::prefix(full, static_cast<std::size_t>(budget));
            budget = std::max(0, budget - static_cast<int>(utf8::length(full)));
        }
        // The width of the full line, not of the visible part, so that centred or right-aligned
        // text stays put while characters appear.
        const float w = widths_[i];
        float x = 0;
        if (halign_ == HAlign::CENTER) x = (getSize().x - w) * 0.5f;
        else if (halign_ == HAlign::RIGHT) x = getSize().x - w;
        const Vec2 at{std::floor(x), std::floor(y)};
        // Moved on before the empty check, so blank lines keep their height.
        y += lh;
        if (line.empty()) continue;
        LinePictures& kept = pictures_[i];
        // Asked for again where one is missing: a picture that failed may be made next time.
        if (kept.text != line || !kept.fill || (shown_.outline > 0 && !kept.outline)) {
            kept.text = line;
            kept.outline = shown_.outline > 0 ? fonts.renderLine(line, shown_, true) : nullptr;
            kept.fill = fonts.renderLine(line, shown_, false);
        }
        canvas.drawTextPictures(kept.outline, kept.fill, at, color_, outlineColor_);
    }
}

}  // namespace engine
