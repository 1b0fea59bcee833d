/*
 * Checks how RichTextLabel splits marked-up text into runs and where it places and breaks them.
 * The expected widths are measured through engine::Fonts with the label's own style, so no pixel
 * count of a particular font is written down. Both tests give the label its size and style before
 * its text, then read the result back line by line through getRuns.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A coloured amount after a run of plain words keeps the blank in front of it: the run is as
// wide as its text drawn in one piece, however many words it holds.
TEST(RichTextLabel, ARunOfWordsIsAsWideAsItsTextDrawnInOnePiece) {
    struct Row {
        const char* words;
        const char* why;
    };
    const Row rows[] = {
        {"A knightly strike for ", "four words"},
        {"Steel yourself: defence rises by ", "five words"},
        {"Spirit gains increased by ", "the words of a talent line"},
    };
    engine::FontStyle style{15, false, 0};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        engine::RichTextLabel label;
        label.setSize({1000, 200});
        label.setFontStyle(style);
        label.setText(std::string(r.words) + "[color=#ffd47e]10[/color] damage.");
        const auto runs = label.getRuns(0);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, r.words);
        const float whole = static_cast<float>(engine::Fonts::get().measure(r.words, style).w);
        EXPECT_EQ(runs[0].width, whole);
        EXPECT_EQ(runs[1].x, whole) << "the amount starts after the blank";
        EXPECT_EQ(runs[2].x, runs[1].x + runs[1].width);
    }
}

TEST(RichTextLabel, WrappingStillBreaksBetweenWords) {
    engine::RichTextLabel label;
    label.setFontStyle({15, false, 0});
    const float oneWord = static_cast<float>(engine::Fonts::get().measure("word ", {15, false, 0}).w);
    // Room for three and a half words: the fourth does not fit, so seven words make lines of 3, 3
    // and 1.
    label.setSize({oneWord * 3.5f, 200});
    label.setText("word word word word word word word");
    ASSERT_EQ(label.getLineCount(), 3);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const auto runs = label.getRuns(line);
        ASSERT_EQ(runs.size(), 1u) << "one look, one run";
        EXPECT_LE(runs[0].width, oneWord * 3.5f);
    }
    EXPECT_EQ(label.getRuns(0)[0].text, "word word word ");
    // A line number past the last one gives an empty list.
    EXPECT_TRUE(label.getRuns(7).empty());
}

}  // namespace
