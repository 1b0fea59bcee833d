/*
 * Builds the presenter only after a chain of checks: SDL's "opengl" renderer on an X11 window, a
 * current context belonging to that window, every entry point found, GL rasterizing on the
 * processor, and the extension listed for the display's default screen. A failed check gives
 * nullptr. A copy then uses just the display, drawable and pointers stored at that moment, so the
 * window has to outlive the object.
 */
#include "engine/render/GlxPartPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

namespace engine {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
#endif

constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

// GL that rasterizes on the processor: Mesa's llvmpipe, softpipe and the older swrast.
bool onTheProcessor(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

// Matches whole space-separated words. Looking for "GLX_A" in "GLX_AB GLX_A" passes over the hit
// at 0, where 'B' follows, and accepts the one at 7.
bool hasExtension(std::string_view all, std::string_view name) {
    for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

bool glOnTheProcessor() {
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    return name != nullptr && onTheProcessor(name);
}

std::unique_ptr<GlxPartPresent> GlxPartPresent::create(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info{};
    if (window == nullptr || renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    SDL_SysWMinfo wm;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // has to be filled in before the query.
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11 || wm.info.x11.display == nullptr)
        return nullptr;
    // The renderer's context, made current when it was created: asked here, nothing drawn.
    if (SDL_GL_GetCurrentContext() == nullptr || SDL_GL_GetCurrentWindow() != window) return nullptr;
    using QueryExtensions = const char* (*)(Display*, int);
    auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    auto flush = reinterpret_cast<Entry>(SDL_GL_GetProcAddress("glFlush"));
    if (queryExtensions == nullptr || copy == nullptr || flush == nullptr || !glOnTheProcessor()) return nullptr;
    // GLX hands out an entry for any name: only the extension string says it works.
    Display* display = wm.info.x11.display;
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (extensions == nullptr || !hasExtension(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    // The copy entry is kept under the plain Entry type and must be cast back to CopySubBuffer
    // before it is called.
    return std::unique_ptr<GlxPartPresent>(
        new GlxPartPresent(display, wm.info.x11.window, reinterpret_cast<Entry>(copy), flush));
#else
    (void)window;
    (void)renderer;
    return nullptr;
#endif
}

// With windowHeight 600, y 100 and height 50, the rectangle's lower edge lies 600 - 100 - 50 = 450
// rows above the bottom. A windowHeight that is out of date shifts the copy vertically.
void GlxPartPresent::copy(int x, int y, int width, int height, int windowHeight) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // GL counts rows from the bottom.
    reinterpret_cast<CopySubBuffer>(copy_)(static_cast<Display*>(display_), drawable_, x, windowHeight - y - height,
                                           width, height);
#else
    (void)x, (void)y, (void)width, (void)height, (void)windowHeight;
#endif
}

}  // namespace engine
