/*
 * Checks how a count picks its wording, first as a bare category for a locale, then as the
 * finished text formatCount builds from a translation table. A row named KEY|category holds the
 * text for one category, and the plain KEY row serves counts whose category has no row. Both table
 * tests write into the object engine::translation() returns, so they load their rows before
 * choosing a locale and set it back to "en" when done.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Plural.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Plural, EachLocaleRulePicksItsCategory) {
    struct Case {
        const char* locale;
        std::int64_t count;
        const char* category;
    };
    // The last digit alone does not decide: Russian 21 is one but 11 is many, and 3 is few but 13
    // is many. Polish keeps one for 1 itself, so 21 is many there, while 22 is few and 12 is many.
    // English -1 counts as one, so the minus sign does not make it other.
    const Case cases[] = {
        {"en", 1, "one"},   {"en", 0, "other"},  {"en", 2, "other"}, {"en", 21, "other"}, {"en", -1, "one"},
        {"en_GB", 1, "one"}, {"fr", 0, "one"},   {"fr", 1, "one"},   {"fr", 2, "other"},  {"zh", 1, "other"},
        {"ru", 1, "one"},   {"ru", 21, "one"},   {"ru", 11, "many"}, {"ru", 3, "few"},    {"ru", 13, "many"},
        {"ru", 5, "many"},  {"pl", 1, "one"},    {"pl", 21, "many"}, {"pl", 22, "few"},   {"pl", 12, "many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.count));
        EXPECT_EQ(engine::pluralCategory(c.locale, c.count), c.category);
    }
}

TEST(Plural, TheTableRowOfTheCountsFormIsUsedAndTheKeyOtherwise) {
    harness::HeadlessWorld world;
    auto& t = engine::translation();
    ASSERT_TRUE(t.loadCsv("key,en,ru\n"
                          "TURNS_TEST,in %s turns,за %s ходов\n"
                          "TURNS_TEST|one,in %s turn,за %s ход\n"
                          "TURNS_TEST|few,,за %s хода\n"
                          "NO_FORMS_TEST,%s things,\n",
                          "plural.csv"));
    struct Case {
        const char* locale;
        const char* key;
        std::int64_t count;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"en", "TURNS_TEST", 1, "in 1 turn", "one takes the singular row"},
        {"en", "TURNS_TEST", 2, "in 2 turns", "other takes the key's row"},
        {"en", "TURNS_TEST", 0, "in 0 turns", "zero is plural in English"},
        {"ru", "TURNS_TEST", 3, "за 3 хода", "a third form where the language has one"},
        {"ru", "TURNS_TEST", 5, "за 5 ходов", "a category without a row takes the key's row"},
        {"en", "NO_FORMS_TEST", 1, "1 things", "a key without forms is used as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        t.setLocale(c.locale);
        // The count goes in twice: as a number it picks the row, as text it fills %s.
        EXPECT_EQ(engine::formatCount(c.key, c.count, {std::to_string(c.count)}), c.expected);
    }
    t.setLocale("en");
}

TEST(Plural, ALanguageWithoutAFormKeepsItsOwnTextNotTheEnglishForm) {
    harness::HeadlessWorld world;
    auto& t = engine::translation();
    ASSERT_TRUE(t.loadCsv("key,en\nDAYS_TEST,%s days\nDAYS_TEST|one,%s day\nHOURS_TEST,%s hours\nHOURS_TEST|one,%s hour\n",
                          "plural.csv"));
    ASSERT_TRUE(t.loadCsv("key,pl\nDAYS_TEST,%s dni\n", "pl/plural.csv"));
    struct Case {
        const char* key;
        std::int64_t count;
        const char* expected;
        const char* why;
    };
    // The language is settled before the form. DAYS_TEST has a Polish text, so 1 gives "1 dni"
    // though English has a |one row; HOURS_TEST has none, so 3 is judged by English rules as other
    // and gives "3 hours".
    const Case cases[] = {
        {"DAYS_TEST", 1, "1 dni", "no Polish |one row: the Polish general text, not English's"},
        {"DAYS_TEST", 3, "3 dni", "no Polish |few row either"},
        {"HOURS_TEST", 1, "1 hour", "no Polish text at all: English, counted the English way"},
        {"HOURS_TEST", 3, "3 hours", "English plural for a count Polish would call few"},
    };
    t.setLocale("pl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::formatCount(c.key, c.count, {std::to_string(c.count)}), c.expected);
    }
    t.setLocale("en");
}

}  // namespace
