/*
 * Lays markup out into lines of positioned pieces and draws them. Setters mark the layout dirty,
 * and relayout() rebuilds it when a measurement or a draw next needs it, or at once when
 * fit-content must update the height. It cuts spans into words, wraps them by width, then merges
 * neighbours of one look and measures them again. draw() walks the finished lines, applying
 * alignment, scroll offset and the limit on visible characters.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/Textures.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// Splits text into words with their trailing blanks, and newlines on their own.
std::vector<std::string> tokens(std::string_view text) {
    // "ab  cd" gives "ab  " and "cd", and leading blanks form a token of their own. No character
    // is lost, so joining the tokens gives the text back.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.emplace_back("\n");
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

RichTextLabel::RichTextLabel(std::string name, std::string markup) : Control(std::move(name)) {
    setMouseFilter(MouseFilter::IGNORE);
    setText(std::move(markup));
}

void RichTextLabel::setText(std::string markup) {
    markup_ = std::move(markup);
    dirty_ = true;
    if (fitContent_) relayout();
}

// The joined markup is parsed as a whole, so a tag left open in the old text also applies to the
// new.
void RichTextLabel::appendText(std::string_view markup) { setText(markup_ + std::string(markup)); }

void RichTextLabel::setFontStyle(const FontStyle& style) {
    style_ = style;
    dirty_ = true;
}

void RichTextLabel::setFontSize(int size) {
    style_.size = size;
    dirty_ = true;
}

void RichTextLabel::setFitContent(bool on) {
    fitContent_ = on;
    dirty_ = true;
    if (on) relayout();
}

int RichTextLabel::getTotalCharacterCount() const { return static_cast<int>(utf8::length(getParsedText())); }

float RichTextLabel::getContentHeight() {
    if (dirty_) relayout();
    return contentHeight_;
}

int RichTextLabel::getLineCount() {
    if (dirty_) relayout();
    return static_cast<int>(lines_.size());
}

// The x of a run counts from the start of its line, before the shift for centred or right-aligned
// text. A line out of range gives an empty list.
std::vector<RichTextLabel::Run> RichTextLabel::getRuns(int line) {
    if (dirty_) relayout();
    std::vector<Run> runs;
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return runs;
    for (const Piece& p : lines_[static_cast<std::size_t>(line)].pieces) runs.push_back({p.text, p.x, p.width});
    return runs;
}

void RichTextLabel::relayout() {
    dirty_ = false;
    lines_.clear();
    auto& fonts = Fonts::get();
    // A control without width does not wrap, as the limit becomes far larger than a real line.
    const float maxW = getSize().x > 0 ? getSize().x : 1e9f;
    const float lh = static_cast<float>(fonts.lineHeight(style_));
    // There is one line from the start, so empty markup still counts as one line with the height
    // of the font.
    lines_.emplace_back();
    bool lineStarted = false;
    auto newLine = [&]() {
        lines_.emplace_back();
        lineStarted = false;
    };
    auto place = [&](Piece piece, RichAlign align) {
        Line* line = &lines_.back();
        // The first piece placed on a line decides the alignment of that whole line.
        if (!lineStarted) {
            line->align = align;
            lineStarted = true;
        }
        // A piece wider than the limit stays on a line of its own. Without the check for an empty
        // line, it would leave a blank line above itself.
        if (line->width + piece.width > maxW && !line->pieces.empty()) {
            newLine();
            line = &lines_.back();
            line->align = align;
            lineStarted = true;
        }
        piece.x = line->width;
        line->width += piece.width;
        line->pieces.push_back(std::move(piece));
    };
    for (const RichSpan& span : parseRichText(markup_)) {
        Color c = span.rgba ? colorFromRgba(*span.rgba) : color_;
        if (!span.image.empty()) {
            Piece p;
            p.image = loadTexture(span.image);
            Vec2 size{static_cast<float>(p.image->width()), static_cast<float>(p.image->height())};
            // Pictures taller than a line and a half are shrunk to sit in the text.
            if (size.y > lh * 1.5f && size.y > 0) size = size * (lh * 1.5f / size.y);
            p.imageSize = size;
            p.width = size.x;
            // Only a colour tag tints a picture; the label's default colour does not.
            p.color = span.rgba ? c : Color{};
            p.chars = 1;
            place(std::move(p), span.align);
            continue;
        }
        FontStyle st = style_;
        st.bold = span.bold;
        for (const std::string& tok : tokens(span.text)) {
            if (tok == "\n") {
                // A blank line receives no piece, so it takes its alignment from the newline's
                // span.
                if (!lineStarted) lines_.back().align = span.align;
                newLine();
                continue;
            }
            Piece p;
            p.text = tok;
            p.color = c;
            p.bold = span.bold;
            // The outline's allowance on both sides is removed, or each word would add a gap.
            // draw() shifts the text left by the outline to match.
            p.width = static_cast<float>(fonts.measure(tok, st).w - 2 * st.outline);
            p.chars = static_cast<int>(utf8::length(tok));
            place(std::move(p), span.align);
        }
    }
    // Neighbouring words of one look become one drawn run.
    contentHeight_ = 0;
    for (Line& line : lines_) {
        std::vector<Piece> merged;
        for (Piece& p : line.pieces) {
            if (!merged.empty() && !p.text.empty() && !merged.back().text.empty() && merged.back().bold == p.bold &&
                merged.back().color == p.color) {
                merged.back().text += p.text;
                merged.back().width += p.width;
                merged.back().chars += p.chars;
            } else {
                merged.push_back(std::move(p));
            }
        }
        line.pieces = std::move(merged);
        // A run is drawn as one string, which is not quite as wide as its words measured one
        // by one; placed by the sum, the next run would eat the blank before it.
        float x = 0;
        for (Piece& p : line.pieces) {
            if (!p.text.empty()) {
                FontStyle st = style_;
                st.bold = p.bold;
                p.width = static_cast<float>(fonts.measure(p.text, st).w - 2 * st.outline);
            }
            p.x = x;
            x += p.width;
        }
        line.width = x;
        line.height = lh;
        for (const Piece& p : line.pieces)
            if (p.image) line.height = std::max(line.height, p.imageSize.y);
        contentHeight_ += line.height;
    }
    if (fitContent_) {
        Vec2 s = getSize();
        if (s.y != contentHeight_) {
            setSize({s.x, contentHeight_});
            // Setting the size can mark the layout dirty through sizeChanged(). Only the height
            // changed and wrapping depends on the width, so the flag is cleared to avoid another
            // layout.
            dirty_ = false;
        }
    }
}

void RichTextLabel::draw(Canvas& canvas) {
    if (dirty_) relayout();
    float y = 0;
    // Content of 140 in a height of 100 starts at -40, which puts the last line at the bottom
    // edge.
    if (scrollFollowing_ && contentHeight_ > getSize().y) y = getSize().y - contentHeight_;
    // A negative budget means no limit and is never counted down. From a positive one, each piece
    // takes its characters and a picture takes one, and drawing stops at 0.
    int budget = visibleChars_;
    for (const Line& line : lines_) {
        float x0 = 0;
        if (line.align == RichAlign::CENTER) x0 = (getSize().x - line.width) * 0.5f;
        else if (line.align == RichAlign::RIGHT) x0 = getSize().x - line.width;
        if (y + line.height >= 0 && y <= getSize().y + 1) {
            for (const Piece& p : line.pieces) {
                if (budget == 0) return;
                Vec2 at{std::floor(x0 + p.x), std::floor(y)};
                if (p.image) {
                    at.y += std::floor((line.height - p.imageSize.y) * 0.5f);
                    canvas.drawTextureRect(p.image, {at, p.imageSize}, {}, p.color);
                    if (budget > 0) --budget;
                    continue;
                }
                FontStyle st = style_;
                st.bold = p.bold;
                at.y += std::floor((line.height - static_cast<float>(Fonts::get().lineHeight(st))) * 0.5f);
                at.x -= static_cast<float>(st.outline);
                std::string shown = p.text;
                if (budget > 0) {
                    // The piece that crosses the limit is cut by characters rather than bytes, so
                    // a multi-byte character is not split.
                    if (p.chars > budget) shown = utf8::prefix(p.text, static_cast<std::size_t>(budget));
                    budget = std::max(0, budget - p.chars);
                }
                canvas.drawText(shown, at, st, p.color, outlineColor_);
            }
        } else if (budget > 0) {
            // Lines outside the view still use up their characters, so scrolling does not change
            // which text is revealed.
            for (const Piece& p : line.pieces) budget = std::max(0, budget - p.chars);
        }
        y += line.height;
    }
}

}  // namespace engine
