/*
 * Reads a window's pixels back from the X server and compares two pictures colour by colour.
 * readShownWindow gives the caller a new surface to free, or null, and samePicture turns a null on
 * either side into a failed assertion, so one can feed the other without a check between.
 * samePicture takes four bytes a pixel and looks at the first three, so both its surfaces need the
 * same 32-bit layout with the colour first.
 */
#include "ShownWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <cstring>

SDL_Surface* readShownWindow(SDL_Window* window, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    // SDL checks this version to learn which layout of the struct the caller was built with, so it
    // must be filled in before SDL_GetWindowWMInfo.
    SDL_VERSION(&wm.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    // SDL has Xlib loaded already; asked for by name so the tests link nothing more.
    static void* x11 = SDL_LoadObject("libX11.so.6");
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    auto getImage = x11 != nullptr ? reinterpret_cast<GetImage>(SDL_LoadFunction(x11, "XGetImage")) : nullptr;
    if (getImage == nullptr) return nullptr;
    XImage* image = getImage(wm.info.x11.display, wm.info.x11.window, 0, 0, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Moves the mask down to its lowest set bit and the pixel by as much: mask 0xFF00 gives shift
    // 8, and pixel 0x123456 then yields 0x34. A zero mask ends the loop at once and yields 0.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++shift;
        return static_cast<std::uint8_t>((pixel >> shift) & mask);
    };
    for (int y = 0; out != nullptr && y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = image->f.get_pixel(image, x, y);
            std::uint8_t* q = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch + x * 4;
            q[0] = channel(p, image->red_mask), q[1] = channel(p, image->green_mask), q[2] = channel(p, image->blue_mask);
            q[3] = 255;
        }
    // Reached also when no surface could be made: the copying loop is then skipped, the image is
    // still freed, and null is returned.
    image->f.destroy_image(image);
    return out;
#else
    (void)window, (void)width, (void)height;
    return nullptr;
#endif
}

::testing::AssertionResult samePicture(SDL_Surface* shown, SDL_Surface* expected, int top) {
    if (shown == nullptr || expected == nullptr) return ::testing::AssertionFailure() << "no picture";
    if (shown->w < expected->w || shown->h < top + expected->h) return ::testing::AssertionFailure() << "too small";
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < expected->h; ++y)
        for (int x = 0; x < expected->w; ++x) {
            const auto* a = static_cast<const std::uint8_t*>(shown->pixels) + (top + y) * shown->pitch + x * 4;
            const auto* b = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
            if (std::memcmp(a, b, 3) == 0) continue;
            if (differ++ == 0) firstX = x, firstY = y;
        }
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " pixels differ, the first at " << firstX << ", " << firstY;
}
