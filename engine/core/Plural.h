#pragma once

// Counted texts: a translation table gives each plural form of a key its own row, the key
// itself for the general form and the key followed by "|one" (and, for the languages that
// have them, "|two", "|few", "|many") for the others. The form is picked by the count under
// the current locale's rule, so code never builds a plural from pieces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The plural category of a count under a locale's rule: "one", "two", "few", "many" or "other".
[[nodiscard]] std::string_view pluralCategory(std::string_view locale, std::int64_t count);
// The text of `key` for this count: its "|category" row when the table has one, else the key's.
[[nodiscard]] std::string trCount(std::string_view key, std::int64_t count);
// trCount filled: each "%s" in order with the next argument (the count is not filled in itself).
[[nodiscard]] std::string formatCount(std::string_view key, std::int64_t count, const std::vector<std::string>& args);

}  // namespace engine
