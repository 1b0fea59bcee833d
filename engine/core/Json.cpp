/*
 * Turns untrusted-length text into an ordered JSON value or a fault, and reads typed values back
 * out with fallbacks. readJson checks size, then nesting, then parses, so the parser sees only
 * text within both limits; the helpers above it find the line and shorten the library's message.
 * The as... readers and member work on a value already parsed and hold no state between calls,
 * apart from one shared null value. A wrong type leads to the fallback or null rather than an
 * exception, so reads can be chained without checks.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::size_t lineOf(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

// The offset of the first bracket that opens level maxDepth + 1, or npos. Brackets inside
// strings do not count; malformed text is left for the parser to name.
std::size_t firstTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" raises depth to 3 at offset 2, and that offset is returned.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // count.
            --depth;
        }
    }
    return std::string_view::npos;
}

// The library's message without its "[json.exception.…] " prefix.
std::string plainMessage(const char* what) {
    std::string_view m(what);
    if (m.starts_with('[')) {
        if (const auto end = m.find("] "); end != std::string_view::npos) m.remove_prefix(end + 2);
    }
    constexpr std::size_t MAX_MESSAGE = 160;
    std::string out(m.substr(0, MAX_MESSAGE));
    if (m.size() > MAX_MESSAGE) out += "...";
    return out;
}

}  // namespace

std::string JsonRead::reason() const {
    // A line of 0 means no line is known, as with text that is too large, and is left out.
    if (value) return {};
    if (line > 0) return fault + " (line " + std::to_string(line) + ")";
    return fault;
}

JsonRead readJson(std::string_view text, std::size_t maxBytes, std::size_t maxDepth) {
    JsonRead out;
    if (text.size() > maxBytes) {
        out.fault = "larger than " + std::to_string(maxBytes) + " bytes";
        return out;
    }
    if (const std::size_t at = firstTooDeep(text, maxDepth); at != std::string_view::npos) {
        out.fault = "nested deeper than " + std::to_string(maxDepth) + " levels";
        out.line = lineOf(text, at);
        return out;
    }
    try {
        // Assigned only when parse returns, so value stays empty after an exception.
        out.value = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // parse_error derives from Json::exception, so it has to be caught before it.
        out.fault = "not valid JSON";
        // The library counts bytes from 1 and lineOf takes an offset from 0, hence the minus 1; 0
        // is kept from wrapping.
        out.line = lineOf(text, e.byte == 0 ? 0 : e.byte - 1);
    } catch (const Json::exception& e) {
        // A number beyond a double's range ("1e999") lands here, not as a parse error.
        out.fault = "not valid JSON: " + plainMessage(e.what());
    } catch (const std::exception& e) {
        out.fault = std::string("could not be read: ") + e.what();
    }
    return out;
}

std::optional<Json> parseJson(std::string_view text, std::size_t maxBytes) {
    return std::move(readJson(text, maxBytes).value);
}

std::int64_t asWhole(const Json& v, std::int64_t fallback) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Must come before the range test, because comparisons with NaN are false and would let it
        // through to the cast.
        if (!std::isfinite(d)) return fallback;
        // Casting a double outside the int64 range is undefined; the range ends near 9.22e18, so
        // these bounds lie just inside it. Below them 3.9 gives 3 and -3.9 gives -3.
        if (d >= 9.2e18 || d <= -9.2e18) return fallback;
        return static_cast<std::int64_t>(std::trunc(d));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return fallback;
}

// Booleans give the fallback here, while asWhole reads them as 1 or 0.
double asReal(const Json& v, double fallback) {
    if (v.is_number()) {
        double d = v.get<double>();
        return std::isfinite(d) ? d : fallback;
    }
    return fallback;
}

bool asBool(const Json& v, bool fallback) {
    if (v.is_boolean()) return v.get<bool>();
    // Compared as a real, so 0.5 is true although asWhole would read it as 0.
    if (v.is_number()) return v.get<double>() != 0.0;
    return fallback;
}

std::string asString(const Json& v, std::string_view fallback) {
    if (v.is_string()) return v.get<std::string>();
    return std::string(fallback);
}

// Returns a reference into obj or to the shared null, so obj must outlive it and must not be a
// temporary. Calls nest: a missing outer member gives null, and looking inside null gives null
// again.
const Json& member(const Json& obj, std::string_view key) {
    static const Json null;
    if (!obj.is_object()) return null;
    auto it = obj.find(key);
    return it == obj.end() ? null : *it;
}

}  // namespace engine
