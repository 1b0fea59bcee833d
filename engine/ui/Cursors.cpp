/*
 * Chooses and owns the mouse cursor for each shape. setShape prefers a picture given to
 * setCursorPicture and otherwise creates the system cursor on first use. One instance, made on
 * demand, frees both sets when reset, and the next get() starts without pictures.
 */
#include "engine/ui/Cursors.h"

#include "engine/render/Textures.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {
std::unique_ptr<Cursors>& instance() {
    static std::unique_ptr<Cursors> c;
    return c;
}

bool haveMouse() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    // SDL's dummy driver shows no pointer, so headless runs skip the cursor calls.
    return driver != nullptr && std::string_view(driver) != "dummy";
}
}  // namespace

Cursors& Cursors::get() {
    auto& c = instance();
    if (!c) c = std::make_unique<Cursors>();
    return *c;
}

void Cursors::reset() { instance().reset(); }

Cursors::~Cursors() {
    for (SDL_Cursor* c : custom_)
        if (c) SDL_FreeCursor(c);
    for (SDL_Cursor* c : system_)
        if (c) SDL_FreeCursor(c);
}

void Cursors::setCursorPicture(CursorShape shape, std::string_view path, Vec2 hotspot) {
    if (!haveMouse()) return;
    auto i = static_cast<std::size_t>(shape);
    TexturePtr tex = loadTexture(path);
    SDL_Cursor* c = SDL_CreateColorCursor(tex->surface(), static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
    // On failure the earlier picture stays in use; it is freed only once its replacement exists.
    if (c == nullptr) return;
    if (custom_[i]) SDL_FreeCursor(custom_[i]);
    custom_[i] = c;
    if (shape == shape_) SDL_SetCursor(c);
}

void Cursors::setShape(CursorShape shape) {
    // Stored before the mouse check, so getShape answers correctly without a mouse and
    // setCursorPicture knows which shape is showing.
    shape_ = shape;
    if (!haveMouse()) return;
    auto i = static_cast<std::size_t>(shape);
    if (custom_[i]) {
        SDL_SetCursor(custom_[i]);
        return;
    }
    // Indexed by shape, so it must follow the order of CursorShape.
    static constexpr SDL_SystemCursor SYSTEM[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_WAIT,
                                                  SDL_SYSTEM_CURSOR_NO};
    if (!system_[i]) system_[i] = SDL_CreateSystemCursor(SYSTEM[i]);
    if (system_[i]) SDL_SetCursor(system_[i]);
}

}  // namespace engine
