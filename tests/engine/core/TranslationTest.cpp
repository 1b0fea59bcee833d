/*
 * Checks text lookup by key and locale, placeholder filling, and the CSV reader that feeds the
 * lookup. Tables come in as literal text or from folders written under the temporary directory,
 * and lookups go through the object that engine::translation() returns. The reader is tested alone
 * for rows, line numbers and faults, then through the loader, where each fault becomes a warning
 * with file and line.
 */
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
    // The last row ends in a comma, so ONLY_EN has a German cell that is empty, not absent.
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
    // Only a lookup that ends in the key itself is recorded. ONLY_EN and the French lookup found
    // an English text and do not appear.
    EXPECT_EQ(t.missingKeys(), (std::vector<std::string>{"MISSING_KEY"}));
}

TEST(Translation, FormatFillsInOrderOrByPosition) {
    struct Case {
        const char* pattern;
        const char* expected;
        const char* why;
    };
    // Each pattern gets the same two arguments, Brutus as 1 and Maximus as 2. A placeholder that
    // cannot be filled stays in the text as written, so a bad pattern shows up and is no error.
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
    // Clears what an earlier run may have left, since a failed ASSERT below returns before the
    // removal at the end.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "fr");
    // The stream is a temporary, closed at the end of the statement, so the file is fully written
    // before loadFolder reads it.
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
    // In the doubled-quote case the field is written with outer quotes and each inner quote twice.
    // The outer pair goes and each double becomes one, which leaves say "hi".
    const Case cases[] = {
        {"a,b\n", {{"a", "b"}}, "plain"},
        {"\"a,b\",c\n", {{"a,b", "c"}}, "comma inside quotes"},
        {"\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}, "doubled quote, no final line end"},
        {"\"two\nlines\",y\r\nz,w\r\n", {{"two\nlines", "y"}, {"z", "w"}}, "line break inside quotes, CRLF ends"},
        {"a,,\n", {{"a", "", ""}}, "empty fields"},
        {"\xEF\xBB\xBFkey,en\nA,b\n", {{"key", "en"}, {"A", "b"}}, "a byte-order mark is no part of the first field"},
        {"a,\"b\"\"\"\n", {{"a", "b\""}}, "a doubled quote just before the closing one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::parseCsv(c.text), c.rows);
    }
}

// An open quote could swallow the rest of the table. The reader gives up the row in which the
// quote opened, notes its line and goes on with the next row.
TEST(Translation, AnUnclosedQuoteCostsItsOwnRowOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> keys;  // first fields of the rows kept
        std::vector<std::size_t> faultLines;
        const char* why;
    };
    const Case cases[] = {
        {"key,en\nA,\"never closed\nB,fine\nC,fine\n", {"key", "B", "C"}, {2},
         "the next row's key shows the quote ran on"},
        {"key,en\nA,fine\nB,\"open to the end\n", {"key", "A"}, {3}, "a quote open at the end of the text"},
        {"key,en\nA,\"said \"hi\" once\"\nB,fine\n", {"key", "B"}, {2}, "a lone quote inside a quoted field"},
        {"key,en\nA,\"one\nB,\"two\"\nC,x\n", {"key", "B", "C"}, {2}, "a later quoted field does not close it"},
        {"key,en\nA,\"Design, code.\nSound: us.\"\nB,x\n", {"key", "A", "B"}, {},
         "a real line break inside quotes is kept"},
        {"key,en\r\nA,\"x\r\nB,y\r\nC,z", {"key", "B", "C"}, {2}, "CRLF line ends count the same"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::CsvTable table = engine::readCsv(c.text);
        std::vector<std::string> keys;
        for (const auto& row : table.rows) keys.push_back(row.fields.at(0));
        EXPECT_EQ(keys, c.keys);
        std::vector<std::size_t> lines;
        for (const auto& f : table.faults) lines.push_back(f.line);
        EXPECT_EQ(lines, c.faultLines);
    }
    const engine::CsvTable table = engine::readCsv("key,en\nA,\"x\ny\"\nB,z\n");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[2].line, 4u) << "a row's line counts the breaks inside quotes before it";
}

TEST(Translation, EveryFaultyLineIsAWarningNamingFileAndLine) {
    harness::HeadlessWorld world;
    auto& t = engine::translation();
    EXPECT_FALSE(t.loadCsv("\xEF\xBB\xBFkey,fr\nHELLO,\"Bonjour\nBYE,Au revoir\nBYE,Salut\nX,a,b\n", "fr/core.csv"));
    const std::vector<std::string> expected = {
        "fr/core.csv:2: a quote is never closed before the next row; the row is skipped",
        "fr/core.csv:4: BYE already has a fr text (fr/core.csv:3)",
        "fr/core.csv:5: more fields than locales",
    };
    EXPECT_EQ(t.warnings(), expected);
    t.setLocale("fr");
    EXPECT_EQ(engine::tr("BYE"), "Salut") << "the later text stands, as a later table's would";
    // BYE has a French text already, but from a separate load. That replaces it without a warning;
    // a duplicate counts only within one table or one folder.
    EXPECT_TRUE(t.loadCsv("key,en,fr\nBYE,Goodbye,Adieu\n", "test.csv")) << "a table laid over the others";
    EXPECT_EQ(engine::tr("BYE"), "Adieu");

    const auto dir = std::filesystem::temp_directory_path() / "corvalon3_translation_twice";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "core.csv") << "key,en\nBYE,Goodbye\n";
    std::ofstream(dir / "shop.csv") << "key,en\nBYE,Bye\n";
    // Both files give BYE an English text. The warning names shop.csv as the second and core.csv
    // as the first, so the tables are taken in that order.
    EXPECT_FALSE(t.loadFolder(dir));
    EXPECT_EQ(t.warnings().back(), "shop.csv:2: BYE already has a en text (core.csv:2)") << "across the tables of a folder";
    std::filesystem::remove_all(dir);
    t.setLocale("en");
}

}  // namespace
