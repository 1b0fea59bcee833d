// The one JSON reader: hostile text is refused with a reason, never thrown or overflowed.

#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// nested(2) gives [[]]. With braces the result is not valid JSON, so the row that uses them passes
// only if depth is judged before grammar.
std::string nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(ReadJson, RefusesHostileTextWithAReason) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        const char* fault;  // empty when the text is accepted
        std::size_t line;
        const char* why;
    };
    // A line of 0 means that the refusal names no line, as for size and number overflow, or that
    // the text is accepted. The 100000-deep row is 200000 bytes long and gets a larger limit so
    // that depth, not size, refuses it.
    const Case cases[] = {
        {R"({"a": [1, {"b": "c"}]})", 1000, "", 0, "ordinary text"},
        {nested(64), 1000, "", 0, "exactly as deep as allowed"},
        {nested(65), 1000, "nested deeper than 64 levels", 1, "one level too deep"},
        {nested(100000), 1u << 20, "nested deeper than 64 levels", 1, "deep enough to overflow a recursive walk"},
        {"{\"a\":\n" + nested(70, '{', '}'), 1000, "nested deeper than 64 levels", 2, "the line of the deep bracket"},
        {R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", 1000, "", 0,
         "brackets inside a string do not count"},
        {R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", 1000, "", 0,
         "an escaped quote does not end the string"},
        {"[1e999]", 1000, "not valid JSON: number overflow", 0, "a number no double holds"},
        {"[-1e999]", 1000, "not valid JSON: number overflow", 0, "the same below zero"},
        {"{\n\"a\": 1,\n}", 1000, "not valid JSON", 3, "a stray comma"},
        {"", 1000, "not valid JSON", 1, "empty text"},
        {"[1, 2, 3]", 8, "larger than 8 bytes", 0, "over the size limit"},
        {"[1,2,3]", 7, "", 0, "at the size limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::JsonRead read = engine::readJson(c.text, c.maxBytes);
        const std::string fault = c.fault;
        EXPECT_EQ(read.has_value(), fault.empty());
        // A prefix test: the reader may add detail after the expected words. For accepted text the
        // expected prefix is empty.
        EXPECT_EQ(read.fault.substr(0, fault.size()), fault);
        EXPECT_EQ(read.line, c.line);
        // The plain parser must accept and refuse the same texts.
        EXPECT_EQ(engine::parseJson(c.text, c.maxBytes).has_value(), fault.empty());
    }
}

TEST(ReadJson, ReasonNamesTheLine) {
    EXPECT_EQ(engine::readJson("[\n[1,]]", 100).reason(), "not valid JSON (line 2)");
    EXPECT_EQ(engine::readJson("[1]", 100).reason(), "");
}

}  // namespace
