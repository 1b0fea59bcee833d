#pragma once

// Reads values of a record that comes from outside (a save edited by hand, a record sent by
// the server) and keeps each one of its kind and in its range. A value that is missing leaves
// the field alone; one of the wrong kind or out of range takes the default (or the nearest
// bound) with one console line naming where it was found.

#include "engine/core/Json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LoadGuard {
public:
    explicit LoadGuard(std::string_view where) : where_(where) {}

    // Whole numbers (reals are cut toward zero); out of range is clamped.
    void whole(const engine::Json& v, std::string_view key, std::int64_t& field, std::int64_t lo,
               std::int64_t hi) const;
    // Reals must be finite; out of range is clamped.
    void real(const engine::Json& v, std::string_view key, double& field, double lo,
              double hi) const;
    void flag(const engine::Json& v, std::string_view key, bool& field) const;
    void text(const engine::Json& v, std::string_view key, std::string& field,
              std::size_t maxLength = 4096) const;
    // A text that ends up in a picture path or a look-up key: letters, digits, '_' and '-' only.
    void safeKey(const engine::Json& v, std::string_view key, std::string& field,
                 std::size_t maxLength = 128) const;
    // A colour as html text: six or eight hexadecimal digits (an optional leading '#').
    void colour(const engine::Json& v, std::string_view key, std::string& field) const;
    void oneOf(const engine::Json& v, std::string_view key, std::string& field,
               std::initializer_list<std::string_view> allowed) const;

    void warn(std::string_view key, std::string_view what) const;

    [[nodiscard]] static bool isSafeKey(std::string_view s, std::size_t maxLength = 128);
    [[nodiscard]] static std::optional<std::string> normalColour(std::string_view s);

private:
    std::string where_;
};

}  // namespace game
