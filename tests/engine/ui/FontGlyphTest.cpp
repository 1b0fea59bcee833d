#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, GlyphAdvances) {
    engine::FontStyle style{24, false, 0};
    auto& fonts = engine::Fonts::get();
    const int w = fonts.glyphAdvance('W', style);
    EXPECT_GT(w, fonts.glyphAdvance('i', style)) << "a wide letter advances further";
    EXPECT_NEAR(w, fonts.measure("W", style).w, 2) << "one letter's advance is about its width as a line";
    EXPECT_EQ(fonts.kerning(0, 'W', style), 0) << "nothing before the first letter";
}

}  // namespace
