#pragma once

// Ordered JSON is the value type at the edges (data file, saves, network, settings):
// key order changes results in the game, so it is kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses without throwing; nullopt on malformed text.
[[nodiscard]] std::optional<Json> parseJson(std::string_view text);

// A number that may arrive as a real (3.0) read as a whole number (whole part); fallback otherwise.
[[nodiscard]] std::int64_t asWhole(const Json& v, std::int64_t fallback = 0);
[[nodiscard]] double asReal(const Json& v, double fallback = 0.0);
[[nodiscard]] bool asBool(const Json& v, bool fallback = false);
[[nodiscard]] std::string asString(const Json& v, std::string_view fallback = {});

// The member `key` of an object, or a null value when absent or when `obj` is no object.
[[nodiscard]] const Json& member(const Json& obj, std::string_view key);

}  // namespace engine
