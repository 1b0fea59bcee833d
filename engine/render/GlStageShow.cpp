#include "engine/render/GlStageShow.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr int STAGE_W = 1280;
constexpr int STAGE_H = 720;

// Where the stage lies letterboxed in a window of w x h output pixels, from its top left: from
// the size itself, which SDL's own letterbox follows only once it has seen the window's event.
SDL_Rect stageInWindow(int w, int h) {
    const float scale = std::min(static_cast<float>(w) / STAGE_W, static_cast<float>(h) / STAGE_H);
    const int sw = static_cast<int>(std::lround(STAGE_W * scale)), sh = static_cast<int>(std::lround(STAGE_H * scale));
    return SDL_Rect{(w - sw) / 2, (h - sh) / 2, sw, sh};
}

}  // namespace

// GL 1.1 entries are declared by its header (their types taken from there), later ones by
// the extension header.
struct GlStageShow::Gl {
    decltype(&glGenTextures) genTextures = nullptr;
    decltype(&glDeleteTextures) deleteTextures = nullptr;
    decltype(&glBindTexture) bindTexture = nullptr;
    decltype(&glTexParameteri) texParameteri = nullptr;
    decltype(&glTexImage2D) texImage2D = nullptr;
    decltype(&glTexSubImage2D) texSubImage2D = nullptr;
    decltype(&glPixelStorei) pixelStorei = nullptr;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    decltype(&glDisable) disable = nullptr;
    decltype(&glClearColor) clearColor = nullptr;
    decltype(&glClear) clear = nullptr;
    decltype(&glGetError) getError = nullptr;

    // False when an entry is missing.
    bool load() {
        auto get = [](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(SDL_GL_GetProcAddress(name));
            return entry != nullptr;
        };
        return get(genTextures, "glGenTextures") && get(deleteTextures, "glDeleteTextures") &&
               get(bindTexture, "glBindTexture") && get(texParameteri, "glTexParameteri") &&
               get(texImage2D, "glTexImage2D") && get(texSubImage2D, "glTexSubImage2D") &&
               get(pixelStorei, "glPixelStorei") && get(genFramebuffers, "glGenFramebuffers") &&
               get(deleteFramebuffers, "glDeleteFramebuffers") && get(bindFramebuffer, "glBindFramebuffer") &&
               get(framebufferTexture2D, "glFramebufferTexture2D") &&
               get(checkFramebufferStatus, "glCheckFramebufferStatus") && get(blitFramebuffer, "glBlitFramebuffer") &&
               get(disable, "glDisable") && get(clearColor, "glClearColor") && get(clear, "glClear") &&
               get(getError, "glGetError");
    }
};

std::unique_ptr<GlStageShow> GlStageShow::create(SDL_Window* window, SDL_Renderer* gl) {
    SDL_RendererInfo info{};
    if (window == nullptr || gl == nullptr || SDL_GetRendererInfo(gl, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    // The renderer's context, made current when it was created.
    if (SDL_GL_GetCurrentWindow() != window || !glOnTheProcessor()) return nullptr;
    auto entries = std::make_unique<Gl>();
    if (!entries->load()) return nullptr;
    std::unique_ptr<GlStageShow> show(new GlStageShow(window, gl, std::move(entries), GlxPartPresent::create(window, gl)));
    const Gl& g = *show->entries_;
    while (g.getError() != GL_NO_ERROR) {
    }
    // Unsized RGBA given BGRA bytes: Mesa keeps them in that order, the window's own, so the
    // upload and the blit are copies of memory.
    g.genTextures(1, &show->texture_);
    g.bindTexture(GL_TEXTURE_2D, show->texture_);
    g.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    g.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    g.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, STAGE_W, STAGE_H, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    g.bindTexture(GL_TEXTURE_2D, 0);
    g.genFramebuffers(1, &show->framebuffer_);
    g.bindFramebuffer(GL_READ_FRAMEBUFFER, show->framebuffer_);
    g.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, show->texture_, 0);
    const bool complete = g.checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    g.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!complete || g.getError() != GL_NO_ERROR) {
        log("GlStageShow: GL cannot blit from a texture here; GL draws the stage itself");
        return nullptr;
    }
    return show;
}

GlStageShow::GlStageShow(SDL_Window* window, SDL_Renderer* gl, std::unique_ptr<Gl> entries,
                         std::unique_ptr<GlxPartPresent> copy)
    : window_(window), gl_(gl), entries_(std::move(entries)), copy_(std::move(copy)) {}

GlStageShow::~GlStageShow() {
    // Freed in the renderer's context, which is current while the renderer lives.
    if (framebuffer_ != 0) entries_->deleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0) entries_->deleteTextures(1, &texture_);
}

void GlStageShow::show(const SDL_Surface& stage, const std::vector<std::array<int, 4>>& changed) {
    if (stage.w != STAGE_W || stage.h != STAGE_H) return;
    const Gl& g = *entries_;
    // SDL's queued state (its viewport after a resize) reaches GL before this.
    SDL_RenderFlush(gl_);
    // The parts within the stage (all of it when none is given), and the rectangle round them.
    std::vector<SDL_Rect> parts;
    for (const auto& [px, py, pw, ph] : changed) {
        const int x = std::clamp(px, 0, STAGE_W), y = std::clamp(py, 0, STAGE_H);
        const int w = std::clamp(px + pw, 0, STAGE_W) - x, h = std::clamp(py + ph, 0, STAGE_H) - y;
        if (w > 0 && h > 0) parts.push_back({x, y, w, h});
    }
    if (changed.empty()) parts.push_back({0, 0, STAGE_W, STAGE_H});
    if (parts.empty()) return;
    SDL_Rect round = parts.front();
    for (const SDL_Rect& p : parts) SDL_UnionRect(&round, &p, &round);
    g.bindTexture(GL_TEXTURE_2D, texture_);
    g.pixelStorei(GL_UNPACK_ROW_LENGTH, stage.pitch / 4);
    for (const SDL_Rect& p : parts)
        g.texSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.w, p.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        static_cast<const unsigned char*>(stage.pixels) + static_cast<std::ptrdiff_t>(p.y) * stage.pitch +
                            p.x * 4);
    g.pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    g.bindTexture(GL_TEXTURE_2D, 0);

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(gl_, &outW, &outH);
    g.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    g.disable(GL_SCISSOR_TEST);
    g.clearColor(0, 0, 0, 1);
    // Copied in part only at the stage's own size, and not at the first show at a size: the
    // processor's GL looks at the window's size again only after a swap, so its back buffer
    // still has the old one here. A swap first (showing the last picture again, black at the
    // first show) makes it take the new size for this one.
    const bool sameSize = shownSize_ == std::pair{outW, outH};
    shownSize_ = {outW, outH};
    if (!sameSize) {
        if (!shown_) g.clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
    }
    shown_ = true;
    // The texture's rows run from the stage's top, GL's from the bottom: each blit flips, which
    // against the window's own flip leaves a straight copy.
    g.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    lastWasCopy_ = copy_ != nullptr && sameSize && outW == STAGE_W && outH == STAGE_H;
    if (lastWasCopy_) {
        // The back buffer keeps the shown picture between copies: only the parts go into it, and
        // one copy of the rectangle round them to the window (each copy waits for the X server).
        for (const SDL_Rect& p : parts)
            g.blitFramebuffer(p.x, p.y, p.x + p.w, p.y + p.h, p.x, outH - p.y, p.x + p.w, outH - p.y - p.h,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        g.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        copy_->copy(round.x, round.y, round.w, round.h, outH);
        return;
    }
    const SDL_Rect to = stageInWindow(outW, outH);
    g.clear(GL_COLOR_BUFFER_BIT);
    const bool unscaled = to.w == STAGE_W && to.h == STAGE_H;
    g.blitFramebuffer(0, 0, STAGE_W, STAGE_H, to.x, outH - to.y, to.x + to.w, outH - to.y - to.h, GL_COLOR_BUFFER_BIT,
                      unscaled ? GL_NEAREST : GL_LINEAR);
    g.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
