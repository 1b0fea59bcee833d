#pragma once

// Key codes of InputEvent::key for the keys the game names, so game code needs no SDL header.
// Letters and digits are their lower-case ASCII codes ('a', '1').

#include <cstdint>

namespace engine {

inline constexpr std::int32_t KEY_BACKSPACE = 8;
inline constexpr std::int32_t KEY_TAB = 9;
inline constexpr std::int32_t KEY_ENTER = 13;
inline constexpr std::int32_t KEY_ESCAPE = 27;
inline constexpr std::int32_t KEY_SPACE = 32;
inline constexpr std::int32_t KEY_DELETE = 127;
inline constexpr std::int32_t KEY_RIGHT = (1 << 30) | 79;
inline constexpr std::int32_t KEY_LEFT = (1 << 30) | 80;
inline constexpr std::int32_t KEY_DOWN = (1 << 30) | 81;
inline constexpr std::int32_t KEY_UP = (1 << 30) | 82;
inline constexpr std::int32_t KEY_KP_ENTER = (1 << 30) | 88;
inline constexpr std::int32_t KEY_HOME = (1 << 30) | 74;
inline constexpr std::int32_t KEY_END = (1 << 30) | 77;
inline constexpr std::int32_t KEY_F1 = (1 << 30) | 58;
inline constexpr std::int32_t KEY_F11 = (1 << 30) | 68;
inline constexpr std::int32_t KEY_LSHIFT = (1 << 30) | 225;
inline constexpr std::int32_t KEY_LCTRL = (1 << 30) | 224;

inline constexpr int MOUSE_BUTTON_LEFT = 1;
inline constexpr int MOUSE_BUTTON_MIDDLE = 2;
inline constexpr int MOUSE_BUTTON_RIGHT = 3;

}  // namespace engine
