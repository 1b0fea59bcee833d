#include "support/HeadlessWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(Translation, FallsBackToEnglishThenToTheKey) {
    harness::HeadlessWorld world;
    auto& t = engine::translation();
    ASSERT_TRUE(t.loadCsv("key,en,de\nHELLO,Hello,Hallo\nONLY_EN,Only English,\n", "test.csv"));
    struct Case {
        const char* locale;
        const char* key;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"de", "HELLO", "Hallo", "the locale's text"},
        {"de", "ONLY_EN", "Only English", "an empty cell falls back to English"},
        {"fr", "HELLO", "Hello", "an unknown locale falls back to English"},
        {"de", "MISSING_KEY", "MISSING_KEY", "a missing key shows itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        t.setLocale(c.locale);
        EXPECT_EQ(engine::tr(c.key), c.expected);
    }
    EXPECT_EQ(t.missingKeys(), (std::vector<std::string>{"MISSING_KEY"}));
}

TEST(Translation, FormatFillsInOrderOrByPosition) {
    struct Case {
        const char* pattern;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"%s hits %s for %s", "Brutus hits Maximus for %s", "an extra placeholder stays"},
        {"%2$s, %1$s vurur", "Maximus, Brutus vurur", "positions reorder the arguments"},
        {"%2$s and %2$s", "Maximus and Maximus", "a position may repeat"},
        {"%3$s left", "%3$s left", "a position beyond the arguments stays"},
        {"100%", "100%", "a lone percent at the end"},
        {"%1$", "%1$", "a cut-off position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::format(c.pattern, {"Brutus", "Maximus"}), c.expected);
    }
}

TEST(Translation, ReadsEachLanguageFromItsOwnFolder) {
    harness::HeadlessWorld world;
    const auto dir = std::filesystem::temp_directory_path() / "corvalon3_translation_folders";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "fr");
    std::ofstream(dir / "core.csv") << "key,en\nHELLO,Hello\nBYE,Goodbye\n";
    std::ofstream(dir / "fr" / "core.csv") << "key,fr\nHELLO,Bonjour\n";
    auto& t = engine::translation();
    ASSERT_TRUE(t.loadFolder(dir));
    t.setLocale("fr");
    EXPECT_EQ(engine::tr("HELLO"), "Bonjour");
    EXPECT_EQ(engine::tr("BYE"), "Goodbye") << "a key the language lacks keeps its English text";
    t.setLocale("en");
    EXPECT_EQ(engine::tr("HELLO"), "Hello") << "the language folder does not replace English";
    std::filesystem::remove_all(dir);
}

TEST(Translation, CsvQuoting) {
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> rows;
        const char* why;
    };
    const Case cases[] = {
        {"a,b\n", {{"a", "b"}}, "plain"},
        {"\"a,b\",c\n", {{"a,b", "c"}}, "comma inside quotes"},
        {"\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}, "doubled quote, no final line end"},
        {"\"two\nlines\",y\r\nz,w\r\n", {{"two\nlines", "y"}, {"z", "w"}}, "line break inside quotes, CRLF ends"},
        {"a,,\n", {{"a", "", ""}}, "empty fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::parseCsv(c.text), c.rows);
    }
}

}  // namespace
