// GCC 12 destroys a lambda or a braced temporary that sits in a co_await's full expression twice,
// in the operand or beside it (a handle captured by the lambda then releases its node's life
// token twice, and the screen's teardown reads freed memory). Every such awaiter or argument is
// built first, on its own line:
//
//     auto granted = engine::until([panel] { return panel->rewardsGranted; });
//     co_await granted;
//
// This scan keeps the pattern out of the tree.

#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using harness::codeOnly;

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The first character of the statement holding the co_await at `at`. Going back, a closing
// brace followed by a word or another brace ends an earlier block; one followed by anything
// else (a comma, a parenthesis) closes a lambda or braced temporary of this statement.
std::size_t statementStart(const std::string& code, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        const char c = code[i];
        if (c == '}' && depth == 0) {
            const std::size_t next = code.find_first_not_of(" \t\n", i + 1);
            if (next != std::string::npos && (isWordChar(code[next]) || code[next] == '{' || code[next] == '}'))
                return i + 1;
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            ++depth;
        } else if (c == '(' || c == '[' || c == '{') {
            if (depth > 0) --depth;
            else if (c == '{') return i + 1;
        } else if (depth == 0 && c == ';') {
            return i + 1;
        } else if (depth == 0 && c == ':' && !(i > 0 && code[i - 1] == ':') && !(i + 1 < code.size() && code[i + 1] == ':')) {
            return i + 1;  // a case label
        }
    }
    return 0;
}

// The lines of every co_await whose full expression holds a brace (a lambda body or a braced
// temporary): GCC 12 destroys those twice wherever they stand in it, in the operand or beside
// it. The condition of an if, while, for or switch is the expression; its block is not.
std::vector<int> bracedOperands(const std::string& text) {
    const std::string code = codeOnly(text);
    std::vector<int> lines;
    const std::string word = "co_await";
    for (std::size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + word.size())) {
        if (at > 0 && isWordChar(code[at - 1])) continue;
        const std::size_t end = at + word.size();
        if (end < code.size() && isWordChar(code[end])) continue;
        // "operator co_await" declares the operator; it awaits nothing.
        const std::size_t before = code.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
        if (before != std::string::npos && before >= 7 && code.compare(before - 7, 8, "operator") == 0) continue;
        std::size_t from = code.find_first_not_of(" \t\n", statementStart(code, at));
        if (code.compare(from, 4, "else") == 0 && !isWordChar(code[from + 4]))
            from = code.find_first_not_of(" \t\n", from + 4);
        bool condition = false;
        for (const char* keyword : {"if", "while", "for", "switch"}) {
            const std::size_t n = std::char_traits<char>::length(keyword);
            if (code.compare(from, n, keyword) != 0 || isWordChar(code[from + n])) continue;
            const std::size_t open = code.find_first_not_of(" \t\n", from + n);
            if (open < at && code[open] == '(') {
                from = open + 1;
                condition = true;
            }
        }
        int depth = 0;
        for (std::size_t i = from; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '(' || c == '[') ++depth;
            else if (c == ')' || c == ']' || c == '}') {
                if (--depth < 0) break;  // the condition's parenthesis, or the block's end
            } else if (c == ';' && depth == 0 && !condition) break;
            else if (c == '{') {
                lines.push_back(harness::lineOf(code, at));
                break;
            }
        }
    }
    return lines;
}

TEST(CoAwaitOperands, TheScanFindsBracesInTheAwaitingExpressionOnly) {
    struct Case {
        const char* code;
        std::vector<int> lines;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"co_await engine::until([h] { return h.get(); });", {1}, "a lambda in the operand"},
        {"co_await tick(*this, {A, B});", {1}, "a braced temporary in the operand"},
        {"auto ready = engine::until([h] { return true; });\nco_await ready;", {}, "the awaiter built first"},
        {"if (co_await ask()) {\n  go();\n}", {}, "the body of an if after the operand"},
        {"f(co_await a(), [] {});", {1}, "a lambda after the operand, as the next argument"},
        {"const int r = use(Agg{x}, co_await a());", {1}, "a braced temporary before the operand"},
        {"auto r = (co_await a()) + g([c] { return c; });", {1}, "a lambda later in the expression"},
        {"if (ok) {\n  go();\n}\nco_await delay(0.1);", {}, "a block before the statement"},
        {"while (co_await next()) {\n  co_await delay(0.1);\n}", {}, "a loop condition and its body"},
        {"} else {\n  co_await delay(0.1);\n}", {}, "the first statement of a block"},
        {"case 1:\n  co_await delay(0.1);\n  x = {1};", {}, "a case label, and a brace in the next statement"},
        {"// co_await until([] {});\nco_await delay(0.1);", {}, "a comment"},
        {"co_await say(\"{0}\");", {}, "a brace inside a string"},
        {"operator co_await(Signal& s) {", {}, "the operator's declaration"},
        {"x = 1;\nco_await\n  run(Vec{1, 2});", {2}, "an operand over several lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(bracedOperands(c.code), c.lines);
    }
}

TEST(CoAwaitOperands, NoSourceAwaitsALambdaOrABracedTemporary) {
    ASSERT_TRUE(std::filesystem::exists(harness::sourceRoot() / "engine" / "core" / "Task.h")) << harness::sourceRoot();
    std::vector<std::string> found;
    std::size_t scanned = 0;
    for (const char* dir : {"engine", "game", "tests", "bench", "tools"}) {
        scanned += harness::forEachSource(dir, [&](const std::string& path, const std::string& text) {
            if (path.ends_with("/CoAwaitOperandsTest.cpp")) return;
            for (int line : bracedOperands(text)) found.push_back(path + ":" + std::to_string(line));
        });
    }
    EXPECT_GT(scanned, 100u);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "build the awaiter on its own line first (auto w = ...; co_await w;):" << list;
}

}  // namespace
