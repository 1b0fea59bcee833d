#pragma once

// One or more lines of plain text in a rectangle, aligned, optionally wrapped to the width and
// outlined. Grows to fit its text unless it wraps. Lets the pointer through by default.

#include "engine/ui/Control.h"
#include "engine/ui/Fonts.h"

#include <string>
#include <vector>

namespace engine {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

class Label : public Control {
public:
    explicit Label(std::string name = "Label", std::string text = {});

    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return text_; }
    void setFontStyle(const FontStyle& style);
    [[nodiscard]] const FontStyle& getFontStyle() const { return style_; }
    void setFontSize(int size);
    // The largest size from `largest` down to `smallest` at which the text fits `width`, and
    // that width again (a text too long even at `smallest` grows as any label does).
    void fitFontSize(float width, int largest, int smallest);
    void setOutlineSize(int size);
    void setFontColor(Color c) { color_ = c; }
    [[nodiscard]] Color getFontColor() const { return color_; }
    void setOutlineColor(Color c) { outlineColor_ = c; }
    void setHorizontalAlignment(HAlign a) { halign_ = a; }
    [[nodiscard]] HAlign getHorizontalAlignment() const { return halign_; }
    void setVerticalAlignment(VAlign a) { valign_ = a; }
    void setAutowrap(bool on);
    [[nodiscard]] bool isAutowrap() const { return autowrap_; }
    // Shrink to fit: the label keeps the box it is given and draws its text smaller, down to
    // `smallest`, until it fits (its width, or with autowrap its height); the font style keeps
    // the size wanted. A text too long even at `smallest` is drawn at `smallest` and, unwrapped,
    // grows the box as any label does. 0 switches it off.
    void setShrinkToFit(int smallest);
    // The style the text is drawn in: the font style, shrunk where the label shrinks to fit.
    [[nodiscard]] FontStyle getShownStyle() const;
    void setUppercase(bool on);
    // How many characters show (typing effects); -1 shows all.
    void setVisibleCharacters(int n) { visibleChars_ = n; }
    [[nodiscard]] int getVisibleCharacters() const { return visibleChars_; }
    [[nodiscard]] int getTotalCharacterCount() const;

    [[nodiscard]] int getLineCount();
    // Where the whole text is drawn, in the label's own coordinates: aligned in the box, and
    // past its edges where the text is larger than the box.
    [[nodiscard]] Rect2 getTextRect();
    [[nodiscard]] Vec2 getMinimumSize() const override;

    void draw(Canvas& canvas) override;

protected:
    void sizeChanged() override { dirty_ = true; }

private:
    void relayout();
    [[nodiscard]] std::string shownText() const;

    std::string text_;
    FontStyle style_;
    Color color_;
    Color outlineColor_{0, 0, 0, 1};
    HAlign halign_ = HAlign::LEFT;
    VAlign valign_ = VAlign::TOP;
    bool autowrap_ = false;
    bool uppercase_ = false;
    int shrinkTo_ = 0;
    int visibleChars_ = -1;
    bool dirty_ = true;
    std::vector<std::string> lines_;
    std::vector<float> widths_;  // of lines_, measured once: measuring shapes the text anew
    FontStyle shown_;            // the style of lines_
    // Each line's pictures as last drawn (its text, outline ring and fill), kept while the line,
    // its style and the fonts stay: a label draws the same text most frames. Empty until drawn
    // after a change of style or fonts.
    struct LinePictures {
        std::string text;
        TexturePtr outline, fill;
    };
    std::vector<LinePictures> pictures_;
    std::uint64_t picturesFonts_ = 0;  // the fonts' generation they came from
    float lineHeight_ = 0;             // of shown_ in those fonts, found with the pictures
};

}  // namespace engine
