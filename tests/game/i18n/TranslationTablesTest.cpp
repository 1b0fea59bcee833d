// Every table of resources/translations, in every language of the language table: read without
// a warning, every English text (but the developer tools') written in each language with its
// plural forms, and each translated row keeping the placeholders and markup of its English row.

#include "support/TranslationRows.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using harness::TextRow;

// Developer tools answer in English: their table is not translated.
constexpr std::string_view DEVELOPER_TABLE = "devtools.csv";

// The two kinds are counted apart so that placeholderFault can refuse a text that mixes them. A
// position used twice is stored twice.
struct Placeholders {
    std::size_t inOrder = 0;             // "%s"
    std::multiset<std::size_t> numbered;  // "%N$s"
};

// Scans for a percent sign followed by a known form and steps over each match. "%2$s, %1$s vurur"
// gives positions 1 and 2 and nothing in order. The bound keeps text[i + 1] inside the text, so an
// empty text gives no placeholders and the final sign of "50%" is not looked at.
Placeholders placeholdersOf(std::string_view text) {
    Placeholders p;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == 's') {
            ++p.inOrder;
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '$' &&
                   text[i + 3] == 's') {
            // One digit from 1 to 9 is read, so position 9 is the highest recognised.
            p.numbered.insert(static_cast<std::size_t>(text[i + 1] - '0'));
            i += 3;
        }
    }
    return p;
}

// The markup tags of a text ("[color=#ffd47e]" counts as "[color]"), so a lost closing tag shows.
std::multiset<std::string> tagsOf(std::string_view text) {
    // Entries stop before the "]" or "=", so an opening and a closing tag are stored as "[color"
    // and "[/color". A multiset counts repeats but ignores order, which lets tags move with the
    // words.
    std::multiset<std::string> tags;
    for (std::size_t i = text.find('['); i != std::string_view::npos; i = text.find('[', i + 1)) {
        std::size_t end = i + 1;
        if (end < text.size() && text[end] == '/') ++end;
        while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
        // No lowercase name follows the bracket, as in "[5]" or "[/]", so this is plain text.
        if (end == i + 1 || (end == i + 2 && text[i + 1] == '/')) continue;
        // The name must end at "]" or "=": "[see below]" is not a tag because a space follows
        // "see".
        if (end < text.size() && (text[end] == ']' || text[end] == '=')) tags.insert(std::string(text.substr(i, end - i)));
    }
    return tags;
}

// Why a translation does not take its English row's arguments, or "" when it does. Positions
// ("%2$s") may reorder them: every filler of the game reads positions.
std::string placeholderFault(std::string_view english, std::string_view text) {
    // English sets the number of arguments, whichever kind of placeholder it uses. The first fault
    // found is returned, so a text with several shows only one at a time.
    const Placeholders en = placeholdersOf(english);
    const Placeholders t = placeholdersOf(text);
    const std::size_t wanted = en.inOrder + en.numbered.size();
    if (!t.numbered.empty()) {
        if (t.inOrder > 0) return "mixes \"%s\" with numbered placeholders";
        // As a set, a repeated position counts once, so a translation may use an argument twice.
        // For two arguments, "%1$s vurur %3$s" gives {1, 3} against the required {1, 2} and fails.
        const std::set<std::size_t> used(t.numbered.begin(), t.numbered.end());
        std::set<std::size_t> all;
        for (std::size_t n = 1; n <= wanted; ++n) all.insert(n);
        if (used != all) return "numbered placeholders do not take the " + std::to_string(wanted) + " arguments";
    } else if (t.inOrder != wanted) {
        return "has " + std::to_string(t.inOrder) + " \"%s\" where English has " + std::to_string(wanted);
    }
    if (tagsOf(english) != tagsOf(text)) return "its markup tags differ from the English";
    return {};
}

// The plural forms a language's counting rule asks for beside the general text.
std::vector<std::string> pluralFormsOf(std::string_view language) {
    // These are the suffixes after the "|" of a key. checkLanguage rejects a form outside the list
    // and asks for each form in it wherever English has "|one", so a language with other counting
    // rules needs its own line here.
    if (language == "pl") return {"one", "few", "many"};
    return {"one"};
}

struct Report {
    std::vector<std::string> faults;  // wrong in a row that exists
    std::vector<std::string> gaps;    // a text the language does not have yet
};

// Works in two passes: the translated rows are checked against English, then the English rows are
// looked up to find texts still missing. Both maps point into the row vectors, which must stay
// unchanged until the function returns; the report holds only its own strings.
Report checkLanguage(const std::string& language, const std::vector<TextRow>& english) {
    std::map<std::string, const TextRow*> en;
    std::set<std::string> developerKeys;
    for (const auto& row : english) {
        en.emplace(row.key, &row);
        if (row.file == DEVELOPER_TABLE) developerKeys.insert(row.key);
    }
    const auto rows = harness::translationRows(language);
    const std::vector<std::string> forms = pluralFormsOf(language);

    Report report;
    std::map<std::string, const TextRow*> have;
    for (const auto& row : rows) {
        const std::string at = row.file + ":" + std::to_string(row.line) + ": " + row.key;
        // The first row of a key stays in the map and is the one the second pass sees; a later
        // duplicate is reported and not checked further.
        if (auto [it, fresh] = have.emplace(row.key, &row); !fresh) {
            report.faults.push_back(at + " is given twice (also " + it->second->file + ":" +
                                    std::to_string(it->second->line) + ")");
            continue;
        }
        const std::size_t bar = row.key.find('|');
        if (bar != std::string::npos) {
            const std::string base = row.key.substr(0, bar);
            const std::string form = row.key.substr(bar + 1);
            // A plural row is valid only if English counts that text too, which its "|one" row
            // shows.
            if (!en.contains(base + "|one")) {
                report.faults.push_back(at + ": English counts no plural forms of " + base);
                continue;
            }
            if (std::find(forms.begin(), forms.end(), form) == forms.end()) {
                report.faults.push_back(at + ": " + language + " has no \"" + form + "\" plural form");
                continue;
            }
        }
        // Placed after the duplicate and plural checks, so those still apply to developer keys;
        // only the comparison with English is skipped.
        if (developerKeys.contains(row.key)) continue;
        // A form English lacks ("|few") takes the general English text's arguments.
        auto source = en.find(row.key);
        if (source == en.end() && bar != std::string::npos) source = en.find(row.key.substr(0, bar));
        // With no English row there are no arguments to compare, so the row is listed among the
        // gaps and left.
        if (source == en.end()) {
            report.gaps.push_back(at + " has no English row");
            continue;
        }
        // An empty text is left to the second pass, which lists it as a gap; checked here, it
        // could also be reported for lost placeholders.
        if (row.text.empty()) continue;
        const std::string fault = placeholderFault(source->second->text, row.text);
        if (!fault.empty()) report.faults.push_back(at + " " + fault);
    }

    for (const auto& row : english) {
        if (row.file == DEVELOPER_TABLE) continue;
        const auto it = have.find(row.key);
        if (it == have.end() || it->second->text.empty())
            report.gaps.push_back(language + "/" + row.file + ": " + row.key + " has no text");
        if (row.key.ends_with("|one")) {
            // Drops the four characters of "|one". For Polish, an English "x|one" thus asks for
            // "x|few" and "x|many"; "x|one" itself was looked up just above.
            const std::string base = row.key.substr(0, row.key.size() - 4);
            for (const auto& form : forms) {
                if (form == "one") continue;
                const auto f = have.find(base + "|" + form);
                if (f == have.end() || f->second->text.empty())
                    report.gaps.push_back(language + "/" + row.file + ": " + base + "|" + form + " has no text");
            }
        }
    }
    return report;
}

TEST(TranslationTables, EveryTableLoadsWithoutAWarning) {
    engine::LogCapture quiet;
    engine::Translation table;
    EXPECT_TRUE(table.loadFolder(engine::resourcesDir() / "translations"));
    std::string all;
    for (const auto& w : table.warnings()) all += "\n  " + w;
    EXPECT_TRUE(table.warnings().empty()) << table.warnings().size() << " warnings:" << all;
    // An empty table would also load without warnings, so at least one locale must be present.
    EXPECT_GT(table.locales().size(), 0u);
}

TEST(TranslationTables, EveryLanguageHasEveryTextWithTheEnglishPlaceholdersAndPluralForms) {
    const auto english = harness::translationRows("en");
    // Gaps are found by walking the English rows, so an empty list would make every language look
    // complete.
    ASSERT_GT(english.size(), 1000u) << "the English tables are read";
    // The checks inside are EXPECTs, so one incomplete language does not hide the reports of the
    // next; the trace names the language.
    for (const std::string& language : harness::translatedLanguages()) {
        SCOPED_TRACE(language);
        const Report report = checkLanguage(language, english);
        std::string faults;
        for (const auto& f : report.faults) faults += "\n  " + f;
        EXPECT_TRUE(report.faults.empty()) << report.faults.size() << " faults:" << faults;
        std::string gaps;
        for (const auto& g : report.gaps) gaps += "\n  " + g;
        EXPECT_TRUE(report.gaps.empty()) << report.gaps.size() << " texts missing:" << gaps;
    }
}

TEST(TranslationTables, ThePlaceholderRuleCatchesEachKindOfSlip) {
    struct Case {
        const char* english;
        const char* text;
        bool fault;
        const char* why;
    };
    // Together the pairs reach each outcome of placeholderFault: mixed kinds, wrong positions,
    // wrong count, differing tags and no fault.
    const Case cases[] = {
        {"%s hits %s", "%s vurur %s", false, "the same arguments in order"},
        {"%s hits %s", "%2$s, %1$s vurur", false, "positions may reorder them"},
        {"%s hits %s", "%s vurur", true, "one argument lost"},
        {"%s hits", "%s vurur %s", true, "one argument gained"},
        {"%s hits %s", "%1$s vurur", true, "a position left out"},
        {"%s hits %s", "%1$s vurur %3$s", true, "a position beyond the arguments"},
        {"%s hits %s", "%2$s vurur %s", true, "positions mixed with \"%s\""},
        {"Gain [color=#ffd47e]%s[/color]", "Kazan [color=#ffd47e]%s", true, "a closing tag lost"},
        {"Gain [color=#ffd47e]%s[/color]", "[color=#ffd47e]%s[/color] kazan", false, "tags moved with the words"},
        {"50%", "%50", false, "a lone percent sign is no placeholder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // An empty string means no fault, so its negation is compared with the expected flag; the
        // fault text is printed on a mismatch.
        EXPECT_EQ(!placeholderFault(c.english, c.text).empty(), c.fault) << placeholderFault(c.english, c.text);
    }
}

}  // namespace
