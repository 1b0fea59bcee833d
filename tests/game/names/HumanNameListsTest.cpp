/*
 * Pins the shipped human name lists to counts known in advance, so that a lost, added or
 * re-spelled entry shows up as a changed number. Each row of kLists names one section of one list;
 * list() reads it, shapeOf() turns every entry into a set of flags, and the test sums those flags
 * and compares them with the row. Two further tests look at where repeated names stand in the
 * English and Arabic male lists. No name is drawn here, so the results do not depend on the random
 * generator.
 */
#include "NameListsSupport.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using names_test::distinct;
using names_test::list;

namespace {

// A character is a capital when lower-casing changes it, so digits, blanks and marks are neither
// capital nor small.
bool isUpper(char32_t c) { return engine::utf8::lowerChar(c) != c; }
// ß has no single capital to map to, so without its own test it would count as no letter at all.
bool isLower(char32_t c) { return engine::utf8::upperChar(c) != c || c == U'ß'; }

// What an entry looks like, counted per list.
struct Shape {
    int words = 1;
    bool hyphenCapital = false;      // Anna-Marie
    bool hyphenSmall = false;        // Jean-pierre
    bool apostropheCapital = false;  // D'Artagnan
    bool apostropheSmall = false;    // D'arcy
    bool innerCapital = false;       // JeanLuc
    bool nonAscii = false;
    bool nonAsciiInitial = false;
    bool wellFormed = true;
};

// A flag is set once per entry however often the form occurs in it, while words is the number of
// blanks plus one. A broken rule clears wellFormed for good, but the scan goes on so that the
// other flags are still filled in.
Shape shapeOf(const std::string& entry, const std::u32string& extraLetters) {
    Shape s;
    const std::u32string cps = engine::utf8::decode(entry);
    if (cps.empty() || !isUpper(cps[0])) s.wellFormed = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        // The start of the entry counts as following a blank, so its first letter is treated like
        // that of any later word.
        const char32_t prev = i > 0 ? cps[i - 1] : U' ';
        const bool letter = isUpper(c) || isLower(c);
        if (c > 0x7F) {
            s.nonAscii = true;
            if (extraLetters.find(c) == std::u32string::npos) s.wellFormed = false;
            // Beyond ASCII a capital may stand only at the start of a word. Even after a hyphen or
            // apostrophe it is refused, although an ASCII capital is allowed there.
            if (isUpper(c) && prev != U' ' && i > 0) s.wellFormed = false;
            if (i == 0) s.nonAsciiInitial = true;
        }
        if (c == U' ') {
            ++s.words;
            // A blank at either end or next to another one is malformed. It has already been
            // counted, so "Anna  Marie" with two blanks also yields three words.
            if (i == 0 || i + 1 == cps.size() || prev == U' ') s.wellFormed = false;
            continue;
        }
        if (c == U'-' || c == U'\'') {
            // The mark needs a letter right behind it. The length is tested first, so a trailing
            // hyphen does not read past the end.
            if (i + 1 >= cps.size() || !(isUpper(cps[i + 1]) || isLower(cps[i + 1]))) {
                s.wellFormed = false;
                continue;
            }
            const bool capital = isUpper(cps[i + 1]);
            // The conditional yields the flag itself, not its value, so the assignment sets one of
            // the two and leaves the other alone.
            if (c == U'-') (capital ? s.hyphenCapital : s.hyphenSmall) = true;
            if (c == U'\'') (capital ? s.apostropheCapital : s.apostropheSmall) = true;
            continue;
        }
        if (!letter) s.wellFormed = false;
        // In JeanLuc the L follows a small n and sets the flag; in Anna-Marie the M follows the
        // hyphen and does not.
        if (i > 0 && isUpper(c) && isLower(prev)) s.innerCapital = true;
        if (i > 0 && isUpper(c) && isUpper(prev)) s.wellFormed = false;
        // Reaches the second and third words too, which the test for i == 0 above misses.
        if (isUpper(c) && prev == U' ' && c > 0x7F) s.nonAsciiInitial = true;
    }
    return s;
}

// The numbers count entries showing a form, not how often it occurs within one. Rows fill the
// fields by position, so a field inserted here shifts the meaning of every value behind it in
// kLists.
struct ListCase {
    const char* stem;
    const char* section;
    std::size_t size;
    std::size_t distinctNames;
    const char* extraLetters;  // letters beyond A to Z that may occur
    int twoWords, threeWords, hyphenCapital, hyphenSmall, apostropheCapital, apostropheSmall,
        innerCapital, nonAscii, nonAsciiInitial;
    bool repeatsAdjacent;  // every repeated name stands twice in a row
    const char* why;
};

// The French male row, for example, expects 763 entries with 753 different names, so ten are
// surplus, and each surplus one must stand right behind its equal.
const ListCase kLists[] = {
    {"irish", "male", 592, 591, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Irish male"},
    {"irish", "female", 545, 545, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Irish female"},
    {"english", "male", 686, 553, "", 1, 0, 0, 0, 0, 0, 0, 0, 0, false, "English male"},
    {"english", "female", 475, 474, "", 0, 0, 2, 0, 0, 0, 0, 0, 0, true,
     "English female: two hyphenated doubles"},
    {"greek", "names", 239, 239, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Greek"},
    {"french", "male", 763, 753, "", 0, 0, 0, 1, 2, 2, 1, 0, 0, true,
     "French male: one joined double, one small hyphen, four particles"},
    {"french", "female", 1029, 1013, "", 0, 0, 0, 0, 0, 1, 1, 0, 0, true,
     "French female: one joined particle, one small apostrophe"},
    {"spanish", "names", 980, 980, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Spanish"},
    {"indian", "names", 96, 96, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Indian"},
    {"nordic", "male", 624, 624, "åø", 3, 0, 0, 0, 0, 0, 0, 29, 0, true, "Nordic male"},
    {"nordic", "female", 148, 148, "áéíóúýöðþÁÍÓÞ", 0, 0, 0, 0, 0, 0, 0, 87, 16, true,
     "Icelandic female"},
    {"arabic", "male", 417, 415, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "Arabic male"},
    {"arabic", "female", 446, 446, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Arabic female"},
    {"asian", "names", 119, 118, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Asian"},
    {"slavic", "male", 56, 56, "ąćčęłśźżáéíóýŚŻ", 0, 0, 0, 0, 0, 0, 0, 18, 2, true,
     "Slavic male"},
    {"slavic", "female", 29, 29, "ąćčęłśźżáéíóýŚŻ", 0, 0, 0, 0, 0, 0, 0, 11, 2, true,
     "Slavic female"},
    {"turkish", "male", 47, 47, "çüÇÖ", 5, 1, 0, 0, 0, 0, 0, 7, 2, true, "Turkish male"},
    {"turkish", "female", 23, 23, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "Turkish female"},
    {"mongolian", "male", 57, 57, "öüÜ", 0, 0, 0, 0, 0, 0, 0, 7, 0, true, "Mongolian male"},
    {"mongolian", "female", 58, 58, "öüÜ", 0, 0, 0, 0, 0, 0, 0, 5, 1, true, "Mongolian female"},
};

TEST(HumanNameLists, EachListHasItsSizeRepeatsFormsAndLetters) {
    for (const auto& c : kLists) {
        SCOPED_TRACE(c.why);
        const auto entries = list(c.stem, c.section);
        EXPECT_EQ(entries.size(), c.size);
        EXPECT_EQ(distinct(entries), c.distinctNames);

        const std::u32string extra = engine::utf8::decode(c.extraLetters);
        int two = 0, three = 0, hyCap = 0, hySmall = 0, apCap = 0, apSmall = 0, inner = 0,
            nonAscii = 0, nonAsciiInitial = 0;
        for (const auto& e : entries) {
            const Shape s = shapeOf(e, extra);
            EXPECT_TRUE(s.wellFormed) << e;
            EXPECT_LE(s.words, 3) << e;
            two += s.words == 2;
            three += s.words == 3;
            hyCap += s.hyphenCapital;
            hySmall += s.hyphenSmall;
            apCap += s.apostropheCapital;
            apSmall += s.apostropheSmall;
            inner += s.innerCapital;
            nonAscii += s.nonAscii;
            nonAsciiInitial += s.nonAsciiInitial;
        }
        EXPECT_EQ(two, c.twoWords);
        EXPECT_EQ(three, c.threeWords);
        EXPECT_EQ(hyCap, c.hyphenCapital);
        EXPECT_EQ(hySmall, c.hyphenSmall);
        EXPECT_EQ(apCap, c.apostropheCapital);
        EXPECT_EQ(apSmall, c.apostropheSmall);
        EXPECT_EQ(inner, c.innerCapital);
        EXPECT_EQ(nonAscii, c.nonAscii);
        EXPECT_EQ(nonAsciiInitial, c.nonAsciiInitial);

        if (c.repeatsAdjacent) {
            std::set<std::string> seen;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // The first insert succeeds, so a repeat is found at index 1 or later and
                // entries[i - 1] exists. A name standing three times in a row passes as well.
                if (!seen.insert(entries[i]).second) {
                    EXPECT_EQ(entries[i - 1], entries[i]) << "repeat not in a row: " << entries[i];
                }
            }
        }
    }
}

// The table agrees with the row in kLists: 439 + 96 + 17 + 1 gives 553 different names, and 439 +
// 2 * 96 + 3 * 17 + 4 gives 686 entries. Removing duplicates from the list would break both.
TEST(HumanNameLists, EnglishMaleRepeatsWeighTheDraw) {
    const auto entries = list("english", "male");
    const std::map<int, int> expected = {{1, 439}, {2, 96}, {3, 17}, {4, 1}};
    EXPECT_EQ(names_test::multiplicities(entries), expected);

    // The opening common names stand again further down.
    ASSERT_GE(entries.size(), 100u);
    // Holds the names from index 100 on. The size check before it keeps begin() + 100 inside the
    // list.
    std::set<std::string> later(entries.begin() + 100, entries.end());
    int again = 0;
    for (std::size_t i = 0; i < 100; ++i) again += later.count(entries[i]) > 0;
    EXPECT_EQ(again, 72);
}

// The list has 417 entries for 415 different names, so two are surplus. The opening two names
// account for them, and their second copies need not be adjacent, which is why the row in kLists
// leaves that check off.
TEST(HumanNameLists, ArabicMaleRepeatsOpenTheList) {
    const auto entries = list("arabic", "male");
    ASSERT_GE(entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(entries[i]);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), entries[i]), 2);
    }
}

}  // namespace
