#pragma once

// Keyed texts for the player, from CSV tables under resources/translations/ (every .csv there
// and in its subfolders is read; first row "key,<locale>,<locale>..."). The English tables sit
// at the top; each other language has a folder of its own ("fr/items.csv", header "key,fr"),
// so a language is written and reviewed apart from the others. A missing text falls back to
// English, then to the key itself, so a gap shows up on screen instead of as an empty label.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Translation {
public:
    // Far above any table the game ships; a larger file is refused before it is read whole.
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    // Reads every .csv in `dir`; returns false (with a console line per fault) on faults.
    bool loadFolder(const std::filesystem::path& dir);
    // One table from text; `origin` names it in warnings. A row that cannot be read (an
    // unclosed quote), a second text for the same key and locale, or more fields than the
    // header has are each one warning; the rest of the table still loads. A later text
    // replaces an earlier one (a test may lay its own rows over the real tables); within one
    // loadFolder or one table that is a warning, since no one can tell which was meant.
    bool loadCsv(std::string_view text, std::string_view origin);
    // Every warning since the last clear(), "file:line: reason".
    [[nodiscard]] const std::vector<std::string>& warnings() const { return warnings_; }

    void setLocale(std::string_view locale) { locale_ = std::string(locale); }
    [[nodiscard]] const std::string& locale() const { return locale_; }
    [[nodiscard]] std::vector<std::string> locales() const;

    [[nodiscard]] bool has(std::string_view key) const;
    // True when the key has its own text in that locale (no fallback).
    [[nodiscard]] bool hasText(std::string_view key, std::string_view locale) const;
    [[nodiscard]] std::string tr(std::string_view key) const;
    // The key's text in one locale whatever the current one is (English when that locale has
    // none, the key when neither has): for things keyed by a name's English form.
    [[nodiscard]] std::string textIn(std::string_view key, std::string_view locale) const;
    // Keys asked for that have no text; a headless check lists them.
    [[nodiscard]] const std::vector<std::string>& missingKeys() const { return missing_; }
    void clear();

private:
    using Origins = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;  // key -> locale -> "file:line"
    bool loadTable(std::string_view text, std::string_view origin, Origins& origins);
    void warn(std::string line);

    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;  // key -> locale -> text
    std::vector<std::string> warnings_;
    std::string locale_ = "en";
    mutable std::vector<std::string> missing_;
};

Translation& translation();
// Shorthand for translation().tr(key).
[[nodiscard]] std::string tr(std::string_view key);
// A shown text in capitals, or in small letters, under the current language's rules (Turkish
// "i" -> "İ"). Keys, file names and data values use utf8::asciiUpper and asciiLower instead.
[[nodiscard]] std::string upperText(std::string_view text);
[[nodiscard]] std::string lowerText(std::string_view text);

// How many arguments a pattern takes: its "%s" count, or its highest "%N$s" position.
[[nodiscard]] std::size_t placeholderCount(std::string_view pattern);
// Fills each "%s" in order with the next argument; extra "%s" stay as they are. "%2$s" takes
// the second argument wherever it stands, for languages whose word order differs from English.
[[nodiscard]] std::string format(std::string_view pattern, const std::vector<std::string>& args);

struct CsvRow {
    std::vector<std::string> fields;
    std::size_t line = 0;  // where the row starts, from 1
};
struct CsvFault {
    std::size_t line = 0;
    std::string reason;
};
struct CsvTable {
    std::vector<CsvRow> rows;
    std::vector<CsvFault> faults;
};

// Splits CSV text into rows of fields (RFC 4180 quoting, CRLF or LF line ends; a UTF-8
// byte-order mark in front is skipped). A quote that is never closed, or closed with text
// after it, is a fault of the line it opened on: that row is dropped and reading goes on at
// the next line, so one slip does not swallow the rest of the table.
[[nodiscard]] CsvTable readCsv(std::string_view text);
// The rows' fields alone.
[[nodiscard]] std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace engine
