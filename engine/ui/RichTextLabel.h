#pragma once

// A label of rich-text markup (see RichText.h): coloured and bold stretches, inline pictures,
// centred and right-aligned lines, wrapped to the width. With fit-content the height follows
// the text; with scroll-following the newest lines stay in view when the text overflows.

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

class RichTextLabel : public Control {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel", std::string markup = {});

    void setText(std::string markup);
    [[nodiscard]] const std::string& getText() const { return markup_; }
    void appendText(std::string_view markup);
    void clear() { setText({}); }
    // The text without tags, as the player reads it.
    [[nodiscard]] std::string getParsedText() const { return richTextPlain(markup_); }

    void setFontStyle(const FontStyle& style);
    [[nodiscard]] const FontStyle& getFontStyle() const { return style_; }
    void setFontSize(int size);
    void setDefaultColor(Color c) { color_ = c; }
    void setOutlineColor(Color c) { outlineColor_ = c; }
    void setFitContent(bool on);
    void setScrollFollowing(bool on) { scrollFollowing_ = on; }
    void setVisibleCharacters(int n) { visibleChars_ = n; }
    [[nodiscard]] int getTotalCharacterCount() const;

    [[nodiscard]] float getContentHeight();
    [[nodiscard]] int getLineCount();
    // The drawn runs of one line (text of one look, left edge and width), for layout checks.
    struct Run {
        std::string text;
        float x = 0;
        float width = 0;
    };
    [[nodiscard]] std::vector<Run> getRuns(int line);

    void draw(Canvas& canvas) override;

protected:
    void sizeChanged() override { dirty_ = true; }

private:
    struct Piece {
        std::string text;  // empty for a picture
        TexturePtr image;
        Vec2 imageSize;
        Color color;
        bool bold = false;
        float x = 0;
        float width = 0;
        int chars = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        RichAlign align = RichAlign::LEFT;
        float width = 0;
        float height = 0;
    };

    void relayout();

    std::string markup_;
    FontStyle style_;
    Color color_;
    Color outlineColor_{0, 0, 0, 1};
    int visibleChars_ = -1;
    bool fitContent_ = false;
    bool scrollFollowing_ = false;
    bool dirty_ = true;
    float contentHeight_ = 0;
    std::vector<Line> lines_;
};

}  // namespace engine
