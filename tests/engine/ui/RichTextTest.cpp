/*
 * Checks the rich text parser and its helpers without drawing anything. Markup goes through
 * parseRichText and the resulting spans are compared whole with spans built by the two helpers, so
 * a wrong colour, weight, alignment or picture path fails as surely as wrong text. The other tests
 * cover dropping the tags, escaping text so that its brackets stay text, and reading a colour on
 * its own.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::RichAlign;
using engine::RichSpan;

// The defaults describe plain text, so a case names only what its tags should change.
RichSpan text(std::string t, std::optional<std::uint32_t> rgba = std::nullopt, bool bold = false,
              RichAlign align = RichAlign::LEFT) {
    RichSpan s;
    s.text = std::move(t);
    s.rgba = rgba;
    s.bold = bold;
    s.align = align;
    return s;
}

RichSpan image(std::string path, RichAlign align = RichAlign::LEFT) {
    RichSpan s;
    // A picture's path goes into image and text stays unset, so a path that slipped into the text
    // would fail the comparison.
    s.image = std::move(path);
    s.align = align;
    return s;
}

struct ParseCase {
    std::string markup;
    std::vector<RichSpan> expected;
    const char* why;
};

TEST(RichText, ParsesNestedAndBrokenTags) {
    // A six-digit colour gains a full alpha byte: #47b9f5 becomes 0x47B9F5FF. Markup that cannot
    // be used stays as literal text, joined with its neighbours in a single span, as in
    // "x[/color]".
    const std::vector<ParseCase> cases = {
        {"plain", {text("plain")}, "no tags"},
        {"", {}, "empty"},
        {"a[color=#ff0000]b[/color]c", {text("a"), text("b", 0xFF0000FF), text("c")}, "one colour"},
        {"[color=#FFFF99]x[color=#00ff12]y[/color]z[/color]",
         {text("x", 0xFFFF99FF), text("y", 0x00FF12FF), text("z", 0xFFFF99FF)}, "nested colours restore the outer one"},
        {"[right][color=#47b9f5]Name: [/color] hit[/right]",
         {text("Name: ", 0x47B9F5FF, false, RichAlign::RIGHT), text(" hit", std::nullopt, false, RichAlign::RIGHT)},
         "colour inside right alignment"},
        {"[center][b]T[/b][/center]", {text("T", std::nullopt, true, RichAlign::CENTER)}, "bold inside centre"},
        {"[img]graphics/ui/a.png[/img] 5", {image("graphics/ui/a.png"), text(" 5")}, "inline picture"},
        {"[right][img]p.png[/img][/right]", {image("p.png", RichAlign::RIGHT)}, "right-aligned picture"},
        {"[color=#zzzzzz]x[/color]", {text("[color=#zzzzzz]x[/color]")}, "bad colour: both tags shown"},
        {"[color=#ff0000]open", {text("open", 0xFF0000FF)}, "unclosed colour runs to the end"},
        {"x[/color]", {text("x[/color]")}, "stray closing tag shown"},
        {"[wave]x[/wave]", {text("[wave]x[/wave]")}, "unknown tag shown"},
        {"a [color=#ff0000", {text("a [color=#ff0000")}, "tag without its bracket"},
        {"[[b]x[/b]", {text("["), text("x", std::nullopt, true)}, "lone bracket before a tag"},
        {"[img]never closed", {text("[img]never closed")}, "picture tag without its end"},
        {"[right]a[/center]b", {text("a[/center]b", std::nullopt, false, RichAlign::RIGHT)}, "mismatched alignment close"},
        {"[]", {text("[]")}, "empty tag"},
        {"a\nb", {text("a\nb")}, "newline kept in text"},
        {"[color=red]r[/color]", {text("r", 0xFF0000FF)}, "named colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::parseRichText(c.markup), c.expected) << c.markup;
    }
}

TEST(RichText, PlainTextDropsTags) {
    // Only the tags go, not the blanks around them: the one before [/color] and the one after it
    // leave two spaces before "reason". A picture's path goes with its tags.
    EXPECT_EQ(engine::richTextPlain("[color=#ff0000] (No) [/color] reason"), " (No)  reason");
    EXPECT_EQ(engine::richTextPlain("[right][img]x.png[/img] 12 [/right]"), " 12 ");
}

TEST(RichText, EscapedTextShowsItsMarkupAsWritten) {
    struct Case {
        std::string text;
        const char* why;
    } cases[] = {
        {"[color=#FFFF99]Admin :[/color] hi", "a forged coloured name"},
        {"[b][img]graphics/x.png[/img][/b]", "a picture and bold"},
        {"[lb] and [rb] typed", "the escape tags themselves"},
        {"a [ b ] c [[]]", "lone and doubled brackets"},
        {"[color=#ff0000]", "an unclosed tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Escaping and then parsing must give back the typed text as one span without style; a
        // second span or a set colour would mean that a tag inside it took effect.
        const auto spans = engine::parseRichText(engine::escapeRichText(c.text));
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0], text(c.text));
    }
    EXPECT_EQ(engine::parseRichText("[color=#ff0000]x [lb]b[rb][/color]"), std::vector<RichSpan>{text("x [b]", 0xFF0000FF)})
        << "escaped brackets inside a colour take its colour";
}

TEST(RichText, ColourTexts) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> expected;
    };
    // The leading # is optional. Three digits stand for six and gain the alpha FF, eight digits
    // bring their own alpha (44 here), and other lengths or letters outside hex give no colour.
    const Case cases[] = {
        {"#ffd47e", 0xFFD47EFF}, {"ffd47e", 0xFFD47EFF}, {"#FFF", 0xFFFFFFFF},
        {"#11223344", 0x11223344}, {"#12345", std::nullopt}, {"", std::nullopt}, {"#gg0000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::parseColorText(c.text), c.expected);
    }
}

}  // namespace
