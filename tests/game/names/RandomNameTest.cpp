/*
 * Tests names as getRandomName() delivers them, first with the shipped lists and then with damaged
 * ones. The RandomName tests compare draws with the title-cased entries of the list they should
 * come from, or with rules on letters and capitals that hold for any draw. The BrokenNameFiles
 * tests point the tome at a temporary folder and check that a bad file costs one log line and
 * still leaves a usable name. The tome keeps what it has loaded, so each new set of files needs a
 * reset() before the next draw.
 */
#include "support/HeadlessWorld.h"

#include "NameListsSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/tomes/NameListFile.h"
#include "game/tomes/NameText.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSpecies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

using game::NameText;
using game::TomeOfCharacterNames;
using game::TomeOfSpecies;
namespace fs = std::filesystem;

namespace {

// Drawn names come out title-cased, so the raw entries must go through the same step before they
// can be compared; JeanLuc, for instance, is expected as "Jean Luc".
std::set<std::string> titleCased(const std::string& stem, const std::string& section) {
    std::set<std::string> out;
    for (const auto& e : names_test::list(stem, section)) out.insert(NameText::titleCase(e));
    return out;
}

// The fixed seed gives each test the same draws on every run, which matters for those that check
// proportions.
class RandomName : public ::testing::Test {
protected:
    void SetUp() override {
        TomeOfCharacterNames::reset();
        engine::resetRng(20240601);
    }
    void TearDown() override { TomeOfCharacterNames::reset(); }
};

// If the first-letter swap of the English origin applied here, about 100 of each 300 names would
// be altered, and most of those would be missing from the set.
TEST_F(RandomName, UnknownOriginsTakeEnglishNamesWithoutTheSwap) {
    const auto english = titleCased("english", "male");
    const std::optional<int> origins[] = {25, -1, std::nullopt};
    for (const auto& origin : origins) {
        SCOPED_TRACE(origin ? std::to_string(*origin) : "none");
        for (int i = 0; i < 300; ++i) {
            const std::string name = TomeOfCharacterNames::getRandomName(origin, 1);
            EXPECT_TRUE(english.count(name)) << name << " is not an unswapped English name";
        }
    }
}

TEST_F(RandomName, OnlyGenderTwoTakesTheFemaleList) {
    // Irish suits this test because its names come out as listed; a swapped first letter would
    // make the lookup fail for reasons other than gender.
    const auto male = titleCased("irish", "male");
    const auto female = titleCased("irish", "female");
    struct Case {
        std::optional<int> gender;
        bool female;
        const char* why;
    };
    const Case cases[] = {
        {TomeOfSpecies::GENDER_MALE, false, "male"},
        {TomeOfSpecies::GENDER_FEMALE, true, "female"},
        {TomeOfSpecies::GENDER_MISC, false, "species without genders"},
        {std::nullopt, false, "no gender yet"},
        {7, false, "an unknown gender"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (int i = 0; i < 200; ++i) {
            const std::string name =
                TomeOfCharacterNames::getRandomName(TomeOfCharacterNames::NAMES_IRISH, c.gender);
            EXPECT_TRUE((c.female ? female : male).count(name)) << name;
        }
    }
}

TEST_F(RandomName, SharedListsServeBothGenders) {
    for (auto origin : {TomeOfCharacterNames::NAMES_GREEK, TomeOfCharacterNames::NAMES_SPANISH,
                        TomeOfCharacterNames::NAMES_INDIAN, TomeOfCharacterNames::NAMES_ASIAN}) {
        SCOPED_TRACE(origin);
        // The lambda is called on the spot to pick the getter. Asian is the default branch, so an
        // origin added to the loop without a case of its own would silently test the Asian list
        // again.
        const auto pair = [&] {
            switch (origin) {
                case TomeOfCharacterNames::NAMES_GREEK: return TomeOfCharacterNames::getNameGreek();
                case TomeOfCharacterNames::NAMES_SPANISH: return TomeOfCharacterNames::getNameSpanish();
                case TomeOfCharacterNames::NAMES_INDIAN: return TomeOfCharacterNames::getNameIndian();
                default: return TomeOfCharacterNames::getNameAsian();
            }
        }();
        ASSERT_TRUE(pair.first && pair.second);
        // Compares the contents of the two lists, not whether both are the same object.
        EXPECT_EQ(*pair.first, *pair.second);
    }
}

// About a third of English and French names have their first letter swapped, and a swapped
// name has lost its inner capitals.
TEST_F(RandomName, EnglishAndFrenchSwapTheFirstLetterAThirdOfTheTime) {
    struct Case {
        int origin;
        const char* stem;
    };
    for (const Case c : {Case{TomeOfCharacterNames::NAMES_ENGLISH, "english"},
                         Case{TomeOfCharacterNames::NAMES_FRENCH, "french"}}) {
        SCOPED_TRACE(c.stem);
        std::set<std::string> plain = titleCased(c.stem, "male");
        std::set<std::string> swapped;
        // Keeps each entry without its first letter, as the swap may put any of several letters
        // there. substr(1) cuts a byte, which is right only because the English and French lists
        // are pure ASCII.
        for (const auto& e : names_test::list(c.stem, "male"))
            swapped.insert(NameText::toLower(e).substr(1));
        int changed = 0;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            const std::string name = TomeOfCharacterNames::getRandomName(c.origin, 1);
            // A swap that happens to produce a listed name counts as unchanged, so the measured
            // share can lie a little below the true one.
            if (plain.count(name)) continue;
            ++changed;
            // A swapped name is one word per blank of the lower-cased entry.
            const std::string lower = NameText::toLower(name);
            EXPECT_TRUE(swapped.count(lower.substr(1))) << name;
        }
        // Of 3000 draws about 1000 should change; the limits are 750 and 1200, wide enough for
        // chance and for swaps that go unnoticed.
        EXPECT_GT(changed, draws * 25 / 100);
        EXPECT_LT(changed, draws * 40 / 100);
    }
}

// Letters beyond A to Z that each origin's names may carry, both cases.
std::u32string extraLetters(int origin) {
    // Wider than the letters in the lists themselves, because title-casing can raise a small
    // initial and lower an inner capital. Origins not named here must stay within ASCII.
    switch (origin) {
        case TomeOfCharacterNames::NAMES_NORDIC: return U"åøáéíóúýöðþÁÍÓÞÅØÉÚÝÖÐ";
        case TomeOfCharacterNames::NAMES_SLAVIC: return U"ąćčęłśźżáéíóýŚŻĄĆČĘŁŹÁÉÍÓÝ";
        case TomeOfCharacterNames::NAMES_TURKISH: return U"çüÇÖöÜ";
        case TomeOfCharacterNames::NAMES_MONGOLIAN: return U"öüÜÖ";
        default: return U"";
    }
}

bool isUpper(char32_t c) { return NameText::lowerChar(c) != c; }

// Capturing the log from the start lets the last check prove that no list failed to load;
// otherwise made-up replacement names could pass the form checks unnoticed.
TEST_F(RandomName, TenThousandNamesOfEveryOriginAndGender) {
    engine::LogCapture log;
    const std::u32string punctuation = U" -'.!";
    for (int origin = 0; origin < TomeOfCharacterNames::NAME_ORIGIN_COUNT; ++origin) {
        const std::u32string extra = extraLetters(origin);
        // These two origins are excused from the rule that each word has one capital, at its
        // start. Digits are still allowed for the automaton names only.
        const bool ownCasing = origin == TomeOfCharacterNames::NAMES_AUTOMATON ||
                               origin == TomeOfCharacterNames::NAMES_ELDOR_HATHIAN;
        for (int gender = 1; gender <= 3; ++gender) {
            SCOPED_TRACE("origin " + std::to_string(origin) + " gender " + std::to_string(gender));
            int failures = 0;
            // Stops after five malformed names, so one bad rule does not flood the output with
            // thousands of failures.
            for (int i = 0; i < 10000 && failures < 5; ++i) {
                const std::string name = TomeOfCharacterNames::getRandomName(origin, gender);
                const std::u32string cps = NameText::decode(name);
                // The test for empty comes first, and as later steps begin with ok &&, front() is
                // not reached on an empty name.
                bool ok = !cps.empty() && cps.front() != U' ' && cps.back() != U' ' &&
                          name.find("  ") == std::string::npos;
                for (char32_t c : cps) {
                    const bool ascii = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
                    const bool digit = c >= U'0' && c <= U'9';
                    ok = ok && (ascii || extra.find(c) != std::u32string::npos ||
                                punctuation.find(c) != std::u32string::npos ||
                                (digit && origin == TomeOfCharacterNames::NAMES_AUTOMATON));
                }
                if (!ownCasing) {
                    // Capitals only as the first character of a word, and always there.
                    for (const auto& word : names_test::words(name)) {
                        const std::u32string w = NameText::decode(word);
                        // Words are split at blanks only, so a capital after a hyphen or
                        // apostrophe inside a word fails, and so does a word that opens with a
                        // digit or mark.
                        ok = ok && isUpper(w.front());
                        for (std::size_t k = 1; k < w.size(); ++k) ok = ok && !isUpper(w[k]);
                    }
                } else {
                    // A leading digit can only be an automaton name here, since the loop above has
                    // already refused digits for the other origin.
                    ok = ok && (isUpper(cps.front()) || (cps.front() >= U'0' && cps.front() <= U'9') ||
                                cps.front() == U'i');
                }
                if (!ok) {
                    ++failures;
                    ADD_FAILURE() << "malformed name: \"" << name << "\"";
                }
            }
        }
    }
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Each test gets an empty folder named after itself, so leftovers of one test cannot reach
// another. reset(dir) makes the tome read from there.
class BrokenNameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = harness::tempPath(std::string("names_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        TomeOfCharacterNames::reset(dir);
        engine::resetRng(5);
    }
    void TearDown() override {
        // The tome goes back to the shipped lists before the folder is deleted, so it is not left
        // pointing at a missing place.
        TomeOfCharacterNames::reset();
        fs::remove_all(dir);
    }
    void write(const std::string& file, const std::string& text) {
        // Binary mode keeps \r\n and broken bytes as given. The unnamed stream closes at the end
        // of the statement, so the file is complete before it is read.
        std::ofstream(dir / file, std::ios::binary) << text;
    }
    fs::path dir;
};

TEST_F(BrokenNameFiles, FallBackToMadeUpNamesWithOneLineEach) {
    struct Case {
        const char* file;  // written into the folder, or nothing
        const char* text;
        const char* logFragment;
        const char* why;
    };
    // Each text breaks one rule. In the UTF-8 row \xC3 announces a second byte but a line end
    // follows. A missing [female] section and an empty one must lead to the same message.
    const Case cases[] = {
        {nullptr, "", "could not be read", "missing file"},
        {"irish.txt", "Aodh\n[male]\nCian\n", "before the first [section]", "entry outside a section"},
        {"irish.txt", "[male]\nCi\xC3\n[female]\nAine\n", "UTF-8", "broken text"},
        {"irish.txt", "[male]\nCian\n", "no entries under [female]", "a list is missing"},
        {"irish.txt", "[male]\nCian\n[female]\n", "no entries under [female]", "an empty list"},
        {"irish.txt", "[male\nCian\n", "section header", "a broken header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(dir / "irish.txt");
        if (c.file) write(c.file, c.text);
        // Without this reset the tome would keep the result of the previous case. The capture
        // starts afterwards and still sees the message, so the file is read on the first draw and
        // not during the reset.
        TomeOfCharacterNames::reset(dir);
        engine::LogCapture log;
        for (int i = 0; i < 50; ++i) {
            // Origin 0 reads irish.txt and gender 2 needs its [female] list, so a file with only
            // male names counts as broken here.
            const std::string name = TomeOfCharacterNames::getRandomName(0, 2);
            ASSERT_FALSE(name.empty());
            EXPECT_TRUE(isUpper(NameText::decode(name).front())) << name;
        }
        ASSERT_EQ(log.lines().size(), 1u) << "reported once, not on every draw";
        EXPECT_TRUE(log.contains(c.logFragment)) << log.lines().front();
    }
}

TEST_F(BrokenNameFiles, AListThatIsNoFileOrTooLargeIsReportedNotRead) {
    const fs::path path = dir / "irish.txt";
    struct Case {
        // A function instead of text, because these cases need a folder and an oversized file,
        // which write() cannot make.
        std::function<void()> make;
        const char* logFragment;
        const char* why;
    };
    const Case cases[] = {
        {[&] { fs::create_directory(path); }, "could not be read (it is a folder", "a folder in its place"},
        {[&] {
             { std::ofstream(path.string()); }
             // One byte above the limit is the smallest size that must be refused. The inner block
             // has closed the stream by now, so the file is not resized while still open.
             fs::resize_file(path, game::NameListFile::MAX_FILE_BYTES + 1);
         },
         "could not be read (it is larger than", "larger than any list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Works whether the last case left a folder, a file or nothing.
        fs::remove_all(path);
        c.make();
        TomeOfCharacterNames::reset(dir);
        engine::LogCapture log;
        EXPECT_FALSE(TomeOfCharacterNames::getRandomName(0, 2).empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(path.string() + " " + c.logFragment)) << log.lines().front();
    }
}

// The folder stays empty, so every origin has to do without its files. 1 + i % 3 goes through
// genders 1, 2 and 3 in turn.
TEST_F(BrokenNameFiles, EveryOriginStillNamesSomebody) {
    engine::LogCapture log;
    for (int origin = 0; origin < TomeOfCharacterNames::NAME_ORIGIN_COUNT; ++origin) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(TomeOfCharacterNames::getRandomName(origin, 1 + i % 3).empty()) << origin;
        }
    }
    // With no word list to read, the check lets text through instead of rejecting everything, and
    // the log names the file.
    EXPECT_FALSE(TomeOfCharacterNames::checkIllegalWords("anything"));
    EXPECT_TRUE(log.contains("illegal_words.txt"));
}

TEST_F(BrokenNameFiles, AFileWithCarriageReturnsAndCommentsReads) {
    // The three leading bytes are a UTF-8 byte order mark. If it were not skipped, the first line
    // would not begin with # and would count as an entry before any section. A carriage return
    // left in place would make the name "Cian\r". One name per list makes both draws certain.
    write("irish.txt", "\xEF\xBB\xBF# test list\r\n[male]\r\nCian\r\n\r\n[female]\r\nAine\r\n");
    engine::LogCapture log;
    EXPECT_EQ(TomeOfCharacterNames::getRandomName(0, 1), "Cian");
    EXPECT_EQ(TomeOfCharacterNames::getRandomName(0, 2), "Aine");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
