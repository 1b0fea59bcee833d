// libFuzzer harness for picture files (the game's art and the player's saved portraits): any
// bytes go through the header check and, when it lets them through, the decoder.
// Built and run by scripts/fuzz.sh.

#include "engine/render/PictureFile.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (SDL_Surface* surface = engine::decodePicture(bytes, why)) {
        // The pixels must be all there: touch the last row.
        if (surface->pixels != nullptr && surface->h > 0) {
            const auto* last = static_cast<const std::uint8_t*>(surface->pixels) +
                               static_cast<std::size_t>(surface->h - 1) * static_cast<std::size_t>(surface->pitch);
            volatile std::uint8_t sink = last[surface->pitch - 1];
            (void)sink;
        }
        SDL_FreeSurface(surface);
    }
    return 0;
}
