#pragma once

// A jump's direction as a relayed text: an opening parenthesis, x, a comma, y and a closing
// parenthesis, "(0.5,-0.8)". The text comes from the other player's game, so anything else reads
// as a jump straight up: no direction.

#include "game/characters/Vector2D.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::size_t MAX_JUMP_DIRECTION_TEXT = 64;

// The direction, each part within -1..1; none when the text is not of that form.
[[nodiscard]] inline std::optional<Vector2D> parseJumpDirection(std::string_view text) {
    if (text.size() < 5 || text.size() > MAX_JUMP_DIRECTION_TEXT || text.front() != '(' || text.back() != ')') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    const auto comma = inner.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view part) -> std::optional<double> {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        double value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc{} || end != part.data() + part.size() || !std::isfinite(value)) return std::nullopt;
        return value < -1 ? -1.0 : value > 1 ? 1.0 : value;
    };
    const auto x = number(inner.substr(0, comma));
    const auto y = number(inner.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vector2D{*x, *y};
}

}  // namespace game
