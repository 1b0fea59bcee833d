/*
 * Parses name-list text in one pass into sections that own copies of their entries, then serves
 * them by name. The first fault stops parsing and no partial list is returned. Look-ups hand out
 * pointers into the parsed object, so it must outlive them.
 */
#include "game/tomes/NameListFile.h"

#include "engine/core/Utf8.h"

namespace game {

namespace {

// Also strips the carriage return, so files with Windows line ends parse the same.
std::string_view trimmed(std::string_view line) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<NameListFile> NameListFile::parse(std::string_view text, std::string& error) {
    // Left in place, the mark would hide the "[" of a first-line header, and the line would be
    // taken for an entry outside a section.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    if (!engine::utf8::isValid(text)) {
        error = "not valid UTF-8 text";
        return std::nullopt;
    }
    NameListFile file;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; it then runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so error messages give the real
        // line.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Three characters is the shortest header, as in "[a]"; "[]" is refused.
            if (line.size() < 3 || line.back() != ']') {
                error = "line " + std::to_string(lineNo) + ": a section header needs a name in [ ]";
                return std::nullopt;
            }
            // A repeated name opens a further section and is not merged.
            file.sections_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        if (file.sections_.empty()) {
            error = "line " + std::to_string(lineNo) + ": an entry before the first [section]";
            return std::nullopt;
        }
        file.sections_.back().entries.emplace_back(line);
    }
    return file;
}

std::vector<const std::vector<std::string>*> NameListFile::sections(std::string_view name) const {
    std::vector<const std::vector<std::string>*> out;
    for (const auto& s : sections_) {
        if (s.name == name) out.push_back(&s.entries);
    }
    return out;
}

const std::vector<std::string>* NameListFile::section(std::string_view name) const {
    for (const auto& s : sections_) {
        if (s.name == name) return &s.entries;
    }
    return nullptr;
}

}  // namespace game
