#pragma once

// Reads values of a record that comes from outside (a save edited by hand, a record sent by
// the server) and keeps each one of its kind and in its range. A value that is missing leaves
// the field alone. In REPAIR mode (save sections) one of the wrong kind keeps the field, one
// out of range takes the nearest bound, each with one console line naming where it was found.
// In STRICT mode (the settings file) only a value of exactly its kind and range is taken;
// anything else, a missing value included, leaves the field to the caller, silently.
// Every check returns true when the field took the stored value (repaired or not).

#include "engine/core/Json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LoadGuard {
public:
    enum class Mode { REPAIR, STRICT };

    explicit LoadGuard(std::string_view where, Mode mode = Mode::REPAIR) : where_(where), mode_(mode) {}

    // Whole numbers (reals are cut toward zero); out of range is clamped.
    bool whole(const engine::Json& v, std::string_view key, std::int64_t& field, std::int64_t lo,
               std::int64_t hi) const;
    // Reals must be finite; out of range is clamped.
    bool real(const engine::Json& v, std::string_view key, double& field, double lo, double hi) const;
    bool flag(const engine::Json& v, std::string_view key, bool& field) const;
    bool text(const engine::Json& v, std::string_view key, std::string& field,
              std::size_t maxLength = 4096) const;
    // A text that ends up in a picture path or a look-up key: letters, digits, '_' and '-' only.
    bool safeKey(const engine::Json& v, std::string_view key, std::string& field,
                 std::size_t maxLength = 128) const;
    // A colour as html text: six or eight hexadecimal digits (an optional leading '#').
    bool colour(const engine::Json& v, std::string_view key, std::string& field) const;
    bool oneOf(const engine::Json& v, std::string_view key, std::string& field,
               std::span<const std::string_view> allowed) const;
    bool oneOf(const engine::Json& v, std::string_view key, std::string& field,
               std::initializer_list<std::string_view> allowed) const {
        return oneOf(v, key, field, std::span<const std::string_view>(allowed.begin(), allowed.size()));
    }

    // Lists: entries of the wrong kind are dropped (one line for the list), texts are cut to
    // maxLength and entries past maxCount left out; anything but a list keeps the field.
    bool texts(const engine::Json& v, std::string_view key, std::vector<std::string>& field, std::size_t maxCount,
               std::size_t maxLength) const;
    bool colours(const engine::Json& v, std::string_view key, std::vector<std::string>& field,
                 std::size_t maxCount) const;
    // Whole numbers, also written as reals or as digit texts ("25"), clamped to the range.
    bool wholes(const engine::Json& v, std::string_view key, std::vector<int>& field, std::int64_t lo, std::int64_t hi,
                std::size_t maxCount) const;

    void warn(std::string_view key, std::string_view what) const;
    [[nodiscard]] bool strict() const { return mode_ == Mode::STRICT; }

    [[nodiscard]] static bool isSafeKey(std::string_view s, std::size_t maxLength = 128);
    [[nodiscard]] static std::optional<std::string> normalColour(std::string_view s);

private:
    // A repair is said in REPAIR mode only; STRICT callers report refusals their own way.
    void repaired(std::string_view key, std::string_view what) const;

    std::string where_;
    Mode mode_;
};

}  // namespace game
