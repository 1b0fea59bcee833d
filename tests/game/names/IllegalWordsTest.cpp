/*
 * Tests the filter for unwanted words and how a gladiator's random name uses it. The cases show a
 * plain substring search: case counts, word limits do not, and blanks or punctuation inside a word
 * hide it. The last test first searches for a seed whose draws have the wanted outcome, then
 * resets the generator to that seed and lets the gladiator repeat the same draws. It therefore
 * relies on doRandomName() using up random numbers exactly as two calls of getRandomName() do.
 */
#include "NameListsSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/TomeOfCharacterNames.h"

#include <gtest/gtest.h>

using game::TomeOfCharacterNames;

namespace {

// The tome's state is static and outlives a test, so it is reset on both sides to keep tests
// independent of their order.
class IllegalWords : public ::testing::Test {
protected:
    void SetUp() override { TomeOfCharacterNames::reset(); }
    void TearDown() override { TomeOfCharacterNames::reset(); }
};

TEST_F(IllegalWords, Cases) {
    struct Case {
        const char* text;
        bool lowerFirst;  // as every caller does
        bool rejected;
        const char* why;
    };
    const Case cases[] = {
        {"", true, false, "an empty text is never rejected"},
        {"Maximus the Bold", true, false, "an ordinary name passes"},
        {"fuck", true, true, "a listed word alone"},
        {"WANKER", true, true, "capitals are caught because callers lower-case"},
        {"WANKER", false, false, "the test itself is case-sensitive"},
        {"Titania", true, true, "a three-letter entry inside an innocent name"},
        {"Bigcumberland", true, true, "a listed string across the joint of a compound name"},
        {"you blow job", true, true, "a phrase with single blanks"},
        {"blow  job", true, false, "a phrase with two blanks does not match"},
        {"w a n k e r", true, false, "a word split by blanks is not caught"},
        {"wan.ker", true, false, "a word split by punctuation is not caught"},
        {"visit http://x.example", true, true, "a web-link prefix"},
        {"go to www.example", true, true, "the other web-link prefix"},
        {"&#x41;", true, true, "the opening of a character entity"},
        {"mo-fo", true, true, "an entry with a hyphen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Lower-casing happens here and not inside the check. That is why the same capitals are
        // rejected in one row and pass in the next.
        const std::string text = c.lowerFirst ? engine::utf8::toLower(c.text) : std::string(c.text);
        EXPECT_EQ(TomeOfCharacterNames::checkIllegalWords(text), c.rejected) << c.text;
    }
}

TEST_F(IllegalWords, EveryListedEntryIsCaughtInsideText) {
    // The padding puts text on both sides of each entry, so a check that compared whole words or
    // only the start of the text would fail.
    for (const auto& word : names_test::list("illegal_words", "words")) {
        EXPECT_TRUE(TomeOfCharacterNames::checkIllegalWords("xx" + word + "yy")) << word;
    }
}

// A generated name is tested once: the second draw stands even when it too holds a listed
// string. The lists are not screened, so some drawn names are rejected.
TEST_F(IllegalWords, TheSecondDrawOfARejectedNameStandsUntested) {
    using Names = TomeOfCharacterNames;
    auto rejected = [](const std::string& name) { return Names::checkIllegalWords(engine::utf8::toLower(name)); };
    struct Case {
        bool secondRejected;
        const char* why;
    };
    for (const Case c : {Case{false, "a clean second draw"}, Case{true, "a second draw that is also listed"}}) {
        SCOPED_TRACE(c.why);
        game::GladiatorObject gladiator;
        gladiator.nameOriginNum = Names::NAMES_GOLEM;  // mineral names ending in -tite are often caught
        gladiator.genderNum = 1;
        std::optional<std::uint64_t> found;
        std::string second;
        // Looks for a seed whose first name is rejected and whose second has the outcome this case
        // needs. A seed with an acceptable first name is useless, since the gladiator would keep
        // that name and draw no second.
        for (std::uint64_t seed = 1; seed < 200000 && !found; ++seed) {
            engine::resetRng(seed);
            const std::string first = Names::getRandomName(Names::NAMES_GOLEM, 1);
            if (!rejected(first)) continue;
            second = Names::getRandomName(Names::NAMES_GOLEM, 1);
            // Setting found ends the loop before second is overwritten, so it still holds the name
            // belonging to that seed.
            if (rejected(second) == c.secondRejected) found = seed;
        }
        ASSERT_TRUE(found.has_value());
        // Back to the start of the same random sequence. Origin and gender match the search, so
        // the gladiator meets the same rejected first name and then second. Where second is itself
        // listed, a further draw would very likely give another name and fail the comparison.
        engine::resetRng(*found);
        gladiator.doRandomName();
        EXPECT_EQ(gladiator.characterName, second);
    }
}

}  // namespace
