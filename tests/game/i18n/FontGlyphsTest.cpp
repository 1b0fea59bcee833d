// Every letter of every table, in every language, is drawn by both of the game's fonts: a
// missing glyph would show as a box in the middle of a word.

#include "support/TranslationRows.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Fonts.h"
#include "game/globals/Languages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Pads to at least four hex digits, so U'ı' gives "U+0131". The longest valid code point,
// "U+10FFFF", needs nine bytes with its terminator and fits the buffer.
std::string codePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

TEST(FontGlyphs, EveryLetterOfEveryTableIsInBothFonts) {
    // English goes first, so a character without a glyph is reported at an English row whenever
    // English uses it.
    std::vector<std::string> languages = {"en"};
    for (const auto& l : harness::translatedLanguages()) languages.push_back(l);

    std::vector<harness::TextRow> rows;
    for (const auto& language : languages) {
        const auto some = harness::translationRows(language);
        rows.insert(rows.end(), some.begin(), some.end());
    }
    for (std::string_view name : game::Languages::languageNames) rows.push_back({"language table", std::string(name), "Languages", 0});
    // Without rows the loops below would find nothing wrong and the test would pass.
    ASSERT_GT(rows.size(), 1000u);

    auto& fonts = engine::Fonts::get();
    std::map<char32_t, std::string> missing;  // character -> the first row that uses it
    std::vector<std::string> damaged;
    std::size_t checked = 0;
    for (const auto& row : rows) {
        if (!engine::utf8::isValid(row.text)) damaged.push_back(row.file + ":" + std::to_string(row.line) + ": " + row.key);
        for (char32_t c : engine::utf8::decode(row.text)) {
            if (c < 0x20) continue;  // line breaks and tabs are layout, not glyphs
            // Counts every occurrence, repeats included, because it comes before the check for
            // characters already reported.
            ++checked;
            if (missing.contains(c)) continue;
            // The flag selects the font; lacking the glyph in either one is enough to be listed.
            if (!fonts.hasGlyph(c, false) || !fonts.hasGlyph(c, true))
                missing[c] = row.file + ":" + std::to_string(row.line) + ": " + row.key;
        }
    }
    std::string list;
    for (const auto& [c, where] : missing) list += "\n  " + codePointName(c) + " first in " + where;
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no glyph:" << list;
    std::string bad;
    for (const auto& d : damaged) bad += "\n  " + d;
    EXPECT_TRUE(damaged.empty()) << "texts that are not UTF-8:" << bad;
    EXPECT_GT(checked, 10000u);
}

// Guards the test above: a hasGlyph that answered true for everything would let it pass, and the
// last check here rules that out.
TEST(FontGlyphs, TheLookUpTellsADrawnLetterFromAMissingOne) {
    auto& fonts = engine::Fonts::get();
    for (char32_t c : {U'A', U'ı', U'İ', U'ğ', U'ł', U'ż', U'œ', U'Ÿ', U'«'}) {
        SCOPED_TRACE(codePointName(c));
        EXPECT_TRUE(fonts.hasGlyph(c, false));
        EXPECT_TRUE(fonts.hasGlyph(c, true));
    }
    EXPECT_FALSE(fonts.hasGlyph(0x10FFFD, false)) << "a private-use character has no glyph";
}

}  // namespace
