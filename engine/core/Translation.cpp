/*
 * Turns CSV text into a table of key, locale and text, and answers lookups from it. Reading has
 * two stages: readCsv splits text into rows and faults without knowing what a column means, then
 * loadTable checks the header, merges the rows into texts_ and turns faults into warnings. Lookups
 * go from the wanted locale to "en" and then to the key. The shared instance from translation()
 * also supplies the locale for upperText and lowerText, while placeholderCount and format work on
 * their arguments alone.
 */
#include "engine/core/Translation.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A line inside a quoted field that reads like the start of a row ("SOME_KEY,..." or
// "KEY|one,..."): the quote before it was never closed and is swallowing the rows below.
bool looksLikeRowStart(std::string_view text, std::size_t at) {
    // "ITEM_1|one,Sword" passes: the capitals stop at the bar, the small letters at the comma, 10
    // characters in. "OK,fine" fails, as two characters are too few for a key.
    std::size_t i = at;
    if (i >= text.size() || text[i] < 'A' || text[i] > 'Z') return false;
    while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= '0' && text[i] <= '9') || text[i] == '_'))
        ++i;
    if (i < text.size() && text[i] == '|') {
        ++i;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') ++i;
    }
    return i - at >= 3 && i < text.size() && text[i] == ',';
}

// Where the line after the one that holds offset `at` begins (text.size() at the end).
std::size_t nextLineStart(std::string_view text, std::size_t at) {
    const std::size_t nl = text.find_first_of("\r\n", at);
    if (nl == std::string_view::npos) return text.size();
    // A CRLF pair is stepped over as one break: in "a\r\nb" the next line starts at 3, not 2. This
    // has to agree with how readCsv counts lines, which adds just one when it restarts here.
    return nl + (text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n' ? 2 : 1);
}

}  // namespace

CsvTable readCsv(std::string_view text) {
    CsvTable table;
    // Spreadsheets save UTF-8 with a byte-order mark in front; it is no part of the first key.
    std::size_t i = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    std::size_t line = 1;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        // `any` tells an empty field from a blank line: a line holding just "" gives a row with
        // one empty field, a blank line gives no row. `broken` drops the row, `ended` closes it.
        std::string field;
        bool any = false;
        bool broken = false;
        bool ended = false;
        while (i < text.size() && !ended && !broken) {
            const char c = text[i];
            // A quote opens a quoted field only at the field's start; in ab"c it is an ordinary
            // character.
            if (c == '"' && field.empty()) {
                // A quoted field: up to its closing quote, which a comma or the row's end follows.
                const std::size_t openedAt = i;
                const std::size_t openedLine = line;
                std::string_view reason;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        reason = "a quote is never closed";
                        break;
                    }
                    const char q = text[i];
                    // The doubled quote has to be tested before the single one, or the first of
                    // the pair would close the field.
                    if (q == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else if (q == '"') {
                        ++i;
                        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                            reason = "text after a closing quote (a quote inside a field is written twice)";
                        break;
                    } else {
                        // The CR of a CRLF pair is not counted, because the LF after it will be; a
                        // lone CR counts by itself.
                        if (q == '\n' || (q == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                            ++line;
                            if (looksLikeRowStart(text, i + 1)) {
                                reason = "a quote is never closed before the next row";
                                break;
                            }
                        }
                        field += q;
                        ++i;
                    }
                }
                if (!reason.empty()) {
                    // Drop this row alone and go on from the line after the one the quote opened on.
                    table.faults.push_back({openedLine, std::string(reason)});
                    // Both the offset and the line number go back to just after the opening line,
                    // so lines the open quote had swallowed are read again as rows of their own.
                    // The new offset is always past the quote, so the loop still moves forward.
                    i = nextLineStart(text, openedAt);
                    line = openedLine + 1;
                    broken = true;
                }
                any = true;
                continue;
            }
            if (c == ',') {
                row.fields.push_back(std::move(field));
                field.clear();
                any = true;
                ++i;
            } else if (c == '\n' || c == '\r') {
                i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
                ++line;
                ended = true;
            } else {
                field += c;
                any = true;
                ++i;
            }
        }
        if (broken) continue;
        // The last field has no comma after it, so it is added here, also when the text ends
        // without a line break. "a," gives two fields, "a" and an empty one.
        if (any || !field.empty()) {
            row.fields.push_back(std::move(field));
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // Faults are discarded here; a caller that must know about dropped rows needs readCsv.
    for (auto& row : readCsv(text).rows) rows.push_back(std::move(row.fields));
    return rows;
}

void Translation::warn(std::string line) {
    log(line);
    warnings_.push_back(std::move(line));
}

bool Translation::loadCsv(std::string_view text, std::string_view origin) {
    // The origins live for this call alone, so a repeated text is reported within one table, while
    // a second loadCsv replaces earlier texts without a warning.
    Origins origins;
    return loadTable(text, origin, origins);
}

// A false result does not mean nothing was loaded: apart from a bad first row, each fault is noted
// and the remaining rows still go into texts_.
bool Translation::loadTable(std::string_view text, std::string_view origin, Origins& origins) {
    const CsvTable table = readCsv(text);
    const std::string where(origin);
    bool ok = true;
    for (const auto& fault : table.faults) {
        warn(where + ":" + std::to_string(fault.line) + ": " + fault.reason + "; the row is skipped");
        ok = false;
    }
    const auto& rows = table.rows;
    // rows[0] is the first row that survived reading. If the header line itself was dropped, the
    // row after it is tested here and the table is refused unless that one starts with "key".
    if (rows.empty() || rows[0].fields.empty() || rows[0].fields[0] != "key") {
        warn(where + ": translation table must start with a \"key\" column");
        return false;
    }
    const auto& header = rows[0].fields;
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (header[c].empty()) {
            warn(where + ":" + std::to_string(rows[0].line) + ": a column has no locale name");
            ok = false;
        }
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r].fields;
        const std::string at = where + ":" + std::to_string(rows[r].line);
        if (row.empty() || row[0].empty()) continue;
        if (row.size() > header.size()) {
            warn(at + ": more fields than locales");
            ok = false;
        }
        // The entry is created even when every text in the row is empty. has() is then true for
        // the key while hasText() is false, and tr() returns the key without listing it as
        // missing.
        auto& entry = texts_[row[0]];
        auto& from = origins[row[0]];
        for (std::size_t c = 1; c < row.size() && c < header.size(); ++c) {
            // An empty cell never erases a text loaded earlier; it just leaves the locale to its
            // fallback.
            if (row[c].empty() || header[c].empty()) continue;
            // With a text from a.csv:2 and another at b.csv:5, the warning is placed at b.csv:5
            // and names a.csv:2. The later text wins, and its place becomes the one a third would
            // be compared with.
            if (auto seen = from.find(header[c]); seen != from.end()) {
                warn(at + ": " + row[0] + " already has a " + header[c] + " text (" + seen->second + ")");
                ok = false;
            }
            entry[header[c]] = row[c];
            from[header[c]] = at;
        }
    }
    return ok;
}

bool Translation::loadFolder(const std::filesystem::path& dir) {
    bool ok = true;
    // Shared by all the files, so that a key given twice is noticed across tables; when that
    // happens, the order from listFiles decides which text stays.
    Origins origins;
    for (const auto& file : listFiles(dir, ".csv", true)) {
        const FileRead text = readRegularFile(file, MAX_FILE_BYTES);
        if (!text) {
            warn("Could not read the translation table " + file.string() + ": it " + text.reason);
            ok = false;
            continue;
        }
        // loadTable stands left of the && so that it still runs after an earlier file had a fault.
        ok = loadTable(*text.bytes, file.lexically_relative(dir).generic_string(), origins) && ok;
    }
    return ok;
}

std::vector<std::string> Translation::locales() const {
    // The set removes repeats and sorts the names. A locale whose column holds no text at all is
    // not listed.
    std::set<std::string> s;
    for (const auto& [key, byLocale] : texts_)
        for (const auto& [loc, text] : byLocale) s.insert(loc);
    return {s.begin(), s.end()};
}

bool Translation::has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

bool Translation::hasText(std::string_view key, std::string_view locale) const {
    auto it = texts_.find(key);
    return it != texts_.end() && it->second.find(locale) != it->second.end();
}

std::string Translation::tr(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Noted once per key, although tr() is const, which is why missing_ is mutable. Only a key
        // absent from every table counts; one that merely lacks the current locale does not.
        if (std::find(missing_.begin(), missing_.end(), key) == missing_.end()) missing_.emplace_back(key);
        return std::string(key);
    }
    if (auto l = it->second.find(locale_); l != it->second.end()) return l->second;
    if (auto en = it->second.find("en"); en != it->second.end()) return en->second;
    return std::string(key);
}

// Unlike tr(), an unknown key is not added to missing_ here.
std::string Translation::textIn(std::string_view key, std::string_view locale) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return std::string(key);
    if (auto l = it->second.find(locale); l != it->second.end()) return l->second;
    if (auto en = it->second.find("en"); en != it->second.end()) return en->second;
    return std::string(key);
}

void Translation::clear() {
    texts_.clear();
    warnings_.clear();
    missing_.clear();
    // The locale is reset too, so a caller that clears and reloads has to set its language again.
    locale_ = "en";
}

Translation& translation() {
    static Translation t;
    return t;
}

std::string tr(std::string_view key) { return translation().tr(key); }

std::string upperText(std::string_view text) { return utf8::toUpper(text, translation().locale()); }

std::string lowerText(std::string_view text) { return utf8::toLower(text, translation().locale()); }

std::size_t placeholderCount(std::string_view pattern) {
    // The two styles are counted apart and the larger wins: "%s of %3$s" has one in order and a
    // highest position of 3, so it takes 3 arguments.
    std::size_t inOrder = 0;
    std::size_t highest = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (pattern[i + 1] == 's') {
            ++inOrder;
            ++i;
        } else if (i + 3 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && pattern[i + 2] == '$' &&
                   pattern[i + 3] == 's') {
            highest = std::max(highest, static_cast<std::size_t>(pattern[i + 1] - '0'));
            i += 3;
        }
    }
    return std::max(inOrder, highest);
}

std::string format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    // Only a plain "%s" moves `next`; a numbered one does not use up an argument. "%2$s %s" with
    // "a" and "b" gives "b a". Inserted text is not scanned again, so a "%s" inside an argument is
    // shown as it is.
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < args.size()) {
            out += args[next++];
            // Positions are one digit, 1 to 9, and "%1$s" reads index 0. A position past the
            // arguments fails the last test and is copied out unchanged.
            ++i;
        } else if (pattern[i] == '%' && i + 3 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
                   pattern[i + 2] == '$' && pattern[i + 3] == 's' &&
                   static_cast<std::size_t>(pattern[i + 1] - '1') < args.size()) {
            out += args[static_cast<std::size_t>(pattern[i + 1] - '1')];
            i += 3;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace engine
