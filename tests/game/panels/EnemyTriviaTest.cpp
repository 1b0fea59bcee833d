/*
 * Checks that a trivia line shrinks its font as the text grows, and that setting the text applies
 * that size.
 */
#include "game/panels/EnemyTrivia.h"

#include <gtest/gtest.h>

namespace game::test {

TEST(EnemyTriviaTest, LongerTextsGetSmallerFonts) {
    struct Case {
        std::size_t characters;
        int size;
        const char* why;
    };
    // Between 30 and 300 characters the size falls evenly from 20 to 15: 31 gives 20 - 5 / 270 =
    // 19.98, cut to 19.
    const Case cases[] = {
        {0, 20, "an empty line"},   {30, 20, "up to 30 characters"}, {31, 19, "just past 30: the fraction is cut off"},
        {165, 17, "halfway: 17.5 cut to 17"}, {299, 15, "just short of 300"}, {300, 15, "300 and more"},
        {5000, 15, "very long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EnemyTrivia::fontSizeFor(c.characters), c.size);
    }
    EnemyTrivia line;
    line.setLabelText(std::string(165, 'x'));
    EXPECT_EQ(line.getText(), std::string(165, 'x'));
    EXPECT_EQ(line.getFontStyle().size, 17);
}

}  // namespace game::test
