#pragma once

// The translation tables read row by row, for the tests that check every text of every
// language (placeholders, glyphs, layouts).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct TextRow {
    std::string key;
    std::string text;
    std::string file;  // "core.csv", "fr/core.csv"
    std::size_t line = 0;
};

// One language's rows: "en" from the tables at the top of resources/translations, every other
// language from its own folder. Rows with an empty key are left out; empty texts are kept.
[[nodiscard]] std::vector<TextRow> translationRows(std::string_view language);

// The locale codes of the language table other than English, once each, in table order.
[[nodiscard]] std::vector<std::string> translatedLanguages();

}  // namespace harness
