/*
 * Reads the checkout's own C++ files for tests that scan source code. forEachSource walks a folder
 * and hands each file's text to a callback, codeOnly blanks out what is not code, and lineOf turns
 * an offset into a line number. The blanked copy has the same length as the original, so an offset
 * found in one is valid in the other.
 */
#include "support/SourceText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace harness {

namespace fs = std::filesystem;

fs::path sourceRoot() { return fs::path(CORVALON3_FIXTURE_DIR).parent_path().parent_path(); }

std::size_t forEachSource(std::string_view folder,
                          const std::function<void(const std::string& path, const std::string& text)>& visit) {
    const fs::path root = sourceRoot();
    const fs::path top = root / folder;
    // A missing folder gives a count of 0 instead of an exception from the iterator, so a caller
    // has to check the count to notice a wrong path.
    if (!fs::exists(top)) return 0;
    std::size_t read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ++read;
        visit(fs::relative(entry.path(), root).generic_string(), text.str());
    }
    return read;
}

std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum class State { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHAR } state = State::CODE;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = text[i];
        // A zero here means there is no next character; the escape branch tests for it before it
        // writes to out[i + 1].
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
            case State::CODE:
                if (c == '/' && next == '/') state = State::LINE_COMMENT;
                else if (c == '/' && next == '*') state = State::BLOCK_COMMENT;
                else if (c == '"') state = State::STRING;
                else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))
                    state = State::CHAR;  // not a digit separator
                else continue;
                out[i] = ' ';
                break;
            case State::LINE_COMMENT:
                if (c == '\n') state = State::CODE;
                else out[i] = ' ';
                break;
            case State::BLOCK_COMMENT:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    state = State::CODE;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case State::STRING:
            case State::CHAR:
                // The character after a backslash goes with it, so an escaped quote does not end
                // the literal.
                if (c == '\\' && next != '\0') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                } else {
                    if ((state == State::STRING && c == '"') || (state == State::CHAR && c == '\'')) state = State::CODE;
                    if (c != '\n') out[i] = ' ';
                }
                break;
        }
    }
    return out;
}

int lineOf(const std::string& text, std::size_t at) {
    at = std::min(at, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

}  // namespace harness
