/*
 * Checks the word lists themselves as data, with no random draws. One table-driven test compares
 * each listed section with its size, number of distinct entries, length range and spelling, and
 * the other tests count repeats and unusual entries. The expected numbers describe the lists as
 * they stand, so adding, removing or respelling an entry usually means changing a number here too.
 */
#include "NameListsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

using names_test::distinct;
using names_test::list;
using names_test::multiplicities;

namespace {

// Unlike std::all_of alone, this is false for an empty string. The cast matters because the cctype
// functions are undefined for negative char values.
bool allOf(const std::string& s, int (*pred)(int)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) {
        return pred(static_cast<unsigned char>(c)) != 0;
    });
}
bool small(const std::string& s) { return allOf(s, [](int c) { return int(std::islower(c)); }); }
// "Ab" passes, while "A" and "AB" don't. The size test comes first, so the first letter and the
// rest both exist when they are read.
bool capitalised(const std::string& s) {
    return s.size() > 1 && std::isupper(static_cast<unsigned char>(s[0])) && small(s.substr(1));
}
bool isVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }
// Y is a consonant here, and capitals, digits and blanks are neither vowel nor consonant.
bool isConsonant(char c) { return std::islower(static_cast<unsigned char>(c)) && !isVowel(c); }

struct TableCase {
    const char* stem;
    const char* section;
    std::size_t size;
    // Kept apart from the size so that repeats are pinned as well: 85 entries with 80 distinct
    // means five of them are extra copies.
    std::size_t distinctEntries;
    std::size_t minLength, maxLength;  // in bytes; these tables are ASCII
    // A std::function, so that a row can hold either a named helper or its own lambda.
    std::function<bool(const std::string&)> form;
    const char* why;
};

TEST(WordLists, EachTableHasItsSizeLengthsAndForm) {
    const TableCase cases[] = {
        {"undead", "prefixes", 85, 80, 3, 8, capitalised, "undead prefix words"},
        {"aristocratic", "prefixes", 54, 52, 3, 8, capitalised, "aristocratic prefixes"},
        {"aristocratic", "suffixes", 20, 20, 3, 7, small, "aristocratic suffixes"},
        {"fantasy", "names", 63, 63, 4, 12, capitalised, "fantasy names"},
        {"golem", "names", 462, 448, 3, 15, capitalised, "elements and minerals"},
        {"floralisk", "names", 479, 463, 3, 21,
         [](const std::string& s) {
             // Blanks may only stand singly between words, so "ab cd" passes, but a blank at
             // either end or two in a row fails.
             return s.front() != ' ' && s.back() != ' ' && s.find("  ") == std::string::npos &&
                    std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || std::islower(static_cast<unsigned char>(c)); });
         },
         "plant names in small letters"},
        {"automaton", "prefixes", 94, 92, 2, 9,
         [](const std::string& s) { return allOf(s, [](int c) { return int(std::isalnum(c)); }); },
         "machine prefixes"},
        {"eldor_hathian", "syllables", 37, 37, 2, 5, small, "Eldor-Hathian syllables"},
        {"cycladian", "syllables", 10, 10, 2, 3,
         [](const std::string& s) { return small(s) && isVowel(s[0]); }, "Cycladian syllables"},
        {"cycladian", "endings", 12, 12, 2, 3,
         [](const std::string& s) {
             // From the second character on only x may follow, so "ax" and "yxx" pass. The minimum
             // length of 2 is what demands at least one x.
             return (isVowel(s[0]) || s[0] == 'y') && s.find_first_not_of('x', 1) == std::string::npos;
         },
         "Cycladian endings: vowel or y, then x or xx"},
        {"glamourzon", "syllables", 17, 16, 2, 3, small, "Glamourzon syllables"},
        {"glamourzon", "endings", 11, 11, 1, 5,
         [](const std::string& s) { return small(s) && (isVowel(s.back()) || s.back() == 'y'); },
         "Glamourzon endings"},
        {"haxxapod", "syllables", 36, 35, 2, 6, small, "Haxxapod syllables"},
        {"sagan_blob", "onsets", 11, 11, 1, 2,
         [](const std::string& s) {
             // The vowel test knows only small letters, so the capital is lowered before it is
             // asked. "B" and "Bl" pass, "A" and "BL" don't.
             return std::isupper(static_cast<unsigned char>(s[0])) && !isVowel(char(std::tolower(s[0]))) &&
                    (s.size() == 1 || isConsonant(s[1]));
         },
         "Sagan-Blob onsets"},
        {"sagan_blob", "endings", 4, 4, 5, 5,
         [](const std::string& s) { return small(s) && isVowel(s[0]) && s.substr(1) == "bble"; },
         "Sagan-Blob endings differ only in their first vowel"},
        {"yeren", "middles", 4, 4, 1, 2,
         [](const std::string& s) { return std::all_of(s.begin(), s.end(), isConsonant); },
         "Yeren middles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto entries = list(c.stem, c.section);
        EXPECT_EQ(entries.size(), c.size);
        EXPECT_EQ(distinct(entries), c.distinctEntries);
        for (const auto& e : entries) {
            EXPECT_GE(e.size(), c.minLength) << e;
            EXPECT_LE(e.size(), c.maxLength) << e;
            EXPECT_TRUE(c.form(e)) << e;
        }
    }
}

TEST(WordLists, RepeatsAndSpecialEntries) {
    // Maps how often a word occurs to how many words occur that often. 76 + 3*2 + 1*3 gives the 85
    // entries of the size table, and 76 + 3 + 1 its 80 distinct ones.
    EXPECT_EQ(multiplicities(list("undead", "prefixes")),
              (std::map<int, int>{{1, 76}, {2, 3}, {3, 1}}));

    const auto flora = list("floralisk", "names");
    EXPECT_EQ(std::count_if(flora.begin(), flora.end(),
                            [](const std::string& s) { return s.find(' ') != std::string::npos; }),
              292);

    const auto machines = list("automaton", "prefixes");
    EXPECT_EQ(std::count_if(machines.begin(), machines.end(),
                            [](const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }),
              8);
    EXPECT_EQ(std::count_if(machines.begin(), machines.end(),
                            [](const std::string& s) { return allOf(s, [](int c) { return int(std::isupper(c)); }); }),
              1);
}

TEST(WordLists, UnusualSlicesRunThroughTheAlphabet) {
    const auto slices = names_test::sections("unusual", "surnames");
    const std::size_t sizes[] = {96, 89, 163, 180, 110, 164, 79, 171, 176, 19, 135};
    // Fatal, because the loop indexes the sizes array by slice and a twelfth slice would read past
    // its end.
    ASSERT_EQ(slices.size(), 11u);

    // The sort key keeps letters only, in small form, so "O'Ab" sorts as "oab" and marks, blanks
    // and capitals don't affect the order.
    auto key = [](const std::string& s) {
        std::string k;
        for (char c : s)
            if (std::isalpha(static_cast<unsigned char>(c))) k += char(std::tolower(c));
        return k;
    };
    std::set<std::string> all;
    // Not cleared between slices, so the first name of a slice must also sort at or after the last
    // name of the slice before it.
    std::string previous;
    int innerCapital = 0, mac = 0, particleApostrophe = 0, twoCapitals = 0, blanks = 0;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        SCOPED_TRACE("slice " + std::to_string(i + 1));
        EXPECT_EQ(slices[i].size(), sizes[i]);
        for (const auto& name : slices[i]) {
            EXPECT_TRUE(all.insert(name).second) << "twice: " << name;
            EXPECT_GE(name.size(), 7u) << name;
            // Equal keys are allowed, since two names may differ only in marks or capitals. Exact
            // repeats are caught by the set insert.
            EXPECT_LE(previous, key(name)) << name << " out of order";
            previous = key(name);
            EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '\'' || c == '.';
            })) << name;
            const bool isMac = name.starts_with("Mac") || name.starts_with("Mc");
            bool inner = false;
            // A capital counts as inner only right after a small letter, so "McAb" has one while
            // "O'Ab" and "Ab Cd" don't. Starting at 1 keeps the look back in range.
            for (std::size_t k = 1; k < name.size(); ++k)
                inner = inner || (std::isupper(static_cast<unsigned char>(name[k])) &&
                                  std::islower(static_cast<unsigned char>(name[k - 1])));
            if (inner) {
                ++innerCapital;
                if (isMac) {
                    ++mac;
                    // Index 5 is the sixth slice, the only one where a Mac or Mc name with an
                    // inner capital may stand.
                    EXPECT_EQ(i, 5u) << name;
                }
            }
            if (name.size() > 2 && name[1] == '\'') ++particleApostrophe;
            if (std::isupper(static_cast<unsigned char>(name[0])) && std::isupper(static_cast<unsigned char>(name[1])))
                ++twoCapitals;
            if (std::islower(static_cast<unsigned char>(name[0]))) {
                // Names that open with a small letter belong in the second slice alone, and their
                // number is checked after the loop.
                EXPECT_EQ(i, 1u) << name;
            }
            blanks += name.find(' ') != std::string::npos;
        }
    }
    // The eleven slice sizes add up to this same total, so it must change together with them.
    EXPECT_EQ(all.size(), 1382u);
    EXPECT_EQ(innerCapital, 100);
    // These are part of the 100 inner capitals, which leaves 13 in names without Mac or Mc.
    EXPECT_EQ(mac, 87);
    EXPECT_EQ(particleApostrophe, 10);
    EXPECT_EQ(twoCapitals, 1);
    EXPECT_EQ(blanks, 13);
    EXPECT_EQ(std::count_if(slices[1].begin(), slices[1].end(),
                            [](const std::string& s) { return std::islower(static_cast<unsigned char>(s[0])); }),
              5);
}

TEST(WordLists, IllegalWordListShape) {
    const auto words = list("illegal_words", "words");
    EXPECT_EQ(words.size(), 357u);
    // 27 fewer than the entries, so repeats are expected in this list.
    EXPECT_EQ(distinct(words), 330u);
    int threeLetters = 0, twoWords = 0, threeWords = 0, hyphens = 0;
    for (const auto& w : words) {
        SCOPED_TRACE(w);
        EXPECT_GE(w.size(), 3u);
        EXPECT_LE(w.size(), 13u);
        EXPECT_TRUE(std::none_of(w.begin(), w.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
        // The small-letter test leaves out entries such as "a-b", which have three characters but
        // not three letters.
        threeLetters += w.size() == 3 && small(w);
        // Words are counted by the blanks between them, so one blank means two words and two
        // blanks mean three.
        const auto blanks = std::count(w.begin(), w.end(), ' ');
        twoWords += blanks == 1;
        threeWords += blanks == 2;
        hyphens += w.find('-') != std::string::npos;
    }
    EXPECT_EQ(threeLetters, 7);
    EXPECT_EQ(twoWords, 13);
    EXPECT_EQ(threeWords, 1);
    EXPECT_EQ(hyphens, 5);
}

}  // namespace
