#pragma once

// A stage drawn on the processor, shown in a GL window. Where GL itself rasterizes on the
// processor (llvmpipe and its kin), the engine's software blends draw a frame for a fraction of
// what GL's shading of the same draws costs there, so GL is handed only the finished picture:
// the parts that changed are uploaded into a texture in the window's own pixel order and copied
// into the back buffer by framebuffer blits, which Mesa does as plain memory copies at the
// stage's size. The window is then shown by copying the rectangle round them (GlxPartPresent) or,
// at another size (scaled, letterboxed) or without the copy extension, by a swap.

#include "engine/render/GlxPartPresent.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class GlStageShow {
public:
    // For a window drawn by SDL's "opengl" renderer (`gl`, letterboxing the stage), whose context
    // is current; nullptr on a GPU (GL draws faster than the processor there) or where GL lacks
    // what this needs.
    [[nodiscard]] static std::unique_ptr<GlStageShow> create(SDL_Window* window, SDL_Renderer* gl);
    ~GlStageShow();
    GlStageShow(const GlStageShow&) = delete;
    GlStageShow& operator=(const GlStageShow&) = delete;

    // Shows `stage` (the stage's size, RGB888: the window's byte order, the fourth byte unused),
    // of which only the `changed` parts (x, y, w, h) differ from what was shown last; all of it
    // when there are none (the first show must be whole).
    void show(const SDL_Surface& stage, const std::vector<std::array<int, 4>>& changed);

    // How the last show reached the window: a copy of its changed rectangle, or a swap.
    [[nodiscard]] bool lastWasCopy() const { return lastWasCopy_; }

private:
    struct Gl;  // the GL entries used, looked up once

    GlStageShow(SDL_Window* window, SDL_Renderer* gl, std::unique_ptr<Gl> entries, std::unique_ptr<GlxPartPresent> copy);

    SDL_Window* window_;
    SDL_Renderer* gl_;
    std::unique_ptr<Gl> entries_;
    std::unique_ptr<GlxPartPresent> copy_;  // none: every show is a swap
    unsigned int texture_ = 0;
    unsigned int framebuffer_ = 0;
    bool shown_ = false;
    std::pair<int, int> shownSize_{0, 0};  // the window's output size at the last show
    bool lastWasCopy_ = false;
};

}  // namespace engine
