#include "engine/core/Translation.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace engine {

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Translation::loadCsv(std::string_view text, std::string_view origin) {
    auto rows = parseCsv(text);
    if (rows.empty() || rows[0].empty() || rows[0][0] != "key") {
        log(std::string(origin) + ": translation table must start with a \"key\" column");
        return false;
    }
    const auto& header = rows[0];
    bool ok = true;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        if (row.size() > header.size()) {
            log(std::string(origin) + ":" + std::to_string(r + 1) + ": more fields than locales");
            ok = false;
        }
        auto& entry = texts_[row[0]];
        for (std::size_t c = 1; c < row.size() && c < header.size(); ++c)
            if (!row[c].empty()) entry[header[c]] = row[c];
    }
    return ok;
}

bool Translation::loadFolder(const std::filesystem::path& dir) {
    bool ok = true;
    for (const auto& file : listFiles(dir, ".csv", true)) {
        const FileRead text = readRegularFile(file, MAX_FILE_BYTES);
        if (!text) {
            log("Could not read the translation table " + file.string() + ": it " + text.reason);
            ok = false;
            continue;
        }
        ok = loadCsv(*text.bytes, file.lexically_relative(dir).generic_string()) && ok;
    }
    return ok;
}

std::vector<std::string> Translation::locales() const {
    std::set<std::string> s;
    for (const auto& [key, byLocale] : texts_)
        for (const auto& [loc, text] : byLocale) s.insert(loc);
    return {s.begin(), s.end()};
}

bool Translation::has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

std::string Translation::tr(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (std::find(missing_.begin(), missing_.end(), key) == missing_.end()) missing_.emplace_back(key);
        return std::string(key);
    }
    if (auto l = it->second.find(locale_); l != it->second.end()) return l->second;
    if (auto en = it->second.find("en"); en != it->second.end()) return en->second;
    return std::string(key);
}

void Translation::clear() {
    texts_.clear();
    missing_.clear();
    locale_ = "en";
}

Translation& translation() {
    static Translation t;
    return t;
}

std::string tr(std::string_view key) { return translation().tr(key); }

std::string format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < args.size()) {
            out += args[next++];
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
