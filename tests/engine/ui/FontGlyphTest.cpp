/*
 * Asks the shared fonts for letter advances and rendered lines. Lines are compared by texture
 * pointer: the same text, style and outline flag must return the very same picture, and a change
 * in one of them another. The near-miss cases, with shared digits or a separator inside the text,
 * catch looks that would run together if they were told apart by one joined string.
 */
#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Fonts, GlyphAdvances) {
    engine::FontStyle style{24, false, 0};
    auto& fonts = engine::Fonts::get();
    const int w = fonts.glyphAdvance('W', style);
    EXPECT_GT(w, fonts.glyphAdvance('i', style)) << "a wide letter advances further";
    EXPECT_NEAR(w, fonts.measure("W", style).w, 2) << "one letter's advance is about its width as a line";
    EXPECT_EQ(fonts.kerning(0, 'W', style), 0) << "nothing before the first letter";
}

// A line is rendered once per look: asking again gives the same picture, and any difference of
// text, size, weight, outline or part gives another.
TEST(Fonts, ALineIsKeptPerTextAndLook) {
    struct Case {
        const char* text;
        engine::FontStyle style;
        bool outlineOnly;
        const char* why;
    };
    const Case first{"Hi 12", {16, false, 2}, false, "the line asked first"};
    const Case others[] = {
        {"Hi 1", {16, false, 2}, false, "a shorter text"},
        {"Hi 12!", {16, false, 2}, false, "a longer text"},
        {"Hi 12", {17, false, 2}, false, "another size"},
        {"Hi 12", {6, false, 2}, false, "a size sharing a digit"},
        {"Hi 12", {16, true, 2}, false, "bold"},
        {"Hi 12", {16, false, 3}, false, "another outline"},
        {"Hi 12", {16, false, 12}, false, "an outline sharing a digit"},
        {"Hi 12", {16, false, 2}, true, "the outline ring alone"},
        {"2|Hi 12", {16, false, 0}, false, "a text holding what could end a key"},
    };
    auto& fonts = engine::Fonts::get();
    const engine::TexturePtr kept = fonts.renderLine(first.text, first.style, first.outlineOnly);
    ASSERT_NE(kept, nullptr);
    // Holding the textures keeps their addresses in use, so a new line cannot be mistaken for an
    // old one by landing on a freed address.
    std::vector<engine::TexturePtr> seen{kept};
    for (const auto& c : others) {
        SCOPED_TRACE(c.why);
        const engine::TexturePtr line = fonts.renderLine(c.text, c.style, c.outlineOnly);
        ASSERT_NE(line, nullptr);
        for (const auto& before : seen) EXPECT_NE(line, before);
        EXPECT_EQ(fonts.renderLine(c.text, c.style, c.outlineOnly), line) << "asked again";
        seen.push_back(line);
    }
    // After nine other lines the first is still kept, so new entries have not pushed it out.
    EXPECT_EQ(fonts.renderLine(first.text, first.style, first.outlineOnly), kept);
}

}  // namespace
