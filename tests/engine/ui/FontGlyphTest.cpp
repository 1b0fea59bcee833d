#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Fonts, CodePointsAndGlyphAdvances) {
    struct Case {
        const char* text;
        std::uint32_t codePoint;
        const char* why;
    };
    const Case cases[] = {
        {"A", 0x41, "plain ASCII"},
        {"\xC3\xA9", 0xE9, "two bytes"},
        {"\xE2\x82\xAC", 0x20AC, "three bytes"},
        {"\xF0\x9F\x98\x80", 0x1F600, "four bytes"},
        {"\xC3", 0xC3, "a broken character stands for its byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::utf8CodePoint(c.text, 0), c.codePoint);
    }
    engine::FontStyle style{24, false, 0};
    auto& fonts = engine::Fonts::get();
    const int w = fonts.glyphAdvance('W', style);
    EXPECT_GT(w, fonts.glyphAdvance('i', style)) << "a wide letter advances further";
    EXPECT_NEAR(w, fonts.measure("W", style).w, 2) << "one letter's advance is about its width as a line";
    EXPECT_EQ(fonts.kerning(0, 'W', style), 0) << "nothing before the first letter";
}

}  // namespace
