/*
 * Gives labels a fixed box, a wanted size and a smallest size, then checks the size they are drawn
 * at. The wanted and the shown style are kept apart: shrinking changes the shown one and leaves
 * the other as set. When the text does not fit even at the smallest size, the box grows instead.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A label that shrinks to fit keeps its box and draws a longer text smaller, never past the box
// and never breaking a word.
TEST(LabelFit, ALongerTextShrinksInsideItsBox) {
    struct Case {
        const char* text;
        bool wrap;
        bool shrinks;
        const char* why;
    };
    const Case cases[] = {
        {"Bag", false, false, "a text that fits keeps the wanted size"},
        {"Konsola", false, true, "a longer one is drawn smaller"},
        {"Couleur des cheveux", true, true, "wrapped, it shrinks until its lines fit the height"},
        {"Arena", true, false, "wrapped and short: as wanted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Label label("Fit");
        label.setFontStyle({20, true, 1});
        label.setAutowrap(c.wrap);
        label.setRect({{0, 0}, {74, 36}});
        // The argument is the smallest size allowed. The text is set last, so the fit has to be
        // worked out again when it changes.
        label.setShrinkToFit(9);
        label.setText(c.text);
        EXPECT_EQ(label.getShownStyle().size < 20, c.shrinks) << label.getShownStyle().size;
        EXPECT_EQ(label.getFontStyle().size, 20) << "the wanted size is kept";
        EXPECT_FLOAT_EQ(label.getSize().x, 74) << "the box does not grow";
        const engine::Rect2 text = label.getTextRect();
        EXPECT_LE(text.size.x, 74.0f);
        EXPECT_LE(text.size.y, 36.0f);
        if (c.wrap) {
            EXPECT_LE(label.getLineCount(), 2) << "two whole words a line";
        }
    }
}

TEST(LabelFit, TooLongEvenAtTheSmallestGrowsAsAnyLabel) {
    engine::Label label("Fit");
    label.setFontStyle({20, true, 1});
    label.setRect({{0, 0}, {40, 30}});
    label.setShrinkToFit(12);
    label.setText("Extraordinarily long caption");
    // Shrinking stops at 12 exactly, so the width still missing has to show up as a box wider than
    // 40.
    EXPECT_EQ(label.getShownStyle().size, 12);
    EXPECT_GT(label.getSize().x, 40.0f) << "rather than cut, the text shows whole";
}

}  // namespace
