/*
 * Draws names by the thousand from the name tome and checks their shape against the word lists,
 * and how often each shape comes up against a range. The fixture resets the names and seeds the
 * random generator before each test, so the counted draws start from the same state. Some tests
 * call a builder directly and look at the pair it returns, others ask for a finished name by
 * origin. The frequency limits are windows around an expected share, so a change in the order or
 * number of random draws can move a count without breaking a name.
 */
#include "NameListsSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/TitleCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

using game::TomeOfCharacterNames;
using Names = TomeOfCharacterNames;

namespace {

class SyllableNames : public ::testing::Test {
protected:
    // The seed is set again for each test, so the counts below don't depend on which tests ran
    // earlier.
    void SetUp() override {
        Names::reset();
        engine::resetRng(424242);
    }
    void TearDown() override { Names::reset(); }

    // The one name a composing builder returns, checked to sit in both lists.
    static std::string only(const Names::NamePair& pair) {
        // EXPECT is used because a fatal ASSERT can't be used in a function that returns a value.
        // The null case therefore has to leave by hand before the pointers are read.
        EXPECT_TRUE(pair.first && pair.second);
        if (!pair.first || !pair.second) return {};
        EXPECT_EQ(pair.first->size(), 1u);
        EXPECT_EQ(*pair.first, *pair.second);
        return pair.first->empty() ? std::string{} : pair.first->front();
    }
};

// Accepts a digit, a capital vowel and a capital consonant, in that order, such as "4AB". Y counts
// as a consonant here. The size is tested first, which keeps the three index reads in range.
bool isCode(std::string_view s) {
    return s.size() == 3 && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::string_view("AEIOU").find(s[1]) != std::string_view::npos &&
           std::string_view("BCDFGHJKLMNPQRSTVWXYZ").find(s[2]) != std::string_view::npos;
}

TEST_F(SyllableNames, AutomatonShapes) {
    const auto prefixList = names_test::list("automaton", "prefixes");
    const std::set<std::string> prefixes(prefixList.begin(), prefixList.end());
    std::set<std::string> titled;
    // The "i", "bot" and "tron" shapes carry the prefix in title case, while the dashed and
    // two-prefix shapes carry it as the list spells it, so both spellings are kept for lookup.
    for (const auto& p : prefixes) titled.insert(game::TitleCase::ofName(p));
    auto twoPrefixes = [&](const std::string& s) {
        // Prefixes differ in length, so each cut point is tried. For "ab-cd" the cut after "ab"
        // leaves "-cd", whose hyphen is dropped, so joined and hyphenated pairs both pass.
        for (std::size_t cut = 1; cut < s.size(); ++cut) {
            std::string a = s.substr(0, cut), b = s.substr(cut);
            if (b.starts_with("-")) b = b.substr(1);
            if (prefixes.count(a) && prefixes.count(b)) return true;
        }
        return false;
    };
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = only(Names::getNameAutomaton());
        // getRandomName keeps the builder's casing.
        const auto dash = name.find('-');
        // The first shape that fits wins, so a name that fits several is counted once. The loose
        // two-prefix search comes last and takes only what the stricter shapes left.
        std::string shape;
        // A code with a number, like "4AB-123", has its dash at index 3 and seven characters in
        // all. Its number can't start with 0, so it runs from 100 to 999.
        if (dash != std::string::npos && isCode(name.substr(0, dash)) && prefixes.count(name.substr(dash + 1)))
            shape = "code-prefix";
        else if (dash != std::string::npos && isCode(name.substr(dash + 1)) && prefixes.count(name.substr(0, dash)))
            shape = "prefix-code";
        else if (dash == 3 && isCode(name.substr(0, 3)) && name.size() == 7 &&
                 std::all_of(name.begin() + 4, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                 name[4] != '0')
            shape = "code-number";
        else if (name.starts_with("i") && titled.count(name.substr(1)))
            shape = "i";
        else if (name.ends_with("bot") && titled.count(name.substr(0, name.size() - 3)))
            shape = "bot";
        else if (name.ends_with("tron") && titled.count(name.substr(0, name.size() - 4)))
            shape = "tron";
        else if (twoPrefixes(name))
            shape = "two prefixes";
        EXPECT_FALSE(shape.empty()) << name;
        ++seen[shape];
    }
    for (const char* shape : {"code-prefix", "prefix-code", "code-number", "i", "bot", "tron", "two prefixes"}) {
        // Indexing the map with a shape that was never drawn adds it with a count of 0, which then
        // fails the check.
        EXPECT_GT(seen[shape], 0) << shape;
    }
}

TEST_F(SyllableNames, EldorHathianAndHaxxapodWordsAndMarks) {
    struct Case {
        int origin;
        // The one character besides small letters that may stand inside a word of this origin.
        char mark;
        bool numerals;
    };
    for (const Case c : {Case{Names::NAMES_ELDOR_HATHIAN, '\'', true}, Case{Names::NAMES_HAXXAPOD, '!', false}}) {
        SCOPED_TRACE(c.origin);
        int withNumeral = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::string name = Names::getRandomName(c.origin, 1);
            // This must be fatal, since front() and back() on an empty string are undefined.
            ASSERT_FALSE(name.empty());
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.front()))) << name;
            EXPECT_TRUE(std::string(" '!").find(name.back()) == std::string::npos) << name;
            auto words = names_test::words(name);
            const auto& last = words.back();
            const auto& numerals = game::TomeOfKnowledge::romanNumerals;
            // Only a last word that follows another can be a numeral, and only entries 1 to 19 of
            // the table are searched. It is taken off before the letter checks, because a numeral
            // such as "IV" would fail the small-letter rule. The reference to the last word must
            // not be used after that.
            const bool numeral = words.size() > 1 &&
                                 std::find(numerals.begin() + 1, numerals.begin() + 20, last) != numerals.begin() + 20;
            if (numeral) {
                ++withNumeral;
                words.pop_back();
            }
            for (const auto& w : words) {
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(w[0]))) << name;
                EXPECT_TRUE(std::all_of(w.begin() + 1, w.end(), [&](char ch) {
                    return std::islower(static_cast<unsigned char>(ch)) || ch == c.mark;
                })) << name;
            }
        }
        if (c.numerals) {
            EXPECT_GT(withNumeral, 200);
            EXPECT_LT(withNumeral, 420);
        } else {
            EXPECT_EQ(withNumeral, 0);
        }
    }
}

TEST_F(SyllableNames, CycladianHasOneToThreeGroupsEquallyOften) {
    const auto syl = names_test::list("cycladian", "syllables");
    const auto end = names_test::list("cycladian", "endings");
    // Groups are counted by parsing: consonant + syllable, repeated, then consonant + ending.
    std::function<int(std::string_view)> groups = [&](std::string_view s) -> int {
        if (s.size() < 2) return -1;
        std::string_view rest = s.substr(1);
        for (const auto& e : end)
            if (rest == e) return 0;
        for (const auto& sy : syl) {
            if (rest.starts_with(sy)) {
                int n = groups(rest.substr(sy.size()));
                if (n >= 0) return n + 1;
            }
        }
        return -1;
    };
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = Names::getRandomName(Names::NAMES_CYCLADIAN, 1);
        EXPECT_EQ(names_test::words(name).size(), 1u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        // The lists hold small letters, so the capital at the front has to go before parsing.
        const int n = groups(engine::utf8::toLower(name));
        EXPECT_GE(n, 1) << name;
        EXPECT_LE(n, 3) << name;
        ++counts[n];
    }
    for (int n = 1; n <= 3; ++n) {
        // An equal split of 3000 draws is 1000 for each count, with 150 allowed either way.
        EXPECT_GT(counts[n], 850) << n;
        EXPECT_LT(counts[n], 1150) << n;
    }
}

TEST_F(SyllableNames, GlamourzonHasAtMostTwoWords) {
    std::map<std::size_t, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = Names::getRandomName(Names::NAMES_GLAMOURZON, 2);
        const auto words = names_test::words(name);
        ++counts[words.size()];
        EXPECT_LE(words.size(), 2u) << name;
        for (const auto& w : words) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(w[0]))) << name;
    }
    // A quarter open with the extra word, three eighths end with it, three eighths are one word.
    EXPECT_GT(counts[1], 1350);
    // Three eighths of 4000 is 1500, again with 150 either way.
    EXPECT_LT(counts[1], 1650);
}

TEST_F(SyllableNames, SaganBlobOneOrTwoSyllables) {
    const auto endings = names_test::list("sagan_blob", "endings");
    int oneWord = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = Names::getRandomName(Names::NAMES_SAGAN_BLOB, 1);
        const auto words = names_test::words(name);
        ASSERT_FALSE(words.empty());
        if (words.size() == 1) {
            ++oneWord;
            EXPECT_TRUE(std::any_of(endings.begin(), endings.end(), [&](const std::string& e) {
                return name.ends_with(e);
            })) << name;
        } else {
            EXPECT_EQ(words.size(), 2u) << name;
            for (const auto& w : words) {
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(w[0]))) << name;
                EXPECT_EQ(w.back(), 'p') << name;
            }
        }
    }
    // The window is centred on 600, a fifth of the 3000 draws.
    EXPECT_GT(oneWord, 450);
    EXPECT_LT(oneWord, 750);
}

TEST_F(SyllableNames, YerenIsOneWordSometimesDoubled) {
    int doubled = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = Names::getRandomName(Names::NAMES_YEREN, 1);
        EXPECT_EQ(names_test::words(name).size(), 1u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        const std::string lower = engine::utf8::toLower(name);
        EXPECT_GE(lower.size(), 6u) << name;
        EXPECT_LE(lower.size(), 12u) << name;
        const std::size_t half = lower.size() / 2;
        // "Gragra" becomes "gragra", whose halves "gra" and "gra" match. Without the lowering, the
        // capital would hide each repeat.
        doubled += lower.size() % 2 == 0 && lower.substr(0, half) == lower.substr(half);
    }
    // A quarter are drawn doubled; a few plain draws happen to repeat themselves too.
    EXPECT_GT(doubled, 650);
    // A quarter is 750, and the window reaches further up than down to leave room for the chance
    // repeats.
    EXPECT_LT(doubled, 900);
}

TEST_F(SyllableNames, CompoundBuildersUseOneNameForBothGenders) {
    for (auto build : {&Names::getNameUndead, &Names::getNameAristocratic}) {
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(only(build()).empty());
    }
    int twoWords = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = Names::getRandomName(Names::NAMES_UNDEAD, 1);
        const auto words = names_test::words(name);
        ASSERT_LE(words.size(), 2u) << name;
        twoWords += words.size() == 2;
        EXPECT_EQ(names_test::words(Names::getRandomName(Names::NAMES_ARISTOCRATIC, 2)).size(), 1u);
    }
    EXPECT_GT(twoWords, 850);
    EXPECT_LT(twoWords, 1150);
}

TEST_F(SyllableNames, EveryUnusualSliceGetsDrawn) {
    const auto slices = names_test::sections("unusual", "surnames");
    // Slices are told apart by address, not content, so this relies on the builder handing out the
    // same shared list each time a slice is drawn. A fresh copy per draw would upset the count.
    std::set<const std::vector<std::string>*> drawn;
    for (int i = 0; i < 500; ++i) {
        const auto pair = Names::getNameUnusual();
        ASSERT_TRUE(pair.first);
        EXPECT_EQ(pair.first, pair.second);
        drawn.insert(pair.first.get());
    }
    EXPECT_EQ(drawn.size(), slices.size());
}

}  // namespace
