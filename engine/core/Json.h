#pragma once

// Ordered JSON is the value type at the edges (data file, saves, network, settings):
// key order changes results in the game, so it is kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper than anything the game writes; refusing more keeps recursive walks of the value
// (copies, dumps, comparisons) off the end of the stack.
inline constexpr std::size_t JSON_MAX_DEPTH = 64;
// For text already in memory that names no tighter limit of its own.
inline constexpr std::size_t JSON_DEFAULT_MAX_BYTES = 16u * 1024u * 1024u;

// The outcome of reading JSON text: the value, or a short English reason and, for a syntax
// fault, the 1-based line it was found on.
struct JsonRead {
    std::optional<Json> value;
    std::string fault;
    std::size_t line = 0;
    [[nodiscard]] explicit operator bool() const { return value.has_value(); }
    [[nodiscard]] bool has_value() const { return value.has_value(); }
    // "not valid JSON (line 3)" and the like, for a console line after the file's name.
    [[nodiscard]] std::string reason() const;
};

// Every JSON read goes through here. Never throws: text longer than `maxBytes`, nested deeper
// than `maxDepth`, malformed, or holding a number no double can hold is refused with a reason.
[[nodiscard]] JsonRead readJson(std::string_view text, std::size_t maxBytes,
                                std::size_t maxDepth = JSON_MAX_DEPTH);

// readJson without the reason; nullopt on any fault.
[[nodiscard]] std::optional<Json> parseJson(std::string_view text, std::size_t maxBytes = JSON_DEFAULT_MAX_BYTES);

// A number that may arrive as a real (3.0) read as a whole number (whole part); fallback otherwise.
[[nodiscard]] std::int64_t asWhole(const Json& v, std::int64_t fallback = 0);
[[nodiscard]] double asReal(const Json& v, double fallback = 0.0);
[[nodiscard]] bool asBool(const Json& v, bool fallback = false);
[[nodiscard]] std::string asString(const Json& v, std::string_view fallback = {});

// The member `key` of an object, or a null value when absent or when `obj` is no object.
[[nodiscard]] const Json& member(const Json& obj, std::string_view key);

}  // namespace engine
