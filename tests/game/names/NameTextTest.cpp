/*
 * Tests the text rules names go through: title-casing with word splitting, case mapping beyond
 * ASCII, and the random first-letter swap. The first two are plain tables of input and expected
 * output, since the functions depend on nothing but their argument. The swap and the letter draws
 * use the random generator, so those tests seed it and check which results are possible, not one
 * particular result.
 */
#include "engine/core/Random.h"
#include "game/tomes/NameText.h"
#include "game/tomes/TomeOfCharacterNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using game::NameText;
using game::TomeOfCharacterNames;

namespace {

// Shared by the title-case and lower-case tables; both strings are UTF-8 and are compared byte for
// byte.
struct TextCase {
    const char* input;
    const char* expected;
    const char* why;
};

TEST(NameText, TitleCase) {
    // Splitting and casing work together: ABCdef is cut before C, because a small letter follows
    // it, and each piece then keeps only its first capital, giving "Ab Cdef". In ÞÓRDÍS cuts fall
    // before R and S, since the Ó and Í in front of them are not ASCII capitals, while D follows R
    // and stays with it. A change to one rule can therefore move the result of several rows.
    const TextCase cases[] = {
        {"abcDef", "Abc Def", "a capital after a small letter starts a word"},
        {"ABCdef", "Ab Cdef", "the last of a run of capitals starts the next word"},
        {"AbcDEF", "Abc Def", "a trailing run of capitals is one word"},
        {"abc_def", "Abc Def", "underscores become blanks"},
        {"abc   def", "Abc Def", "runs of blanks collapse"},
        {"x'Yz", "X' Yz", "a capital after an apostrophe splits"},
        {"abc-Def", "Abc- Def", "a capital after a hyphen splits"},
        {"d'abc", "D'abc", "a small letter after an apostrophe stays"},
        {"Abc XIX", "Abc Xix", "numerals are lower-cased too"},
        {"123AB", "123ab", "digits then capitals do not split"},
        {"abc12def", "Abc12 Def", "a word starts after a digit run"},
        {"abc1def", "Abc 1 Def", "a single digit between small letters is its own word"},
        {"  \tabc\n", "Abc", "blanks and control characters at the ends go"},
        {"", "", "empty stays empty"},
        {"MacDonald", "Mac Donald", "prefix names split at their inner capital"},
        {"þórdís", "Þórdís", "an Icelandic initial gets its capital"},
        {"ÞÓRDÍS", "Þó Rdí S", "only ASCII capitals count, so accented ones do not hold a run together"},
        {"ünür", "Ünür", "a small initial beyond A to Z gets its capital"},
        {"żaneta świętosława", "Żaneta Świętosława", "Polish initials"},
        {"çetinÖzgür", "Çetinözgür", "only ASCII capitals break words"},
        {"björn", "Björn", "inner letters beyond A to Z stay small"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NameText::titleCase(c.input), c.expected) << c.input;
    }
}

// A name may already be title-cased when it comes in, so a second pass must not split it further.
// "MacDonald O'Neill" becomes "Mac Donald O' Neill", and the blanks then keep the pieces apart.
TEST(NameText, TitleCaseTwiceChangesNothingMore) {
    for (const char* text : {"abcDef", "ABCdef", "x'Yz", "MacDonald O'Neill", "Blup Grop"}) {
        SCOPED_TRACE(text);
        const std::string once = NameText::titleCase(text);
        EXPECT_EQ(NameText::titleCase(once), once);
    }
}

TEST(NameText, CaseMapping) {
    // The rows cover ranges with different rules. Latin-1 pairs lie 32 apart, but × sits among the
    // capitals and would turn into ÷ under that rule. In Latin Extended-A the pairs are
    // neighbours, yet the capital is even in Ś (U+015A) and odd in Ź (U+0179). The stray byte
    // grows from one byte to three, so the output can be longer than the input.
    const TextCase lower[] = {
        {"ÅØÆ ÁÉÍÓÚÝÖÐÞ", "åøæ áéíóúýöðþ", "Latin-1 capitals"},
        {"ŚŻŹĆŁĄĘČ", "śżźćłąęč", "Latin Extended-A capitals"},
        {"ÇÖÜ", "çöü", "Turkish letters"},
        {"Ÿ×", "ÿ×", "Y with diaeresis; the multiplication sign has no case"},
        {"ΑΒΓ ДЖ", "αβγ дж", "Greek and Cyrillic"},
        {"a\xFFz", "a\xEF\xBF\xBDz", "a stray byte becomes the replacement character"},
    };
    for (const auto& c : lower) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NameText::toLower(c.input), c.expected);
    }
    // ÿ is the odd one here: its capital Ÿ lies outside Latin-1, and subtracting 32 as for its
    // neighbours would give ß.
    EXPECT_EQ(NameText::toUpper("śżźćłąęč åøæ ÿ"), "ŚŻŹĆŁĄĘČ ÅØÆ Ÿ");
    EXPECT_EQ(NameText::toUpper("straße"), "STRAßE");  // no single capital for ß
}

// The new first letter depends on the second letter of the name.
TEST(NameText, ReplaceLetter) {
    struct Case {
        const char* name;
        const char* rest;
        bool consonantFirst;
        const char* why;
    };
    // The choice rests on the second character alone. D'Artagnan has an apostrophe there, which is
    // no vowel, so a vowel goes in front; X has no second character and is handled the same way.
    const Case cases[] = {
        {"Maria", "aria", true, "a vowel second gets a consonant in front"},
        {"Bryan", "ryan", false, "a consonant second gets a vowel"},
        {"Kyle", "yle", false, "y is no vowel"},
        {"D'Artagnan", "'artagnan", false, "an apostrophe second gets a vowel, all lower-cased"},
        {"JeanLuc", "eanluc", true, "inner capitals are gone"},
        {"X", "", false, "a single letter becomes a vowel"},
        {"Ólöf", "löf", false, "letters beyond A to Z are characters, not bytes"},
    };
    engine::resetRng(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // One draw could hit the right group by luck; thirty draws per name make a wrong choice of
        // group show.
        for (int i = 0; i < 30; ++i) {
            const std::string out = TomeOfCharacterNames::replace_letter(c.name);
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(out.substr(1), c.rest);
            // The first byte is the whole new letter, as the swap puts in a single ASCII letter. A
            // two-letter vowel such as "oo" would leave its second o in the rest and fail the
            // comparison above.
            const std::string first = out.substr(0, 1);
            const auto& consonants = TomeOfCharacterNames::consonants;
            const auto& vowels = TomeOfCharacterNames::vowels;
            const bool found =
                c.consonantFirst
                    ? std::find(consonants.begin(), consonants.end(), first) != consonants.end()
                    : std::find(vowels.begin(), vowels.end(), first) != vowels.end();
            EXPECT_TRUE(found) << out;
        }
    }
}

// Only get_vowel(true) may yield the doubled vowels. Comparing whole sets catches both a value
// that never turns up and one that should not.
TEST(NameText, LetterDraws) {
    engine::resetRng(11);
    std::set<std::string> vowels, extra, consonants, digits;
    for (int i = 0; i < 2000; ++i) {
        vowels.insert(TomeOfCharacterNames::get_vowel());
        extra.insert(TomeOfCharacterNames::get_vowel(true));
        consonants.insert(TomeOfCharacterNames::get_consonant());
        digits.insert(TomeOfCharacterNames::get_number());
    }
    EXPECT_EQ(vowels, (std::set<std::string>{"a", "e", "i", "o", "u"}));
    EXPECT_EQ(extra, (std::set<std::string>{"a", "e", "i", "o", "u", "oo", "ee"}));
    EXPECT_EQ(consonants.size(), 21u);
    EXPECT_TRUE(consonants.count("y"));
    EXPECT_EQ(digits.size(), 10u);
    EXPECT_TRUE(digits.count("0") && digits.count("9"));
}

}  // namespace
