/*
 * Copies values from parsed JSON into typed fields, checking type, range, length and spelling on
 * the way. A reader returns true when it wrote the field and false when the field keeps its old
 * value, so a caller's default survives a bad entry. For single values, strict mode refuses
 * without a console line what lenient mode would convert, clamp or cut. The list readers fill a
 * new list first and move it into the field at the end, so a refused value never leaves a
 * half-filled list.
 */
#include "game/globals/LoadGuard.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

// Reals past this are not whole numbers anyone wrote.
constexpr double MAX_EXACT_REAL = 9.0e15;

// A whole number exactly as stored: an integer, or a real without a fraction.
std::optional<std::int64_t> exactWhole(const engine::Json& v) {
    // Unsigned comes first because the integer test below also accepts unsigned values, and one
    // above the signed maximum would turn negative in the conversion.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 12.0 gives 12 and 12.5 gives nothing. NaN fails the equality and infinity fails the size
        // test, so neither reaches the cast.
        if (std::trunc(d) == d && std::abs(d) < MAX_EXACT_REAL) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

void LoadGuard::warn(std::string_view key, std::string_view what) const {
    engine::log(where_ + ": value of \"" + std::string(key) + "\" " + std::string(what));
}

// Strict mode stays silent because nothing is repaired there: the value is refused and the caller
// learns it from the false result.
void LoadGuard::repaired(std::string_view key, std::string_view what) const {
    if (!strict()) warn(key, what);
}

// With a range of 0 to 100, lenient mode turns 250 into 100 with a warning and returns true, and
// turns 7.9 into 7 without one. Strict mode refuses both, and also refuses true and false, which
// lenient mode reads as 1 and 0.
bool LoadGuard::whole(const engine::Json& v, std::string_view key, std::int64_t& field, std::int64_t lo,
                      std::int64_t hi) const {
    if (strict()) {
        const auto n = v.is_boolean() ? std::nullopt : exactWhole(v);
        if (!n || *n < lo || *n > hi) return false;
        field = *n;
        return true;
    }
    if (v.is_null()) return false;
    if (!v.is_number() && !v.is_boolean()) {
        warn(key, "is not a number; kept " + std::to_string(field));
        return false;
    }
    // Has to come before the range test: NaN compares false against both bounds and would pass on
    // to the cast.
    if (v.is_number_float() && !std::isfinite(v.get<double>())) {
        warn(key, "is not a finite number; kept " + std::to_string(field));
        return false;
    }
    // Unsigned values go straight to double, so one too large for a signed integer still looks
    // large and is clamped to the upper bound instead of wrapping to a negative number.
    double d = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>())
               : v.is_boolean()       ? (v.get<bool>() ? 1.0 : 0.0)
                                      : v.get<double>();
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
        std::int64_t clamped = d < static_cast<double>(lo) ? lo : hi;
        warn(key, "is out of range; using " + std::to_string(clamped));
        field = clamped;
        return true;
    }
    // A signed integer is taken directly, since a double cannot hold each whole number past 2^53.
    // The rest lose their fraction towards zero, so -7.9 becomes -7.
    field = v.is_number_integer() && !v.is_number_unsigned() ? v.get<std::int64_t>()
                                                             : static_cast<std::int64_t>(std::trunc(d));
    return true;
}

bool LoadGuard::real(const engine::Json& v, std::string_view key, double& field, double lo, double hi) const {
    if (v.is_null() && !strict()) return false;
    if (!v.is_number()) {
        repaired(key, "is not a number; kept the current value");
        return false;
    }
    double d = v.get<double>();
    // NaN would slip through the range test below, as both of its comparisons are false.
    if (!std::isfinite(d)) {
        repaired(key, "is not a finite number; kept the current value");
        return false;
    }
    if (d < lo || d > hi) {
        if (strict()) return false;
        warn(key, "is out of range; clamped");
        // For a range of 0 to 1, a value of 1.5 is stored as 1.
        d = std::clamp(d, lo, hi);
    }
    field = d;
    return true;
}

bool LoadGuard::flag(const engine::Json& v, std::string_view key, bool& field) const {
    if (v.is_boolean()) {
        field = v.get<bool>();
        return true;
    }
    if (strict() || v.is_null()) return false;
    // Lenient mode takes numbers as flags without a warning: 0 is false, and 2 or -1 is true.
    if (v.is_number()) {
        field = v.get<double>() != 0.0;
        return true;
    }
    warn(key, "is not true or false; kept the current value");
    return false;
}

bool LoadGuard::text(const engine::Json& v, std::string_view key, std::string& field, std::size_t maxLength) const {
    if (v.is_null() && !strict()) return false;
    if (!v.is_string()) {
        repaired(key, "is not text; kept the current value");
        return false;
    }
    std::string s = v.get<std::string>();
    // Length is counted in bytes, so a letter outside ASCII uses up more than one.
    if (s.size() > maxLength) {
        if (strict()) return false;
        warn(key, "is too long; cut");
        s.resize(maxLength);
    }
    field = std::move(s);
    return true;
}

// Letters, digits, underscore and hyphen pass; a dot, slash or space fails. The empty text passes
// too, so a caller that needs a name must test for that itself.
bool LoadGuard::isSafeKey(std::string_view s, std::size_t maxLength) {
    if (s.size() > maxLength) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '_' || c == '-';
    });
}

bool LoadGuard::safeKey(const engine::Json& v, std::string_view key, std::string& field, std::size_t maxLength) const {
    if (v.is_null() && !strict()) return false;
    // The type is tested first because reading a non-text as a string would throw. Unlike text(),
    // a key that is too long is refused in both modes, since a cut key would name something else.
    if (!v.is_string() || !isSafeKey(v.get<std::string>(), maxLength)) {
        repaired(key, "is not a plain key; kept the current value");
        return false;
    }
    field = v.get<std::string>();
    return true;
}

// Brings the accepted spellings to one form: eight lowercase hex digits without "#". "#47B9F5"
// becomes "ff47b9f5", and "8047B9F5" becomes "8047b9f5". Other lengths, or a character that is not
// a hex digit, give nothing.
std::optional<std::string> LoadGuard::normalColour(std::string_view s) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    std::string out;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (out.size() == 6) out = "ff" + out;
    return out;
}

bool LoadGuard::colour(const engine::Json& v, std::string_view key, std::string& field) const {
    if (v.is_null() && !strict()) return false;
    auto c = v.is_string() ? normalColour(v.get<std::string>()) : std::nullopt;
    if (!c) {
        repaired(key, "is not a colour; kept the current value");
        return false;
    }
    // Stores the normal form and not the text as written, so colours that differ only in case or
    // in a leading "#" compare equal.
    field = *c;
    return true;
}

bool LoadGuard::oneOf(const engine::Json& v, std::string_view key, std::string& field,
                      std::span<const std::string_view> allowed) const {
    if (v.is_null() && !strict()) return false;
    if (v.is_string()) {
        const auto s = v.get<std::string>();
        for (auto a : allowed) {
            // The match is exact, including case.
            if (s == a) {
                field = s;
                return true;
            }
        }
    }
    repaired(key, "is not one of its allowed values; kept \"" + field + "\"");
    return false;
}

// Strict mode affects only the value as a whole: entries that are not texts are dropped, and long
// ones cut, in both modes. Entries past maxCount are left out without a warning, while dropped
// ones share a single warning however many there are.
bool LoadGuard::texts(const engine::Json& v, std::string_view key, std::vector<std::string>& field,
                      std::size_t maxCount, std::size_t maxLength) const {
    if (v.is_null() && !strict()) return false;
    if (!v.is_array()) {
        repaired(key, "is not a list of texts; kept the current list");
        return false;
    }
    std::vector<std::string> out;
    bool dropped = false;
    for (const auto& e : v) {
        if (!e.is_string()) {
            dropped = true;
        } else if (out.size() < maxCount) {
            out.push_back(e.get<std::string>().substr(0, maxLength));
        }
    }
    if (dropped) warn(key, "holds entries that are not texts; dropped them");
    field = std::move(out);
    return true;
}

bool LoadGuard::colours(const engine::Json& v, std::string_view key, std::vector<std::string>& field,
                        std::size_t maxCount) const {
    if (v.is_null() && !strict()) return false;
    if (!v.is_array()) {
        repaired(key, "is not a list of colours; kept the current list");
        return false;
    }
    std::vector<std::string> out;
    for (const auto& e : v) {
        auto c = e.is_string() ? normalColour(e.get<std::string>()) : std::nullopt;
        if (!c) {
            warn(key, "holds an entry that is not a colour; dropped it");
            continue;
        }
        // Only good entries count towards the limit: with a maxCount of 2, a bad entry followed by
        // three colours keeps the first two colours. Bad entries are still reported after the list
        // is full.
        if (out.size() < maxCount) out.push_back(*c);
    }
    field = std::move(out);
    return true;
}

bool LoadGuard::wholes(const engine::Json& v, std::string_view key, std::vector<int>& field, std::int64_t lo,
                       std::int64_t hi, std::size_t maxCount) const {
    if (v.is_null() && !strict()) return false;
    if (!v.is_array()) {
        repaired(key, "is not a list of whole numbers; kept the current list");
        return false;
    }
    std::vector<int> out;
    bool dropped = false;
    for (const auto& e : v) {
        std::int64_t n = 0;
        if (e.is_number()) {
            // Digits written as text are accepted as well, so 42 and "42" give the same entry.
            // Nine digits at most keeps atoi within int, as 999999999 still fits; a sign, a space
            // or a point makes the text fail.
            n = engine::asWhole(e, lo);
        } else if (const std::string* t = e.get_ptr<const std::string*>();
                   t != nullptr && !t->empty() && t->size() <= 9 &&
                   std::all_of(t->begin(), t->end(), [](char c) { return c >= '0' && c <= '9'; })) {
            n = std::atoi(t->c_str());
        } else {
            dropped = true;
            continue;
        }
        // Entries out of range are clamped without a warning: with bounds 1 and 10, "42" is stored
        // as 10. The cast relies on the caller passing bounds that fit in an int.
        if (out.size() < maxCount) out.push_back(static_cast<int>(std::clamp(n, lo, hi)));
    }
    if (dropped) warn(key, "holds entries that are not whole numbers; dropped them");
    field = std::move(out);
    return true;
}

}  // namespace game
