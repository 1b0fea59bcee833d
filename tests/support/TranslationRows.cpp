/*
 * Flattens the translation CSV files into rows that remember their file and line, so that a failed
 * check can point at the text, and lists the languages to check from the game's own table.
 */
#include "TranslationRows.h"

#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "game/globals/Languages.h"

#include <algorithm>

namespace harness {

std::vector<TextRow> translationRows(std::string_view language) {
    const auto top = engine::resourcesDir() / "translations";
    const auto dir = language == "en" ? top : top / std::string(language);
    std::vector<TextRow> rows;
    for (const auto& file : engine::listFiles(dir, ".csv", false)) {
        const auto text = engine::readFile(file);
        // A file that cannot be read adds no rows and raises no error.
        if (!text) continue;
        const std::string name = file.lexically_relative(top).generic_string();
        const auto table = engine::readCsv(*text);
        // Row 0 holds the column names, so the texts start at row 1.
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            const auto& fields = table.rows[r].fields;
            if (fields.empty() || fields[0].empty()) continue;
            rows.push_back({fields[0], fields.size() > 1 ? fields[1] : std::string(), name, table.rows[r].line});
        }
    }
    return rows;
}

std::vector<std::string> translatedLanguages() {
    std::vector<std::string> out;
    for (std::string_view code : game::Languages::languages)
        if (code != "en" && std::find(out.begin(), out.end(), code) == out.end()) out.emplace_back(code);
    return out;
}

}  // namespace harness
