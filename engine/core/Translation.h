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

    // Reads every .csv in `dir`; returns false (with a console line per bad file) on faults.
    bool loadFolder(const std::filesystem::path& dir);
    // One table from text, for tests; `origin` names it in warnings.
    bool loadCsv(std::string_view text, std::string_view origin);

    void setLocale(std::string_view locale) { locale_ = std::string(locale); }
    [[nodiscard]] const std::string& locale() const { return locale_; }
    [[nodiscard]] std::vector<std::string> locales() const;

    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] std::string tr(std::string_view key) const;
    // Keys asked for that have no text; a headless check lists them.
    [[nodiscard]] const std::vector<std::string>& missingKeys() const { return missing_; }
    void clear();

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;  // key -> locale -> text
    std::string locale_ = "en";
    mutable std::vector<std::string> missing_;
};

Translation& translation();
// Shorthand for translation().tr(key).
[[nodiscard]] std::string tr(std::string_view key);
// Fills each "%s" in order with the next argument; extra "%s" stay as they are. "%2$s" takes
// the second argument wherever it stands, for languages whose word order differs from English.
[[nodiscard]] std::string format(std::string_view pattern, const std::vector<std::string>& args);

// Splits CSV text into rows of fields (RFC 4180 quoting, CRLF or LF line ends).
[[nodiscard]] std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace engine
