/*
 * Checks single JSON values before they reach a caller's field. Each reader takes null as missing
 * and returns silently with the field untouched, so the caller must have put the default there
 * first. A value of the wrong kind is logged through warn and also leaves the field as it was,
 * while a number out of range is clamped and long text is cut. The only state is the place name
 * that starts each log line.
 */
#include "game/characters/LoadGuard.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

void LoadGuard::warn(std::string_view key, std::string_view what) const {
    engine::log(where_ + ": value of \"" + std::string(key) + "\" " + std::string(what));
}

void LoadGuard::whole(const engine::Json& v, std::string_view key, std::int64_t& field,
                      std::int64_t lo, std::int64_t hi) const {
    if (v.is_null()) return;
    // Booleans pass here and count as 1 or 0, whereas real refuses them.
    if (!v.is_number() && !v.is_boolean()) {
        warn(key, "is not a number; kept " + std::to_string(field));
        return;
    }
    // NaN has to stop here: it compares false with both bounds, and converting it to an integer is
    // undefined.
    if (v.is_number_float() && !std::isfinite(v.get<double>())) {
        warn(key, "is not a finite number; kept " + std::to_string(field));
        return;
    }
    // Unsigned values are read as such, so one above the signed 64-bit maximum stays large and
    // clamps to hi instead of turning negative.
    double d = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>())
               : v.is_boolean()       ? (v.get<bool>() ? 1.0 : 0.0)
                                      : v.get<double>();
    // The range is tested before the fraction is cut, so with hi at 99999 a value of 99999.5 is
    // reported and becomes 99999.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
        std::int64_t clamped = d < static_cast<double>(lo) ? lo : hi;
        warn(key, "is out of range; using " + std::to_string(clamped));
        field = clamped;
        return;
    }
    // Signed integers are taken directly, since a double is exact only up to 2^53. Reals lose
    // their fraction: 2.9 gives 2 and -2.9 gives -2.
    field = v.is_number_integer() && !v.is_number_unsigned() ? v.get<std::int64_t>()
                                                             : static_cast<std::int64_t>(std::trunc(d));
}

void LoadGuard::real(const engine::Json& v, std::string_view key, double& field, double lo,
                     double hi) const {
    if (v.is_null()) return;
    if (!v.is_number()) {
        warn(key, "is not a number; kept the current value");
        return;
    }
    double d = v.get<double>();
    // Infinity is refused here rather than clamped to a bound.
    if (!std::isfinite(d)) {
        warn(key, "is not a finite number; kept the current value");
        return;
    }
    if (d < lo || d > hi) {
        warn(key, "is out of range; clamped");
        d = std::clamp(d, lo, hi);
    }
    field = d;
}

void LoadGuard::flag(const engine::Json& v, std::string_view key, bool& field) const {
    if (v.is_null()) return;
    if (v.is_boolean()) {
        field = v.get<bool>();
    } else if (v.is_number()) {
        // Any number other than zero counts as true, 0.5 and -1 included.
        field = v.get<double>() != 0.0;
    } else {
        warn(key, "is not true or false; kept the current value");
    }
}

void LoadGuard::text(const engine::Json& v, std::string_view key, std::string& field,
                     std::size_t maxLength) const {
    if (v.is_null()) return;
    if (!v.is_string()) {
        warn(key, "is not text; kept the current value");
        return;
    }
    std::string s = v.get<std::string>();
    // The limit counts bytes, not characters.
    if (s.size() > maxLength) {
        warn(key, "is too long; cut");
        s.resize(maxLength);
    }
    field = std::move(s);
}

// Empty text passes, as there is no character to refuse. The cast to unsigned char is needed
// because isalnum is undefined for negative values.
bool LoadGuard::isSafeKey(std::string_view s, std::size_t maxLength) {
    if (s.size() > maxLength) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '_' || c == '-';
    });
}

void LoadGuard::safeKey(const engine::Json& v, std::string_view key, std::string& field,
                        std::size_t maxLength) const {
    if (v.is_null()) return;
    // The kind is tested first, so the text is only fetched from a value that holds one.
    if (!v.is_string() || !isSafeKey(v.get<std::string>(), maxLength)) {
        warn(key, "is not a plain key; kept the current value");
        return;
    }
    field = v.get<std::string>();
}

// Gives eight lower-case digits without the '#', so equal colours compare equal as text: "#A0B1C2"
// becomes "ffa0b1c2", and eight digits keep their order.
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

void LoadGuard::colour(const engine::Json& v, std::string_view key, std::string& field) const {
    if (v.is_null()) return;
    auto c = v.is_string() ? normalColour(v.get<std::string>()) : std::nullopt;
    if (!c) {
        warn(key, "is not a colour; kept the current value");
        return;
    }
    field = *c;
}

void LoadGuard::oneOf(const engine::Json& v, std::string_view key, std::string& field,
                      std::initializer_list<std::string_view> allowed) const {
    if (v.is_null()) return;
    if (v.is_string()) {
        const auto s = v.get<std::string>();
        for (auto a : allowed) {
            if (s == a) {
                field = s;
                return;
            }
        }
    }
    // Reached by values that are not text and by text that is not listed; the match is exact, so a
    // difference in case ends here too.
    warn(key, "is not one of its allowed values; kept \"" + field + "\"");
}

}  // namespace game
