#pragma once

// The CSS named colours the fighters' tints are given by, under their CSS names, so that every
// tint of one name is the same colour.

#include "engine/core/Math.h"

namespace game::colours {

inline constexpr engine::Color AZURE = engine::Color::fromBytes(240, 255, 255);
inline constexpr engine::Color BLACK = engine::Color::fromBytes(0, 0, 0);
inline constexpr engine::Color BLUE = engine::Color::fromBytes(0, 0, 255);
inline constexpr engine::Color CORNFLOWER_BLUE = engine::Color::fromBytes(100, 149, 237);
inline constexpr engine::Color DARK_SLATE_GREY = engine::Color::fromBytes(47, 79, 79);
inline constexpr engine::Color GREEN_YELLOW = engine::Color::fromBytes(173, 255, 47);
inline constexpr engine::Color ORANGE = engine::Color::fromBytes(255, 165, 0);
inline constexpr engine::Color ORANGE_RED = engine::Color::fromBytes(255, 69, 0);
inline constexpr engine::Color REBECCA_PURPLE = engine::Color::fromBytes(102, 51, 153);
inline constexpr engine::Color RED = engine::Color::fromBytes(255, 0, 0);
inline constexpr engine::Color YELLOW = engine::Color::fromBytes(255, 255, 0);

}  // namespace game::colours
