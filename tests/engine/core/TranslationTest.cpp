#include "support/HeadlessWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(engine::format("%s hits %s for %s", {"Brutus", "Maximus"}), "Brutus hits Maximus for %s");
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
