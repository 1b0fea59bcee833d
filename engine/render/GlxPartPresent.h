#pragma once

// Showing only the changed parts of a GL window on X11 where GL draws on the processor
// (llvmpipe and its kin): the back buffer is never swapped, so it keeps the shown frame, and
// what changed is copied from it to the window with GLX_MESA_copy_sub_buffer. There a swap is a
// copy of the whole window by the processor; on a GPU a swap is cheap and its back buffer not
// ours to keep, so this is not used there.

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Whether the current GL context's GL rasterizes on the processor (Mesa's llvmpipe, softpipe,
// swrast); false without a context.
[[nodiscard]] bool glOnTheProcessor();

class GlxPartPresent {
public:
    // For a window drawn by SDL's "opengl" renderer, whose GL context is current; nullptr where
    // it does not pay or is not safe (not X11, no copy extension, a GPU).
    [[nodiscard]] static std::unique_ptr<GlxPartPresent> create(SDL_Window* window, SDL_Renderer* renderer);

    // Copies a rectangle of the back buffer to the window, in window pixels from its top left.
    // GL's drawing must have been handed over first (SDL_RenderFlush); the copy flushes it.
    void copy(int x, int y, int width, int height, int windowHeight) const;
    // Hands what GL has been given so far to its rasterizer threads without waiting for them
    // (glFlush): they shade it while the rest of the frame is issued. SDL's queue first.
    void flush() const { flush_(); }

private:
    using Entry = void (*)();  // glFlush; glXCopySubBufferMESA, typed where X's types are known
    GlxPartPresent(void* display, unsigned long drawable, Entry copy, Entry flush)
        : display_(display), drawable_(drawable), copy_(copy), flush_(flush) {}
    void* display_;  // the window's X display
    unsigned long drawable_;
    Entry copy_;
    Entry flush_;
};

}  // namespace engine
