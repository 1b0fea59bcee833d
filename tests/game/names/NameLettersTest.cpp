/*
 * Tests the helpers of TomeOfCharacterNames that swap a name's first letter and draw single
 * letters and digits. The swap is random, so each name is tried many times and checked for its
 * fixed part, the rest of the name, and for the group its new letter comes from. The draws are
 * repeated until the whole set of possible results has surely appeared. Both tests seed the
 * generator first, which makes a failure repeatable.
 */
#include "engine/core/Random.h"
#include "game/tomes/TomeOfCharacterNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using game::TomeOfCharacterNames;

namespace {

// The new first letter depends on the second letter of the name.
TEST(NameLetters, ReplaceLetter) {
    // rest is the whole name after its first character, lower-cased; consonantFirst tells which
    // group the new letter must belong to.
    struct Case {
        const char* name;
        const char* rest;
        bool consonantFirst;
        const char* why;
    };
    // In Maria the second letter is the vowel a, so the result is a consonant plus "aria". In Ólöf
    // the second character is l, so a vowel goes in front of "löf"; counting bytes would have
    // taken half of Ó for the second letter.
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
        for (int i = 0; i < 30; ++i) {
            const std::string out = TomeOfCharacterNames::replace_letter(c.name);
            ASSERT_FALSE(out.empty());
            // Cutting one byte works even for Ólöf, because the accented initial has already given
            // way to a one-byte letter.
            EXPECT_EQ(out.substr(1), c.rest);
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

// With 2000 draws from at most 21 values, missing one is practically impossible if they are about
// equally likely, so the sets can be compared exactly.
TEST(NameLetters, LetterDraws) {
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
    // 26 letters less the five vowels leaves 21, with y among them. This agrees with Kyle above,
    // where y does not count as a vowel.
    EXPECT_EQ(consonants.size(), 21u);
    EXPECT_TRUE(consonants.count("y"));
    EXPECT_EQ(digits.size(), 10u);
    EXPECT_TRUE(digits.count("0") && digits.count("9"));
}

}  // namespace
