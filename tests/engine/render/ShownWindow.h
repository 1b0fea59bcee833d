#pragma once

// What an X11 window shows on the display, as against what its renderer holds (GL's back
// buffer): the test of a window shown in parts.

#include <gtest/gtest.h>

struct SDL_Surface;
struct SDL_Window;

// The window's pixels from its top left, `width` x `height`, as a new RGBA32 surface (alpha 255),
// or nullptr where it cannot be read (not X11).
[[nodiscard]] SDL_Surface* readShownWindow(SDL_Window* window, int width, int height);

// Pixels whose colour differs (the window has no alpha), with the first of them: all of
// `expected` against `shown` from its row `top` on.
[[nodiscard]] ::testing::AssertionResult samePicture(SDL_Surface* shown, SDL_Surface* expected, int top = 0);
